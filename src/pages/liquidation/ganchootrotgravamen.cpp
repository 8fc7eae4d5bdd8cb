/*
 * Asks the user to choose one of two options in a modal dialog and hands the choice back as a
 * number. Elegir and the hook methods share no fields: they talk through the page's properties
 * intOpcion and booAceptar. Elegir sets the preselection and shows the page, INICIALIZAR_VALORES
 * ticks it, Click records the outcome and unloads the page, and Elegir then reads the properties.
 */
#include "pages/liquidation/ganchootrotgravamen.h"

#include "common/interaccionusuario.h"
#include "pages/template/logic/entornopaginas.h"
#include "pages/template/logic/fabricapaginas.h"
#include "pages/template/logic/paginaseccion.h"
#include "pages/template/pantallaapartado.h"
#include "sibling/iformesperaactiva.h"
#include "sibling/servidoraplicaciones.h"

#include <QLabel>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace quelt {

const QString GanchoOtroTgravamen::kVentana = u"frmOTRO_TGRAVAMEN"_s;
const QString GanchoOtroTgravamen::kPantalla = u"OTRO_TGRAVAMEN"_s;

namespace {

const QString kOpcion = u"opt"_s;
const QString kElegida = u"intOpcion"_s;
const QString kAceptar = u"booAceptar"_s;

// Null when the page has no such control or it is not a radio button, so callers test the result.
QRadioButton* opcion(PantallaApartado& pagina, int i) { return qobject_cast<QRadioButton*>(pagina.objWidget(kOpcion, i)); }

void marcar(PantallaApartado& pagina, int elegida) {
  for (int i = 0; i < 2; ++i)
    if (QRadioButton* o = opcion(pagina, i)) {
      // Options of one panel exclude each other: none is selected only
      // with that rule lifted for a moment.
      o->setAutoExclusive(false);
      o->setChecked(i == elegida);
      o->setAutoExclusive(true);
    }
}

}  // namespace

void GanchoOtroTgravamen::INICIALIZAR_VALORES(PantallaApartado& pagina) {
  if (const auto* rotulo = qobject_cast<QLabel*>(pagina.objWidget(u"lbl"_s, 0))) pagina.setWindowTitle(rotulo->text());
  const QVariant elegida = pagina.Propiedad(kElegida);
  // An unset property counts as -1, which matches neither index and leaves both options clear.
  marcar(pagina, elegida.isValid() ? elegida.toInt() : -1);
}

bool GanchoOtroTgravamen::Click(PantallaApartado& pagina, const QString& control, int indice) {
  if (control.compare(u"cmd"_s, Qt::CaseInsensitive) != 0) return false;
  // Lowered before anything else, so that a cancel or a missing choice cannot leave an earlier
  // acceptance standing.
  pagina.Propiedad(kAceptar, false);
  if (indice != 0) {
    pagina.Estado(iFormEsperaActiva::kCancelada);
    pagina.Descargar();
    return true;
  }
  int elegida = -1;
  for (int i = 0; i < 2; ++i)
    if (const QRadioButton* o = opcion(pagina, i); o && o->isChecked()) elegida = i;
  // Without a choice the page stays loaded after the message, and the user can choose and accept
  // again.
  if (elegida < 0) {
    ServidorAplicaciones* servidor = entornoPaginas().objServidorAplicaciones();
    informar(pagina.windowTitle(),
             servidor ? servidor->strMensaje(kPantalla, u"1"_s, QString(), u"Mensajes"_s) : QString());
    return true;
  }
  pagina.Propiedad(kElegida, elegida);
  pagina.Propiedad(kAceptar, true);
  pagina.Estado(iFormEsperaActiva::kAceptada);
  pagina.Descargar();
  return true;
}

std::optional<int> GanchoOtroTgravamen::Elegir(int opcion) {
  std::unique_ptr<PaginaSeccion> dialogo = fabricaPaginas().objNuevaPagina(kVentana, kPantalla);
  if (!dialogo) return std::nullopt;
  dialogo->Propiedad(kElegida, opcion);
  dialogo->Mostrar(true);
  // The acceptance is tested first because after a cancel intOpcion still holds the preselection,
  // which would pass for a choice.
  if (!dialogo->Propiedad(kAceptar).toBool()) return std::nullopt;
  return dialogo->Propiedad(kElegida).toInt();
}

}  // namespace quelt
