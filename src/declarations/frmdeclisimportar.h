#pragma once

#include "declarations/logic/entornodeclaraciones.h"
#include "store/cabeceradeclaracion.h"

#include <QDialog>
#include <QHash>

class QProgressBar;
class QPushButton;
class QTreeWidget;

namespace quelt {

class SelectorCarpeta;

// Lists the declaration files of a folder the user picks (remembered in the
// program INI), read from the files themselves, and copies the checked ones
// into the declarations folder.
class frmDecLisImportar final : public QDialog {
  Q_OBJECT

 public:
  explicit frmDecLisImportar(EntornoDeclaraciones entorno, QWidget* parent = nullptr);
  ~frmDecLisImportar() override;

  bool booAceptar = false;
  // One entry per listed file, in reading order.
  ListaCabeceras colArchivos;

  // Reads the shown folder into the list.
  void CargarArchivos();
  void SeleccionarTodas();
  void Importar();

  SelectorCarpeta* selector() const { return carpeta_; }
  QTreeWidget* lista() const { return lv_; }
  QPushButton* boton(int i) const { return cmd_[i]; }

 protected:
  void showEvent(QShowEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;
  void reject() override;

 private:
  void guardarAnchos();

  EntornoDeclaraciones entorno_;
  SelectorCarpeta* carpeta_;
  QTreeWidget* lv_;
  QPushButton* cmdSel_;
  QPushButton* cmd_[2];
  QProgressBar* pgb_;
  QHash<QString, qsizetype> claves_;  // file name -> position in colArchivos
  bool pendiente_ = true;
};

}  // namespace quelt
