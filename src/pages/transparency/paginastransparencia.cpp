/*
 * Enters the company list's rules and the company page's hook in the registry, each under its
 * window's name; the objects themselves are built when the registry calls the factories.
 */
#include "pages/transparency/paginastransparencia.h"

#include "pages/template/registroganchos.h"
#include "pages/transparency/frmrel_emp.h"
#include "pages/transparency/logic/reglastransparenciainternacional.h"

namespace quelt {

void registrarPaginasTransparencia(RegistroGanchos& registro) {
  registro.RegistrarReglasLista(ReglasTransparenciaInternacional::kVentana,
                                [] { return std::make_unique<ReglasTransparenciaInternacional>(); });
  registro.RegistrarGancho(frmREL_EMP::kVentana, [] { return std::make_unique<frmREL_EMP>(); });
}

}  // namespace quelt
