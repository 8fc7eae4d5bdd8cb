#pragma once

#include <QString>

namespace quelt {

class PantallaApartado;

// The behaviour of its own that a page adds to the engine. A page that only
// shows its boxes, calculates and validates has no hook: its layout rows
// are the whole page. Register a hook for the window's name in
// ganchospaginas.cpp; every member has an empty default.
class GanchoPagina {
 public:
  virtual ~GanchoPagina() = default;

  // The widgets are built; nothing has been handed over yet.
  virtual void Construida(PantallaApartado& pagina) {}
  // Between binding and the first calculation: initial values in the copies.
  virtual void INICIALIZAR_VALORES(PantallaApartado& pagina) {}
  // After every repaint of the boxes from the records.
  virtual void Pintado(PantallaApartado& pagina) {}
  // After the boxes are read into the records, before the calculation.
  virtual void Leido(PantallaApartado& pagina) {}
  // A box was left, after the engine has read it when it had changed.
  virtual void edText_Validate(PantallaApartado& pagina, int indice) {}
  // The button inside box `indice` was clicked.
  virtual void edText_ClickBoton(PantallaApartado& pagina, int indice) {}
  // A button, check box or option was clicked. True when the hook has dealt
  // with it; then the engine does nothing more (accept, cancel and detail
  // buttons included).
  virtual bool Click(PantallaApartado& pagina, const QString& control, int indice) { return false; }
  // The window is asked to close (its close box, or the program closing it)
  // while the page has not ended. True lets it close, and the engine ends the
  // page as Cancel unless the hook has ended it otherwise; false keeps it open.
  virtual bool booCerrar(PantallaApartado& pagina) { return true; }
  // False for a dialog, which loading does not centre in the main window.
  virtual bool booCentrar() const { return true; }
  // Whether the page, asked by the program to end (its declaration closing,
  // the program ending), ends as its close box ends it, without a question
  // to the user, rather than as Accept or Cancel.
  virtual bool booTerminaComoAlCerrar() const { return false; }
};

}  // namespace quelt
