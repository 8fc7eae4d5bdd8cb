/*
 * Walks the captions of a screen definition, finds the control for each and sets its text through
 * the setter its widget class offers. The second overload loads the definition first and then
 * hands over to the first.
 */
#include "controls/rotulosventana.h"

#include "controls/controlesventana.h"
#include "sibling/etiquetaspantalla.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QWidget>

namespace quelt {

void PonerRotulos(QWidget* ventana, const EtiquetasPantalla& etiquetas) {
  if (!ventana) return;
  for (const EtiquetasPantalla::Rotulo& r : etiquetas.colRotulos()) {
    QObject* control = buscarControl(ventana, r.strControl, r.intIndice);
    // The casts also give null for a null control, so a caption whose control is not found is
    // passed over.
    if (auto* menu = qobject_cast<QMenu*>(control)) {
      menu->setTitle(r.strTexto);
    } else if (auto* accion = qobject_cast<QAction*>(control)) {
      accion->setText(r.strTexto);
    } else if (auto* etiqueta = qobject_cast<QLabel*>(control)) {
      etiqueta->setText(r.strTexto);
    } else if (auto* boton = qobject_cast<QAbstractButton*>(control)) {
      boton->setText(r.strTexto);
    } else if (auto* grupo = qobject_cast<QGroupBox*>(control)) {
      grupo->setTitle(r.strTexto);
    }
  }
  // An empty title leaves the window's present one in place.
  if (const QString titulo = etiquetas.strTitulo(); !titulo.isEmpty()) ventana->setWindowTitle(titulo);
}

void PonerRotulos(QWidget* ventana, ServidorAplicaciones* servidor, const QString& pantalla) {
  EtiquetasPantalla etiquetas;
  // The result of the load is not consulted: the captions held afterwards are applied either way.
  if (servidor) etiquetas.booCargar(*servidor, pantalla);
  PonerRotulos(ventana, etiquetas);
}

}  // namespace quelt
