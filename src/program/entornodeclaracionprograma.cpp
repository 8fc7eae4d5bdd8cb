/*
 * Answers the declaration window's questions about the running program by looking up the published
 * application at each call. The lookups lead from there to the control agent or the main boundary,
 * and through the boundary to the declaration's controller. A missing link gives null, false or an
 * empty text, or turns an action into nothing, so callers must check what they get. Only the
 * presentation options are kept between calls.
 */
#include "program/entornodeclaracionprograma.h"

#include "program/entornopgcprograma.h"

#include "common/rutas.h"
#include "declaration_window/logic/clsgestorerrores.h"
#include "shell/logic/aplicacion.h"
#include "shell/logic/boundarymain.h"
#include "sibling/iventanaprincipal.h"
#include "sibling/agentecontrol.h"
#include "sibling/conexionbd.h"
#include "sibling/controlcalculos.h"
#include "output/ui/opcionesventanas.h"
#include "sibling/servidoraplicaciones.h"
#include "shell/logic/boundarymaindeclaracion.h"
#include "store/clsgestordeclaraciones.h"

namespace quelt {
namespace {

// A borrowed pointer: null until the start has made the agent and again once the shut-down has
// released it.
AgenteControl* agente() {
  Aplicacion* app = aplicacion();
  return app ? app->objAgenteControl.get() : nullptr;
}

boundaryMain* principal() {
  Aplicacion* app = aplicacion();
  return app ? app->objBoundaryMain.get() : nullptr;
}

}  // namespace

boundaryMainDeclaracion* EntornoDeclaracionPrograma::mainDeclaracion() {
  boundaryMain* b = principal();
  // The boundary knows its controller through an interface; the cast gives null both when there is
  // none and when it is of another class.
  return b ? dynamic_cast<boundaryMainDeclaracion*>(b->bouMainDeclaracion()) : nullptr;
}

ServidorAplicaciones* EntornoDeclaracionPrograma::objServidorAplicaciones() {
  Aplicacion* app = aplicacion();
  return app ? app->objServidorAplicaciones.get() : nullptr;
}

std::shared_ptr<DatosDeclaracion> EntornoDeclaracionPrograma::objDeclaracion() {
  AgenteControl* a = agente();
  // The agent is asked whether a declaration is open before its data is handed out, so data it
  // might still hold after a closing is not taken for an open one.
  return a && a->booDeclaracionAbierta() ? a->objDeclaracion() : nullptr;
}

bool EntornoDeclaracionPrograma::booDeclaracionAbierta() {
  AgenteControl* a = agente();
  return a && a->booDeclaracionAbierta();
}

QString EntornoDeclaracionPrograma::strRutaDeclaracion() {
  boundaryMainDeclaracion* d = mainDeclaracion();
  // The path comes from the connection itself, so it is empty whenever the controller has none.
  ConexionBD* conexion = d ? d->objBDDeclaracion() : nullptr;
  return conexion ? conexion->strRuta() : QString();
}

void EntornoDeclaracionPrograma::CalcularDeclaracion(InformeValidacion& informe, IndicadorProgreso* progreso,
                                                     const QString& modo) {
  // Without an agent nothing is calculated and the report stays as the caller passed it.
  if (AgenteControl* a = agente()) a->objControlCalculos().CalcularDeclaracion(informe, progreso, modo);
}

clsGestorErrores* EntornoDeclaracionPrograma::objGesErrores() {
  Aplicacion* app = aplicacion();
  return app ? app->objGesErrores.get() : nullptr;
}

void EntornoDeclaracionPrograma::EjecutarDeclaracion(const QString& accion, TipoAccion tipoAccion, qint16 indice,
                                                     const QString& parametros, const QString& deduccion,
                                                     bool diferimiento) {
  if (boundaryMainDeclaracion* d = mainDeclaracion())
    d->Ejecutar(accion, tipoAccion, indice, parametros, deduccion, diferimiento, nullptr);
}

void EntornoDeclaracionPrograma::Ejecutar(const QString& accion, const QString& parametros) {
  if (boundaryMain* b = principal()) b->Ejecutar(accion, parametros);
}

QString EntornoDeclaracionPrograma::strCaptionMDI() {
  boundaryMain* b = principal();
  return b ? b->strCaptionMDI() : QString();
}

void EntornoDeclaracionPrograma::TituloPrincipal(const QString& titulo) {
  boundaryMain* b = principal();
  // The boundary can exist without a main window, so both are checked before the title is set.
  if (iVentanaPrincipal* v = b ? b->ventanaPrincipal() : nullptr) v->EstablecerTitulo(titulo);
}

// The namespace must be spelled out: the bare name would find this method first and call itself
// without end.
QString EntornoDeclaracionPrograma::strCarpetaPrograma() { return quelt::strCarpetaPrograma(); }

// Defined here and not inline, as this is where the class created for opciones_ is a complete
// type.
EntornoDeclaracionPrograma::EntornoDeclaracionPrograma() = default;
EntornoDeclaracionPrograma::~EntornoDeclaracionPrograma() = default;

QString EntornoDeclaracionPrograma::strCarpetaTrabajo() {
  Aplicacion* app = aplicacion();
  return app ? app->strCarpetaTrabajo : QString();
}

iImpresion* EntornoDeclaracionPrograma::objGesImpresion() {
  boundaryMain* b = principal();
  return b ? b->objGesImpresion() : nullptr;
}

// Not to be kept by the caller: restoring the work database destroys this catalogue and last
// year's and builds new ones.
clsGestorDeclaraciones* EntornoDeclaracionPrograma::objGesDeclaraciones() {
  Aplicacion* app = aplicacion();
  return app ? app->objGesDeclaraciones.get() : nullptr;
}

clsGestorDeclaraciones* EntornoDeclaracionPrograma::objGesDeclaracionesAnterior() {
  Aplicacion* app = aplicacion();
  return app ? app->objGesDeclaracionesAnterior.get() : nullptr;
}

bool EntornoDeclaracionPrograma::booAbrirDeclaracionTemporal(const QString& p_strFichero,
                                                             std::shared_ptr<DatosDeclaracion>& p_objDeclaracion) {
  boundaryMainDeclaracion* d = mainDeclaracion();
  // If there is no controller the answer is false and p_objDeclaracion is left untouched.
  return d && d->booAbrirDeclaracionTemporal(p_strFichero, p_objDeclaracion, false);
}

iOpcionesPresentacion* EntornoDeclaracionPrograma::objOpcionesPresentacion() {
  // Made at the first request and reused afterwards. Without a server nothing is stored, so a
  // later call tries again.
  if (!opciones_) {
    ServidorAplicaciones* servidor = objServidorAplicaciones();
    if (!servidor) return nullptr;
    opciones_ = std::make_unique<OpcionesPresentacionVentanas>(*servidor);
  }
  return opciones_.get();
}

QString EntornoDeclaracionPrograma::strFicheroIniPrograma() {
  Aplicacion* app = aplicacion();
  return app ? app->strFicheroIniPrograma : QString();
}

std::unique_ptr<EntornoPGC> EntornoDeclaracionPrograma::objEntornoPGC() {
  // Each call makes a new object, which belongs to the caller.
  return std::make_unique<EntornoPGCPrograma>();
}

}  // namespace quelt
