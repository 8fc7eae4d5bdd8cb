#pragma once

#include "pages/accounting_plan/logic/vistapgc.h"
#include "sibling/punterosdatos.h"

#include <QDialog>

#include <memory>

class QLabel;
class QListWidget;
class QPushButton;
class QTreeWidget;

namespace quelt {

class AsistentePGC;
class EntornoPGC;

// The accounting-plan import wizard, opened from the declaration window's
// menu "Importar Datos". Modal: the declaration window takes no input while
// it runs. Its steps and their logic are AsistentePGC's; its captions and
// list views come from the screen definition "PGC".
class frmPGC final : public QDialog, public VistaPGC {
  Q_OBJECT

 public:
  static const QString kPantalla;  // "PGC"

  explicit frmPGC(EntornoPGC& entorno, QWidget* padre = nullptr);
  ~frmPGC() override;

  // Loads the wizard and runs it until it closes.
  void Mostrar();

  AsistentePGC& logica() { return *logica_; }
  QPushButton* cmd(int i) const { return i >= 0 && i < 3 ? cmd_[i] : nullptr; }
  QPushButton* cmdOpcion(int i) const { return i >= 0 && i < 3 ? cmdOpcion_[i] : nullptr; }
  QPushButton* cmdEscoger() const { return cmdEscoger_; }
  QLabel* lblFichero() const { return lblFichero_; }
  QListWidget* lstEmpresas() const { return lstEmpresas_; }
  QTreeWidget* lsv(int i) const { return i == 0 || i == 1 ? lsv_[i] : nullptr; }
  QWidget* pnlPaso(int i) const { return i >= 0 && i < 5 ? pnlPaso_[i] : nullptr; }

  // VistaPGC
  void MostrarPanel(int paso) override;
  void HabilitarBoton(int boton, bool habilitado) override;
  void CaptionBoton(int boton, const QString& caption) override;
  void Titulo(const QString& titulo) override;
  QString strCaption() const override;
  QString strFichero() const override;
  void strFichero(const QString& ruta) override;
  void VaciarEmpresas() override;
  void AgregarEmpresa(const QString& texto) override;
  int intNumEmpresas() const override;
  int intEmpresaSeleccionada() const override;
  void SeleccionarEmpresa(int posicion) override;
  void Mem_Pan(ColeccionRegistros& registros) override;
  void ImprimirLista(int indice, const QString& titulo, const QString& lista) override;
  void PunteroEspera(bool espera) override;
  void PermitirEventos() override;
  void Descargar() override;

 private:
  QWidget* construirPaso(int paso);

  EntornoPGC& entorno_;
  DefPantallaPtr objDefPantalla_;
  std::unique_ptr<AsistentePGC> logica_;
  QLabel* lblTitulo_ = nullptr;
  QLabel* lblFichero_ = nullptr;
  QPushButton* cmd_[3] = {};
  QPushButton* cmdOpcion_[3] = {};
  QPushButton* cmdEscoger_ = nullptr;
  QListWidget* lstEmpresas_ = nullptr;
  QTreeWidget* lsv_[2] = {};
  QLabel* lblLista_[2] = {};
  QWidget* pnlPaso_[5] = {};
  int esperas_ = 0;
};

}  // namespace quelt
