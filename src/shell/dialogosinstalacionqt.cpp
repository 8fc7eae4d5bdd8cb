#include "shell/dialogosinstalacionqt.h"

#include "shell/f_red.h"
#include "shell/f_ruta_bd.h"
#include "shell/logic/punteroespera.h"

namespace quelt {

// Each dialog is made for one showing and released after it.
bool DialogosInstalacionQt::booRed() {
  F_RED dialogo;
  const PunteroNormal puntero;
  dialogo.exec();
  return dialogo.booRed();
}

std::optional<QString> DialogosInstalacionQt::strRutaRed() {
  F_RUTA_BD dialogo;
  const PunteroNormal puntero;
  dialogo.exec();
  if (!dialogo.booAceptado()) return std::nullopt;
  return dialogo.strRuta();
}

}  // namespace quelt
