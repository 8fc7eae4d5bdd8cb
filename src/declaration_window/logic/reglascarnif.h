#pragma once

#include <QString>

#include <functional>

namespace quelt {

// The input rules of the control-character dialog: what a key typed into
// the number box does, and what the dialog shows for a number and the
// national or foreign choice. The control character itself comes from the
// control agent's computation, handed in as `Comprobador`.
class ReglasCarNif {
 public:
  // Letters that open the number of a legal form.
  static const QString kLetrasFormaJuridica;
  static constexpr int kLongitudNumero = 8;

  // What the number box does with a typed key.
  enum class Tecla { Pasa, Descarta, Tabulador };
  // `KeyAscii` is the character code (8 Backspace, 10 and 13 line breaks);
  // it comes back upper-cased when the key passes. A letter passes only into
  // an empty box.
  static Tecla KeyPress(int& KeyAscii, const QString& textoCaja);

  // AgenteControl.booComprobarNIF: true with the control character in
  // `resultado` when it can compute one for the number.
  using Comprobador = std::function<bool(const QString& numero, bool extranjera, QString& resultado)>;
  // The computation of the sibling library (nif.h).
  static Comprobador comprobadorNif();

  // What the dialog shows after a number was entered or the choice changed.
  struct Resultado {
    int intMensaje = 0;      // message of group CAR_NIF for the message line, 0 none
    bool booCalculado = false;  // the result box shows strCaracter
    QString strCaracter;
  };
  // Nothing for an empty or blank number; message 1 for a first character
  // that is neither a digit nor a letter of a legal form; message 2 for a
  // letter without a usable run of digits after it; otherwise the
  // computation's answer, or nothing when it has none.
  static Resultado Calcular(const QString& numero, bool extranjera, const Comprobador& comprobar);

  // A letter of a legal form followed by at least one digit (up to seven
  // are read) passes; the full check of the number is the computation's.
  static bool booNumeroConsignado(const QString& numero);
};

}  // namespace quelt
