#pragma once

class QWidget;

namespace quelt {

// The width a control needs to show its caption whole in its font: a push
// button, check box or option button on one line, a frame's title, a label
// on one line or, wrapped, within its height. The control's own width when
// the caption already shows whole or the control has none.
int anchoParaRotulo(const QWidget& control);

// Widens a control placed at a fixed place in its container to show its
// caption whole, taking the room free beside it: first on the side its
// caption is aligned away from (a label flush right grows to the left),
// never over a sibling on its line nor past its container. The window's own
// texts stay as they are; only the control grows.
void AnchoSegunRotulo(QWidget& control);

}  // namespace quelt
