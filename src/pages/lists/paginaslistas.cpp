/*
 * Ties two list windows to the rules that govern them: each window name is registered with a
 * function that makes a new rules object whenever it is called.
 */
#include "pages/lists/paginaslistas.h"

#include "pages/lists/logic/reglasestablecimientos.h"
#include "pages/lists/logic/reglassocios.h"
#include "pages/template/registroganchos.h"

namespace quelt {

void registrarPaginasListas(RegistroGanchos& registro) {
  registro.RegistrarReglasLista(ReglasEstablecimientos::kVentana,
                                [] { return std::make_unique<ReglasEstablecimientos>(); });
  registro.RegistrarReglasLista(ReglasSocios::kVentana, [] { return std::make_unique<ReglasSocios>(); });
}

}  // namespace quelt
