/*
 * Adds the control-character button to the one-box dialog and leaves the other controls to
 * DialogoCaja.
 */
#include "pages/regimes/editornif.h"

#include "pages/template/logic/entornodetalle.h"
#include "pages/template/pantallaapartado.h"

using namespace Qt::StringLiterals;

namespace quelt {

const QString EditorNif::kNif = u"strNif"_s;

bool EditorNif::Click(PantallaApartado& pagina, const QString& control, int indice) {
  if (control.compare(u"cmdPantalla"_s, Qt::CaseInsensitive) == 0) {
    // Other indices of cmdPantalla do nothing, yet count as handled and never reach DialogoCaja.
    if (indice == 0) entornoDetalle().MostrarCaracterControl(pagina);
    return true;
  }
  return DialogoCaja::Click(pagina, control, indice);
}

}  // namespace quelt
