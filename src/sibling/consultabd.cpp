/*
 * Collects filters, operators and sort fields for one table and renders them as the condition and
 * order texts of an SQL statement. Filter values never enter the text: each is appended to the
 * caller's list as its "?" is written, so the fragments must stand in the statement in the order
 * they were requested. Field names become columns through the access definition, or are quoted as
 * given without one.
 */
#include "sibling/consultabd.h"

#include "sibling/definicionaccesobd.h"
#include "sibling/identificadorsql.h"
#include "sibling/registrodatos.h"

using namespace Qt::StringLiterals;

namespace quelt {

ConsultaBD::ConsultaBD(DefAccesoPtr acceso) : acceso_(std::move(acceso)) {}

void ConsultaBD::Inicializar(int clave) {
  clave_ = clave;
  filtros_.clear();
  operadores_.clear();
  orden_.clear();
}

void ConsultaBD::AgregarFiltro(const QString& campo, const QString& texto) {
  filtros_.append({campo.trimmed(), QVariant(texto)});
}

void ConsultaBD::AgregarFiltroNumerico(const QString& campo, double numero) {
  filtros_.append({campo.trimmed(), QVariant(numero)});
}

// Keyed by upper-cased field, so the code applies to every filter on that field, whether added
// before or after, and to key conditions; a second call replaces the first.
void ConsultaBD::EstablecerOperador(const QString& campo, int codigo) {
  operadores_.insert(campo.trimmed().toUpper(), codigo);
}

void ConsultaBD::AgregarOrden(const QString& campo, bool ascendente) {
  orden_.append({campo.trimmed(), ascendente});
}

QString ConsultaBD::strTabla() const { return acceso_ ? acceso_->strTabla() : QString(); }

QString ConsultaBD::condicionDe(const Filtro& filtro, QVariantList& valores) const {
  const QString columna =
      strIdentificadorSql(acceso_ ? acceso_->strColumna(filtro.campo) : filtro.campo);
  const int codigo = operadores_.value(filtro.campo.toUpper(), Igual);
  const bool textoVacio = filtro.valor.typeId() == QMetaType::QString && filtro.valor.toString().isEmpty();
  // An empty field is stored as null, so an empty text stands for both.
  if (textoVacio && codigo == Distinto) return u"(%1 IS NOT NULL AND %1 <> '')"_s.arg(columna);
  // Neither empty-text form has a "?", so no value may be appended for it. Codes outside the known
  // range count as equality here and below.
  if (textoVacio && (codigo < Menor || codigo > MayorOIgual)) return u"(%1 IS NULL OR %1 = '')"_s.arg(columna);
  static const char* const simbolos[] = {"=", "=", "<>", "<", "<=", ">", ">="};
  const char* simbolo = codigo >= Igual && codigo <= MayorOIgual ? simbolos[codigo] : "=";
  valores.append(filtro.valor);
  return u"%1 %2 ?"_s.arg(columna, QLatin1String(simbolo));
}

QString ConsultaBD::strCondicion(QVariantList& valores) const {
  QStringList partes;
  for (const Filtro& f : filtros_) partes.append(condicionDe(f, valores));
  return partes.join(u" AND "_s);
}

// Empty when there is no access definition or the key has no fields.
QString ConsultaBD::strCondicionClave(const RegistroDatos& registro, QVariantList& valores) const {
  QStringList partes;
  const QStringList campos = acceso_ ? acceso_->colCamposClave(clave_) : QStringList();
  for (const QString& campo : campos)
    partes.append(condicionDe({campo, QVariant(registro.strValor(campo))}, valores));
  return partes.join(u" AND "_s);
}

QString ConsultaBD::strOrden() const {
  QStringList partes;
  for (const auto& [campo, ascendente] : orden_)
    partes.append(strIdentificadorSql(acceso_ ? acceso_->strColumna(campo) : campo) +
                  (ascendente ? u" ASC"_s : u" DESC"_s));
  if (partes.isEmpty() && acceso_)
    for (const QString& campo : acceso_->colOrdenDefecto())
      partes.append(strIdentificadorSql(acceso_->strColumna(campo)) + u" ASC"_s);
  // Without explicit or default order, rows come in rowid order.
  if (partes.isEmpty()) partes.append(u"rowid"_s);
  return partes.join(u", "_s);
}

}  // namespace quelt
