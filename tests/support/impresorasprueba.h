#pragma once

#include "output/impresoras.h"

#include <memory>

namespace quelt::pruebas {

// Installs the printers a test says the system has, for the life of the
// object.
class ConImpresoras {
 public:
  ConImpresoras(const QStringList& nombres, const QString& actual);
  ~ConImpresoras();
  ConImpresoras(const ConImpresoras&) = delete;
  ConImpresoras& operator=(const ConImpresoras&) = delete;

 private:
  std::unique_ptr<ListaImpresoras> anterior_;
};

}  // namespace quelt::pruebas
