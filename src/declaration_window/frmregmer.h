#pragma once

#include "sibling/etiquetaspantalla.h"

#include <QDialog>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace quelt {

class AsistenteRegistro;
class ServidorAplicaciones;
struct CabeceraDeclaracion;

// The wizard of the commercial-register deposit: one panel per step in the
// middle of the window, three buttons for every step (next or finish,
// leave, back). Its state and checks are the wizard's logic; the window
// shows them and hands it the user's actions. Captions come from the screen
// "REGMER", the title and the next button's text from messages of group
// "REGMER".
class frmRegMer final : public QDialog {
  Q_OBJECT

 public:
  using Escoger = std::function<std::shared_ptr<CabeceraDeclaracion>()>;

  frmRegMer(AsistenteRegistro& asistente, ServidorAplicaciones* servidor, Escoger escoger, QWidget* padre = nullptr);

  QRadioButton* optTipo(int i) const { return optTipo_[i]; }
  QRadioButton* optModelo(int i) const { return optModelo_[i]; }
  QCheckBox* chkAnterior() const { return chkAnterior_; }
  QPushButton* cmdEscoger() const { return cmdEscoger_; }
  QLabel* lblDato(int i) const { return lblDato_[i]; }
  QLineEdit* txt(int i) const { return txt_[i]; }
  QComboBox* cboImpresoras() const { return cboImpresoras_; }
  QPushButton* cmd(int i) const { return cmd_[i]; }
  QFrame* pnlPaso(int i) const { return pnlPaso_[i]; }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void cmd_Click(int indice);
  void ConfigurarPantalla();
  QString strMensaje(int numero) const;

  AsistenteRegistro& asistente_;
  ServidorAplicaciones* servidor_;
  Escoger escoger_;
  EtiquetasPantalla etiquetas_;
  QFrame* pnlFondo_;
  QFrame* pnlPaso_[4];
  QRadioButton* optTipo_[2];
  QRadioButton* optModelo_[2];
  QCheckBox* chkAnterior_;
  QPushButton* cmdEscoger_;
  QLabel* lblDato_[4];
  QLineEdit* txt_[2];
  QComboBox* cboImpresoras_;
  QPushButton* cmd_[3];
};

}  // namespace quelt
