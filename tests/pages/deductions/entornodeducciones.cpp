/*
 * Sets up a working declaration environment for the deduction page tests and drives its windows
 * with simulated clicks and keystrokes. The environment loads the definitions, joins server,
 * control and agent, and opens each page through an opener before recalculating the whole
 * declaration. The fixture creates that environment, hands its ownership to the page program and
 * keeps a plain pointer for the tests. A test registers its action with esperarVentana before
 * opening the window, because the action is run by a timer once that window is visible. The
 * remaining helpers write inputs and read results by record and field name.
 */
#include "entornodeducciones.h"

#include "filadeduccion.h"

#include "controls/edtext.h"
#include "sibling/calculadorapantalla.h"
#include "sibling/controlcalculos.h"
#include "sibling/datosdeclaracion.h"
#include "sibling/gestordeducciones.h"
#include "sibling/iformesperaactiva.h"
#include "sibling/informevalidacion.h"
#include "sibling/listaregistros.h"
#include "sibling/mensajevalidacion.h"
#include "sibling/registrodatos.h"
#include "sibling/servidoraplicaciones.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {

// Terminar() is reached only when the definitions, the calculations and the record definitions
// have all loaded. The control gets the server first, and the second load reads from that server's
// database.
EntornoDeducciones::EntornoDeducciones(const QString& carpeta) : EntornoDefiniciones(carpeta, u"2003DEDU.S03"_s) {
  if (!booDefiniciones()) return;
  servidor_->strIdioma(u"CAS"_s);
  listado_ = QDir(carpeta).filePath(u"listado.pdf"_s);
  control_.objServidor(servidor_.get());
  if (!control_.objControlCalculos().booCargar() ||
      !control_.objControlCalculos().objGestorDefRegistros().booCargar(servidor_->objBDLectura()))
    return;
  agente_->strFicheroImpresion(listado_);
  Terminar();
}

// The destructor body runs before the members are destroyed, so control_ drops the declaration
// while everything is still alive.
EntornoDeducciones::~EntornoDeducciones() { control_.objDeclaracion(nullptr); }

void EntornoDeducciones::Abrir(std::shared_ptr<DatosDeclaracion> declaracion) {
  control_.objDeclaracion(std::move(declaracion));
  control_.booDeclaracionAbierta(true);
}

RegistroPtr EntornoDeducciones::objRegistroRaiz() { return control_.objRegistroRaiz(); }

GestorDeducciones* EntornoDeducciones::objGestorDeducciones() { return &control_.objGestorDeducciones(); }

GestorDeducciones& EntornoDeducciones::gestor() { return control_.objGestorDeducciones(); }

QString EntornoDeducciones::strClaveDeduccion(const QString& deduccion, bool diferimiento) {
  return gestor().strClave(deduccion, diferimiento);
}

std::unique_ptr<CalculadoraPantalla> EntornoDeducciones::objNuevaCalculadora(const QString& clave) {
  return control_.objCalculadora(clave);
}

// An empty action or an unlisted type returns without recalculating. Otherwise the calculation
// follows whatever the opener did, since its outcome is not looked at; a cancelled page
// recalculates too.
void EntornoDeducciones::Ejecutar(const QString& accion, TipoAccion tipoAccion, qint16 indice, const QString& parametros,
                                  const QString& deduccion, bool diferimiento,
                                  const std::shared_ptr<ColeccionRegistros>& registros) {
  if (accion.isEmpty()) return;
  switch (tipoAccion) {
    case TipoAccion::PanMantenimiento: opener_.PanMantenimiento(accion, registros); break;
    case TipoAccion::PanMantenimientoSinRegistros: opener_.PanMantenimiento(accion, nullptr); break;
    case TipoAccion::PanMantenimientoLista: opener_.PanMantenimientoLista(accion, indice, parametros); break;
    case TipoAccion::PanDeduccion: opener_.PanDeduccion(accion, deduccion, diferimiento, registros); break;
    case TipoAccion::PanDeduccionMNT:
      opener_.PanDeduccionMNT(accion, deduccion, diferimiento, indice, parametros);
      break;
    default: return;
  }
  CalcularDeclaracion();
}

// Each message comes back as its group, a space and its number; calculos_ counts the runs,
// including those started by Ejecutar.
QStringList EntornoDeducciones::CalcularDeclaracion() {
  ++calculos_;
  InformeValidacion informe;
  control_.objControlCalculos().CalcularDeclaracion(informe, nullptr, u"1"_s);
  QStringList mensajes;
  for (const MensajeValidacion& m : informe.colMensajes()) mensajes.append(m.strGrupo() + u' ' + m.strNumero());
  return mensajes;
}

ListaPtr EntornoDeducciones::lista(const QString& nombre) {
  const RegistroPtr raiz = objRegistroRaiz();
  return raiz ? RegistroDatos::objListaDeclaracion(raiz, nombre) : nullptr;
}

