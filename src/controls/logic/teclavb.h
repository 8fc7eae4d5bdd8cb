#pragma once

#include <QString>
#include <Qt>

namespace quelt {

// The key codes the entry box hands to its filters and hosts, as the
// original platform numbered them: virtual key codes for key down and up
// (46 Delete, 65 to 90 the letters) and character codes for key presses
// (8 Backspace, 13 Enter, 27 Escape, the character itself otherwise).

int codigoTeclaVB(int teclaQt);
// 1 Shift, 2 Ctrl, 4 Alt.
int mayusculasVB(Qt::KeyboardModifiers modificadores);
// The character code of a key event, or 0 for a key that types nothing
// (arrows, Delete, Shift+Tab, function keys).
int caracterTeclaVB(int teclaQt, const QString& texto);

}  // namespace quelt
