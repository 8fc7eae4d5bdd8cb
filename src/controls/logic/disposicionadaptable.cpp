/*
 * Works out a control's new geometry from its registered one, each dimension apart, without
 * touching any widget.
 */
#include "controls/logic/disposicionadaptable.h"

#include <cmath>
#include <limits>

namespace quelt {

qint64 redondearAlPar(double valor) {
  // floor keeps the remainder in [0, 1) for negatives too: -2.5 gives -3 and 0.5, and as -3 is odd
  // the result is -2.
  const double abajo = std::floor(valor);
  const double resto = valor - abajo;
  if (resto > 0.5) return qint64(abajo) + 1;
  if (resto < 0.5) return qint64(abajo);
  return std::fmod(abajo, 2.0) == 0.0 ? qint64(abajo) : qint64(abajo) + 1;
}

CambioDisposicion calcularDisposicion(const GeometriaControl& registrada,
                                      const ReglaAdaptable& regla, qint32 dW, qint32 dH) {
  CambioDisposicion cambio;
  auto calcular = [&](bool aplicar, qint32 base, qint32 diferencia, qint32 proporcion,
                      std::optional<qint32>& destino) {
    if (!aplicar) return;
    if (proporcion == 0) {
      ++cambio.divisionesPorCero;
      return;
    }
    // With base 3000, a window grown by 1000 (diferencia -1000) and proportion 2, the result is
    // 3000 + 500 = 3500.
    const qint64 valor = redondearAlPar(double(base) - double(diferencia) / double(proporcion));
    // The range is tested in 64 bits, before narrowing could wrap the value.
    if (valor > 0 && valor <= std::numeric_limits<qint32>::max()) destino = qint32(valor);
  };
  calcular(regla.controlAlto, registrada.height, dH, regla.proporcionAlto, cambio.height);
  calcular(regla.controlVertical, registrada.top, dH, regla.proporcionAlto, cambio.top);
  calcular(regla.controlAncho, registrada.width, dW, regla.proporcionAncho, cambio.width);
  calcular(regla.controlHorizontal, registrada.left, dW, regla.proporcionAncho, cambio.left);
  return cambio;
}

}  // namespace quelt
