#include "common/errorcomun.h"

#include "common/interaccionusuario.h"

namespace quelt {

Resultado falloComun(const QString& operacion, const QString& descripcion) {
  return Resultado::Fallo(QStringLiteral("KGZ_COMUN:") + operacion, descripcion);
}

void mostrarErrorComun(const QString& operacion, const QString& descripcion) {
  mostrar(falloComun(operacion, descripcion));
}

void mostrarErrorIni(const QString& descripcion) {
  informar(QString(), descripcion, Icono::Ninguno);
}

}  // namespace quelt
