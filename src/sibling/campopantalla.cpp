/*
 * Gives typed access to one row of a screen definition, kept as a hash of columns. The readers go
 * through texto and entero, which turn a missing column into an empty text or 0.
 */
#include "sibling/campopantalla.h"

#include "sibling/idiomaactual.h"
#include "sibling/valorbasedatos.h"

using namespace Qt::StringLiterals;

namespace quelt {

// Names are stored in upper case because the lookups use upper-case keys. The disabled mark is
// read last, since texto needs the filled hash.
CampoPantalla::CampoPantalla(const QHash<QString, QVariant>& columnas) {
  for (auto it = columnas.constBegin(); it != columnas.constEnd(); ++it)
    columnas_.insert(it.key().toUpper(), it.value());
  deshabilitado_ = marcaActiva(texto(u"DESHABILITADO"_s));
}

QString CampoPantalla::texto(const QString& columna) const {
  return columnas_.value(columna).toString().trimmed();
}

qint64 CampoPantalla::entero(const QString& columna) const {
  return enteroDesdeBaseDatos(columnas_.value(columna).toString()).value_or(0);
}

qint16 CampoPantalla::intIndiceEtiqueta() const {
  const QVariant v = columnas_.value(u"INDICE_ETIQUETA"_s);
  // Only a null or blank value falls back to the box's own index; an explicit 0 is kept as label
  // 0.
  if (v.isNull() || v.toString().trimmed().isEmpty()) return intIndex();
  return static_cast<qint16>(entero(u"INDICE_ETIQUETA"_s));
}

bool CampoPantalla::booEsLista() const {
  return strTipoControl().compare(u"LSV"_s, Qt::CaseInsensitive) == 0;
}

QString CampoPantalla::strEtiqueta(const QString& idioma) const {
  if (etiquetaFijada_) return etiquetaPropia_;
  return textoSegunIdioma(columnas_.value(u"ETIQUETA_CAS"_s).toString(),
                          columnas_.value(u"ETIQUETA_EUS"_s).toString(), idioma);
}

}  // namespace quelt
