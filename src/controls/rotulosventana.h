#pragma once

class QString;
class QWidget;

namespace quelt {

class EtiquetasPantalla;
class ServidorAplicaciones;

// Puts on a window's controls the captions its screen definition gives them
// in the current language (labels, buttons, check and option buttons, group
// boxes, menus and menu items, found by name and index), and the screen's
// title on the window. A window calls it when it is built and again when the
// language changes.
void PonerRotulos(QWidget* ventana, const EtiquetasPantalla& etiquetas);
// The same for a window labelled once, from screen `pantalla`.
void PonerRotulos(QWidget* ventana, ServidorAplicaciones* servidor, const QString& pantalla);

}  // namespace quelt
