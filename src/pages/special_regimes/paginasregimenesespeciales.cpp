/*
 * Registers the ship rules and the EditorParaisos hooks, which are told apart by their Datos.
 */
#include "pages/special_regimes/paginasregimenesespeciales.h"

#include "pages/special_regimes/editorparaisos.h"
#include "pages/special_regimes/logic/reglasbuques.h"
#include "pages/template/registroganchos.h"

namespace quelt {

void registrarPaginasRegimenesEspeciales(RegistroGanchos& registro) {
  registro.RegistrarReglasLista(ReglasBuques::kVentana, [] { return std::make_unique<ReglasBuques>(); });
  // Each factory keeps its own copy of datos and can be called after the loop's list is destroyed.
  for (const EditorParaisos::Datos& datos : {EditorParaisos::objOperaciones(), EditorParaisos::objValores()})
    registro.RegistrarGancho(datos.strVentana, [datos] { return std::make_unique<EditorParaisos>(datos); });
}

}  // namespace quelt
