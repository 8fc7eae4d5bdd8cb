/*
 * Connects the pages to the running program. Calls about records and deductions go through the
 * control agent, reading and painting go through an interface agent, and messages and actions go
 * through the application controller. Each path begins at aplicacion() and tests the links that
 * may not exist yet, so a page can be used before start-up has finished. Two interface agents are
 * kept here as well: a stand-by for painting and one made on demand for lists.
 */
#include "pages/template/entornopaginasprograma.h"

#include "controls/ayudasventana.h"
#include "pages/template/logic/formulariopagina.h"
#include "pages/template/logic/iformesperaactiva.h"
#include "shell/logic/aplicacion.h"
#include "shell/logic/boundarymain.h"
#include "sibling/agentecontrol.h"
#include "sibling/calculadorapantalla.h"
#include "sibling/definicionpantalla.h"
#include "sibling/gestordeducciones.h"
#include "sibling/informevalidacion.h"
#include "sibling/servidoraplicaciones.h"
#include "store/boundarymaindeclaracion.h"

#include <QWidget>

namespace quelt {
namespace {

// Borrowed pointer: the application keeps ownership, so callers take it for one call and do not
// store it.
AgenteControl* agenteControl() { return aplicacion() ? aplicacion()->objAgenteControl.get() : nullptr; }

// The page interface is not a QObject by itself; the cross-cast finds the window behind it, or
// null when the form has none.
QObject* ventanaDe(FormularioPagina& formulario) { return dynamic_cast<QObject*>(&formulario); }

}  // namespace

ServidorAplicaciones* EntornoPaginasPrograma::objServidorAplicaciones() {
  return aplicacion() ? aplicacion()->objServidorAplicaciones.get() : nullptr;
}

RegistroPtr EntornoPaginasPrograma::objRegistroRaiz() {
  AgenteControl* control = agenteControl();
  return control ? control->objRegistroRaiz() : nullptr;
}

// An empty key is the answer while there is no control agent, so callers must take it as "no key".
QString EntornoPaginasPrograma::strClaveDeduccion(const QString& deduccion, bool diferimiento) {
  AgenteControl* control = agenteControl();
  return control ? control->objGestorDeducciones().strClave(deduccion, diferimiento) : QString();
}

GestorDeducciones* EntornoPaginasPrograma::objGestorDeducciones() {
  AgenteControl* control = agenteControl();
  return control ? &control->objGestorDeducciones() : nullptr;
}

// Made at the first request and reused afterwards. The server is set again on each request, so the
// agent follows a change of server; the pointer stays owned by this object.
AgenteInterface* EntornoPaginasPrograma::objAgenteListas() {
  if (!agenteListas_) agenteListas_ = std::make_unique<AgenteInterface>();
  agenteListas_->objServidor(objServidorAplicaciones());
  return agenteListas_.get();
}

// Chosen anew for each operation, so a page that began on the stand-by agent moves to the
// program's agent as soon as that exists. State kept inside one agent is therefore not to be
// counted on in the next call.
AgenteInterface& EntornoPaginasPrograma::agente() {
  // The program's interface agent once start-up has made it; until then one
  // of its own on the server of the program being run.
  if (aplicacion() && aplicacion()->objAgenteInterface) return *aplicacion()->objAgenteInterface;
  // The stand-by agent is given a server only when it differs from the one it holds, null
  // included.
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

// The wait needs both faces of the page: the interface that carries its state and the QObject
// behind it.
void EntornoPaginasPrograma::EsperarFormulario(iFormEsperaActiva& formulario, qint32 estado) {
  agente().EsperarFormulario(formulario, estado, dynamic_cast<QObject*>(&formulario));
}

// The caller owns the new calculator and must be ready for null, which is the answer without a
// control agent.
std::unique_ptr<CalculadoraPantalla> EntornoPaginasPrograma::objNuevaCalculadora(const QString& clave) {
  AgenteControl* control = agenteControl();
  return control ? control->objCalculadora(clave) : nullptr;
}

void EntornoPaginasPrograma::MostrarMensajeValidacion(FormularioPagina& formulario,
                                                      const DefinicionPantalla* definicion,
                                                      const InformeValidacion& informe, QString& titulo) {
  // Without a controller nothing is shown and the focus stays where it is.
  boundaryMain* principal = aplicacion() ? aplicacion()->objBoundaryMain.get() : nullptr;
  if (!principal) return;
  principal->MostrarMensajeValidacion(ventanaDe(formulario), definicion, informe, titulo);
  // The focus goes to the box of the message's field.
  const MensajeValidacion* mensaje = informe.objMensaje(1);
  // A message tied to no field, or a page without a definition, leaves the focus alone. The cast
  // is there because the definition arrives const while the agent is handed a modifiable one.
  if (mensaje && definicion && !mensaje->strCampo().isEmpty())
    agente().EnfocarCampo(formulario, *const_cast<DefinicionPantalla*>(definicion), mensaje->strCampo());
}

void EntornoPaginasPrograma::CentrarFormulario(FormularioPagina& formulario, const QString& panel, bool bloquear) {
  // The qualified name is needed: inside the class, the member of the same name hides the free
  // function.
  quelt::CentrarFormulario(dynamic_cast<QWidget*>(&formulario), panel, bloquear);
}

void EntornoPaginasPrograma::Ejecutar(const QString& accion, qint32 tipoAccion, qint16 indice,
                                      const QString& parametros, const QString& deduccion, bool diferimiento,
                                      const std::shared_ptr<ColeccionRegistros>& registros) {
  boundaryMain* principal = aplicacion() ? aplicacion()->objBoundaryMain.get() : nullptr;
  // The open declaration's controller is asked for at the moment of the action. With none open, or
  // one of another type, the action is dropped silently.
  auto* declaracion = principal ? dynamic_cast<boundaryMainDeclaracion*>(principal->bouMainDeclaracion()) : nullptr;
  if (declaracion) declaracion->Ejecutar(accion, tipoAccion, indice, parametros, deduccion, diferimiento, registros);
}

}  // namespace quelt
