/*
 * Keeps records in a list in the order they were added and finds them by key with a linear search.
 * Removal, lookup by key and the duplicate check in Agregar go through indice, so they share one
 * rule for comparing keys.
 */
#include "sibling/coleccionregistros.h"

#include "sibling/definicionregistro.h"
#include "sibling/registrodatos.h"

namespace quelt {

bool ColeccionRegistros::Agregar(const RegistroPtr& registro, const QString& clave) {
  if (!registro) return false;
  QString k = clave.trimmed();
  // A key of blanks alone counts as none given, so the definition's name takes its place.
  if (k.isEmpty()) k = strClaveDe(registro);
  if (k.isEmpty() || indice(k) >= 0) return false;
  elementos_.append({k, registro});
  return true;
}

bool ColeccionRegistros::Eliminar(const QString& clave) {
  const qsizetype i = indice(clave);
  if (i < 0) return false;
  // The later elements move down one place: after removing element 2, the old element 3 is number
  // 2.
  elementos_.removeAt(i);
  return true;
}

RegistroPtr ColeccionRegistros::objElemento(qint32 i) const {
  return i < 1 || i > lngNumElementos() ? nullptr : elementos_.at(i - 1).registro;
}

RegistroPtr ColeccionRegistros::objElemento(const QString& clave) const {
  const qsizetype i = indice(clave);
  return i < 0 ? nullptr : elementos_.at(i).registro;
}

QString ColeccionRegistros::strClave(qint32 i) const {
  return i < 1 || i > lngNumElementos() ? QString() : elementos_.at(i - 1).clave;
}

QString ColeccionRegistros::strClaveDe(const RegistroPtr& registro) {
  if (!registro || !registro->objDefinicion()) return {};
  return registro->objDefinicion()->strNombre().trimmed();
}

qsizetype ColeccionRegistros::indice(const QString& clave) const {
  const QString k = clave.trimmed();
  for (qsizetype i = 0; i < elementos_.size(); ++i) {
    if (elementos_.at(i).clave.compare(k, Qt::CaseInsensitive) == 0) return i;
  }
  return -1;
}

}  // namespace quelt
