#pragma once

#include <QString>

#include <optional>

namespace quelt::nif {

// Spanish tax identification numbers and their control characters.
//
// The rules are the public ones of the Spanish tax-identification
// regulations:
// - Real Decreto 338/1990 (NIF of natural persons): the NIF of a holder of a
//   national identity card is its eight digits followed by the letter of
//   table "TRWAGMYFPDXBNJZSQVHLCKE" at the number modulo 23. The NIFs of
//   natural persons without an identity card (first letter K, L or M) take
//   the same letter for their seven digits.
// - Real Decreto 155/1996 and Orden INT/2058/2008 (identity number of
//   foreigners, NIE): a first letter X, Y or Z stands for the digit 0, 1 or 2
//   and the letter is that of the identity card for the eight digits so
//   made.
// - Decreto 2423/1975, Orden de 3 de julio de 1998 (CIF of legal entities): a
//   letter of legal form, seven digits and a control character. Adding the
//   digits in even places to the digit sums of the doubled digits in odd
//   places gives a sum s; the control digit is (10 - s mod 10) mod 10 and the
//   control letter is "JABCDEFGHI" at that digit. Public bodies, religious
//   orders, foreign entities and permanent establishments (N, P, Q, R, S, W)
//   take the letter; companies (A, B), communities of goods and of owners
//   (E, H) take the digit; the other forms take either.

enum class Clase {
  Ninguna,          // not a recognisable number
  Dni,              // eight digits and a letter
  Extranjero,       // X, Y or Z, seven digits and a letter (NIE)
  PersonaEspecial,  // K, L or M, seven digits and a letter
  Entidad,          // letter of legal form, seven digits and a control character (CIF)
};

struct Clasificacion {
  Clase clase = Clase::Ninguna;
  bool valido = false;  // the control character is right
  // "NIF" for every natural person (identity card, NIE, K/L/M), "CIF" for a
  // legal entity, "" for an unrecognisable number.
  QString strTipo() const;
};

// The number as compared: upper case, without blanks, hyphens or full stops.
QString normalizar(const QString& texto);

// The control character of a number typed without it: up to eight digits
// (an identity card; fewer digits stand for leading zeros), or a letter and
// seven digits. For a legal form that takes either a digit or a letter, a
// foreign entity (`extranjera`) gets the letter and a national one the digit.
// No value for anything else.
std::optional<QString> caracterControl(const QString& numeroSinControl, bool extranjera);

// Recognises a complete number (nine characters after normalising) and
// checks its control character.
Clasificacion clasificar(const QString& numero);

}  // namespace quelt::nif
