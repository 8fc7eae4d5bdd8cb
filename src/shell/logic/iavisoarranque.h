#pragma once

#include <QString>

namespace quelt {

// The splash window of the start-up as the start-up sees it.
class iAvisoArranque {
 public:
  virtual ~iAvisoArranque() = default;
  virtual void Cargar() = 0;
  // Shows the current step at once.
  virtual void strMensaje(const QString& texto) = 0;
  virtual void Descargar() = 0;
};

}  // namespace quelt
