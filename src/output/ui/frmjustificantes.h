#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>

class QCheckBox;
class QPushButton;
class QScrollArea;

namespace quelt {

class ServidorAplicaciones;

// The receipts of a print run, one ticked check box each, in the order the
// print module listed them. The window only informs: its one button closes
// it and the boxes are never read.
class frmJustificantes final : public QDialog {
  Q_OBJECT

 public:
  explicit frmJustificantes(ServidorAplicaciones* servidor, QWidget* padre = nullptr);

  // The receipts, filled before the window is shown.
  QStringList& colDatos() { return colDatos_; }
  // Loads the window from colDatos and shows it modally.
  void Mostrar();

  QCheckBox* chk(int indice) const { return chk_.value(indice); }
  int intCasillas() const { return int(chk_.size()); }
  QPushButton* cmd() const { return cmd_; }

 private:
  void Cargar();

  ServidorAplicaciones* servidor_;
  QStringList colDatos_;
  QScrollArea* area_;
  QWidget* contenido_;
  QList<QCheckBox*> chk_;
  QPushButton* cmd_;
};

}  // namespace quelt
