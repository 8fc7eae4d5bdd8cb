#pragma once

#include "pages/template/ganchopagina.h"
#include "pages/template/pantalladetalle.h"

namespace quelt {

// The partner detail page (window frmSOCIOS_DET, key SOCIOS_LST), on the
// detail template: its non-resident mark is the text MARCA_NO_RESI ("X"
// non-resident, "R" resident) held by check box chk(0), bound to no field;
// only a non-resident may be marked as liable by real obligation (the check
// box of MARCA_SUJ_PAS) or choose the legal form F_J; the province or
// country gives COD_PROVINCIA.
class SOCIOS_DET final : public GanchoPagina {
 public:
  static const QString kFila;  // the row record, "SOCIOS_LST"

  SOCIOS_DET();

  void Construida(PantallaApartado& pagina) override { detalle_.Construida(pagina); }
  void Leido(PantallaApartado& pagina) override;
  void Pintado(PantallaApartado& pagina) override;
  void edText_ClickBoton(PantallaApartado& pagina, int indice) override { detalle_.edText_ClickBoton(pagina, indice); }
  bool Click(PantallaApartado& pagina, const QString& control, int indice) override {
    return detalle_.Click(pagina, control, indice);
  }

 private:
  // The template's rules, for what this page shares with the other detail
  // pages (identification and legal form, province code and spelling,
  // import, pickers, buttons).
  PantallaDetalle detalle_;
};

}  // namespace quelt
