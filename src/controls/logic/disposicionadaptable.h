#pragma once

#include <QtGlobal>
#include <optional>

namespace quelt {

// The arithmetic of adaptive layout, in twips: a registered control takes
// the window's change of size divided by its proportion.

struct GeometriaControl {
  qint32 left = 0;
  qint32 top = 0;
  qint32 width = 0;
  qint32 height = 0;
};

struct ReglaAdaptable {
  bool controlAncho = false;       // the width follows the window's width
  bool controlAlto = false;        // the height follows the window's height
  bool controlHorizontal = false;  // Left follows the window's width
  bool controlVertical = false;    // Top follows the window's height
  qint32 proporcionAncho = 1;
  qint32 proporcionAlto = 1;
};

// New values for the dimensions that change; a dimension whose new value
// would be 0 or less, or whose proportion is 0, keeps its value (nothing).
struct CambioDisposicion {
  std::optional<qint32> height;
  std::optional<qint32> top;
  std::optional<qint32> width;
  std::optional<qint32> left;
  int divisionesPorCero = 0;  // dimensions left alone for a proportion of 0
};

// dW and dH: the reference size minus the window's current size.
CambioDisposicion calcularDisposicion(const GeometriaControl& registrada,
                                      const ReglaAdaptable& regla, qint32 dW, qint32 dH);

// To the nearest whole number, an exact half to the even neighbour.
qint64 redondearAlPar(double valor);

}  // namespace quelt
