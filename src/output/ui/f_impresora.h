#pragma once

#include "output/opcionesimpresora.h"

#include <QDialog>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace quelt {

class ServidorAplicaciones;

// The print options dialog: the window over OpcionesImpresora. The caller
// sets strIdioma, booImpresion and the parameters "FIN" and "IDI" on
// opciones(), shows the dialog modally and reads booAceptarPulsado and the
// parameters afterwards.
class F_IMPRESORA final : public QDialog {
  Q_OBJECT

 public:
  explicit F_IMPRESORA(ServidorAplicaciones* servidor, QWidget* padre = nullptr);

  OpcionesImpresora& opciones() { return opciones_; }
  // Loads the window from the options and shows it modally.
  void Mostrar();

  QLineEdit* txt(int i) const { return txt_[i]; }
  QLineEdit* txtFichero() const { return txtFichero_; }
  QComboBox* cboImpresoras() const { return cboImpresoras_; }
  QRadioButton* opt(int i) const { return opt_[i]; }
  QPushButton* Cmd(int i) const { return cmd_[i]; }
  QFrame* Fra(int i) const { return i == 0 ? fra0_ : fra1_; }
  QLabel* Lbl(int i) const;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void Cargar();
  OpcionesImpresora::Controles objControles() const;
  void Poner(const OpcionesImpresora::Controles& c);
  void Aceptar();

  OpcionesImpresora opciones_;
  QFrame* fra0_;
  QFrame* fra1_;
  QFrame* fra4_;
  QLabel* lbl_[7] = {};
  QLabel* lblInternet_;
  QLineEdit* txt_[4];
  QLineEdit* txtFichero_;
  QRadioButton* opt_[2];
  QComboBox* cboImpresoras_;
  QPushButton* cmd_[2];
};

}  // namespace quelt
