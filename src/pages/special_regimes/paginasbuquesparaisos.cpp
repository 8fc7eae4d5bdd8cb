/*
 * Makes the ship list's rules and the two tax-haven editors known to the page registry, each
 * through a factory.
 */
#include "pages/special_regimes/paginasbuquesparaisos.h"

#include "pages/special_regimes/ganchoparafisc.h"
#include "pages/special_regimes/logic/reglaslistabuques.h"
#include "pages/template/registroganchos.h"

namespace quelt {

void registrarPaginasBuquesYParaisos(RegistroGanchos& registro) {
  registro.RegistrarReglasLista(ReglasListaBuques::kVentana, [] { return std::make_unique<ReglasListaBuques>(); });
  // datos is captured by value, since the loop's temporary list is gone once the loop ends.
  for (const GanchoParaFisc::Datos& datos : {GanchoParaFisc::objOperaciones(), GanchoParaFisc::objValores()})
    registro.RegistrarGancho(datos.strVentana, [datos] { return std::make_unique<GanchoParaFisc>(datos); });
}

}  // namespace quelt
