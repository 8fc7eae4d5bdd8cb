/*
 * Holds a record's fields in definition order with a name index beside them, and creates empty
 * records and lists that point back to the definition. AgregarCampo keeps both containers in step,
 * and lookups by name go through the index.
 */
#include "sibling/definicionregistro.h"

#include "sibling/idiomaactual.h"
#include "sibling/listaregistros.h"
#include "sibling/registrodatos.h"

namespace quelt {

DefinicionRegistro::DefinicionRegistro(const QString& nombre, const QString& descripcionCas,
                                       const QString& descripcionEus)
    : nombre_(nombre.trimmed()), descripcionCas_(descripcionCas), descripcionEus_(descripcionEus) {}

QString DefinicionRegistro::strDescripcion(const QString& idioma) const {
  return textoSegunIdioma(descripcionCas_, descripcionEus_, idioma);
}

const DefinicionCampo* DefinicionRegistro::objCampo(int i) const {
  if (i < 1 || i > campos_.size()) return nullptr;
  return &campos_[i - 1];
}

const DefinicionCampo* DefinicionRegistro::objCampo(const QString& nombre) const {
  const int i = intIndiceCampo(nombre);
  return i < 0 ? nullptr : &campos_[i];
}

int DefinicionRegistro::intIndiceCampo(const QString& nombre) const {
  return indice_.value(nombre.trimmed().toUpper(), -1);
}

int DefinicionRegistro::intIndiceColumna(const QString& columna) const {
  // Only scalar fields count: a child record or list also reports a column, its own name by
  // default, and could match wrongly.
  for (int i = 0; i < campos_.size(); ++i)
    if (campos_[i].objTipo().booEscalar() && campos_[i].strColumna().compare(columna.trimmed(), Qt::CaseInsensitive) == 0)
      return i;
  return -1;
}

RegistroPtr DefinicionRegistro::objNuevoRegistro() const {
  // Needs a shared_ptr to own the definition already; otherwise shared_from_this throws.
  return std::make_shared<RegistroDatos>(shared_from_this());
}

ListaPtr DefinicionRegistro::objNuevaLista() const {
  return std::make_shared<ListaRegistros>(shared_from_this());
}

DefinicionCampo& DefinicionRegistro::AgregarCampo(const DefinicionCampo& campo) {
  // Must come before the append, while the size still equals the new field's position. A repeated
  // name redirects the index to the later field.
  indice_.insert(campo.strNombre().toUpper(), static_cast<int>(campos_.size()));
  campos_.append(campo);
  // The reference may dangle after the next AgregarCampo, because the list can reallocate.
  return campos_.last();
}

DefinicionCampo* DefinicionRegistro::objCampoModificable(int indice0) {
  if (indice0 < 0 || indice0 >= campos_.size()) return nullptr;
  return &campos_[indice0];
}

}  // namespace quelt
