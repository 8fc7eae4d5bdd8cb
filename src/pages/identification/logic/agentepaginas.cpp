/*
 * Answers from the running program's own agent when there is one, and otherwise from a single
 * static agent kept for the life of the program.
 */
#include "pages/identification/logic/agentepaginas.h"

#include "pages/template/logic/entornopaginas.h"
#include "shell/logic/aplicacion.h"
#include "sibling/agentecontrol.h"

namespace quelt {

AgenteControl& agenteControlPaginas() {
  if (Aplicacion* app = aplicacion(); app && app->objAgenteControl) return *app->objAgenteControl;
  static AgenteControl propio;
  ServidorAplicaciones* servidor = entornoPaginas().objServidorAplicaciones();
  // The environment's server can change between calls, so the static agent is compared with it
  // each time and switched only when they differ.
  if (propio.objServidor() != servidor) propio.objServidor(servidor);
  return propio;
}

}  // namespace quelt
