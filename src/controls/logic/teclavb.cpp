#include "controls/logic/teclavb.h"

namespace quelt {

int codigoTeclaVB(int teclaQt) {
  if ((teclaQt >= Qt::Key_A && teclaQt <= Qt::Key_Z) || (teclaQt >= Qt::Key_0 && teclaQt <= Qt::Key_9))
    return teclaQt;
  if (teclaQt >= Qt::Key_F1 && teclaQt <= Qt::Key_F24) return 112 + (teclaQt - Qt::Key_F1);
  switch (teclaQt) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Plus: return 187;
    case Qt::Key_Comma: return 188;
    case Qt::Key_Minus: return 189;
    case Qt::Key_Period: return 190;
    default: return teclaQt > 0 && teclaQt < 0x100 ? teclaQt : 0;
  }
}

int mayusculasVB(Qt::KeyboardModifiers modificadores) {
  int mascara = 0;
  if (modificadores & Qt::ShiftModifier) mascara |= 1;
  if (modificadores & Qt::ControlModifier) mascara |= 2;
  if (modificadores & Qt::AltModifier) mascara |= 4;
  return mascara;
}

int caracterTeclaVB(int teclaQt, const QString& texto) {
  switch (teclaQt) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Backtab:
    case Qt::Key_Delete: return 0;
    default: break;
  }
  if (texto.size() != 1) return 0;
  const char16_t c = texto.at(0).unicode();
  return c == 0x7F ? 0 : int(c);
}

}  // namespace quelt
