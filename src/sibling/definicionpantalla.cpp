/*
 * Turns a screen row and its bound fields into the lists of records a page needs, then answers
 * lookups of fields by position, name or control. The constructor does all the sorting of records;
 * the lookups scan the fields in order and return pointers into this object's own list, so those
 * pointers must not outlive it.
 */
#include "sibling/definicionpantalla.h"

#include "sibling/idiomaactual.h"

using namespace Qt::StringLiterals;

namespace quelt {

DefinicionPantalla::DefinicionPantalla(const QHash<QString, QVariant>& columnas,
                                       const QList<CampoPantalla>& campos)
    : campos_(campos) {
  // Keys go to upper case because varPropiedad and the lookups below ask for upper-case names.
  for (auto it = columnas.constBegin(); it != columnas.constEnd(); ++it)
    columnas_.insert(it.key().toUpper(), it.value());
  // Filled before registros_, since agregar leaves out whatever is already listed here.
  for (const QString& r : columnas_.value(u"REGISTROS_DECLARACION"_s).toString().split(u',', Qt::SkipEmptyParts))
    if (!r.trimmed().isEmpty()) registrosDeclaracion_.append(r.trimmed());
  auto agregar = [this](const QString& nombre) {
    const QString n = nombre.trimmed();
    if (n.isEmpty() || registrosDeclaracion_.contains(n, Qt::CaseInsensitive)) return;
    for (const QString& r : std::as_const(registros_))
      if (r.compare(n, Qt::CaseInsensitive) == 0) return;
    registros_.append(n);
  };
  for (const QString& r : columnas_.value(u"REGISTROS"_s).toString().split(u','))
    agregar(r);
  // Runs after the REGISTROS column so its order wins: with "B,A" listed and fields bound to A and
  // C, the result is B, A, C.
  for (const CampoPantalla& c : std::as_const(campos_)) agregar(c.strRegistro());
}

QString DefinicionPantalla::strNombre() const { return columnas_.value(u"PANTALLA"_s).toString().trimmed(); }

QString DefinicionPantalla::strTitulo(const QString& idioma) const {
  return textoSegunIdioma(columnas_.value(u"TITULO_CAS"_s).toString(),
                          columnas_.value(u"TITULO_EUS"_s).toString(), idioma);
}

CampoPantalla* DefinicionPantalla::objCampo(int i) {
  if (i < 1 || i > campos_.size()) return nullptr;
  return &campos_[i - 1];
}

const CampoPantalla* DefinicionPantalla::objCampo(int i) const {
  if (i < 1 || i > campos_.size()) return nullptr;
  return &campos_[i - 1];
}

CampoPantalla* DefinicionPantalla::objCampoPorNombre(const QString& campo, const QString& registro) {
  for (CampoPantalla& c : campos_)
    if (c.strCampo().compare(campo.trimmed(), Qt::CaseInsensitive) == 0 &&
        (registro.isEmpty() || c.strRegistro().compare(registro.trimmed(), Qt::CaseInsensitive) == 0))
      return &c;
  return nullptr;
}

// The exact name and index are tried over all fields first, so the joined form cannot hide a true
// match; that second pass ignores the field's own index.
CampoPantalla* DefinicionPantalla::BuscarCampoControl(const QString& control, int indice) {
  const QString nombre = control.trimmed();
  for (CampoPantalla& c : campos_)
    if (c.intIndex() == indice && c.strControl().compare(nombre, Qt::CaseInsensitive) == 0) return &c;
  // List views carry their index in the control name ("lsv0").
  const QString conIndice = nombre + QString::number(indice);
  for (CampoPantalla& c : campos_)
    if (c.strControl().compare(conIndice, Qt::CaseInsensitive) == 0) return &c;
  return nullptr;
}

}  // namespace quelt
