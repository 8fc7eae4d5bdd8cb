#pragma once

#include "pages/template/ganchopagina.h"

namespace quelt {

// The one-box dialog for the name of an administrator of a foreign company
// (window frmDAT_ADM_EMP, key DAT_ADM_EMP). Accepting reads and validates
// the row like any page, refuses a blank name with message 1 of its group,
// and hands the name back, as typed, in the page member strAdministrador.
class DAT_ADM_EMP final : public GanchoPagina {
 public:
  static const QString kAdministrador;  // "strAdministrador"

  void Construida(PantallaApartado& pagina) override;
  void edText_ClickBoton(PantallaApartado& pagina, int indice) override;
  bool Click(PantallaApartado& pagina, const QString& control, int indice) override;
};

}  // namespace quelt
