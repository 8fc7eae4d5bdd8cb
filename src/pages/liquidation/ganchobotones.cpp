/*
 * Finds the table row of the pressed button and opens what it names. A row with a page name opens
 * that page, even if it also names a deduction; the others open a deduction list.
 */
#include "pages/liquidation/ganchobotones.h"

#include "pages/liquidation/botonesliquidacion.h"
#include "pages/template/pantallaapartado.h"

using namespace Qt::StringLiterals;

namespace quelt {

bool GanchoBotones::Click(PantallaApartado& pagina, const QString& control, int indice) {
  if (control.compare(u"cmdPantalla"_s, Qt::CaseInsensitive) != 0) return false;
  for (const Boton& b : botones_) {
    if (b.indice != indice) continue;
    if (!b.strPantalla.isEmpty()) {
      botones_liquidacion::AbrirConRegistro(pagina, b.strPantalla, b.strRegistro, indice);
    } else {
      const QString deduccion = b.strDeduccion.isEmpty() ? pagina.Propiedad(u"strCB"_s).toString() : b.strDeduccion;
      botones_liquidacion::AbrirDeducciones(pagina, deduccion, indice, b.booEnfocar);
    }
    return true;
  }
  // A button outside the table is reported as not handled, like any other control.
  return false;
}

}  // namespace quelt