// The marker text keeps a missing record apart from an empty field, which tests expect as an empty
// string.
QString EntornoDeducciones::valor(const QString& nombre, const QString& campo) {
  const RegistroPtr r = registro(nombre);
  return r ? r->strValor(campo) : u"(sin registro)"_s;
}

// The rule is looked up under the list name without its "_LST" ending: DIF_SIN_LIM_LST with a
// first year of 2002 asks for DIF_SIN_LIM and true. The name must have at least four characters.
// If no rule is found, the row gets an empty type.
RegistroPtr EntornoDeducciones::fila(const QString& nombre, const QString& normativa, const QString& concepto,
                                     qint32 ejercicio, const QString& generado, const QString& aplicado,
                                     qint32 primerEjercicio) {
  // The type of a double-taxation concept, as the row editor gives it.
  const RegistroPtr regla = gestor().objNormativa(nombre.chopped(4), primerEjercicio != 0, concepto);
  return agregarFilaDeduccion(objRegistroRaiz(), nombre,
                              {normativa, concepto, ejercicio, generado, aplicado,
                               regla ? regla->strValor(u"TIPO"_s) : QString(), primerEjercicio});
}

PruebaDeducciones::PruebaDeducciones() {
  auto entorno = std::make_unique<EntornoDeducciones>(carpeta_.path());
  // The pointer is taken before the move below, which leaves the local unique_ptr null.
  entorno_ = entorno.get();
  EXPECT_TRUE(entorno_->booListo()) << interaccion_.textos().join(u'\n').toStdString();
  paginas_ = std::make_unique<PaginasDelPrograma>(std::move(entorno));
}

PruebaDeducciones::~PruebaDeducciones() = default;

void PruebaDeducciones::poner(const std::vector<ValorCaso>& valores) {
  ponerValores(valores, [this](const QString& r, const QString& c, const QString& v) { entorno().poner(r, c, v); });
}

void PruebaDeducciones::comprobar(const std::vector<ValorCaso>& esperados) {
  comprobarValores(esperados, [this](const QString& r, const QString& c) { return entorno().valor(r, c); });
}

// Returns at once; the lambda copies its arguments because it runs later. If the window never
// appears the action never runs, and nothing here reports it, so callers set a flag and check it.
void PruebaDeducciones::esperarVentana(const QString& ventana, std::function<void(QWidget*)> accion) {
  auto* reloj = new QTimer(qApp);
  reloj->setInterval(5);
  QObject::connect(reloj, &QTimer::timeout, reloj, [reloj, ventana, accion] {
    for (QWidget* w : QApplication::allWidgets()) {
      if (w->objectName() != ventana || !w->isVisible()) continue;
      auto* pagina = dynamic_cast<iFormEsperaActiva*>(w);
      // Pages are taken once they wait for the user; the row editor, modal,
      // once it is shown.
      if (pagina && pagina->Estado() != 4 && pagina->Estado() != 0) continue;
      // Stopped before the action, whose waits process events and could otherwise fire this timer
      // again. Deletion is deferred because this code runs inside the timer's own signal.
      reloj->stop();
      reloj->deleteLater();
      w->activateWindow();
      EXPECT_TRUE(QTest::qWaitForWindowActive(w)) << ventana.toStdString();
      accion(w);
      return;
    }
  });
  reloj->start();
}

// A negative index accepts any button of that name, and the last match wins. The assertion leaves
// only this helper, so the caller's code continues after a failure.
void PruebaDeducciones::pulsar(QWidget* ventana, const QString& boton, int indice) {
  QAbstractButton* b = nullptr;
  for (QAbstractButton* candidato : ventana->findChildren<QAbstractButton*>(boton))
    if (indice < 0 || candidato->property("Index").toInt() == indice) b = candidato;
  ASSERT_NE(b, nullptr) << boton.toStdString() << indice;
  QTest::mouseClick(b, Qt::LeftButton);
}

void PruebaDeducciones::teclear(QWidget* ventana, const QString& caja, int indice, const QString& texto) {
  edText* c = nullptr;
  for (edText* candidato : ventana->findChildren<edText*>(caja))
    if (candidato->property("Index").toInt() == indice) c = candidato;
  ASSERT_NE(c, nullptr) << caja.toStdString() << indice;
  c->setFocus(Qt::TabFocusReason);
  // Selecting everything makes the typed text replace the old: 150 typed over 100 leaves 150.
  c->cajaTexto()->selectAll();
  QTest::keyClicks(c->cajaTexto(), texto);
  // Leaving the box with Tab reads it.
  QTest::keyClick(c->cajaTexto(), Qt::Key_Tab);
}

}  // namespace quelt::pruebas
