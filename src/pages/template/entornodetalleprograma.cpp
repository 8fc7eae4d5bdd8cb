/*
 * Serves detail pages by passing value picking to the interface agent with the server in force at
 * that moment, and by opening the control-character dialog over the page.
 */
#include "pages/template/entornodetalleprograma.h"

#include "declaration_window/frmcar_nif.h"
#include "pages/template/logic/entornopaginas.h"
#include "pages/template/logic/formulariopagina.h"
#include "sibling/ui/agenteinterface.h"

#include <QWidget>

namespace quelt {

bool EntornoDetallePrograma::SeleccionarValor(FormularioPagina& formulario, DefinicionPantalla& definicion,
                                              const RegistroPtr& registro, const QString& control, int indice,
                                              bool marca) {
  // Without an interface agent the test stops here and answers false, as if nothing had been
  // picked.
  return interfaz_ && interfaz_->SeleccionarValor(formulario, definicion, registro, control, indice,
                                                  entornoPaginas().objServidorAplicaciones(), marca, nullptr);
}

void EntornoDetallePrograma::MostrarCaracterControl(FormularioPagina& formulario) {
  // The form is reached through its page interface, so a cross-cast finds its widget; a form that
  // is no widget gives null and the dialog opens without a parent.
  auto* padre = dynamic_cast<QWidget*>(&formulario);
  if (dialogo_)
    dialogo_(padre);
  else
    frmCAR_NIF::Mostrar(entornoPaginas().objServidorAplicaciones(), padre);
}

}  // namespace quelt
