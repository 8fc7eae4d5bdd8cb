#pragma once

#include "output/hojassueltas.h"

#include <QDialog>
#include <QList>

class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;

namespace quelt {

class ServidorAplicaciones;

// The loose-sheets window: the printable sheets of a model, each with a box
// to mark it, and the printer. Shown modally; afterwards booAceptar tells
// whether a sheet was marked and the print button pressed, strPaginas holds
// the marked sheets in the list's order and strImpresora the printer.
// Captions come from the screen "HOJAS_SUELTAS".
class frmHojasSueltas final : public QDialog {
  Q_OBJECT

 public:
  frmHojasSueltas(ServidorAplicaciones* servidor, const QString& modelo, QWidget* padre = nullptr);

  bool booAceptar = false;
  QString strPaginas;
  QString strImpresora;

  QListWidget* lstPaginas() const { return lstPaginas_; }
  QComboBox* cboImpresoras() const { return cboImpresoras_; }
  QPushButton* cmd(int i) const { return cmd_[i]; }

 private:
  void CargarPaginas(const QString& modelo);
  void cmd_Click(int indice);

  ServidorAplicaciones* servidor_;
  QList<HojaImpreso> hojas_;
  QFrame* pnl_;
  QListWidget* lstPaginas_;
  QComboBox* cboImpresoras_;
  QPushButton* cmd_[2];
  QLabel* lblTitulo_;
};

}  // namespace quelt
