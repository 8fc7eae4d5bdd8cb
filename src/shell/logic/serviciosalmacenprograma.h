#pragma once

#include "store/serviciosalmacen.h"

namespace quelt {

class ServidorAplicaciones;

// What the declaration store asks of the program, answered by the
// application server: message texts and value-list look-ups. The deduction
// rules are not answered yet (nothing is made up: no rule is found).
class ServiciosAlmacenPrograma final : public ServiciosAlmacen {
 public:
  explicit ServiciosAlmacenPrograma(ServidorAplicaciones& servidor) : servidor_(servidor) {}

  QString strMensaje(const QString& grupo, qint32 numero) override;
  std::optional<QString> strBuscarValorLista(const QString& texto, const QString& idioma,
                                             const QString& lista) override;

 private:
  ServidorAplicaciones& servidor_;
};

}  // namespace quelt
