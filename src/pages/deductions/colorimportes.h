#pragma once

#include "controls/logic/colorvb.h"

class QLabel;

namespace quelt {

// Amounts that the deduction pages show read-only, and their disabled entry
// boxes, stand on a pale yellow background (red 255, green 255, blue 192).
inline constexpr quint32 kColorFondoImporte = 0xC0FFFF;

// A label of an amount: right-aligned, on that background.
void PintarComoImporte(QLabel& etiqueta);

}  // namespace quelt
