#pragma once

#include <QChar>
#include <QString>

namespace quelt {

// Keystroke filters of the entry box, one key-down and one key-press filter
// per data type. They work on a plain picture of the inner text box (text,
// caret and selection), so the box and the tests drive the same code: a
// filter may move the caret or the selection, may rewrite the text itself,
// and refuses a key by setting its code to 0.
//
// Key-press codes are character codes (8 Backspace, 9 Tab, 13 Enter, others
// the character's code point); key-down codes are the virtual key codes of
// the original platform (46 Delete).

inline constexpr int teclaRetroceso = 8;
inline constexpr int teclaTabulador = 9;
inline constexpr int teclaIntro = 13;
inline constexpr int teclaSuprimir = 46;

// The inner text box as the filters see it. SelStart counts from 0 (before
// the first character).
struct EstadoCaja {
  QString Text;
  int SelStart = 0;
  int SelLength = 0;

  // Replaces the selection, the way the text box does when a program sets
  // its selected text: the caret ends after the new text.
  void PonerSelText(const QString& texto);
  // Moves the caret, dropping the selection, as setting SelStart does.
  void PonerSelStart(int posicion);
  // Selects up to n characters from the caret (fewer at the end of the text).
  void Seleccionar(int n);
};

struct RegistroTexto {
  qint16 Caracteres = 0;  // 0 any character, 1 no digits, 2 digits only
  bool Mayusculas = false;
};

struct RegistroNumero {
  bool Signo = true;
  qint16 Enteros = 0;  // 0: no limit
  QChar SeparadorDecimal = u',';
  qint16 Decimales = 0;  // 0: no separator accepted
};

struct RegistroFecha {
  QChar SeparadorFecha = u'/';
  QString Mascara;  // "#" marks a digit position
};

void KeyDownTexto(int& KeyCode, const RegistroTexto& registro, EstadoCaja& caja);
void KeyDownNumero(int& KeyCode, const RegistroNumero& registro, EstadoCaja& caja);
void KeyDownFecha(int& KeyCode, const RegistroFecha& registro, EstadoCaja& caja);

// Whether a number box takes the text `despues` in place of `antes`: no
// more digits in the integer part than Enteros, nor decimals than
// Decimales (0: no limit), unless `antes` already had more.
bool booNumeroCabe(const RegistroNumero& registro, const QString& antes, const QString& despues);

void KeyPressTexto(int& KeyAscii, const RegistroTexto& registro, EstadoCaja& caja);
void KeyPressNumero(int& KeyAscii, const RegistroNumero& registro, EstadoCaja& caja);
void KeyPressFecha(int& KeyAscii, const RegistroFecha& registro, EstadoCaja& caja);

// A text pasted (or dropped) over the selection. The box takes it whole when
// the text it would then hold is one its filters take: a text within the
// maximum length (0: none) and its kind of characters, letters capitalised
// where the box capitalises; a number within its digits (typed as the box
// shows it, "1.234,56", or with a decimal point, "1234.56"); a date on its
// mask (or the mask's digits alone, over the whole text). Otherwise the box
// stays as it was and the answer is false: a pasted value is never cut to
// fit.
bool PegarTexto(const QString& pegado, const RegistroTexto& registro, int maxLength, EstadoCaja& caja);
bool PegarNumero(const QString& pegado, const RegistroNumero& registro, EstadoCaja& caja);
bool PegarFecha(const QString& pegado, const RegistroFecha& registro, EstadoCaja& caja);

// What the text box itself does with a key press that got through the
// filter: a character replaces the selection (or is inserted at the caret),
// Backspace removes the selection or the character before the caret. A
// maximum length above 0 refuses a character that would make the text longer.
void TeclearCaracter(int KeyAscii, EstadoCaja& caja, int maxLength = 0);

}  // namespace quelt
