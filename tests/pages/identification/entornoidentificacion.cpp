/*
 * Puts the identification pages to work in a test with real definitions, rule tables and a
 * writable copy of the template declaration. The constructor loads these, hands the declaration to
 * the control agent and swaps in its own page environment, detail environment and page factory,
 * keeping the former ones for the destructor. Tests then drive a page through abrir, whose timer
 * runs a callback while the page is open, and through helpers that type, click and move the focus.
 * The declaration, its file connection and the agent's hold on it are shared state, so reopening
 * replaces all three together.
 */
#include "entornoidentificacion.h"

#include "entornopaginasprueba.h"
#include "rutas.h"

#include "common/interaccionusuario.h"
#include "controls/edtext.h"
#include "program/entornodetalleprograma.h"
#include "pages/template/logic/entornodetalle.h"
#include "pages/template/fabricapaginasmotor.h"
#include "program/ganchospaginas.h"
#include "pages/template/logic/fabricapaginas.h"
#include "pages/template/pantallaapartado.h"
#include "pages/template/registroganchos.h"
#include "sibling/calculadorapantalla.h"
#include "sibling/conexionbd.h"
#include "sibling/controlcalculos.h"
#include "sibling/gestordeducciones.h"
#include "sibling/gestordefregistros.h"
#include "sibling/informevalidacion.h"
#include "sibling/mensajevalidacion.h"
#include "sibling/datosdeclaracion.h"
#include "sibling/listaregistros.h"
#include "sibling/registrodatos.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {

namespace {

// The pages' surroundings: the fixture's server, agents and opener.
class EntornoIdentificacion final : public EntornoPaginasPrueba<Identificacion> {
 public:
  using EntornoPaginasPrueba::EntornoPaginasPrueba;
  QString strClaveDeduccion(const QString&, bool) override { return {}; }
  // The first message under the title, with the focus on its box, as
  // boundaryMain shows it.
  void MostrarMensajeValidacion(FormularioPagina& f, const DefinicionPantalla* d, const InformeValidacion& informe,
                                QString& titulo) override {
    // Messages are numbered from 1. An empty report gives null here and leaves the title
    // untouched.
    const MensajeValidacion* m = informe.lngNumMensajes() > 0 ? informe.objMensaje(1) : nullptr;
    if (!m) return;
    const QString texto = p_.servidor().strMensaje(m->strGrupo(), m->strNumero(), {}, u"MENSAJES_VALIDACION"_s);
    informar(titulo, MensajeValidacion::strComponerTexto(texto, m->strTextoAdicional()));
    // The definition may be null and a message may name no field; the message has then been shown
    // and no box is asked to take the focus.
    if (d && !m->strCampo().isEmpty()) p_.interfaz().EnfocarCampo(f, const_cast<DefinicionPantalla&>(*d), m->strCampo());
  }
  void CentrarFormulario(FormularioPagina&, const QString&, bool) override {}
  void Ejecutar(const QString& accion, TipoAccion tipoAccion, qint16 indice, const QString& parametros, const QString&,
                bool, const std::shared_ptr<ColeccionRegistros>& registros) override {
    // A list row travels by position and row key and the record collection is dropped; any other
    // type takes the collection and ignores position and parameters.
    if (tipoAccion == TipoAccion::PanMantenimientoLista)
      p_.opener().PanMantenimientoLista(accion, indice, parametros);
    else
      p_.opener().PanMantenimiento(accion, registros);
  }

};

// The program's detail environment on the fixture's agent, with the picker
// and the control-character dialog recorded instead of shown.
// A test that sets selectorReal gets the program's own picker, to be answered
// by a scripted modal dialog.
class DetalleGrabado final : public EntornoDetalle {
 public:
  // Both members point into the fixture, so this object must be uninstalled before the fixture's
  // own members go.
  explicit DetalleGrabado(Identificacion& prueba) : p_(prueba), programa_(&prueba.agente()) {}
  AgenteControl* objAgenteControl() override { return &p_.agente(); }
  bool SeleccionarValor(FormularioPagina& formulario, DefinicionPantalla& definicion, const RegistroPtr& registro,
                        const QString& control, int indice, bool marca) override {
    // The request is recorded before selectorReal is looked at, so the list grows in both modes;
    // with the switch off the answer is false and no picker opens.
    p_.selecciones.append({indice, marca});
    if (!p_.selectorReal) return false;
    return programa_.SeleccionarValor(formulario, definicion, registro, control, indice, marca);
  }
  void MostrarCaracterControl(FormularioPagina&) override { ++p_.dialogosCaracter; }

