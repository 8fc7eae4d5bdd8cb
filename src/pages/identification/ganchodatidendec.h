#pragma once

#include "pages/template/ganchopagina.h"

#include <QString>

namespace quelt {

// The declaration identification page: model 201 has two activity rows
// only; an epigraph brings its description; bank codes are filled with
// zeros; a contact person the declaration already names can be imported;
// the "..." buttons open the control-character dialog beside their number.
class GanchoDatIdenDec final : public GanchoPagina {
 public:
  void Construida(PantallaApartado& pagina) override;
  void INICIALIZAR_VALORES(PantallaApartado& pagina) override;
  void edText_ClickBoton(PantallaApartado& pagina, int indice) override;
  bool Click(PantallaApartado& pagina, const QString& control, int indice) override;
  void edText_LostFocus(PantallaApartado& pagina, int indice);

  // The description field of an epigraph box; empty for any other box.
  static QString strCampoDescripcion(int indice);

 private:
  void describir(PantallaApartado& pagina, int indice, const QString& descripcion);
};

}  // namespace quelt
