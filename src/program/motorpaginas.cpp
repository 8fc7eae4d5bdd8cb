/*
 * Installs the pages' environment, the detail environment and the page factory, handing over
 * ownership of each.
 */
#include "program/motorpaginas.h"

#include "pages/template/fabricapaginasmotor.h"
#include "pages/template/logic/entornodetalle.h"
#include "pages/template/logic/entornopaginas.h"
#include "program/entornodetalleprograma.h"
#include "program/entornopaginasprograma.h"
#include "program/ganchospaginas.h"

#include <memory>

namespace quelt {

void instalarMotorPaginas() {
  instalarEntornoPaginas(std::make_unique<EntornoPaginasPrograma>());
  instalarEntornoDetalle(std::make_unique<EntornoDetallePrograma>());
  // The factory takes the shared registry, whose hooks are registered during this call if nobody
  // asked for it earlier.
  instalarFabricaPaginas(std::make_unique<FabricaPaginasMotor>(registroGanchosPrograma()));
}

}  // namespace quelt
