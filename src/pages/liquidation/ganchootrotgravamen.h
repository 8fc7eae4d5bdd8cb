#pragma once

#include "pages/template/ganchopagina.h"

#include <QString>

#include <optional>

namespace quelt {

// The other-tax-rate dialog frmOTRO_TGRAVAMEN: two classes of entity, one
// of which must be chosen before Aceptar closes it. Its caller reads the
// members intOpcion (the option preselected, then the one chosen: 0 or 1)
// and booAceptar (true only after an acceptance with a choice).
class GanchoOtroTgravamen final : public GanchoPagina {
 public:
  static const QString kVentana;
  static const QString kPantalla;

  void INICIALIZAR_VALORES(PantallaApartado& pagina) override;
  bool Click(PantallaApartado& pagina, const QString& control, int indice) override;
  // A dialog of its own: loading does not centre it in the main window.
  bool booCentrar() const override { return false; }

  // Shows the dialog modally with `opcion` preselected (-1: none); the
  // option chosen when it was accepted.
  static std::optional<int> Elegir(int opcion);
};

}  // namespace quelt
