#pragma once

#include "common/interaccionusuario.h"

#include <QStringList>

#include <memory>

namespace quelt {

// While it lives, messages are kept instead of shown (each answered with
// its default), so that a caller can report a helper's failure in a box of
// its own. The service in force before comes back when it ends.
class CapturaMensajes {
 public:
  CapturaMensajes();
  ~CapturaMensajes();
  CapturaMensajes(const CapturaMensajes&) = delete;
  CapturaMensajes& operator=(const CapturaMensajes&) = delete;

  const QStringList& textos() const;

 private:
  class Servicio;
  Servicio* servicio_;
  std::unique_ptr<InteraccionUsuario> anterior_;
};

}  // namespace quelt