 private:
  Identificacion& p_;
  EntornoDetallePrograma programa_;
};

}  // namespace

// Checks here are EXPECT, because a fatal ASSERT returns from its function and cannot be used in a
// constructor. A missing file is therefore reported and construction goes on.
Identificacion::Identificacion() : interfaz_(&servidor_) {
  servidor_.Inicializar();
  servidor_.objBDLectura().strRuta(carpetaPrograma() + u"/QUELTR03.MDB"_s);
  EXPECT_TRUE(servidor_.objBDLectura().booAbrir());
  EXPECT_TRUE(servidor_.CargarDefiniciones(u"DECLARACION"_s));
  const QString ruta = carpeta_.filePath(u"2003PRUE.S03"_s);
  // Working on a copy in the temporary folder keeps a test's saves out of the program folder.
  EXPECT_TRUE(QFile::copy(carpetaPrograma() + u"/_NEW/NEW.MDB"_s, ruta));
  // QFile::copy carries the permissions over, so a read-only template would give a copy that could
  // not be saved.
  QFile::setPermissions(ruta, QFile::ReadOwner | QFile::WriteOwner);
  fichero_ = std::make_unique<ConexionBD>();
  fichero_->strRuta(ruta);
  EXPECT_TRUE(fichero_->booAbrir());
  declaracion_ = std::make_shared<DatosDeclaracion>(servidor_);
  EXPECT_TRUE(declaracion_->booCargar(*fichero_));
  agente_.objServidor(&servidor_);
  // The program's rule tables: pages calculate and validate as they do there.
  EXPECT_TRUE(agente_.objGestorDeducciones().booCargar());
  EXPECT_TRUE(agente_.objControlCalculos().booCargar());
  // This table is read through the connection opened above, so the load has to come after
  // booAbrir.
  EXPECT_TRUE(agente_.objControlCalculos().objGestorDefRegistros().booCargar(servidor_.objBDLectura()));
  agente_.objDeclaracion(declaracion_);
  agente_.booDeclaracionAbierta(true);
  // Each install call hands back the piece it replaces, which is kept so that the destructor can
  // restore it.
  entornoAnterior_ = instalarEntornoPaginas(std::make_unique<EntornoIdentificacion>(*this));
  detalleAnterior_ = instalarEntornoDetalle(std::make_unique<DetalleGrabado>(*this));
  fabricaAnterior_ = instalarFabricaPaginas(std::make_unique<FabricaPaginasMotor>(registroGanchosPrograma()));
}

// The former pieces go back first, while the members that the installed ones refer to are still
// alive. Then the agent lets go of the declaration before it is released, and the server ends
// last.
Identificacion::~Identificacion() {
  instalarFabricaPaginas(std::move(fabricaAnterior_));
  instalarEntornoDetalle(std::move(detalleAnterior_));
  instalarEntornoPaginas(std::move(entornoAnterior_));
  agente_.objDeclaracion(nullptr);
  declaracion_.reset();
  fichero_.reset();
  servidor_.Terminar();
}

RegistroPtr Identificacion::raiz() const { return agente_.objRegistroRaiz(); }

// The opening call returns only once the page has closed, so the action cannot simply follow it. A
// timer started beforehand ticks inside the page's event loop and runs the action there.
void Identificacion::abrir(const QString& clave, const QString& ventana, std::function<void(PantallaApartado&)> accion,
                           TipoAccion tipo, qint16 indice, const QString& parametros) {
  bool hecho = false;
  auto* reloj = new QTimer(qApp);
  reloj->setInterval(5);
  QObject::connect(reloj, &QTimer::timeout, reloj, [reloj, ventana, accion, &hecho] {
    for (QWidget* w : QApplication::allWidgets()) {
      auto* pagina = qobject_cast<PantallaApartado*>(w);
      // State 4 is an open page waiting for input; the tests see 5 after accepting and 6 after
      // cancelling. A page that is not there yet is looked for again at the next tick.
      if (!pagina || pagina->objectName() != ventana || !pagina->isVisible() || pagina->Estado() != 4) continue;
      // Stopped before the action, which may run event loops of its own; another tick would start
      // the action a second time.
      reloj->stop();
      reloj->deleteLater();
      // Focus moves and focus checks need an active window.
      pagina->activateWindow();
      EXPECT_TRUE(QTest::qWaitForWindowActive(pagina));
      hecho = true;
      accion(*pagina);
      return;
    }
  });
  reloj->start();
  entornoPaginas().Ejecutar(clave, tipo, indice, parametros, QString(), false, nullptr);
  EXPECT_TRUE(hecho) << "the page " << ventana.toStdString() << " was not shown";
  // A timer that never found its page still refers to the local flag, so it is deleted before the
  // function returns.
  if (!hecho) delete reloj;
}

