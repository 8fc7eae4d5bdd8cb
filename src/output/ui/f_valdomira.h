#pragma once

#include "output/valdomira.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;

namespace quelt {

class ServidorAplicaciones;

// The online filing prompt: a small window above all others, shown without
// being modal, that asks whether to open the login page of the online
// filing service. booConectarValdomira shows it (unless its settings say
// not to) and waits for the answer while window events run.
class F_VALDOMIRA final : public QWidget {
  Q_OBJECT

 public:
  F_VALDOMIRA(ServidorAplicaciones* servidor, const QString& carpetaPrograma, QWidget* padre = nullptr);

  // True when the user answered yes (the login page was asked to open).
  bool booConectarValdomira(const QString& p_strIdioma, const QString& p_strMensajePregunta,
                            const QString& p_strMensajeCheck, const QString& p_strMensajeAviso,
                            const QString& p_strFicheroConfiguracion);

  bool booActivo = true;
  bool booSiPulsado = false;

  QLabel* lblPregunta() const { return lblPregunta_; }
  QLabel* lblAviso() const { return lblAviso_; }
  QLabel* lblCheck() const { return lblCheck_; }
  QCheckBox* chk() const { return chk_; }
  QPushButton* cmd(int i) const { return cmd_[i]; }

 protected:
  void closeEvent(QCloseEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void Cargar();
  void cmd_Click(int indice);

  ConexionValdomira conexion_;
  QLabel* lblPregunta_;
  QLabel* lblAviso_;
  QLabel* lblCheck_;
  QCheckBox* chk_;
  QPushButton* cmd_[2];
};

}  // namespace quelt
