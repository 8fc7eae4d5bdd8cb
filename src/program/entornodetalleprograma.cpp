/*
 * Serves the detail pages with the control agent, the choice of a value and the control-character
 * dialog. The server is taken from entornoPaginas(), so the pages' environment has to be installed
 * before a value is selected.
 */
#include "program/entornodetalleprograma.h"

#include "declaration_window/frmcar_nif.h"
#include "pages/template/logic/entornopaginas.h"
#include "sibling/formulariopagina.h"
#include "shell/logic/aplicacion.h"

#include <QWidget>

namespace quelt {

AgenteControl* EntornoDetallePrograma::objAgenteControl() {
  if (control_) return control_;
  return aplicacion() ? aplicacion()->objAgenteControl.get() : nullptr;
}

bool EntornoDetallePrograma::SeleccionarValor(FormularioPagina& formulario, DefinicionPantalla& definicion,
                                              const RegistroPtr& registro, const QString& control, int indice,
                                              bool marca) {
  ServidorAplicaciones* servidor = entornoPaginas().objServidorAplicaciones();
  // The interface agent is pointed at the server again only when that has changed since the last
  // selection.
  if (interfaz_.objServidor() != servidor) interfaz_.objServidor(servidor);
  return interfaz_.SeleccionarValor(formulario, definicion, registro, control, indice, servidor, marca, nullptr);
}

void EntornoDetallePrograma::MostrarCaracterControl(FormularioPagina& formulario) {
  // A form that is not a widget gives null here, and the dialog is then asked for with no parent.
  auto* padre = dynamic_cast<QWidget*>(&formulario);
  if (dialogo_)
    dialogo_(padre);
  else
    frmCAR_NIF::Mostrar(entornoPaginas().objServidorAplicaciones(), padre);
}

}  // namespace quelt
