#pragma once

#include "declaration_window/logic/reglascarnif.h"

#include <QDialog>

class QFrame;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace quelt {

class ServidorAplicaciones;

// A small calculator of the control character of a tax identification
// number: the user types the number without it (eight digits, or the
// letter of a legal form and seven digits), says whether a legal form is
// national or foreign, and reads the character in the second box. It hands
// nothing back; the user copies the character by hand. It has no buttons
// and is closed with the window's close box.
class frmCAR_NIF final : public QDialog {
  Q_OBJECT

 public:
  // Texts from the server's definitions (screen CAR_NIF, group CAR_NIF of
  // Mensajes); the character from `comprobar` (the control agent's check).
  frmCAR_NIF(ServidorAplicaciones* servidor, ReglasCarNif::Comprobador comprobar, QWidget* padre = nullptr);
  ~frmCAR_NIF() override;

  // How the detail pages open it: a new dialog on that server (the pages'
  // own when none is given) and the program's control agent, modal,
  // released when closed.
  static void Mostrar(ServidorAplicaciones* servidor = nullptr, QWidget* padre = nullptr);

  QLineEdit* txt(int i) const { return i == 0 || i == 1 ? txt_[i] : nullptr; }
  QRadioButton* opb(int i) const { return i == 0 || i == 1 ? opb_[i] : nullptr; }
  QLabel* lbl(int i) const { return i >= 0 && i < 5 ? lbl_[i] : nullptr; }
  // The message line, ssPnlCAR_NIF(1).
  QLabel* lblMensaje() const { return mensaje_; }

  // The handlers, as the window's events call them.
  void txt_GotFocus();
  void Calcular();

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void Cargar();
  void Cambio();
  void LimpiarResultado();

  ServidorAplicaciones* servidor_;
  ReglasCarNif::Comprobador comprobar_;
  QLineEdit* txt_[2];
  QRadioButton* opb_[2];
  QLabel* lbl_[5];
  QLabel* mensaje_;
};

}  // namespace quelt
