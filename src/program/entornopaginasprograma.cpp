/*
 * Connects the pages to the objects held by aplicacion(), looking them up again on each call and
 * keeping no pointer to them except the server set in its two own agents. Screen work such as
 * filling, reading back, waiting and printing goes through agente(), which chooses between the
 * program's interface agent and a private one. Calls that need an absent object return null, an
 * empty text or false, or do nothing.
 */
#include "program/entornopaginasprograma.h"

#include "controls/logic/avisosservidor.h"
#include "controls/ayudasventana.h"
#include "sibling/formulariopagina.h"
#include "sibling/iformesperaactiva.h"
#include "shell/logic/aplicacion.h"
#include "shell/logic/boundarymain.h"
#include "sibling/agentecontrol.h"
#include "sibling/calculadorapantalla.h"
#include "sibling/datosdeclaracion.h"
#include "sibling/definicionpantalla.h"
#include "sibling/gestordeducciones.h"
#include "sibling/informevalidacion.h"
#include "sibling/servidoraplicaciones.h"
#include "shell/logic/boundarymaindeclaracion.h"

#include <QTreeWidget>
#include <QWidget>

namespace quelt {
namespace {

// Null both before aplicacion() exists and while it has no control agent, so one test in each
// caller covers the two cases.
AgenteControl* agenteControl() { return aplicacion() ? aplicacion()->objAgenteControl.get() : nullptr; }

// FormularioPagina is cast across to QObject at run time; a form that is no QObject gives null.
QObject* ventanaDe(FormularioPagina& formulario) { return dynamic_cast<QObject*>(&formulario); }

}  // namespace

ServidorAplicaciones* EntornoPaginasPrograma::objServidorAplicaciones() {
  return aplicacion() ? aplicacion()->objServidorAplicaciones.get() : nullptr;
}

RegistroPtr EntornoPaginasPrograma::objRegistroRaiz() {
  AgenteControl* control = agenteControl();
  return control ? control->objRegistroRaiz() : nullptr;
}

const DatosDeclaracion* EntornoPaginasPrograma::objDeclaracion() {
  AgenteControl* control = agenteControl();
  // The raw pointer shares no ownership, so it must not be kept beyond the life of the agent's
  // declaration.
  return control ? control->objDeclaracion().get() : nullptr;
}

QString EntornoPaginasPrograma::strClaveDeduccion(const QString& deduccion, bool diferimiento) {
  AgenteControl* control = agenteControl();
  return control ? control->objGestorDeducciones().strClave(deduccion, diferimiento) : QString();
}

GestorDeducciones* EntornoPaginasPrograma::objGestorDeducciones() {
  AgenteControl* control = agenteControl();
  return control ? &control->objGestorDeducciones() : nullptr;
}

AgenteInterface* EntornoPaginasPrograma::objAgenteListas() {
  if (!agenteListas_) agenteListas_ = std::make_unique<AgenteInterface>();
  // The server is set on every call, even when the agent already exists, so a list agent made
  // while there was no server gets the current one the next time it is asked for.
  agenteListas_->objServidor(objServidorAplicaciones());
  return agenteListas_.get();
}

AgenteInterface& EntornoPaginasPrograma::agente() {
  // The program's interface agent once start-up has made it; until then one
  // of its own on the server of the program being run.
  if (aplicacion() && aplicacion()->objAgenteInterface) return *aplicacion()->objAgenteInterface;
  // Only a changed server is set again, which covers an agent first used before the server
  // existed. Once the program's agent appears, calls pass to that one and agente_ stays unused
  // with whatever it last held.
  if (agente_.objServidor() != objServidorAplicaciones()) agente_.objServidor(objServidorAplicaciones());
  return agente_;
}

void EntornoPaginasPrograma::Inicializar(FormularioPagina& formulario, DefinicionPantalla& definicion, int modo) {
  agente().Inicializar(formulario, definicion, modo);
}

void EntornoPaginasPrograma::Mem_Pan(FormularioPagina& formulario, DefinicionPantalla& definicion,
                                     const RegistroPtr& registro, int modo, const RegistroPtr& raiz,
                                     ColeccionRegistros& registros) {
  agente().Mem_Pan(formulario, definicion, registro, modo, raiz, registros);
}

void EntornoPaginasPrograma::Pan_Mem(FormularioPagina& formulario, DefinicionPantalla& definicion,
                                     const RegistroPtr& registro, ColeccionRegistros& registros) {
  agente().Pan_Mem(formulario, definicion, registro, registros);
}

void EntornoPaginasPrograma::EsperarFormulario(iFormEsperaActiva& formulario, qint32 estado) {
  // The form is passed twice: as the interface to wait on and as the QObject behind it, null if it
  // has none.
  agente().EsperarFormulario(formulario, estado, dynamic_cast<QObject*>(&formulario));
}

std::unique_ptr<CalculadoraPantalla> EntornoPaginasPrograma::objNuevaCalculadora(const QString& clave) {
  AgenteControl* control = agenteControl();
  return control ? control->objCalculadora(clave) : nullptr;
}

void EntornoPaginasPrograma::MostrarMensajeValidacion(FormularioPagina& formulario,
                                                      const DefinicionPantalla* definicion,
                                                      const InformeValidacion& informe, QString& titulo) {
  boundaryMain* principal = aplicacion() ? aplicacion()->objBoundaryMain.get() : nullptr;
  // Without the main boundary no message is shown, the focus stays where it was and titulo is left
  // untouched.
  if (!principal) return;
  principal->MostrarMensajeValidacion(ventanaDe(formulario), definicion, informe, titulo);
  // The focus goes to the box of the message's field.
  const MensajeValidacion* mensaje = informe.objMensaje(1);
  // The focus moves only after the message call has returned, and only if the report has a message
  // 1 that names a field and the caller gave a definition to find its box in.
  if (mensaje && definicion && !mensaje->strCampo().isEmpty())
    agente().EnfocarCampo(formulario, *const_cast<DefinicionPantalla*>(definicion), mensaje->strCampo());
}

void EntornoPaginasPrograma::CentrarFormulario(FormularioPagina& formulario, const QString& panel, bool bloquear) {
  // The quelt:: prefix is needed: inside this method the plain name finds the member, which takes
  // a FormularioPagina and hides the free function.
  quelt::CentrarFormulario(dynamic_cast<QWidget*>(&formulario), panel, bloquear);
}

bool EntornoPaginasPrograma::ImprimirListView(FormularioPagina& formulario, const QString& control, int indice,
                                              const QString& titulo, const QString& lista, bool horizontal,
                                              int tamano) {
  // A control that is missing or is not a tree widget gives null, and the method then returns
  // false before anything is printed.
  auto* vista = qobject_cast<QTreeWidget*>(formulario.objControl(control, indice));
  ServidorAplicaciones* servidor = objServidorAplicaciones();
  if (!vista || !servidor) return false;
  const bool impresa =
      agente().ImprimirListView(titulo, QString(), vista, servidor->colDefLista(lista), horizontal, tamano);
  // The server's notices are shown whether or not the list was printed; the result is stored first
  // so that the caller still gets the printing's own answer.
  mostrarAvisos(servidor);
  return impresa;
}

void EntornoPaginasPrograma::Ejecutar(const QString& accion, TipoAccion tipoAccion, qint16 indice,
                                      const QString& parametros, const QString& deduccion, bool diferimiento,
                                      const std::shared_ptr<ColeccionRegistros>& registros) {
  boundaryMain* principal = aplicacion() ? aplicacion()->objBoundaryMain.get() : nullptr;
  // The boundary is held under a more general type, so the cast yields null when there is none or
  // it is of another class, and the action is then dropped without a message.
  auto* declaracion = principal ? dynamic_cast<boundaryMainDeclaracion*>(principal->bouMainDeclaracion()) : nullptr;
  if (declaracion) declaracion->Ejecutar(accion, tipoAccion, indice, parametros, deduccion, diferimiento, registros);
}

}  // namespace quelt
