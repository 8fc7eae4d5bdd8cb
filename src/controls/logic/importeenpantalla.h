#pragma once

#include <QString>
#include <optional>

namespace quelt {

// The screen form ("1.234,50", zero as "") of an amount typed in a number
// box, or nothing when the text is not an amount ("-", letters pasted in):
// such a text stays as the user left it.
std::optional<QString> strImporteEnPantalla(const QString& texto);

}  // namespace quelt
