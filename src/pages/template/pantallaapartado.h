#pragma once

#include "controls/marcopagina.h"
#include "pages/template/logic/ciclopagina.h"
#include "pages/template/logic/disenopagina.h"
#include "sibling/formulariopagina.h"
#include "pages/template/logic/paginaseccion.h"
#include "sibling/ui/formularioventana.h"
#include "store/tipoaccion.h"

#include <QHash>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <functional>

#include <memory>

class QAbstractButton;
class QKeyEvent;

namespace quelt {

class DefinicionPantalla;
class GanchoPagina;

// The section page of the engine: a window built from the layout of its
// screen key that runs the page cycle (load, screen to records on leaving a
// changed box, calculation, repaint, validation, accept or cancel) on the
// record copies its opener hands it. Accept is Cmd(0), Cancel Cmd(1); a
// button with a page to open (its layout's ACCION) opens it through the
// declaration's dispatcher as a nested page and repaints afterwards. The
// window's close box means Cancel. Once closed, the page stays alive, its
// state and records readable, until its opener releases it.
class PantallaApartado final : public QWidget, public PaginaSeccion, public FormularioPagina {
  Q_OBJECT

 public:
  PantallaApartado(const DisenoPagina& diseno, const QString& ventana, const QString& clave,
                   std::unique_ptr<GanchoPagina> gancho = nullptr, QWidget* padre = nullptr);
  ~PantallaApartado() override;

  // What the opener uses.
  qint32 Estado() const override { return ciclo_.Estado(); }
  void Estado(qint32 estado) { ciclo_.Estado(estado); }
  ColeccionRegistros& colRegistros() override { return ciclo_.colRegistros(); }
  void colRegistros(std::shared_ptr<ColeccionRegistros> registros) override { ciclo_.colRegistros(std::move(registros)); }
  bool AgregarRegistro(const RegistroPtr& registro, const QString& clave = {}) override {
    return ciclo_.AgregarRegistro(registro, clave);
  }
  // "strPantalla" changes the page key; every other member is kept for the
  // page's hook.
  void Propiedad(const QString& nombre, const QVariant& valor) override;
  QVariant Propiedad(const QString& nombre) const override;
  QString strNombre() const override { return objectName(); }
  void Mostrar(bool modal) override;
  void LeerPantalla() override;
  bool booTerminar(bool aceptar) override;
  bool booPreguntarAlTerminar() const override;

  // The page's own members, for hooks.
  QString strPantalla() const { return ciclo_.strPantalla(); }
  DefinicionPantalla* objDefinicionPantalla() const { return ciclo_.objDefinicionPantalla(); }
  const DisenoPagina& objDiseno() const { return diseno_; }
  CicloPagina& objCiclo() { return ciclo_; }
  void Calcular() { ciclo_.Calcular(); }
  void Mem_Pan() { ciclo_.Mem_Pan(); }
  void PAN_MEM() { ciclo_.PAN_MEM(); }
  // Opens a page from a button of this one, as a detail button does: the
  // work area disabled while it is open, the screen read, recalculated and
  // repainted when it has closed, the focus back on the button unless told
  // otherwise.
  void AbrirDesdeBoton(const QString& clave, TipoAccion tipo, const QString& deduccion,
                       const std::shared_ptr<ColeccionRegistros>& registros, const QString& boton, int indice,
                       bool enfocar = true);
  // The same around an opening of the page's own (a dialog).
  void AbrirDesdeBoton(const std::function<void()>& apertura, const QString& boton, int indice, bool enfocar = true);
  // A control as a widget (index -1: outside any array).
  QWidget* objWidget(const QString& nombre, int indice = -1) const;

  // What the cycle and the interface agent use.
  QString strTitulo() const override;
  QObject* objControl(const QString& nombre, int indice) const override;
  bool booEnfocar(const QString& nombre, int indice) override;
  void ProcesarEventos() override;
  void CursorEspera(bool espera) override;
  void Descargar() override;
  bool booCentrar() const override;
  void INICIALIZAR_VALORES() override;
  void Pintado() override;
  void Leido() override;
  void LineaAplicable(const QString& control, int indice, bool aplicable) override;

 signals:
  // The page has ended (accepted, cancelled or closed).
  void Terminada();

 protected:
  void closeEvent(QCloseEvent* evento) override;
  bool event(QEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;
  void resizeEvent(QResizeEvent* evento) override;

 private:
  void conectar(const ControlDiseno& fila, QWidget* control);
  void pulsado(const ControlDiseno& fila);
  void abrirDetalle(const ControlDiseno& fila);
  void cajaValidada(int indice);
  // The page's usable button whose underlined letter the key is; null when
  // none is.
  QAbstractButton* botonDeTecla(const QKeyEvent& tecla) const;

  DisenoPagina diseno_;
  CicloPagina ciclo_;
  std::unique_ptr<GanchoPagina> gancho_;
  QHash<QString, QVariant> propiedades_;
  // What any window answers to the cycle and the interface agent.
  FormularioVentana ventana_;
  MarcoPagina marco_;
  bool terminada_ = false;
};

}  // namespace quelt
