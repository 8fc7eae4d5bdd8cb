#include "pages/template/logic/ensanchecolumnas.h"

#include <QMap>

#include <algorithm>

namespace quelt {
namespace {

// The room made at the edges up to x (those at x included).
int hasta(const QMap<int, int>& holguras, int x) {
  int suma = 0;
  for (auto it = holguras.cbegin(); it != holguras.cend() && it.key() <= x; ++it) suma += it.value();
  return suma;
}

}  // namespace

QList<QRect> colEnsancharColumnas(const QList<QRect>& piezas, const QList<int>& extras, int& total) {
  // At each right edge, the room its widest need asks.
  QMap<int, int> holguras;
  for (qsizetype i = 0; i < piezas.size() && i < extras.size(); ++i)
    if (extras[i] > 0) {
      int& h = holguras[piezas[i].x() + piezas[i].width()];
      h = std::max(h, extras[i]);
    }
  total = 0;
  for (int h : holguras) total += h;
  QList<QRect> nuevas;
  nuevas.reserve(piezas.size());
  for (const QRect& r : piezas) {
    const int izquierda = hasta(holguras, r.x());
    const int derecha = hasta(holguras, r.x() + r.width());
    nuevas << QRect(r.x() + izquierda, r.y(), r.width() + derecha - izquierda, r.height());
  }
  return nuevas;
}

}  // namespace quelt
