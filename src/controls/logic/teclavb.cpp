/*
 * Translates Qt key events into the numbers the entry box works with: a key code, a mask of
 * modifiers and a character code. The key and character codes each look in a small table of
 * exceptions first or after the plain ranges, and fall back on a general rule; 0 means no code.
 */
#include "controls/logic/teclavb.h"

#include <QHash>

namespace quelt {
namespace {

// Keys whose virtual code is not their own Qt code.
const QHash<int, int>& codigosEspeciales() {
  static const QHash<int, int> codigos{
      {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9},       {Qt::Key_Backtab, 9},  {Qt::Key_Return, 13},
      {Qt::Key_Enter, 13},    {Qt::Key_Shift, 16},    {Qt::Key_Control, 17}, {Qt::Key_Alt, 18},
      {Qt::Key_Pause, 19},    {Qt::Key_CapsLock, 20}, {Qt::Key_Escape, 27},  {Qt::Key_Space, 32},
      {Qt::Key_PageUp, 33},   {Qt::Key_PageDown, 34}, {Qt::Key_End, 35},     {Qt::Key_Home, 36},
      {Qt::Key_Left, 37},     {Qt::Key_Up, 38},       {Qt::Key_Right, 39},   {Qt::Key_Down, 40},
      {Qt::Key_Insert, 45},   {Qt::Key_Delete, 46},   {Qt::Key_Plus, 187},   {Qt::Key_Comma, 188},
      {Qt::Key_Minus, 189},   {Qt::Key_Period, 190},
  };
  return codigos;
}

// Keys that type a character code of their own, or none (0).
const QHash<int, int>& caracteresEspeciales() {
  static const QHash<int, int> caracteres{
      {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9},     {Qt::Key_Return, 13}, {Qt::Key_Enter, 13},
      {Qt::Key_Escape, 27},   {Qt::Key_Backtab, 0}, {Qt::Key_Delete, 0},
  };
  return caracteres;
}

}  // namespace

int codigoTeclaVB(int teclaQt) {
  const bool letraODigito = (teclaQt >= Qt::Key_A && teclaQt <= Qt::Key_Z) ||
                            (teclaQt >= Qt::Key_0 && teclaQt <= Qt::Key_9);
  // Qt numbers A to Z and 0 to 9 by their character codes, 65 to 90 and 48 to 57, so these need no
  // table.
  if (letraODigito) return teclaQt;
  // Both numberings run without gaps: F1 gives 112, F5 gives 116 and F24 gives 135.
  if (teclaQt >= Qt::Key_F1 && teclaQt <= Qt::Key_F24) return 112 + (teclaQt - Qt::Key_F1);
  if (const auto it = codigosEspeciales().constFind(teclaQt); it != codigosEspeciales().cend())
    return it.value();
  // Qt's codes below 0x100 are Latin-1 characters and pass unchanged; its other keys, if not in
  // the table, give 0.
  return teclaQt > 0 && teclaQt < 0x100 ? teclaQt : 0;
}

// The bits add up, so Ctrl with Shift gives 3; other modifiers, such as the keypad's, are ignored.
int mayusculasVB(Qt::KeyboardModifiers modificadores) {
  int mascara = 0;
  if (modificadores & Qt::ShiftModifier) mascara |= 1;
  if (modificadores & Qt::ControlModifier) mascara |= 2;
  if (modificadores & Qt::AltModifier) mascara |= 4;
  return mascara;
}

int caracterTeclaVB(int teclaQt, const QString& texto) {
  // The table wins over the event's text, so Enter gives 13 whatever text comes with it, and an
  // entry of 0 silences its key.
  if (const auto it = caracteresEspeciales().constFind(teclaQt);
      it != caracteresEspeciales().cend())
    return it.value();
  // Empty text, or more than one UTF-16 unit, has no single code to give.
  if (texto.size() != 1) return 0;
  const char16_t c = texto.at(0).unicode();
  return c == 0x7F ? 0 : int(c);
}

}  // namespace quelt