edText* Identificacion::caja(PantallaApartado& pagina, int indice) {
  return qobject_cast<edText*>(pagina.objWidget(u"edText"_s, indice));
}

void Identificacion::teclear(PantallaApartado& pagina, int indice, const QString& texto) {
  edText* c = caja(pagina, indice);
  ASSERT_NE(c, nullptr) << indice;
  c->setFocus(Qt::TabFocusReason);
  // Selecting everything makes the typing replace the old content. An empty text sends no key
  // clicks, so that case needs the Delete key.
  c->cajaTexto()->selectAll();
  if (texto.isEmpty())
    QTest::keyClick(c->cajaTexto(), Qt::Key_Delete);
  else
    QTest::keyClicks(c->cajaTexto(), texto);
}

void Identificacion::pulsar(PantallaApartado& pagina, const QString& boton, int indice) {
  auto* b = qobject_cast<QAbstractButton*>(pagina.objWidget(boton, indice));
  ASSERT_NE(b, nullptr) << boton.toStdString() << indice;
  QTest::mouseClick(b, Qt::LeftButton);
}

// The focus is put on the first box before it moves, so that box really loses it and its leaving
// rules run. Pending events are handled before the test reads the results.
void Identificacion::salir(PantallaApartado& pagina, int desde, int hacia) {
  caja(pagina, desde)->setFocus(Qt::TabFocusReason);
  caja(pagina, hacia)->setFocus(Qt::TabFocusReason);
  QCoreApplication::processEvents();
}

QString Identificacion::texto(PantallaApartado& pagina, int indice) {
  edText* c = caja(pagina, indice);
  // A missing box gives a text that shows up plainly in a failed comparison.
  return c ? c->Text() : u"<sin casilla>"_s;
}

RegistroPtr Identificacion::registro(const QString& nombre) const {
  return RegistroDatos::objRegistroDeclaracion(declaracion_->objRegistroRaiz(), nombre);
}

ListaPtr Identificacion::lista(const QString& nombre) const {
  return RegistroDatos::objListaDeclaracion(declaracion_->objRegistroRaiz(), nombre);
}

RegistroPtr Identificacion::nuevaFila(const QString& nombre, const QList<std::pair<QString, QString>>& valores) {
  const ListaPtr l = lista(nombre);
  EXPECT_TRUE(l) << nombre.toStdString();
  if (!l) return nullptr;
  RegistroPtr fila = l->objAgregarNuevo();
  for (const auto& [campo, valor] : valores) EXPECT_TRUE(fila->strValor(campo, valor)) << campo.toStdString();
  return fila;
}

// The path is read before its connection is replaced, and the old declaration is dropped, so later
// reads come from the file. Records fetched earlier belong to the old declaration and must be
// fetched again.
void Identificacion::guardarYReabrir() {
  ASSERT_TRUE(declaracion_->booGuardar(*fichero_));
  const QString ruta = fichero_->strRuta();
  agente_.objDeclaracion(nullptr);
  declaracion_.reset();
  fichero_ = std::make_unique<ConexionBD>();
  fichero_->strRuta(ruta);
  ASSERT_TRUE(fichero_->booAbrir());
  declaracion_ = std::make_shared<DatosDeclaracion>(servidor_);
  ASSERT_TRUE(declaracion_->booCargar(*fichero_));
  agente_.objDeclaracion(declaracion_);
}

void Identificacion::usarGanchos(RegistroGanchos& ganchos) {
  // The factory replaced here is dropped, not kept: fabricaAnterior_ still holds the one from
  // before the fixture, and that is what the destructor restores.
  instalarFabricaPaginas(std::make_unique<FabricaPaginasMotor>(ganchos));
}

// Handing over the declaration the agent already holds triggers the rebuild. Tests call it after
// adding rows and before opening a page that looks a person up.
void Identificacion::rehacerPersonas() { agente_.objDeclaracion(declaracion_); }

}  // namespace quelt::pruebas
