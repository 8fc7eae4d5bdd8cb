#include "pages/template/ganchopagina.h"
#include "pages/template/registroganchos.h"
#include "pages/identification/paginasidentificacion.h"

namespace quelt {

// One line per page with behaviour of its own, by window name:
//   registro.RegistrarGancho(u"frmLIQ_CUO_EFE_G"_s, [] { return std::make_unique<GanchoLiqCuoEfe>(); });
// or, for a window that is a class of its own (not built by the engine):
//   registro.RegistrarVentana(u"frmDeducciones_G"_s, [](const QString& clave) { ... });
// Pages without behaviour of their own need no line: their layout rows are
// the whole page.
void registrarGanchosPaginas(RegistroGanchos& registro) { registrarPaginasIdentificacion(registro); }

}  // namespace quelt
