#pragma once

#include "pages/template/ganchopagina.h"

#include <QHash>

namespace quelt {

// The establishment detail page (window frmDAT_EST_G, key DAT_EST_G): the
// premises key shows or hides the lessor and rent panels, the two province
// boxes give their codes, and the lessor's box follows the non-resident
// mark. On acceptance the fields of a hidden panel are emptied.
class DAT_EST_G final : public GanchoPagina {
 public:
  static const QString kFila;  // the row record, "REL_EST_LST"

  void Construida(PantallaApartado& pagina) override;
  void INICIALIZAR_VALORES(PantallaApartado& pagina) override;
  void Pintado(PantallaApartado& pagina) override;
  void Leido(PantallaApartado& pagina) override;
  void edText_ClickBoton(PantallaApartado& pagina, int indice) override;
  bool Click(PantallaApartado& pagina, const QString& control, int indice) override;

 private:
  void edText_LostFocus(PantallaApartado& pagina, int indice);
  void colocarPaneles(PantallaApartado& pagina);

  // Geometry taken once at load, in the page's pixels.
  bool geometria_ = false;
  int altoCompleto_ = 0;
  int altoCorto_ = 0;
  int altoMedio_ = 0;
  QHash<QString, int> arribas_;  // panel name and index -> its top
  bool aceptando_ = false;
};

}  // namespace quelt
