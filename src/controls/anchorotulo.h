#pragma once

#include <optional>

class QAbstractButton;
class QWidget;

namespace quelt {

// The width a push button, check box or option button's style leaves for
// its caption (0 or less: a check box or option laid out as its box alone);
// nothing for other buttons.
std::optional<int> sitioParaRotulo(const QAbstractButton& boton);

// The width a control needs to show its caption whole in its font: a push
// button, check box or option button on one line, a frame's title, a label
// on one line or, wrapped, within its height. The control's own width when
// the caption already shows whole or the control has none.
int anchoParaRotulo(const QWidget& control);

// Widens a control placed at a fixed place in its container to show its
// caption whole. It takes the room free beside it first: on the side its
// caption is aligned away from (a label flush right grows to the left), never
// over a sibling on its line nor past its container. Inside `ventana`, when
// that is not enough, it makes room: what lies to its right moves along,
// what spans its right edge grows, and its containers grow with it. Without
// `ventana` it takes the free room only. The texts stay as they are.
void AnchoSegunRotulo(QWidget& control, const QWidget* ventana = nullptr);

// The same for every captioned control of a window built at fixed places
// (not the inside of an entry box, nor windows of their own).
void AnchosSegunRotulos(QWidget& ventana, bool haciendoSitio);

}  // namespace quelt
