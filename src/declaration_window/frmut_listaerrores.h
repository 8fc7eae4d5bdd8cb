#pragma once

#include "controls/clsmanejadorcontroles.h"
#include "declaration_window/logic/listaerrores.h"

#include <QDialog>

#include <memory>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace quelt {

class clsGestorErrores;
class clsListView;
class InformeValidacion;
class ServidorAplicaciones;

// The list of every entry of the declaration's last validation report,
// grouped under the description of the record each entry belongs to, with
// the whole text of the selected row below it, and its printed listing.
// It reads the report and the definitions and changes nothing. The width of
// its column is kept in the program INI between openings.
class frmUT_ListaErrores final : public QDialog {
  Q_OBJECT

 public:
  explicit frmUT_ListaErrores(ServidorAplicaciones* servidor, QWidget* padre = nullptr);
  ~frmUT_ListaErrores() override;

  // How the declaration window shows it: a new window in list mode on the
  // report of its last calculation, modal, released when closed. The list
  // groups the entries by record; the section catalogue is taken as the
  // declaration window hands it and not read.
  static void Mostrar(const InformeValidacion& informe, const clsGestorErrores* catalogo,
                      ServidorAplicaciones* servidor, QWidget* padre = nullptr);

  void strEstablecerModoLista();
  QString strModo() const { return modo_; }
  // The report shown; the caller keeps it alive while the window is open.
  void objInforme(const InformeValidacion* informe) { informe_ = informe; }
  const InformeValidacion* objInforme() const { return informe_; }
  // The INI that keeps the column width (the program INI unless set).
  void strFicheroIni(const QString& fichero) { ficheroIni_ = fichero; }

  // The click of cmd(0).
  void ImprimirLista();

  QTreeWidget* lsvInforme() const { return lsv_; }
  QLabel* fraAyuda() const { return ayuda_; }
  QPushButton* cmd(int i) const { return i == 0 ? cmd_ : nullptr; }

 protected:
  void showEvent(QShowEvent* evento) override;
  void resizeEvent(QResizeEvent* evento) override;
  void done(int resultado) override;

 private:
  void Cargar();
  void Construir();
  void Seleccionado();
  void DobleClick(QTreeWidgetItem* fila);

  ServidorAplicaciones* servidor_;
  const InformeValidacion* informe_ = nullptr;
  QString modo_;
  QString ficheroIni_;
  QTreeWidget* lsv_;
  QLabel* ayuda_;
  QPushButton* cmd_;
  std::unique_ptr<clsListView> lista_;
  clsManejadorControles manejador_;
  QList<FilaListaErrores> filas_;
  bool cargado_ = false;
  bool construido_ = false;
  bool guardado_ = false;
};

}  // namespace quelt
