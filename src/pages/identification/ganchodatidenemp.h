#pragma once

#include "pages/template/ganchopagina.h"

namespace quelt {

// The company identification page: the province box sets the province code
// and opens the municipality box for the home territory only; the postal
// code is filled with zeros; "Siglas" picks the list's code.
class GanchoDatIdenEmp final : public GanchoPagina {
 public:
  static constexpr int kProvincia = 10;
  static constexpr int kCodigoPostal = 11;
  static constexpr int kMunicipio = 12;
  static constexpr int kSiglas = 3;

  void Construida(PantallaApartado& pagina) override;
  void Leido(PantallaApartado& pagina) override;
  void Pintado(PantallaApartado& pagina) override;
  void edText_ClickBoton(PantallaApartado& pagina, int indice) override;
  bool Click(PantallaApartado& pagina, const QString& control, int indice) override;
  void edText_LostFocus(PantallaApartado& pagina, int indice);

 private:
  void municipio(PantallaApartado& pagina);
};

}  // namespace quelt
