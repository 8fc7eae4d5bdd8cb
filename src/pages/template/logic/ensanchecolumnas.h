#pragma once

#include <QList>
#include <QRect>

namespace quelt {

// Room made in a container of fixed places for pieces too narrow for what
// they show, without breaking the layout's columns: a piece that needs
// `extras[i]` more pixels gets them at its right edge, and so do the
// pieces whose right edge is the same (a column of boxes widens as one).
// The room runs across the whole container: pieces that begin at or after
// that edge move right, pieces that span it widen. Answers the new places
// and, in `total`, the width the container grows by.
QList<QRect> colEnsancharColumnas(const QList<QRect>& piezas, const QList<int>& extras, int& total);

}  // namespace quelt
