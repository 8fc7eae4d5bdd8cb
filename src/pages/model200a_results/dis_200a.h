#pragma once

#include "pages/template/ganchopagina.h"

#include <QString>

namespace quelt {

class DefinicionPantalla;

// The distribution of the result of a model 200A declaration (window
// frm200A_Dis, key DIS_200A). Its two cooperative-fund lines are entry
// boxes whatever the binding of the screen made of them, found by their
// fields FON_RES and FON_EDU. Accepting lets the pending window messages
// through before the screen is read, and validates right after reading it.
class DIS_200A final : public GanchoPagina {
 public:
  static const QString kFondoReserva;    // "FON_RES"
  static const QString kFondoEducacion;  // "FON_EDU"

  // INICIALIZAR_PANTALLAS, then the template's (empty) INICIALIZAR_VALORES.
  void INICIALIZAR_VALORES(PantallaApartado& pagina) override;
  bool Click(PantallaApartado& pagina, const QString& control, int indice) override;

  // Makes the box of each cooperative-fund field an entry box. A field the
  // definition has no box for (or no definition) is told in a box titled
  // "INICIALIZAR_PANTALLAS", and the other field is still done.
  static void INICIALIZAR_PANTALLAS(PantallaApartado& pagina, DefinicionPantalla* definicion);

 private:
  bool aceptando_ = false;
};

}  // namespace quelt
