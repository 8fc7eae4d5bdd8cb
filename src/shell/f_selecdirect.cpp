/*
 * Asks the user-interaction service for a folder and keeps the answer for the caller to read after
 * exec().
 */
#include "shell/f_selecdirect.h"

#include "common/interaccionusuario.h"
#include "common/rutas.h"
#include "sibling/textosprograma.h"

using namespace Qt::StringLiterals;

namespace quelt {

void F_SELECDIRECT::exec() {
  // Reset first, so a cancelled showing can't report an earlier folder.
  booAceptado_ = false;
  strPath_.clear();
  const QString elegida =
      interaccion().elegirCarpeta({strTextoPrograma(QStringLiteral("INSTALACION"), 11), rutaNativa(QStringLiteral("C:\\"))});
  if (elegida.isEmpty()) return;
  booAceptado_ = true;
  strPath_ = elegida;
}

}  // namespace quelt
