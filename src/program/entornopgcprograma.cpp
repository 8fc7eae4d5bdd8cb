/*
 * Gives the accounting-plan import its server, root record, print engine and folders, and lets it
 * launch processes, show help and open documents. It has no state of its own: each lookup starts
 * from aplicacion() and returns null when a link is absent. Help travels through the declaration's
 * dispatcher, documents through the desktop opener.
 */
#include "program/entornopgcprograma.h"

#include "common/abridorprogramas.h"
#include "common/rutas.h"
#include "shell/logic/aplicacion.h"
#include "shell/logic/boundarymain.h"
#include "shell/logic/boundarymaindeclaracion.h"
#include "shell/logic/clsgestorprocesos.h"
#include "sibling/agentecontrol.h"
#include "sibling/datosdeclaracion.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace quelt {

ServidorAplicaciones* EntornoPGCPrograma::objServidorAplicaciones() {
  Aplicacion* app = aplicacion();
  return app ? app->objServidorAplicaciones.get() : nullptr;
}

RegistroPtr EntornoPGCPrograma::objRegistroRaiz() {
  Aplicacion* app = aplicacion();
  AgenteControl* agente = app ? app->objAgenteControl.get() : nullptr;
  // The agent is tested before it is used, and the root record is given only while a declaration
  // is open and present; otherwise the import sees no record.
  if (!agente || !agente->booDeclaracionAbierta() || !agente->objDeclaracion()) return nullptr;
  return agente->objDeclaracion()->objRegistroRaiz();
}

iImpresion* EntornoPGCPrograma::objGesImpresion() {
  Aplicacion* app = aplicacion();
  return app && app->objBoundaryMain ? app->objBoundaryMain->objGesImpresion() : nullptr;
}

// Without quelt:: this would call itself without end.
QString EntornoPGCPrograma::strCarpetaPrograma() { return quelt::strCarpetaPrograma(); }

QString EntornoPGCPrograma::strFicheroIniPrograma() {
  Aplicacion* app = aplicacion();
  // The start-up's path wins; while it is empty, or aplicacion() is null, the file is looked for
  // in the program folder.
  return app && !app->strFicheroIniPrograma.isEmpty()
             ? app->strFicheroIniPrograma
             : strComponerRuta(quelt::strCarpetaPrograma(), u"QUELT_2003.INI"_s);
}

bool EntornoPGCPrograma::booLanzarProceso(const QString& programa, const QStringList& argumentos) {
  return clsGestorProcesos().booLanzarProceso(programa, argumentos, true);
}

void EntornoPGCPrograma::MostrarAyuda() {
  Aplicacion* app = aplicacion();
  auto* declaracion = app && app->objBoundaryMain
                          ? dynamic_cast<boundaryMainDeclaracion*>(app->objBoundaryMain->bouMainDeclaracion())
                          : nullptr;
  // Nothing happens without a declaration boundary. The final nullptr means that no records go
  // with the action.
  if (declaracion) declaracion->Ejecutar(u"AYUDAPGC"_s, TipoAccion::Ayuda, -1, QString(), QString(), false, nullptr);
}

void EntornoPGCPrograma::AbrirDocumento(const QString& ruta) {
  PeticionAbrir peticion;
  peticion.verbo = u"open"_s;
  // Both paths are put in native form before they reach the opener; the program folder, not the
  // document's, is the working folder.
  peticion.fichero = rutaNativa(ruta);
  peticion.carpetaTrabajo = rutaNativa(quelt::strCarpetaPrograma());
  abridorProgramas().abrir(peticion);
}

}  // namespace quelt
