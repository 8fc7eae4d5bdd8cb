#pragma once

#include "pages/template/logic/controldiseno.h"
#include "pages/template/logic/marcoestandar.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace quelt {

// The layout of one page: the window (from the screen's row) and its
// controls, bound or not. Composing it fills in what the rows leave to the
// engine: a section page whose controls sit in SspnlCentrar gets the pieces
// of the standard frame it does not write (see MarcoEstandar); a box's label
// takes the binding's caption (ETIQUETA), and is placed on the box's line
// when the layout does not place it; the title label lblTitulo(0) takes the
// screen's title when it has no caption of its own. Checked once when it is
// read, so that a page is built only from a sound layout.
class DisenoPagina {
 public:
  // Where labels the layout does not place begin, and the gap before their
  // box (twips).
  static constexpr int kMargenEtiqueta = 120;
  static constexpr int kSeparacionEtiqueta = 60;

  DisenoPagina() = default;
  DisenoPagina(const QString& pantalla, const ControlDiseno& formulario, const QList<ControlDiseno>& controles,
               const MarcoEstandar::Textos& textos = {});

  QString strPantalla() const { return pantalla_; }
  // The window's name (FORMULARIO of the screen); may be empty.
  QString strVentana() const;
  bool booVacio() const { return filas_.isEmpty(); }

  // The window row; nullptr when the layout has none.
  const ControlDiseno* objFormulario() const;
  // The template: "APARTADO" unless the screen says otherwise.
  QString strPlantilla() const;
  // The index in the "Cmd" array of the template's cancel button (Salir on
  // a list page), which the Escape key presses.
  int intBotonCancelar() const;

  const QList<ControlDiseno>& colFilas() const { return filas_; }
  // The row of a control (index -1: outside any array); nullptr when there
  // is none. Names are compared without regard to letter case.
  const ControlDiseno* objControl(const QString& nombre, int indice = -1) const;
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
  // origin): a control named twice, a container that is missing or cannot
  // hold controls, containers that hold each other, a page to open (ACCION)
  // on a row that is not a button, a label with no room before its box.
  QStringList colErrores() const;

 private:
  void componerEtiquetas();

  QString pantalla_;
  QList<ControlDiseno> filas_;
  QStringList errores_;
};

}  // namespace quelt
