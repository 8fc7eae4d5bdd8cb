#include "common/errorcomun.h"

#include "common/interaccionusuario.h"

namespace quelt {

Resultado falloComun(const QString& operacion, const QString& descripcion) {
  return Resultado::Fallo(QStringLiteral("KGZ_COMUN:") + operacion, descripcion);
}

void mostrarErrorComun(const QString& operacion, const QString& descripcion) {
  mostrar(falloComun(operacion, descripcion));
}

}  // namespace quelt
