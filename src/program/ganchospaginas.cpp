#include "program/ganchospaginas.h"

#include "declaration_window/frmobservaciones.h"
#include "pages/template/ganchopagina.h"
#include "pages/template/registroganchos.h"
#include "pages/identification/paginasidentificacion.h"
#include "pages/liquidation/paginasliquidacion.h"
#include "pages/lists/paginaslistas.h"
#include "pages/regimes/paginasregimenes.h"
#include "pages/ships_havens/paginasbuquesparaisos.h"
#include "pages/transparency/paginastransparencia.h"

#include "pages/identification/dat_adm_emp.h"
#include "pages/identification/dat_est_g.h"
#include "pages/identification/socios_det.h"
#include "pages/deductions/act_fij_mat_nue_g.h"
#include "pages/deductions/fechasolicitud.h"
#include "pages/deductions/frmdeducciones_g.h"
#include "pages/deductions/frmdeduccionesmnt_g.h"
#include "pages/model200a_results/dis_200a.h"

using namespace Qt::StringLiterals;

namespace quelt {

// One line per page with behaviour of its own, by window name:
//   registro.RegistrarGancho(u"frmLIQ_CUO_EFE_G"_s, [] { return std::make_unique<GanchoLiqCuoEfe>(); });
// or, for a window that is a class of its own (not built by the engine):
//   registro.RegistrarVentana(u"frmDeducciones_G"_s, [](const QString& clave) { ... });
// Pages without behaviour of their own need no line: their layout rows are
// the whole page.
void registrarGanchosPaginas(RegistroGanchos& registro) {
  registrarPaginasIdentificacion(registro);
  registrarPaginasListas(registro);
  registrarPaginasLiquidacion(registro);
  registrarPaginasRegimenes(registro);
  registrarPaginasBuquesYParaisos(registro);
  registrarPaginasTransparencia(registro);
  registro.RegistrarGancho(u"frmDAT_EST_G"_s, [] { return std::make_unique<DAT_EST_G>(); });
  registro.RegistrarGancho(u"frmSOCIOS_DET"_s, [] { return std::make_unique<SOCIOS_DET>(); });
  registro.RegistrarGancho(u"frmDAT_ADM_EMP"_s, [] { return std::make_unique<DAT_ADM_EMP>(); });
  registro.RegistrarGancho(u"frm200A_Dis"_s, [] { return std::make_unique<DIS_200A>(); });
  registro.RegistrarVentana(frmObservaciones::kVentana, &frmObservaciones::objNueva);
  registro.RegistrarVentana(frmDeducciones_G::kVentana, &frmDeducciones_G::objNueva);
  registro.RegistrarGancho(u"frmACT_FIJ_MAT_NUE_G"_s, [] { return std::make_unique<ACT_FIJ_MAT_NUE_G>(); });
  registro.RegistrarGancho(u"frmDED_CON_LIM_DT"_s, [] { return std::make_unique<DED_CON_LIM_DT>(); });
  registro.RegistrarGancho(u"frmDED_SIN_LIM_DT"_s, [] { return std::make_unique<GanchoFechaSolicitud>(false); });
  registro.RegistrarVentana(frmDeduccionesMNT_G::kVentana, &frmDeduccionesMNT_G::objNueva);
}

RegistroGanchos& registroGanchosPrograma() {
  static RegistroGanchos* registro = [] {
    auto* r = new RegistroGanchos;
    registrarGanchosPaginas(*r);
    return r;
  }();
  return *registro;
}

}  // namespace quelt
