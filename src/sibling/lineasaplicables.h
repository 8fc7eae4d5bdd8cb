#pragma once

#include "sibling/tablareglas.h"

#include <QList>
#include <QString>

namespace quelt {

class MarcasDeclaracion;

// Which lines of a page apply to a declaration, from the rows of
// LINEAS_APLICABLES (definitions/rules/README.md). For each control that
// the rows of the page name, the first row whose models include the
// declaration's model decides: the control may be used when that row's
// marks (any of them) and state hold. A control that rows name but none for
// this model may not be used; a control no row names is left as designed.
class LineasAplicables {
 public:
  struct Control {
    TablaReglas::Linea::Control control;
    bool booAplicable = false;
  };

  // The controls the page's rows name, in the order they first appear.
  static QList<Control> colControles(const TablaReglas& tabla, const QString& pantalla,
                                     const MarcasDeclaracion& marcas);
  // Whether a row's models speak for the model (trimmed, upper case): one
  // of them, or "*" for a value that is none of 200, 200A, 200B, 201.
  static bool booModelo(const QStringList& modelos, const QString& modelo);
};

}  // namespace quelt
