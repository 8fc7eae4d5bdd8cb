#pragma once

#include <QString>

#include <optional>

namespace quelt {

// The number at the start of a text, as the command parameters are read:
// leading blanks skipped, an optional sign, digits with an optional "."
// decimal point; reading stops at the first other character. No number
// gives 0.
double valNumero(const QString& texto);

// A number rounded half to even into the 16-bit range; nothing when it
// falls outside.
std::optional<qint16> entero16(double numero);

}  // namespace quelt
