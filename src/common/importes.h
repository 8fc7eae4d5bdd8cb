#pragma once

#include "common/moneda.h"
#include "common/resultado.h"

#include <QString>
#include <QStringView>

namespace quelt {

// The three text forms of an amount:
// - database form: "-" when negative, integer digits, and "." with the
//   fraction only when it is not zero ("1234.5", "-0.75", "0");
// - screen form: "-", integer grouped by "." and "," with exactly two
//   decimals ("1.234,50"); none under unit "P"; zero is "";
// - file form: the digits of the screen form alone ("123450"), "0" for
//   zero; the sign is carried elsewhere.
//
// The unit is "E" (euros, two decimals) or "P" (pesetas, none; any unit
// other than "E" counts as "P"). Rounding is half away from zero.
//
// A text beyond the range of the amounts keeps only its rounded fraction
// and gives its failure, "Desbordamiento" (parts that are not digits: "No
// coinciden los tipos"), under the module's title ("KGZ_COMUN:" and the
// operation), for the caller to show with the information icon;
// controls/logic/importeusuario.h shows it.

inline constexpr QStringView kUnidadEuros = u"E";
inline constexpr QStringView kUnidadPesetas = u"P";

// An amount read from a text, and the failure of a text out of range.
struct ImporteLeido {
  Moneda curImporte;
  Resultado objFallo;
};

// Amount from a database-form text (also "12,5": the last non-digit is the
// decimal separator).
ImporteLeido leerImporteBaseDatos(const QString& texto, QStringView unidad = kUnidadEuros);
// Amount from a screen-form text: sign from a leading "+" or "-", the last
// "," is the decimal separator, every other non-digit is ignored.
ImporteLeido leerImportePantalla(const QString& texto, QStringView unidad = kUnidadEuros);
QString strCurrencyVAL_BAS(Moneda importe, QStringView unidad = kUnidadEuros);
QString strCurrencyVAL_PAN(Moneda importe, QStringView unidad = kUnidadEuros);
QString strCurrencyVAL_FIC(Moneda importe, QStringView unidad = kUnidadEuros);

// The database form of a number text: "+007,500" gives "7.5", "-0,00" "0".
QString strFormalizarValorBaseDatos(const QString& texto);

// Amount from parts (as voidTrocearNumero gives them), the fraction rounded
// to the unit's decimals. When both parts are not digits, the fraction's
// failure is the one given.
ImporteLeido leerImporteDePartes(const QString& signo, const QString& entero, const QString& fraccion,
                                 QStringView unidad = kUnidadEuros);

}  // namespace quelt
