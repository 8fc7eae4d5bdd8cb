#pragma once

#include "sibling/campopantalla.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace quelt {

// A screen definition (a row of DefPantallas and its rows of
// DefPantallas_DefRegistros): the records a page works on and the binding of
// each of its controls to a record field. Each call of
// ServidorAplicaciones::objDefPantalla gives a new object, so marks a page
// sets on its fields (booDeshabilitado, strEtiqueta) stay with that page.
class DefinicionPantalla {
 public:
  DefinicionPantalla() = default;
  DefinicionPantalla(const QHash<QString, QVariant>& columnas, const QList<CampoPantalla>& campos);

  QString strNombre() const;
  // The title in a language (empty: the current one).
  QString strTitulo(const QString& idioma = {}) const;
  // The names of the records the page is handed, in order: those the screen
  // row lists (column REGISTROS), then any other record a field is bound to,
  // less the declaration's own records below.
  const QStringList& colRegistros() const { return registros_; }
  // The records of the declaration the page adds itself when it loads, not
  // copies (column REGISTROS_DECLARACION): what the page or the pages it
  // opens change in them stands whether it is accepted or cancelled.
  const QStringList& colRegistrosDeclaracion() const { return registrosDeclaracion_; }

  // Fields 1 to intNumCampos, in tab order.
  int intNumCampos() const { return static_cast<int>(campos_.size()); }
  CampoPantalla* objCampo(int i);
  const CampoPantalla* objCampo(int i) const;
  // The first field bound to that field name (of that record, when one is
  // given); names compared without regard to letter case; nullptr when none.
  CampoPantalla* objCampoPorNombre(const QString& campo, const QString& registro = {});
  // The field bound to a control by name and index, the name compared
  // without regard to letter case (a list view also answers to its name
  // followed by its index, as "lsv0"); nullptr when none.
  CampoPantalla* BuscarCampoControl(const QString& control, int indice);

  QVariant varPropiedad(const QString& columna) const { return columnas_.value(columna.toUpper()); }

 private:
  QHash<QString, QVariant> columnas_;
  QList<CampoPantalla> campos_;
  QStringList registros_;
  QStringList registrosDeclaracion_;
};

}  // namespace quelt
