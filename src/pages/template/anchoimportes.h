#pragma once

class QWidget;

namespace quelt {

// Widens the number boxes of a page that cannot show their largest value
// whole (edText::intAnchoValorMaximo), column by column, inside every panel
// and frame of the page and the page itself, which grow with them. Answers
// the width the page grew by (0: every box fitted).
int EnsancharImportes(QWidget& pagina);

}  // namespace quelt
