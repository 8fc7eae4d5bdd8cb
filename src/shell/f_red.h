#pragma once

#include <QDialog>

class QRadioButton;

namespace quelt {

// Type of installation: on the network or not.
class F_RED : public QDialog {
  Q_OBJECT
 public:
  explicit F_RED(QWidget* parent = nullptr);

  // True when "Continuar" was pressed with "Instalación en Red" chosen.
  bool booRed() const { return booRed_; }

 private:
  QRadioButton* optRed_;
  bool booRed_ = false;
};

}  // namespace quelt
