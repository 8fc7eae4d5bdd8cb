/*
 * Keeps the partner's non-resident mark, its check box and the fields that depend on it in step
 * around the detail template. `Leido` carries the check box into the row, then lets the template
 * do its own reading. `Pintado` goes the other way: the row's mark decides the province label,
 * which boxes are enabled and the state of the check box. The row record is thus the source when
 * painting, and the screen when reading.
 */
#include "pages/identification/socios_det.h"

#include "controls/edtext.h"
#include "pages/identification/ayudasdetalle.h"
#include "pages/identification/logic/marcanoresidente.h"
#include "pages/identification/logic/reglasidentificacion.h"
#include "pages/template/logic/entornodetalle.h"
#include "pages/template/pantallaapartado.h"
#include "sibling/coleccionregistros.h"
#include "sibling/registrodatos.h"

#include <QAbstractButton>

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

QAbstractButton* casillaNoResidente(PantallaApartado& pagina) {
  return qobject_cast<QAbstractButton*>(pagina.objWidget(u"chk"_s, 0));
}

}  // namespace

const QString SOCIOS_DET::kFila = u"SOCIOS_LST"_s;

SOCIOS_DET::SOCIOS_DET() = default;

void SOCIOS_DET::Leido(PantallaApartado& pagina) {
  const RegistroPtr fila = pagina.colRegistros().objRegistro(kFila);
  const QAbstractButton* casilla = casillaNoResidente(pagina);
  // A page without the check box is read as resident.
  const bool noResidente = casilla && casilla->isChecked();
  if (fila) {
    fila->strValor(u"MARCA_NO_RESI"_s, MarcaNoResidente::strDeCasilla(noResidente));
    // A resident is not liable by real obligation: the mark the screen
    // cleared is not kept either.
    if (!noResidente) fila->booValor(u"MARCA_SUJ_PAS"_s, false);
  }
  // Runs last and even without a row, so the template's own reading finds the mark already stored
  // in the row.
  detalle_.Leido(pagina);
}

void SOCIOS_DET::Pintado(PantallaApartado& pagina) {
  const RegistroPtr fila = pagina.colRegistros().objRegistro(kFila);
  // Without a row the partner is painted as a resident.
  const bool noResidente = fila && MarcaNoResidente::booNoResidente(fila->strValor(u"MARCA_NO_RESI"_s));
  AyudasDetalle::RotuloProvincia(pagina, u"PROVINCIA"_s, noResidente);
  const int indiceFJ = PantallaDetalle::intIndiceCampo(pagina, u"F_J"_s);
  PantallaDetalle::Habilitar(pagina, indiceFJ, noResidente);
  if (QAbstractButton* sujeto = AyudasDetalle::objCasilla(pagina, u"MARCA_SUJ_PAS"_s)) {
    sujeto->setEnabled(noResidente);
    // Disabling alone would leave an old tick visible, so a resident's box is cleared too.
    if (!noResidente) sujeto->setChecked(false);
  }
  // A resident cannot choose the legal form, so it is worked out from the tax number on screen: a
  // natural person's number puts "F" in the box. A number the agent does not recognise leaves the
  // box as it was.
  if (!noResidente)
    if (AgenteControl* agente = entornoDetalle().objAgenteControl())
      if (const auto forma = reglas_identificacion::formaJuridica(*agente, AyudasDetalle::strTexto(pagina, u"NIF"_s)))
        if (edText* fj = PantallaDetalle::objCaja(pagina, indiceFJ)) fj->Text(*forma);
  if (QAbstractButton* casilla = casillaNoResidente(pagina)) casilla->setChecked(noResidente);
}

}  // namespace quelt
