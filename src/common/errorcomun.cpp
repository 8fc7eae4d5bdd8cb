#include "common/errorcomun.h"

namespace quelt {

Resultado falloComun(const QString& operacion, const QString& descripcion) {
  return Resultado::Fallo(QStringLiteral("KGZ_COMUN:") + operacion, descripcion);
}

}  // namespace quelt
