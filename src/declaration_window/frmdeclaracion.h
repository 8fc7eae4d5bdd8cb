#pragma once

#include "declaration_window/logic/vistadeclaracion.h"
#include "sibling/etiquetaspantalla.h"
#include "sibling/formulariopagina.h"

#include <QWidget>

#include <memory>

class QMdiArea;
class QMenu;
class QTimer;

namespace quelt {

class EntornoDeclaracion;
class ResumenDeclaracion;
class clsManejadorControles;

// The window of the open declaration, a child of the main window: the
// summary of the declaration, a button for each of its sections, the
// presentation commands and a menu bar. Its controls carry the names and
// array indexes the section catalogue and the summary table use; its logic
// is ResumenDeclaracion.
class frmDeclaracion final : public QWidget, public VistaDeclaracion, public FormularioPagina {
  Q_OBJECT

 public:
  explicit frmDeclaracion(EntornoDeclaracion& entorno, QWidget* parent = nullptr);
  // A window that owns its surroundings.
  explicit frmDeclaracion(std::unique_ptr<EntornoDeclaracion> entorno, QWidget* parent = nullptr);
  ~frmDeclaracion() override;

  // A new window inside the frame's child area, loaded and shown.
  static frmDeclaracion* Mostrar(QMdiArea* area, EntornoDeclaracion& entorno);
  static frmDeclaracion* Mostrar(QMdiArea* area, std::unique_ptr<EntornoDeclaracion> entorno);

  // Loads the window (binding, sections, first calculation and repaint).
  void Cargar();
  void Calcular();
  void Mem_Pan();

  ResumenDeclaracion& logica() { return *logica_; }
  // The control of that name and index (-1: outside any array).
  QObject* control(const QString& nombre, int indice) const;
  QMenu* menuOtrasDeducciones() const { return mnuPopUp_; }
  QTimer* temporizador() const { return timer_; }

  // VentanaApartados
  bool booExisteControl(const QString& nombre, int indice) const override;
  void Enabled(const QString& nombre, int indice, bool habilitado) override;
  void Tag(const QString& nombre, int indice, const QString& tag) override;
  QString Caption(const QString& nombre, int indice) const override;
  void ForeColor(const QString& nombre, int indice, const QColor& color) override;
  void FontUnderline(const QString& nombre, int indice, bool subrayado) override;

  // FormularioPagina, for the interface agent
  QString strNombre() const override { return objectName(); }
  QString strTitulo() const override { return Caption(QStringLiteral("lblTitulo"), 0); }
  QObject* objControl(const QString& nombre, int indice) const override { return control(nombre, indice); }
  bool booEnfocar(const QString& nombre, int indice) override;
  void ProcesarEventos() override { PermitirEventos(); }
  void CursorEspera(bool espera) override { PunteroEspera(espera); }

  // VistaDeclaracion
  void Inicializar(DefinicionPantalla& definicion, int modo) override;
  void PonerTexto(const QString& nombre, int indice, const QString& texto) override;
  void Visible(const QString& nombre, int indice, bool visible) override;
  void ToolTip(const QString& nombre, int indice, const QString& texto) override;
  bool booHabilitado(const QString& nombre, int indice) const override;
  bool booMarcado(const QString& nombre, int indice) const override;
  void Marcado(const QString& nombre, int indice, bool marcado) override;
  void PermitirEventos() override;
  void PunteroEspera(bool espera) override;
  void CentrarFormulario(const QString& contenedor, bool bloquear) override;
  void MostrarMenuOtrasDeducciones() override;
  void Temporizador(bool activo) override;
  void Descargar() override;
  std::unique_ptr<IndicadorProgreso> objNuevaActividad() override;
  QString strCaption() const override { return windowTitle(); }
  void BloquearControles() override;
  void DesbloquearControles() override;
  void MostrarJustificantes(const QStringList& p_colDatos) override;
  void MostrarValdomira() override;
  QStringList colImpresoras(QString& porDefecto) const override;
  void MostrarAsistenteRegistro(AsistenteRegistro& asistente) override;
  void MostrarObservaciones() override;
  bool booMostrarPGC() override;
  void AbrirDocumentoPDF(const QString& p_strRuta) override;
  void MostrarListaErrores(const InformeValidacion& informe) override;

 protected:
  void closeEvent(QCloseEvent* evento) override;
  // The language changed: every caption again, in the new one.
  void changeEvent(QEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  static frmDeclaracion* mostrarDentro(QMdiArea* area, frmDeclaracion* ventana);
  void construir();
  // Sizes the work area for its captions and centres it again.
  void ajustarArea();
  QWidget* construirApartados();
  QWidget* construirResumen();
  QWidget* construirComandos();
  void construirMenus(QWidget* anfitrion);
  void noDisponible(const QString& opcion);
  // The captions of the screen definition on the window's controls.
  void rotular();

  std::unique_ptr<EntornoDeclaracion> propio_;
  EntornoDeclaracion& entorno_;
  std::unique_ptr<ResumenDeclaracion> logica_;
  EtiquetasPantalla etiquetas_;
  QWidget* anfitrion_ = nullptr;
  QMenu* mnuPopUp_ = nullptr;
  QTimer* timer_ = nullptr;
  // The controls' states while a presentation runs.
  std::unique_ptr<clsManejadorControles> bloqueo_;
  int esperas_ = 0;
  bool cargada_ = false;
  bool terminada_ = false;
};

}  // namespace quelt
