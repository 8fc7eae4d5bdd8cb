#pragma once

#include <QList>

class QString;

class QTreeView;

namespace quelt {

// Widens each shown column of a list view to what its header and its rows
// need to show whole, in the font and language they have now; never below
// `minimos` (pixels, by column: the widths the definitions give).
void AjustarColumnas(QTreeView& lista, const QList<int>& minimos = {});

// Widens column `columna` when it is narrower than header text `texto`
// needs (the title the column may show, its sort mark included).
void AnchoParaCabecera(QTreeView& lista, int columna, const QString& texto);

// The width the list view needs to show all its columns side by side,
// without scrolling: the columns, the frame and a vertical scroll bar.
int anchoParaColumnas(const QTreeView& lista);

}  // namespace quelt
