/*
 * Registers the rules of the ship list and one hook factory for each of the two tax-haven editors.
 */
#include "pages/ships_havens/paginasbuquesparaisos.h"

#include "pages/ships_havens/ganchoparafisc.h"
#include "pages/ships_havens/logic/reglaslistabuques.h"
#include "pages/template/registroganchos.h"

namespace quelt {

void registrarPaginasBuquesYParaisos(RegistroGanchos& registro) {
  registro.RegistrarReglasLista(ReglasListaBuques::kVentana, [] { return std::make_unique<ReglasListaBuques>(); });
  // The lambda copies datos, because the list it comes from ends with the loop.
  for (const GanchoParaFisc::Datos& datos : {GanchoParaFisc::objOperaciones(), GanchoParaFisc::objValores()})
    registro.RegistrarGancho(datos.strVentana, [datos] { return std::make_unique<GanchoParaFisc>(datos); });
}

}  // namespace quelt
