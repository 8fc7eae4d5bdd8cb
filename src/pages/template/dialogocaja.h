#pragma once

#include "pages/template/ganchopagina.h"

#include <QString>

namespace quelt {

// A small modal dialog of one box, edText(0), made by the page that needs
// it: accepting (Cmd 0) reads and validates the row like any page and hands
// the box's text back, as typed, in the page member `propiedad`; the
// caller reads it once the dialog has closed (empty after a cancel). With a
// refusal number, a text of blanks alone is refused with that message of
// the dialog's group and the dialog stays open. The box's button picks from
// its value list.
class DialogoCaja : public GanchoPagina {
 public:
  DialogoCaja(QString propiedad, int mensajeVacio = 0);

  void Construida(PantallaApartado& pagina) override;
  void edText_ClickBoton(PantallaApartado& pagina, int indice) override;
  bool Click(PantallaApartado& pagina, const QString& control, int indice) override;

 private:
  QString propiedad_;
  int mensajeVacio_;
};

}  // namespace quelt
