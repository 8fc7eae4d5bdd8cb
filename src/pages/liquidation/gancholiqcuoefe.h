#pragma once

#include "pages/liquidation/ganchobotones.h"

namespace quelt {

// The effective-quota page frmLIQ_CUO_EFE_G: the tax-base panel of the
// maritime transport regime instead of the ordinary one, the check box of
// another tax rate (enabled only without fiscal transparency) with its two
// options, whose rate the page stores in OTR_GRAVAMEN, the dialog that
// chooses between them, and the buttons that hand the page's records to the
// deduction lists and pages.
class GanchoLiqCuoEfe final : public GanchoBotones {
 public:
  GanchoLiqCuoEfe();

  void INICIALIZAR_VALORES(PantallaApartado& pagina) override;
  void Pintado(PantallaApartado& pagina) override;
  void Leido(PantallaApartado& pagina) override;
  bool Click(PantallaApartado& pagina, const QString& control, int indice) override;
};

}  // namespace quelt
