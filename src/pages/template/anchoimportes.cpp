/*
 * Measures how many pixels each child lacks, working from the innermost panels outwards, and then
 * lets colEnsancharColumnas place the siblings anew.
 */
#include "pages/template/anchoimportes.h"

#include "controls/edtext.h"
#include "pages/template/logic/ensanchecolumnas.h"

#include <QFrame>
#include <QGroupBox>
#include <QWidget>

#include <algorithm>

namespace quelt {
namespace {

// Panels and frames hold controls of the layout; other widgets (boxes,
// labels, lists) are pieces whose inside is their own.
bool esContenedor(const QWidget& w) {
  // The class is compared exactly for QFrame and QWidget: QLabel also derives from QFrame, and a
  // cast would take it for a container.
  return qobject_cast<const QGroupBox*>(&w) || w.metaObject() == &QFrame::staticMetaObject ||
         w.metaObject() == &QWidget::staticMetaObject;
}

int necesidad(QWidget& w) {
  // A container needs whatever its own contents grew by, so the recursion settles the inside
  // first.
  if (esContenedor(w)) return EnsancharImportes(w);
  if (auto* caja = qobject_cast<edText*>(&w)) return std::max(0, caja->intAnchoValorMaximo() - caja->width());
  return 0;
}

}  // namespace

int EnsancharImportes(QWidget& contenedor) {
  QList<QWidget*> hijos;
  QList<QRect> lugares;
  QList<int> extras;
  for (QObject* o : contenedor.children()) {
    auto* w = qobject_cast<QWidget*>(o);
    if (!w || w->isWindow()) continue;
    hijos << w;
    extras << necesidad(*w);
    lugares << w->geometry();
  }
  int total = 0;
  const QList<QRect> nuevos = colEnsancharColumnas(lugares, extras, total);
  for (qsizetype i = 0; i < hijos.size(); ++i)
    if (nuevos[i] != lugares[i]) hijos[i]->setGeometry(nuevos[i]);
  return total;
}

}  // namespace quelt
