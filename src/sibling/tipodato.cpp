/*
 * Sorts a field's two-letter code into the kind that the type's questions are answered from. Codes
 * are trimmed and put in upper case first, so " im " and "IM" are equal types.
 */
#include "sibling/tipodato.h"

using namespace Qt::StringLiterals;

namespace quelt {

TipoDato::TipoDato(const QString& codigo) : codigo_(codigo.trimmed().toUpper()) {
  // TX, EP and unknown codes match no branch and stay Texto; only the list in colCodigos tells
  // valid text codes from unknown ones.
  if (codigo_ == u"MR") clase_ = Clase::Marca;
  else if (codigo_ == u"IM") clase_ = Clase::Importe;
  else if (codigo_ == u"N0" || codigo_ == u"NE") clase_ = Clase::Entero;
  else if (codigo_ == u"N3") clase_ = Clase::Tres;
  else if (codigo_ == u"PR") clase_ = Clase::Decimal;
  else if (codigo_ == u"FE") clase_ = Clase::Fecha;
  else if (codigo_ == u"RG") clase_ = Clase::Registro;
  else if (codigo_ == u"LS") clase_ = Clase::Lista;
}

QStringList TipoDato::colCodigos() {
  return {u"TX"_s, u"EP"_s, u"MR"_s, u"IM"_s, u"N0"_s, u"NE"_s, u"N3"_s, u"PR"_s, u"FE"_s,
          u"RG"_s, u"LS"_s};
}

bool TipoDato::booCodigoValido(const QString& codigo) {
  return colCodigos().contains(codigo.trimmed().toUpper());
}

bool TipoDato::booValido() const { return booCodigoValido(codigo_); }

int TipoDato::intDecimales() const {
  if (booImporte()) return 2;
  if (clase_ == Clase::Tres) return 3;
  if (booEntero()) return 0;
  return 6;
}

}  // namespace quelt
