#pragma once

#include "declarations/logic/entornodeclaraciones.h"

#include <QDialog>
#include <QStringList>

class QProgressBar;
class QPushButton;

namespace quelt {

class SelectorCarpeta;

// Copies the chosen declaration files, unchanged, into a folder the user
// picks (remembered in the program INI), making a new sub-folder if asked.
class frmDecLisExportar final : public QDialog {
  Q_OBJECT

 public:
  // ficheros: the file names of the declarations chosen in the list.
  frmDecLisExportar(EntornoDeclaraciones entorno, QStringList ficheros, QWidget* parent = nullptr);

  void Exportar();
  SelectorCarpeta* selector() const { return carpeta_; }
  QPushButton* boton(int i) const { return cmd_[i]; }

 protected:
  void closeEvent(QCloseEvent* evento) override;

 private:
  EntornoDeclaraciones entorno_;
  QStringList ficheros_;
  SelectorCarpeta* carpeta_;
  QPushButton* cmd_[2];
  QProgressBar* pgb_;
};

}  // namespace quelt
