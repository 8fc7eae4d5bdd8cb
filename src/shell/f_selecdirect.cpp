#include "shell/f_selecdirect.h"

#include "common/interaccionusuario.h"
#include "common/rutas.h"

namespace quelt {

void F_SELECDIRECT::exec() {
  booAceptado_ = false;
  strPath_.clear();
  const QString elegida =
      interaccion().elegirCarpeta({QStringLiteral("Seleccionar directorio"), rutaNativa(QStringLiteral("C:\\"))});
  if (elegida.isEmpty()) return;
  booAceptado_ = true;
  strPath_ = elegida;
}

}  // namespace quelt
