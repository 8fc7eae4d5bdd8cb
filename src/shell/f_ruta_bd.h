#pragma once

#include "shell/logic/modelorutabd.h"

#include <QDialog>

class QLineEdit;

namespace quelt {

// The network work folder: typed in or picked with "Examinar"; "&Aceptar"
// creates it.
class F_RUTA_BD : public QDialog {
  Q_OBJECT
 public:
  explicit F_RUTA_BD(QWidget* parent = nullptr);

  bool booAceptado() const { return modelo_.booAceptado(); }
  QString strRuta() const { return modelo_.strRuta(); }

 private:
  void Examinar();
  void Aceptar();

  ModeloRutaBD modelo_;
  QLineEdit* txtRuta_;
};

}  // namespace quelt
