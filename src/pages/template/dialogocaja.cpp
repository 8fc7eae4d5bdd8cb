/*
 * Runs a one-box dialog as a hook on the page engine. The result member is emptied once the
 * widgets exist, the box's button goes to the detail template's value picker, and the accepting
 * click fills the member just before the page ends. Until that last step a click changes nothing
 * the caller reads.
 */
#include "pages/template/dialogocaja.h"

#include "common/interaccionusuario.h"
#include "controls/ayudasventana.h"
#include "controls/edtext.h"
#include "pages/template/logic/ciclopagina.h"
#include "pages/template/pantallaapartado.h"
#include "pages/template/pantalladetalle.h"
#include "sibling/iformesperaactiva.h"

using namespace Qt::StringLiterals;

namespace quelt {

DialogoCaja::DialogoCaja(QString propiedad, int mensajeVacio)
    : propiedad_(std::move(propiedad)), mensajeVacio_(mensajeVacio) {}

// Gives the member a value before the user can act, so closing without accepting leaves an empty
// text to be read.
void DialogoCaja::Construida(PantallaApartado& pagina) { pagina.Propiedad(propiedad_, QString()); }

void DialogoCaja::edText_ClickBoton(PantallaApartado& pagina, int indice) {
  PantallaDetalle::booSeleccionar(pagina, indice, true, QString());
}

// False hands other controls, such as Cmd 1, back to the engine. Cmd 0 answers true even when the
// text is refused, which keeps the engine's own accept from running after it.
bool DialogoCaja::Click(PantallaApartado& pagina, const QString& control, int indice) {
  if (control.compare(u"Cmd"_s, Qt::CaseInsensitive) != 0 || indice != 0) return false;
  if (pagina.Estado() != iFormEsperaActiva::kMostrada) return true;
  // The boxes must reach the records first, because Validar checks the records and not the
  // widgets.
  pagina.PAN_MEM();
  pagina.ProcesarEventos();
  if (!pagina.objCiclo().Validar()) return true;
  auto* caja = qobject_cast<edText*>(pagina.objWidget(u"edText"_s, 0));
  const QString texto = caja ? caja->Text() : QString();
  // Trimming serves this test only: three blanks are refused, while " A " is handed back with its
  // blanks.
  if (mensajeVacio_ > 0 && texto.trimmed().isEmpty()) {
    informar(pagina.windowTitle(), PantallaDetalle::strMensaje(pagina.strPantalla(), mensajeVacio_));
    PonerFocoEn(caja);
    return true;
  }
  // The text is stored before the state changes and the window unloads, since the caller reads it
  // as soon as the wait ends.
  pagina.Propiedad(propiedad_, texto);
  pagina.Estado(iFormEsperaActiva::kAceptada);
  pagina.Descargar();
  return true;
}

}  // namespace quelt
