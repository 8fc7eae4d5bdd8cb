#pragma once

#include "pages/template/ganchopagina.h"

#include <QString>

namespace quelt {

// The detail pages of the year's deductions with and without a limit on the
// quota: the date of the application of article 45.2 (field FEC_SOLICITUD)
// can be typed only while the mark chk(0) is ticked, and is emptied on the
// screen while it is not (the record takes the empty date at the next
// reading of the screen). The mark's click reads the screen, unless the
// repaint itself raised it. With `marcarCampo` the screen field's disabled
// mark follows the box as well.
class GanchoFechaSolicitud : public GanchoPagina {
 public:
  explicit GanchoFechaSolicitud(bool marcarCampo) : marcarCampo_(marcarCampo) {}

  void Pintado(PantallaApartado& pagina) override;
  bool Click(PantallaApartado& pagina, const QString& control, int indice) override;

 private:
  void HabilitarMarcas(PantallaApartado& pagina);

  bool marcarCampo_;
  bool booPintando_ = false;
};

// frmDED_CON_LIM_DT: besides the date, the bases that do not apply to the
// declaration become output boxes once, on opening: the reserve for
// productive investments (article 39) in a model 200 whose state 14 holds,
// the contributions to economic interest groupings (article 57) in model
// 201; each with its description greyed.
class DED_CON_LIM_DT final : public GanchoFechaSolicitud {
 public:
  DED_CON_LIM_DT() : GanchoFechaSolicitud(true) {}
  void INICIALIZAR_VALORES(PantallaApartado& pagina) override;
};

}  // namespace quelt
