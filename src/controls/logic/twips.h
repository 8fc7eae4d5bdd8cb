#pragma once

#include <QtGlobal>
#include <cmath>

namespace quelt {

// Sizes and places in the layout tables and in the INI files are twips; the
// windows work in pixels, at 15 twips to the pixel.
inline constexpr int kTwipsPorPixel = 15;

inline int pixelesDeTwips(double twips) { return int(std::lround(twips / kTwipsPorPixel)); }
inline qint32 twipsDePixeles(int pixeles) { return qint32(pixeles) * kTwipsPorPixel; }

}  // namespace quelt
