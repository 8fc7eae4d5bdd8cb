/*
 * Creates the main window for its caller to own and opens the other windows on request. The
 * informative window is a local object shown on its own, while the declaration windows are
 * placeholders that mostrarDentro adds to the main window's MDI area.
 */
#include "shell/ventanasaplicacionqt.h"

#include "shell/frmmain.h"
#include "shell/frmmsginformativo.h"
#include "shell/ventanaprovisional.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace quelt {
namespace {

void mostrarDentro(iVentanaPrincipal& ventana, QWidget* hija) {
  // The MDI area is reached through the concrete frame. With another implementation of the
  // interface the child is deleted here, because it has no parent until addSubWindow takes it.
  auto* marco = dynamic_cast<frmMain*>(&ventana);
  if (!marco) {
    delete hija;
    return;
  }
  marco->areaHijas()->addSubWindow(hija)->show();
}

}  // namespace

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

void VentanasAplicacionQt::mostrarListaDeclaraciones(iVentanaPrincipal& ventana) {
  mostrarDentro(ventana, new VentanaProvisional(QStringLiteral("frmDeclaracionLista"),
                                                QStringLiteral("Declaraciones"),
                                                QStringLiteral("Lista de declaraciones.")));
}

void VentanasAplicacionQt::mostrarDeclaracion(iVentanaPrincipal& ventana) {
  mostrarDentro(ventana, new VentanaProvisional(QStringLiteral("frmDeclaracion"),
                                                QStringLiteral("Declaración"),
                                                QStringLiteral("Declaración abierta.")));
}

}  // namespace quelt
