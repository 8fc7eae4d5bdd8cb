#pragma once

#include "shell/logic/iavisoarranque.h"

#include <QWidget>

class QLabel;

namespace quelt {

// The splash window of the start-up: the program's title, the version of a
// test build and the step being run.
class frmInicio final : public QWidget, public iAvisoArranque {
  Q_OBJECT

 public:
  frmInicio();
  ~frmInicio() override;

  void Cargar() override;
  void strMensaje(const QString& texto) override;
  void Descargar() override;

  QString strTextoPaso() const;
  // Labels 1 (version) and 2 are shown only in a test build.
  QLabel* etiqueta(int i) const;

 private:
  QLabel* lbl_[4] = {};
};

}  // namespace quelt
