/*
 * Ties the regimes windows to factories that build a new hook object on each call, so no two calls
 * share hook state.
 */
#include "pages/regimes/paginasregimenes.h"

#include "pages/regimes/editornif.h"
#include "pages/regimes/frmreg_fis.h"
#include "pages/regimes/frmvolumen_oper_g.h"
#include "pages/template/registroganchos.h"

using namespace Qt::StringLiterals;

namespace quelt {

void registrarPaginasRegimenes(RegistroGanchos& registro) {
  registro.RegistrarGancho(frmREG_FIS::kVentana, [] { return std::make_unique<frmREG_FIS>(); });
  registro.RegistrarGancho(frmVOLUMEN_OPER_G::kVentana, [] { return std::make_unique<frmVOLUMEN_OPER_G>(); });
  // Both list editors run on the same EditorNif class, built without arguments.
  for (const QString& ventana : {u"frmVOLUMEN_OPER_LSTG_G"_s, u"frmVOLUMEN_OPER_LSTNR_G"_s})
    registro.RegistrarGancho(ventana, [] { return std::make_unique<EditorNif>(); });
}

}  // namespace quelt
