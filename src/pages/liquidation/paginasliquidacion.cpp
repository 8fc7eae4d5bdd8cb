#include "pages/liquidation/paginasliquidacion.h"

#include "pages/liquidation/ganchobotones.h"
#include "pages/liquidation/gancholiqcuoefe.h"
#include "pages/liquidation/gancholiqrdo.h"
#include "pages/liquidation/ganchootrotgravamen.h"
#include "pages/template/registroganchos.h"

using namespace Qt::StringLiterals;

namespace quelt {

void registrarPaginasLiquidacion(RegistroGanchos& registro) {
  registro.RegistrarGancho(u"frmLIQ_CUO_EFE_G"_s, [] { return std::make_unique<GanchoLiqCuoEfe>(); });
  registro.RegistrarGancho(GanchoOtroTgravamen::kVentana, [] { return std::make_unique<GanchoOtroTgravamen>(); });
  registro.RegistrarGancho(u"frmLIQ_RDO_G"_s, [] { return std::make_unique<GanchoLiqRdo>(); });
  // The patrimonial quota hands its records to the lists of each compensation group.
  registro.RegistrarGancho(u"frmLIQ_CUO_EFE_PATR"_s, [] {
    return std::make_unique<GanchoBotones>(QList<GanchoBotones::Boton>{
        {1, u"CBP_GR4"_s, {}, {}},
        {2, u"CBP_GR1"_s, {}, {}},
        {4, u"CBP_GR1"_s, {}, {}},
        {5, {}, u"DED_CON_LIM_G"_s, u"LIQ_CUO_EFE_PATR"_s},
        {6, {}, u"DED_SIN_LIM_G"_s, u"LIQ_CUO_EFE_PATR"_s},
        {7, u"DOBLE_IMPOSICION"_s, {}, {}}});
  });
  // The gains and losses page opens the list of the group its opener gave it
  // (strCB), and leaves the focus where it is.
  registro.RegistrarGancho(u"frmGAN_PER_PATR"_s, [] {
    return std::make_unique<GanchoBotones>(QList<GanchoBotones::Boton>{{0, {}, {}, {}, false}});
  });
}

}  // namespace quelt
