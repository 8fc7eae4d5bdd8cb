/*
 * Applies a rate to an amount of cents in whole numbers alone.
 */
#include "common/moneda.h"

namespace quelt {

Moneda Moneda::multiplicada(qint64 numerador, qint64 denominador) const {
  if (denominador == 0) return {};
  // The product of two 64-bit values can need up to 127 bits.
  __int128 producto = static_cast<__int128>(centimos_) * numerador;
  const bool negativo = (producto < 0) != (denominador < 0);
  if (producto < 0) producto = -producto;
  const __int128 divisor = denominador < 0 ? -static_cast<__int128>(denominador) : denominador;
  __int128 resultado = producto / divisor;
  // Works on magnitudes, the sign being set aside: 5 cents times 1/2 leaves 2 and remainder 1, and
  // 1 * 2 >= 2 makes it 3; -5 gives -3.
  if ((producto % divisor) * 2 >= divisor) ++resultado;
  return desdeCentimos(static_cast<qint64>(negativo ? -resultado : resultado));
}

}  // namespace quelt
