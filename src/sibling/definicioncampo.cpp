/*
 * Stores one field's settings, trimming names where they are set so that later lookups compare
 * clean text, and picks the description by language.
 */
#include "sibling/definicioncampo.h"

#include "sibling/idiomaactual.h"

namespace quelt {

DefinicionCampo::DefinicionCampo(const QString& nombre, const TipoDato& tipo)
    : nombre_(nombre.trimmed()), tipo_(tipo) {}

QString DefinicionCampo::strDescripcion(const QString& idioma) const {
  return textoSegunIdioma(descripcionCas_, descripcionEus_, idioma);
}

void DefinicionCampo::EstablecerDescripciones(const QString& cas, const QString& eus) {
  descripcionCas_ = cas;
  descripcionEus_ = eus;
}

void DefinicionCampo::EstablecerContador(qint64 contador, qint64 partida) {
  contador_ = contador;
  partida_ = partida;
}

// Negative decimals make intDecimales fall back to the type's own; 0 is a real value and overrides
// it.
void DefinicionCampo::EstablecerFormato(int longitud, int decimales) {
  longitud_ = longitud;
  decimales_ = decimales;
}

void DefinicionCampo::EstablecerHija(const QString& definicion, const QString& tabla) {
  definicion_ = definicion.trimmed();
  tabla_ = tabla.trimmed();
}

void DefinicionCampo::EstablecerFiltro(const QString& filtro) {
  // Only the first '=' splits, so "TIPO=A=B" gives field "TIPO" and value "A=B"; text without '='
  // clears both.
  const qsizetype igual = filtro.indexOf(u'=');
  filtroCampo_ = igual < 0 ? QString() : filtro.left(igual).trimmed();
  filtroValor_ = igual < 0 ? QString() : filtro.mid(igual + 1).trimmed();
}

}  // namespace quelt
