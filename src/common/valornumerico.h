#pragma once

#include <QString>

namespace quelt {

// The number a text begins with, read the way the declaration files' old
// programs read numbers: blanks are skipped, then an optional sign, digits
// and one "." with more digits; reading stops at anything else. 0 when the
// text does not begin with a number ("0,00" is 0, "12.5 kg" is 12.5).
double dblValorInicial(const QString& texto);

// The same, cut to a whole number (0 beyond the range of 32 bits).
qint32 lngEnteroInicial(const QString& texto);

}  // namespace quelt
