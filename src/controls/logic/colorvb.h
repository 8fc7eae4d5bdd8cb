#pragma once

#include <QColor>
#include <QtGlobal>

namespace quelt {

// Colours of the layout tables are stored as the original platform wrote
// them: 0x00BBGGRR for a colour, 0x800000nn for system colour nn.
inline constexpr quint32 kColorFondoBoton = 0x8000000F;    // button face
inline constexpr quint32 kColorTextoVentana = 0x80000008;  // window text
inline constexpr quint32 kColorFondoVentana = 0x80000005;  // window background
inline constexpr quint32 kColorFondoSalida = 0xE0E0E0;     // output boxes: light grey
inline constexpr quint32 kColorTextoSalida = 0x000080;     // output boxes: dark red

// The colour to paint; system colours come from the application's palette.
QColor colorVB(quint32 color);
// A plain colour in the stored form.
quint32 colorVBDe(const QColor& color);

}  // namespace quelt
