/*
 * Keeps records in a list searched from the front by posicion, on which lookup by key, the
 * existence check and the refusal of duplicates all rest.
 */
#include "pages/template/logic/coleccionregistros.h"

#include "sibling/definicionregistro.h"
#include "sibling/registrodatos.h"

namespace quelt {

// Positions count from 1: element 1 is elementos_[0], and 0 gives nullptr.
RegistroPtr ColeccionRegistros::objElemento(qint32 i) const {
  if (i < 1 || i > elementos_.size()) return nullptr;
  return elementos_[i - 1].registro;
}

RegistroPtr ColeccionRegistros::objElemento(const QString& clave) const {
  const int p = posicion(clave);
  return p < 0 ? nullptr : elementos_[p].registro;
}

QString ColeccionRegistros::strClave(qint32 i) const {
  if (i < 1 || i > elementos_.size()) return {};
  return elementos_[i - 1].clave;
}

bool ColeccionRegistros::booExiste(const QString& clave) const { return posicion(clave) >= 0; }

bool ColeccionRegistros::Agregar(const RegistroPtr& registro, const QString& clave) {
  const QString k = clave.isEmpty() ? strClaveDe(registro) : clave;
  // An empty k means that neither the caller nor a definition gave a name. With "Socio" present,
  // "SOCIO" is refused too.
  if (!registro || k.isEmpty() || posicion(k) >= 0) return false;
  elementos_.append({k, registro});
  return true;
}

QString ColeccionRegistros::strClaveDe(const RegistroPtr& registro) {
  if (!registro || !registro->objDefinicion()) return {};
  return registro->objDefinicion()->strNombre();
}

// Counts from 0, unlike the public positions, with -1 for a missing key.
int ColeccionRegistros::posicion(const QString& clave) const {
  for (int i = 0; i < elementos_.size(); ++i)
    if (elementos_[i].clave.compare(clave, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

}  // namespace quelt
