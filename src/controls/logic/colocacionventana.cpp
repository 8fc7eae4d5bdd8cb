#include "controls/logic/colocacionventana.h"

#include <algorithm>

namespace quelt {
namespace {

// The start of a span of `largo` inside [desde, desde + hueco): centred when
// it fits, at `desde` when it does not.
int inicioCentrado(int desde, int hueco, int largo) { return largo >= hueco ? desde : desde + (hueco - largo) / 2; }

// The start moved so that the span lies inside [desde, desde + hueco).
int inicioDentro(int inicio, int desde, int hueco, int largo) {
  return std::clamp(inicio, desde, desde + std::max(0, hueco - largo));
}

}  // namespace

QRect rectVentanaHija(QSize tamano, const QRect& visible) {
  return {QPoint(inicioCentrado(visible.left(), visible.width(), tamano.width()),
                 inicioCentrado(visible.top(), visible.height(), tamano.height())),
          tamano};
}

QRect rectEnPantalla(const QRect& guardado, const QRect& pantalla) {
  const QSize tamano = guardado.size().boundedTo(pantalla.size());
  return {QPoint(inicioDentro(guardado.left(), pantalla.left(), pantalla.width(), tamano.width()),
                 inicioDentro(guardado.top(), pantalla.top(), pantalla.height(), tamano.height())),
          tamano};
}

}  // namespace quelt
