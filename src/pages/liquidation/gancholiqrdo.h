#pragma once

#include "pages/template/ganchopagina.h"

namespace quelt {

// The liquidation result page frmLIQ_RDO_G: its two surcharge check boxes,
// at most one ticked, whose rate the page stores in PORC_RECARGO.
class GanchoLiqRdo final : public GanchoPagina {
 public:
  void INICIALIZAR_VALORES(PantallaApartado& pagina) override;
  void Pintado(PantallaApartado& pagina) override;
  void Leido(PantallaApartado& pagina) override;
  bool Click(PantallaApartado& pagina, const QString& control, int indice) override;
};

}  // namespace quelt
