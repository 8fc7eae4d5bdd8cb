#pragma once

#include "sibling/definicioncampo.h"
#include "sibling/punterosdatos.h"

#include <QHash>
#include <QList>
#include <QString>

#include <memory>

namespace quelt {

// A record definition (table DefRegistros with its fields in
// DefRegistros_Campos): the named, typed fields of a record, including its
// child records (RG) and child lists (LS). Definitions are shared and never
// change once the application server has built them.
class DefinicionRegistro : public std::enable_shared_from_this<DefinicionRegistro> {
 public:
  DefinicionRegistro(const QString& nombre, const QString& descripcionCas,
                     const QString& descripcionEus);

  QString strNombre() const { return nombre_; }
  QString strDescripcion(const QString& idioma = {}) const;

  // Fields 1 to intNumCampos, in definition order (child records and lists
  // included; their type tells them apart).
  int intNumCampos() const { return static_cast<int>(campos_.size()); }
  const DefinicionCampo* objCampo(int i) const;
  // By name, without regard to letter case; nullptr when absent.
  const DefinicionCampo* objCampo(const QString& nombre) const;
  // 0-based position of a field, -1 when absent.
  int intIndiceCampo(const QString& nombre) const;
  // 0-based position of the value field stored in a table column of that
  // name (DefinicionCampo::strColumna), without regard to letter case; -1
  // when no value field is.
  int intIndiceColumna(const QString& columna) const;

  // A new empty record of this definition: every value empty (null), every
  // child record created empty, every child list created empty.
  RegistroPtr objNuevoRegistro() const;
  // A new empty list whose rows are records of this definition.
  ListaPtr objNuevaLista() const;

  // Building (the application server and tests).
  DefinicionCampo& AgregarCampo(const DefinicionCampo& campo);
  DefinicionCampo* objCampoModificable(int indice0);

 private:
  QString nombre_;
  QString descripcionCas_;
  QString descripcionEus_;
  QList<DefinicionCampo> campos_;
  QHash<QString, int> indice_;  // upper-cased name -> position
};

}  // namespace quelt
