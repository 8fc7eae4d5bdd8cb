#include "sibling/tipodato.h"

using namespace Qt::StringLiterals;

namespace quelt {

TipoDato::TipoDato(const QString& codigo) : codigo_(codigo.trimmed().toUpper()) {}

QStringList TipoDato::colCodigos() {
  return {u"TX"_s, u"EP"_s, u"MR"_s, u"IM"_s, u"N0"_s, u"NE"_s, u"N3"_s, u"PR"_s, u"FE"_s,
          u"RG"_s, u"LS"_s};
}

bool TipoDato::booCodigoValido(const QString& codigo) {
  return colCodigos().contains(codigo.trimmed().toUpper());
}

bool TipoDato::booValido() const { return booCodigoValido(codigo_); }

bool TipoDato::booNumerico() const {
  return codigo_ == u"IM" || codigo_ == u"N0" || codigo_ == u"NE" || codigo_ == u"N3" ||
         codigo_ == u"PR";
}
bool TipoDato::booImporte() const { return codigo_ == u"IM"; }
bool TipoDato::booEntero() const { return codigo_ == u"N0" || codigo_ == u"NE"; }
bool TipoDato::booFecha() const { return codigo_ == u"FE"; }
bool TipoDato::booMarca() const { return codigo_ == u"MR"; }
bool TipoDato::booRegistro() const { return codigo_ == u"RG"; }
bool TipoDato::booLista() const { return codigo_ == u"LS"; }
bool TipoDato::booTexto() const {
  return !booNumerico() && !booFecha() && !booMarca() && !booRegistro() && !booLista();
}

int TipoDato::intDecimales() const {
  if (booImporte()) return 2;
  if (codigo_ == u"N3") return 3;
  if (booEntero()) return 0;
  return 6;
}

}  // namespace quelt
