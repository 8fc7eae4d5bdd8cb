#include "franjaventana.h"

#include <QRect>
#include <QSizeGrip>
#include <QWidget>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {

std::optional<QString> franjaAbajo(const QWidget& ventana) {
  QRect ocupado;
  for (QObject* o : ventana.children())
    if (auto* w = qobject_cast<QWidget*>(o);
        w && !w->isWindow() && w->isVisibleTo(&ventana) && !qobject_cast<QSizeGrip*>(w))
      ocupado |= w->geometry();
  if (ocupado.isEmpty()) return std::nullopt;
  const int margen = std::max(ocupado.top(), ocupado.left());
  const int abajo = ventana.height() - 1 - ocupado.bottom();
  // A title bar's height, as a form sized with its frame leaves, is a strip;
  // a few pixels more than the margin above are not.
  if (abajo <= margen + 12) return std::nullopt;
  return u"an empty strip of %1 pixels along its bottom (margin %2)"_s.arg(abajo).arg(margen);
}

}  // namespace quelt::pruebas
