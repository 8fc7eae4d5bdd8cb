#pragma once

#include "pages/template/logic/controldiseno.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace quelt {

// The layout of one window: its window row and its control rows. Checked
// once when it is read, so that a page is built only from a sound layout.
class DisenoPagina {
 public:
  DisenoPagina() = default;
  DisenoPagina(const QString& ventana, const QList<ControlDiseno>& filas);

  QString strVentana() const { return ventana_; }
  bool booVacio() const { return filas_.isEmpty(); }

  // The window row; nullptr when the layout has none.
  const ControlDiseno* objFormulario() const;
  // "APARTADO" unless the window row says otherwise.
  QString strPlantilla() const;

  const QList<ControlDiseno>& colFilas() const { return filas_; }
  // The row of a control; nullptr when there is none. Names are compared
  // without regard to letter case.
  const ControlDiseno* objControl(const QString& nombre, int indice = 0) const;
  // Whether a row names this container (the window row for an empty name).
  const ControlDiseno* objContenedor(const ControlDiseno& fila) const;

  // The rows in an order in which every container comes before what it
  // holds (the window row first); otherwise the table's order.
  QList<const ControlDiseno*> colOrdenCreacion() const;
  // The rows that take the focus (boxes, buttons, check boxes, options,
  // combos, list views), by ORDEN_TAB and then table order; rows without
  // ORDEN_TAB after those with one.
  QList<const ControlDiseno*> colOrdenTabulacion() const;
  // Buttons that open a page: rows with PANTALLA.
  QList<const ControlDiseno*> colBotonesDetalle() const;

  // Everything wrong with the layout, one text per fault (with the row's
  // origin): no window row or two, a control named twice, a container that
  // is missing or cannot hold controls, containers that hold each other,
  // PANTALLA on a row that is not a button, a template that does not exist.
  QStringList colErrores() const;

  static QStringList colPlantillas();

 private:
  QString ventana_;
  QList<ControlDiseno> filas_;
};

}  // namespace quelt
