#pragma once

#include "common/moneda.h"
#include "sibling/punterosdatos.h"

namespace quelt {

// The result of the liquidation of a declaration (LIQ_RDO_G.TOTAL, which the
// rules compute): to pay, to refund or nothing, and whether the declaration
// then needs a bank account: to pay by direct debit, or to receive a refund
// that the declarant has not waived (DECLARACION.RENUNCIA_DEVOLUCION).
class ResultadoLiquidacion {
 public:
  enum class Tipo { Ingresar, Devolver, Cero };

  explicit ResultadoLiquidacion(const RegistroPtr& raiz);

  // Positive to pay, negative to refund.
  Moneda curImporte() const { return importe_; }
  Tipo tipo() const;
  bool booRenunciaDevolucion() const { return renuncia_; }
  bool booNecesitaCuenta() const;

 private:
  Moneda importe_;
  bool renuncia_ = false;
};

}  // namespace quelt
