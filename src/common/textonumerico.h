#pragma once

#include <QString>

#include <optional>

namespace quelt {

// Building blocks of the amount text forms (importes.h), also used for
// fixed-width output. All of them are locale-independent.

// Splits a number text at the last occurrence of separador into sign ("+"
// or "-"), integer digits without leading zeros and fraction digits without
// trailing zeros ("+", "0", "0" for an empty text). Every character that is
// not a digit is dropped from both parts.
void voidTrocearNumero(const QString& texto, QString& signo, QString& entero, QString& fraccion,
                       const QString& separador);
// Splits with the decimal separator guessed: "," when there is one, else
// "." when there is exactly one, else ",". Parts start empty and keep their
// zeros; the sign is "+", "-" or empty.
void voidTrocearNumeroSinSeparador(const QString& texto, QString& signo, QString& entero,
                                   QString& fraccion);

// The fraction digits rounded half away from zero to that many decimals, as
// the text of a number from 0 to 1 ("0.57", "1" after a carry, "0");
// nothing for a fraction that is not digits.
std::optional<QString> strRedondearDecimales(const QString& fraccion, qint16 decimales);

// Screen text from parts: sign only when "-", integer grouped by "." when
// miles, "," and exactly that many decimals (cut, not rounded); "" for zero.
QString StrValorPantalla(const QString& signo, const QString& entero, const QString& fraccion,
                         qint16 decimales, bool miles);

// "1234567" with "." gives "1.234.567".
QString strIncorporarSeparadoresDeMiles(const QString& digitos, const QString& separador);
// Removes every occurrence of the first character of caracter.
QString strEliminarSeparadoresDeMiles(const QString& texto, const QString& caracter);
// The digits 0 to 9 only, in order; "0" when there are none.
QString strEliminarCaracteresNoNumericos(const QString& texto);
// Leading (trailing) "0" removed, but never the last character ("000" is "0").
QString strEliminarCerosIzquierda(const QString& texto);
QString strEliminarCerosDerecha(const QString& texto);
// The trimmed text, or "0" when empty.
QString strCeroSiVacio(const QString& texto);
// base to the power exponente; 1 for 0 and 0 for a negative exponent.
double lngPotencia(qint32 base, qint16 exponente);

// Kinds and alignments of strJustificar.
inline constexpr qint16 kJustificarTexto = 31;
inline constexpr qint16 kJustificarNumero = 33;     // sign dropped, "0" fill, cut on the left
inline constexpr qint16 kAlinearDerecha = 10;       // fill on the left
inline constexpr qint16 kAlinearIzquierda = 11;     // fill on the right
inline constexpr qint16 kAlinearCentro = 12;        // half the fill (rounded down) on the left
// The trimmed text padded or cut to the width. Any other alignment pads
// nothing.
QString strJustificar(const QString& texto, qint16 tipo, qint16 alineacion, qint32 ancho);

}  // namespace quelt
