/*
 * Each conversion reads its text with the matching function of common/importes.h and passes the
 * outcome through one helper.
 */
#include "controls/logic/importeusuario.h"

#include "common/interaccionusuario.h"

namespace quelt {
namespace {

// The amount is returned whatever objFallo holds, so the result itself does not tell the caller
// about a failure.
Moneda curMostrandoFallo(const ImporteLeido& leido) {
  mostrar(leido.objFallo);
  return leido.curImporte;
}

}  // namespace

Moneda curBAS_VAL(const QString& texto, QStringView unidad) {
  return curMostrandoFallo(leerImporteBaseDatos(texto, unidad));
}

Moneda curPAN_VAL(const QString& texto, QStringView unidad) {
  return curMostrandoFallo(leerImportePantalla(texto, unidad));
}

Moneda curCrearCurrency(const QString& signo, const QString& entero, const QString& fraccion,
                        QStringView unidad) {
  return curMostrandoFallo(leerImporteDePartes(signo, entero, fraccion, unidad));
}

}  // namespace quelt
