#pragma once

#include "pages/template/logic/controldiseno.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace quelt {

// The standard frame of a section page, which a layout does not write: the
// work area fraArea (a frame) holding the panel SspnlCentrar, which holds
// the page's own controls, the title bar SSPanel1 with the title label
// lblTitulo(0), and the buttons Cmd(0) (accept) and Cmd(1) (cancel) under
// the page's controls, at the right.
//
// A section page (template APARTADO or RESUMEN) whose rows name SspnlCentrar
// gets the pieces it does not write, placed around its content: the rows
// inside SspnlCentrar other than the buttons, R and B their right and bottom
// edges (twips, in SspnlCentrar):
//   fraArea       (0, 0, R+300, B+900) in the window
//   SspnlCentrar  (60, 60, R+180, B+780) in fraArea
//   SSPanel1      (60, 60, R-60, 480) in SspnlCentrar, and lblTitulo(0)
//                 (120, 90, R-300, 300) in it, when the page has no lblTitulo(0)
//   Cmd(0), Cmd(1) (R-2760, B+120) and (R-1380, B+120), 1300 x 420, in
//                 SspnlCentrar, next in the tab order after every ORDEN of the page.
// A page that wants a piece otherwise writes its row.
class MarcoEstandar {
 public:
  // The captions of the two buttons, from the definitions.
  struct Textos {
    QString strAceptarCas, strAceptarEus, strCancelarCas, strCancelarEus;
  };

  static const QString kArea;     // fraArea
  static const QString kCentrar;  // SspnlCentrar
  static const QString kBarra;    // SSPanel1
  static const QString kTitulo;   // lblTitulo
  static const QString kBoton;    // Cmd

  // Whether the layout of that template takes the standard frame.
  static bool booAplica(const QString& plantilla, const QList<ControlDiseno>& filas);

  // Adds the pieces the rows lack: the frame and the title bar after the
  // window row, the buttons after the last row bound to no field. Faults (no
  // content to go around, captions missing) go to `errores` prefixed by the
  // screen's name.
  static void Completar(QList<ControlDiseno>& filas, const QString& pantalla, const Textos& textos,
                        QStringList& errores);
};

}  // namespace quelt
