#pragma once

#include "pages/template/ganchopagina.h"

namespace quelt {

// The partner detail page (window frmSOCIOS_DET, key SOCIOS_LST): the
// partner's text mark MARCA_NO_RESI ("X" non-resident, "R" resident) is held
// by check box chk(0); only a non-resident may be marked as liable by real
// obligation (the check box of MARCA_SUJ_PAS) or choose the legal form; the
// legal form of a resident follows the identification number; the province
// or country gives COD_PROVINCIA; a number of a person already in the
// declaration offers to copy that person's data.
class SOCIOS_DET final : public GanchoPagina {
 public:
  static const QString kFila;  // the row record, "SOCIOS_LST"

  void Construida(PantallaApartado& pagina) override;
  void Pintado(PantallaApartado& pagina) override;
  void Leido(PantallaApartado& pagina) override;
  void edText_Validate(PantallaApartado& pagina, int indice) override;
  void edText_ClickBoton(PantallaApartado& pagina, int indice) override;
  bool Click(PantallaApartado& pagina, const QString& control, int indice) override;

 private:
  void ImportarPorNif(PantallaApartado& pagina, int indice);

  bool leido_ = false;
};

}  // namespace quelt
