/*
 * Keeps the marks and the date of one deduction page consistent with each other and with the
 * record. A click on a mark unticks its opposite and reads the screen; after a painting the
 * controls that depend on the marks and on the calculation are opened, emptied, shown or hidden. A
 * flag raised meanwhile keeps a click set off by those changes from reading the screen again.
 */
#include "pages/deductions/act_fij_mat_nue_g.h"

#include "controls/edtext.h"
#include "pages/template/pantallaapartado.h"
#include "sibling/campopantalla.h"
#include "sibling/coleccionregistros.h"
#include "sibling/definicionpantalla.h"
#include "sibling/registrodatos.h"

#include <QAbstractButton>

using namespace Qt::StringLiterals;

namespace quelt {

const QString ACT_FIJ_MAT_NUE_G::kPantalla = u"ACT_FIJ_MAT_NUE_G"_s;

namespace {

// The index comes from the screen definition; a missing definition or field gives null, which the
// callers' casts pass on.
QWidget* controlDelCampo(PantallaApartado& pagina, const QString& control, const QString& campo) {
  DefinicionPantalla* definicion = pagina.objDefinicionPantalla();
  const CampoPantalla* c = definicion ? definicion->objCampoPorNombre(campo) : nullptr;
  return c ? pagina.objWidget(control, c->intIndex()) : nullptr;
}

}  // namespace

void ACT_FIJ_MAT_NUE_G::Pintado(PantallaApartado& pagina) {
  booPintando_ = true;
  HabilitarMarcas(pagina);
  booPintando_ = false;
}

void ACT_FIJ_MAT_NUE_G::HabilitarMarcas(PantallaApartado& pagina) {
  auto* articulo376 = qobject_cast<QAbstractButton*>(pagina.objWidget(u"chk"_s, 0));
  if (auto* fecha = qobject_cast<edText*>(controlDelCampo(pagina, u"edText"_s, u"FEC_COMU_ADM"_s))) {
    // A missing mark counts as unticked: the date is then closed and emptied.
    const bool abierta = articulo376 && articulo376->isChecked();
    fecha->Enabled(abierta);
    // The emptied date reaches the record at the next reading of the screen.
    if (!abierta) fecha->Text(QString());
  }
  auto* articulo375 = qobject_cast<QAbstractButton*>(controlDelCampo(pagina, u"chk"_s, u"MARCA_375"_s));
  const RegistroPtr registro = pagina.colRegistros().objElemento(kPantalla);
  if (!articulo375 || !registro) return;
  const bool ofrecido = registro->lngValor(u"OFRECE_ART_37_5"_s) != 0;
  articulo375->setVisible(ofrecido);
  // The untick reaches the record at the next reading of the screen.
  if (!ofrecido) articulo375->setChecked(false);
}

bool ACT_FIJ_MAT_NUE_G::Click(PantallaApartado& pagina, const QString& control, int indice) {
  if (control.compare(u"chk"_s, Qt::CaseInsensitive) != 0) return false;
  if (booPintando_) return true;
  // The two articles exclude each other.
  auto* marcada = qobject_cast<QAbstractButton*>(pagina.objWidget(u"chk"_s, indice));
  // Mark 0 is paired with 1 and mark 1 with 0.
  if (marcada && marcada->isChecked())
    if (auto* otra = qobject_cast<QAbstractButton*>(pagina.objWidget(u"chk"_s, indice == 0 ? 1 : indice - 1)))
      otra->setChecked(false);
  // Read only after the opposite mark is cleared, so that the record does not take both ticks.
  pagina.PAN_MEM();
  return true;
}

}  // namespace quelt
