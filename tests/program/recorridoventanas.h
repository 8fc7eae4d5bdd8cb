#pragma once

#include "programaestados.h"

#include <QString>

#include <functional>

class QAbstractButton;
class QWidget;

namespace quelt {
class frmDeclaracionLista;
}

namespace quelt::pruebas {

// The road through every window a user reaches: the declaration list, the
// new-declaration wizard and its chooser, the declaration window with every
// section it opens and the pages their "..." buttons open. Each window or
// page seen is handed to `visitar` under a name that is the same in either
// language.
class RecorridoVentanas : public ProgramaEstados {
 protected:
  // The wizard's option "from one of this year's declarations".
  static constexpr int kDesdeEsteAno = 2;

  void SetUp() override;

  virtual void visitar(const QString& nombre, const QWidget& ventana) = 0;
  bool castellano() const;
  // The main menu's language: 0 Spanish, 1 Basque.
  void cambiarIdioma(int idioma);

  // Runs `abrir` and `enVentana` on the first window or page it shows; the
  // window, when still open afterwards, is then closed by its close box
  // (a page: as Cancel). False when none was shown.
  static bool conVentana(const std::function<void()>& abrir, const std::function<void(QWidget&)>& enVentana);
  // The page shown, and the pages its "..." buttons open, one by one.
  void recorrerPagina(const QString& nombre, PantallaApartado& pagina);
  // The window or page that button opens, and the pages it opens in turn.
  void abrirDesde(const QString& nombre, QAbstractButton* boton);
  // The declaration window and every section it opens.
  void recorrerDeclaracion(frmDeclaracion* ventana);
  // "Nuevo" on the list: the wizard's steps, and with `modo` 2 the chooser,
  // left by "Salir"; with model `modelo`, the declaration made from scratch.
  void asistente(frmDeclaracionLista* lista, int modo, int modelo = -1);
  // "Abrir" on the main menu: the declaration list.
  frmDeclaracionLista* lista();
  // In the current language: the list, the wizard, a new declaration of the
  // wizard's model option `modelo` with its sections (closed afterwards),
  // and the chooser of a base declaration.
  void recorrerTodo(int modelo);
};

}  // namespace quelt::pruebas
