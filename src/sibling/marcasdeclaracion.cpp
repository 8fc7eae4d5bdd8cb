/*
 * Answers questions about an open declaration by reading its records and its calculated states on
 * each call, so a later change to them shows at once. Missing roots, records, fields or states
 * give an empty string or false instead of failing.
 */
#include "sibling/marcasdeclaracion.h"

#include "sibling/datosdeclaracion.h"
#include "sibling/nif.h"
#include "sibling/registrodatos.h"

using namespace Qt::StringLiterals;

namespace quelt {

const QString MarcasDeclaracion::kRegistroRegimenes = u"REG_FIS"_s;

MarcasDeclaracion::MarcasDeclaracion(RegistroPtr raiz, const DatosDeclaracion* declaracion)
    : raiz_(std::move(raiz)), declaracion_(declaracion) {}

QString MarcasDeclaracion::strModelo() const {
  return raiz_ && raiz_->booTieneCampo(u"MODELO"_s) ? raiz_->strValor(u"MODELO"_s).trimmed().toUpper() : QString();
}

bool MarcasDeclaracion::booRegimen(const QString& campo) const {
  return booMarca(raiz_ ? RegistroDatos::objRegistroDeclaracion(raiz_, kRegistroRegimenes) : nullptr, campo);
}

bool MarcasDeclaracion::booMarca(const RegistroDatos* regimenes, const QString& campo) {
  // The field is checked before it is read, so a definition without this mark gives false.
  return regimenes && regimenes->booTieneCampo(campo) && regimenes->booValor(campo);
}

QString MarcasDeclaracion::strLetraNIF() const {
  const RegistroPtr empresa = raiz_ ? RegistroDatos::objRegistroDeclaracion(raiz_, u"DAT_IDEN_EMP_G"_s) : nullptr;
  if (!empresa || !empresa->booTieneCampo(u"CIF"_s)) return {};
  // Normalizing first keeps blanks in the stored number from being taken as its letter.
  return nif::normalizar(empresa->strValor(u"CIF"_s)).left(1);
}

// An unknown number gives false, so a rule row that asks for such a state does not apply.
bool MarcasDeclaracion::booEstado(int numero) const {
  if (!declaracion_) return false;
  switch (numero) {
    case 14: return declaracion_->booEstado14();
    case 15: return declaracion_->booEstado15();
    case 17: return declaracion_->booEstado17();
    case 18: return declaracion_->booEstado18();
    default: return false;
  }
}

}  // namespace quelt
