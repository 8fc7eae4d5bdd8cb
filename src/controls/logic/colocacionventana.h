#pragma once

#include <QRect>
#include <QSize>

namespace quelt {

// Where a window goes, worked out apart from the widgets.

// A child window of `tamano` (its frame included) in an area whose visible
// part is `visible`: centred when it fits, otherwise at the top left corner
// of the visible part, keeping its whole size (the area scrolls to the rest).
QRect rectVentanaHija(QSize tamano, const QRect& visible);

// A window's place as it was left, brought onto the screen's usable part
// `pantalla`: no larger than it, and moved in where it lay outside.
QRect rectEnPantalla(const QRect& guardado, const QRect& pantalla);

}  // namespace quelt
