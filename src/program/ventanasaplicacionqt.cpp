/*
 * Creates or shows the program's windows when the shell asks for them. For the declarations list
 * it gathers the catalogues, server, paths and actions into an EntornoDeclaraciones; for the
 * declaration window it passes a fresh EntornoDeclaracionPrograma. Both are placed in the child
 * area of frmMain, so a main window of another class opens neither. The two catalogue views are
 * kept between calls.
 */
#include "program/ventanasaplicacionqt.h"

#include "common/interaccionusuario.h"
#include "common/rutas.h"
#include "declaration_window/frmactividad.h"
#include "declaration_window/frmdeclaracion.h"
#include "declaration_window/frmut_informe.h"
#include "program/entornodeclaracionprograma.h"
#include "declarations/frmdeclaracionlista.h"
#include "declarations/imprimirlistado.h"
#include "declarations/logic/catalogogestor.h"
#include "shell/frmmain.h"
#include "shell/frmmsginformativo.h"
#include "shell/logic/aplicacion.h"
#include "shell/logic/boundarymain.h"
#include "sibling/ui/agenteinterface.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace quelt {

// Defaulted here, where CatalogoGestor is a complete type, so that the unique_ptr members holding
// the views can delete them.
VentanasAplicacionQt::VentanasAplicacionQt() = default;
VentanasAplicacionQt::~VentanasAplicacionQt() = default;

std::unique_ptr<iVentanaPrincipal> VentanasAplicacionQt::crearVentanaPrincipal(
    boundaryMain& boundary) {
  return std::make_unique<frmMain>(boundary);
}

void VentanasAplicacionQt::mostrarVentanaInformativa(const QString& strIdioma) {
  frmMsgInformativo ventana;
  ventana.strIdioma = strIdioma;
  ventana.Inicializar(1, false);
  ventana.Mostrar();
}

// Returns the cached view of a catalogue, building it on first use. The slot and the catalogue it
// was built for go together as arguments, and the method updates both.
CatalogoGestor* VentanasAplicacionQt::vista(std::unique_ptr<CatalogoGestor>& vista,
                                            clsGestorDeclaraciones* catalogo,
                                            clsGestorDeclaraciones*& visto) {
  if (!catalogo) return nullptr;
  // Catalogues are compared by address. If the view was built for A and B now arrives, a view of B
  // replaces it and the old one is destroyed, which ends any pointer returned for that slot
  // earlier. The same catalogue again returns the same view.
  if (!vista || visto != catalogo) {
    vista = std::make_unique<CatalogoGestor>(*catalogo);
    visto = catalogo;
  }
  return vista.get();
}

void VentanasAplicacionQt::mostrarListaDeclaraciones(iVentanaPrincipal& ventana) {
  auto* marco = dynamic_cast<frmMain*>(&ventana);
  Aplicacion* app = aplicacion();
  if (!marco || !app || !app->objBoundaryMain) return;
  boundaryMain* boundary = app->objBoundaryMain.get();
  EntornoDeclaraciones e;
  // Each catalogue has its own slot; a missing one gives a null entry and the list is still
  // opened.
  e.actual = vista(vistaActual_, app->objGesDeclaraciones.get(), actual_);
  e.anterior = vista(vistaAnterior_, app->objGesDeclaracionesAnterior.get(), anterior_);
  e.apertura = boundary;
  e.servidor = app->objServidorAplicaciones.get();
  e.ejecutar = [boundary](const QString& accion, const QString& parametros) {
    boundary->Ejecutar(accion, parametros);
  };
  // The report window, as its callers use it: a list under no caption of
  // its own.
  e.mostrarInforme = [marco](const QString&, const QStringList& lineas) {
    frmUT_Informe::MostrarMensajes(lineas, marco);
  };
  // The interface agent is looked up when printing is requested, not when the list opens, so one
  // created in between is used. Without one the request does nothing.
  e.imprimirLista = [app](const QString& titulo, const QStringList& columnas, const QList<QStringList>& filas) {
    if (app->objAgenteInterface) booImprimirListado(*app->objAgenteInterface, titulo, columnas, filas);
  };
  e.strFicheroIniPrograma = app->strFicheroIniPrograma;
  e.strCarpetaTrabajo = app->strCarpetaTrabajo;
  e.strCarpetaPrograma = strCarpetaPrograma();
  frmDeclaracionLista::Mostrar(marco->areaHijas(), e);
}

void VentanasAplicacionQt::mostrarDeclaracion(iVentanaPrincipal& ventana) {
  auto* marco = dynamic_cast<frmMain*>(&ventana);
  if (!marco) return;
  // The window receives ownership of its environment, and a new one is built on each call even if
  // a declaration window is already showing.
  frmDeclaracion::Mostrar(marco->areaHijas(), std::make_unique<EntornoDeclaracionPrograma>());
}

std::unique_ptr<iActividad> VentanasAplicacionQt::crearActividad() { return std::make_unique<frmActividad>(); }

}  // namespace quelt
