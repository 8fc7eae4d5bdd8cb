#pragma once

#include "pages/template/ganchopagina.h"

namespace quelt {

// The page of the deduction for new tangible fixed assets (window
// frmACT_FIJ_MAT_NUE_G): articles 37.6 and 37.5 exclude each other; the date
// of the communication to the administration is open only while article
// 37.6 is taken up, and is emptied otherwise; article 37.5 is offered only
// while the total invested is within its amount limit (the calculation says
// so), and is unticked otherwise. The calculation's notice is shown on
// acceptance, as on every page.
class ACT_FIJ_MAT_NUE_G final : public GanchoPagina {
 public:
  static const QString kPantalla;  // "ACT_FIJ_MAT_NUE_G"

  void Pintado(PantallaApartado& pagina) override;
  bool Click(PantallaApartado& pagina, const QString& control, int indice) override;

 private:
  void HabilitarMarcas(PantallaApartado& pagina);

  bool booPintando_ = false;
};

}  // namespace quelt
