#include "common/errorcomun.h"

#include "common/interaccionusuario.h"

namespace quelt {

void mostrarErrorComun(const QString& operacion, const QString& descripcion) {
  informar(QStringLiteral("KGZ_COMUN:") + operacion, descripcion, Icono::Informacion);
}

void mostrarErrorIni(const QString& descripcion) {
  informar(QString(), descripcion, Icono::Ninguno);
}

}  // namespace quelt
