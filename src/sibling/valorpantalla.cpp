/*
 * Turns a record field into the text a page shows and a typed text back into the field, choosing
 * the conversion by the field's type. Both directions take scalar fields only, as checked by
 * escalar. Null and blank stand for each other: a null field shows as empty text, and a blank text
 * sets the field to null.
 */
#include "sibling/valorpantalla.h"

#include "common/importes.h"
#include "common/textonumerico.h"
#include "sibling/definicionregistro.h"
#include "sibling/registrodatos.h"

namespace quelt {

namespace {

const DefinicionCampo* escalar(const RegistroDatos& registro, const QString& campo) {
  const DefinicionCampo* d = registro.objDefinicion() ? registro.objDefinicion()->objCampo(campo) : nullptr;
  return d && d->objTipo().booEscalar() ? d : nullptr;
}

}  // namespace

QString strValorPantalla(const RegistroDatos& registro, const QString& campo) {
  const DefinicionCampo* d = escalar(registro, campo);
  if (!d || registro.booEsNulo(campo)) return {};
  const TipoDato& tipo = d->objTipo();
  if (tipo.booImporte()) return strCurrencyVAL_PAN(registro.curValor(campo));
  if (tipo.booNumerico()) {
    QString signo, entero, fraccion;
    voidTrocearNumero(registro.strValor(campo), signo, entero, fraccion, QStringLiteral("."));
    const qint16 decimales = static_cast<qint16>(tipo.booEntero() ? 0 : d->intDecimales());
    const QString texto = StrValorPantalla(signo, entero, fraccion, decimales, false);
    // An empty result is shown as "0", because a blank box would be stored as null when read back.
    return texto.isEmpty() ? QStringLiteral("0") : texto;
  }
  return registro.strValorFormateado(campo);
}

bool booValorDesdePantalla(RegistroDatos& registro, const QString& campo, const QString& texto, Resultado& aviso) {
  const DefinicionCampo* d = escalar(registro, campo);
  if (!d) return false;
  if (texto.trimmed().isEmpty()) return registro.EstablecerNulo(campo);
  const TipoDato& tipo = d->objTipo();
  if (tipo.booImporte()) {
    const ImporteLeido importe = leerImportePantalla(texto);
    // Only amounts write to aviso. The amount read is stored whatever aviso says, and the return
    // value tells only whether the record took it.
    aviso = importe.objFallo;
    return registro.curValor(campo, importe.curImporte);
  }
  if (tipo.booNumerico()) return registro.strValor(campo, strFormalizarValorBaseDatos(texto));
  return registro.strValor(campo, texto);
}

}  // namespace quelt
