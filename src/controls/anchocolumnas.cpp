/*
 * Measures and sets column widths from the header's live state, font and style. AjustarColumnas
 * sets widths afresh and can undo what AnchoParaCabecera widened, so call it first.
 */
#include "controls/anchocolumnas.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTreeView>

namespace quelt {

void AjustarColumnas(QTreeView& lista, const QList<int>& minimos) {
  QHeaderView* cabecera = lista.header();
  for (int i = 0; i < cabecera->count(); ++i) {
    if (cabecera->isSectionHidden(i)) continue;
    // As wide as the header and the rows need, then the definitions' floor.
    lista.resizeColumnToContents(i);
    // value(i) is 0 past the end of the list, so columns without a minimum keep their content
    // width.
    if (cabecera->sectionSize(i) < minimos.value(i)) lista.setColumnWidth(i, minimos.value(i));
  }
}

void AnchoParaCabecera(QTreeView& lista, int columna, const QString& texto) {
  const QHeaderView* cabecera = lista.header();
  const int margen = cabecera->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, cabecera);
  // The margin counts once for each side of the text.
  const int ancho = cabecera->fontMetrics().horizontalAdvance(texto) + 2 * margen;
  if (lista.columnWidth(columna) < ancho) lista.setColumnWidth(columna, ancho);
}

int anchoParaColumnas(const QTreeView& lista) {
  int ancho = 0;
  const QHeaderView* cabecera = lista.header();
  for (int i = 0; i < cabecera->count(); ++i)
    if (!cabecera->isSectionHidden(i)) ancho += cabecera->sectionSize(i);
  // The size hint counts the scroll bar even while it is hidden.
  return ancho + 2 * lista.frameWidth() + lista.verticalScrollBar()->sizeHint().width();
}

}  // namespace quelt
