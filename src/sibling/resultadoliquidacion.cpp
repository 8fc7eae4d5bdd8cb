/*
 * Reads the amount and the waiver from the declaration once, at construction, so later changes to
 * its records do not alter the answers.
 */
#include "sibling/resultadoliquidacion.h"

#include "sibling/registrodatos.h"

using namespace Qt::StringLiterals;

namespace quelt {

ResultadoLiquidacion::ResultadoLiquidacion(const RegistroPtr& raiz) {
  const RegistroPtr resultado = raiz ? RegistroDatos::objRegistroDeclaracion(raiz, u"LIQ_RDO_G"_s) : nullptr;
  if (resultado && resultado->booTieneCampo(u"TOTAL"_s)) importe_ = resultado->curValor(u"TOTAL"_s);
  // The waiver is looked up on raiz itself, not searched for among its child records as LIQ_RDO_G
  // is.
  renuncia_ = raiz && raiz->booTieneCampo(u"RENUNCIA_DEVOLUCION"_s) && raiz->booValor(u"RENUNCIA_DEVOLUCION"_s);
}

ResultadoLiquidacion::Tipo ResultadoLiquidacion::tipo() const {
  if (importe_.esCero()) return Tipo::Cero;
  return importe_.esNegativa() ? Tipo::Devolver : Tipo::Ingresar;
}

bool ResultadoLiquidacion::booNecesitaCuenta() const {
  const Tipo t = tipo();
  return t == Tipo::Ingresar || (t == Tipo::Devolver && !renuncia_);
}

}  // namespace quelt
