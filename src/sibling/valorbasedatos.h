#pragma once

#include "common/moneda.h"

#include <QDate>
#include <QString>

#include <optional>

namespace quelt {

// Database forms of field values, as a declaration file and the definition
// tables store them: numbers with "." as decimal point, no thousands
// separator, no leading or trailing zeros and zero as "0" ("1234.5",
// "-0.75"); dates as eight digits YYYYMMDD; marks as "1" (true) or "0".

// The canonical database form of a number text, or nothing when the text is
// not a number. Accepted: blanks around, an optional sign, digits and at most
// one decimal separator ("." or ","), with digits on at least one side.
std::optional<QString> normalizarNumeroBaseDatos(const QString& texto);

// A floating-point value in database form, rounded to at most `decimales`.
QString numeroABaseDatos(double valor, int decimales);

// A number in database form (any text normalizarNumeroBaseDatos accepts).
std::optional<double> numeroDesdeBaseDatos(const QString& texto);

// Amounts in database form: nothing when the text is not a number or is
// beyond the range of the amounts; the conversion itself is the common
// module's (rounded to the cent).
std::optional<Moneda> importeDesdeBaseDatos(const QString& texto);
QString importeABaseDatos(Moneda importe);

// Whole value of a number text, rounded half away from zero.
std::optional<qint64> enteroDesdeBaseDatos(const QString& texto);

// Dates: "YYYYMMDD" (blanks around allowed); nothing for anything else.
std::optional<QDate> fechaDesdeBaseDatos(const QString& texto);
QString fechaABaseDatos(const QDate& fecha);

// A mark counts as ticked when it holds "1", "X" or "S" (any letter case).
bool marcaActiva(const QString& texto);

}  // namespace quelt
