#pragma once

#include <QRect>

namespace quelt {

// A place given in twips (left, top, width, height), 15 to a pixel, as the
// output dialogs' layouts give them.
inline QRect rectTwips(int izquierda, int arriba, int ancho, int alto) {
  return QRect(izquierda / 15, arriba / 15, ancho / 15, alto / 15);
}

}  // namespace quelt
