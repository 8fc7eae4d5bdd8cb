/*
 * Opens pages from the `cmdPantalla` buttons with one of two sets of records. A deduction list
 * gets the whole collection of the page's cycle, whereas a page opened by key gets a new
 * collection with at most one record in it.
 */
#include "pages/liquidation/botonesliquidacion.h"

#include "pages/template/pantallaapartado.h"
#include "sibling/coleccionregistros.h"

using namespace Qt::StringLiterals;

namespace quelt::botones_liquidacion {

namespace {
const QString kBoton = u"cmdPantalla"_s;
}

void AbrirDeducciones(PantallaApartado& pagina, const QString& deduccion, int boton, bool enfocar) {
  pagina.AbrirDesdeBoton(u"DEDUCCIONES"_s, TipoAccion::PanDeduccion, deduccion, pagina.objCiclo().objColRegistros(),
                         kBoton, boton, enfocar);
}

void AbrirConRegistro(PantallaApartado& pagina, const QString& clave, const QString& registro, int boton) {
  auto registros = std::make_shared<ColeccionRegistros>();
  // When the page has no such record the collection stays empty, and the page opens all the same.
  if (const RegistroPtr propio = pagina.colRegistros().objRegistro(registro)) registros->Agregar(propio, registro);
  pagina.AbrirDesdeBoton(clave, TipoAccion::PanMantenimiento, QString(), registros, kBoton, boton);
}

}  // namespace quelt::botones_liquidacion
