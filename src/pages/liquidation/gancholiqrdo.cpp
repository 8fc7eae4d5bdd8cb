/*
 * Links two surcharge check boxes with the single rate in PORC_RECARGO. Box i stands for rate i of
 * `TasasLiquidacion::kRecargo`, and that position joins captions, painting and reading. `Click`
 * keeps the boxes exclusive, since as check boxes they could otherwise both be ticked, and `Leido`
 * then stores the rate of the one left.
 */
#include "pages/liquidation/gancholiqrdo.h"

#include "pages/liquidation/logic/tasasliquidacion.h"
#include "pages/template/pantallaapartado.h"
#include "sibling/registrodatos.h"

#include <QAbstractButton>

using namespace Qt::StringLiterals;

namespace quelt {

namespace {

const QString kRegistro = u"LIQ_RDO_G"_s;
const QString kCasilla = u"chk"_s;

TasasLiquidacion tasas(PantallaApartado& p) { return TasasLiquidacion(p.objCiclo().objCalculadora()); }

QAbstractButton* casilla(PantallaApartado& p, int i) { return qobject_cast<QAbstractButton*>(p.objWidget(kCasilla, i)); }

}  // namespace

void GanchoLiqRdo::INICIALIZAR_VALORES(PantallaApartado& pagina) {
  const TasasLiquidacion t = tasas(pagina);
  // Captions are taken from the calculator's rates, so a change of rate shows in the text without
  // touching the layout.
  for (int i = 0; i < TasasLiquidacion::kRecargo.size(); ++i)
    if (QAbstractButton* c = casilla(pagina, i)) c->setText(t.strCaption(TasasLiquidacion::kRecargo.at(i)));
}

void GanchoLiqRdo::Pintado(PantallaApartado& pagina) {
  const RegistroPtr r = pagina.colRegistros().objRegistro(kRegistro);
  // Without the record there is no stored rate to compare, so the boxes stay as they are.
  if (!r) return;
  const TasasLiquidacion t = tasas(pagina);
  // Painting ticks the box of the stored rate and never unticks one.
  for (int i = 0; i < TasasLiquidacion::kRecargo.size(); ++i)
    if (t.lngEntero(TasasLiquidacion::kRecargo.at(i)) == r->lngValor(u"PORC_RECARGO"_s)) {
      if (QAbstractButton* c = casilla(pagina, i)) c->setChecked(true);
      break;
    }
}

void GanchoLiqRdo::Leido(PantallaApartado& pagina) {
  const RegistroPtr r = pagina.colRegistros().objRegistro(kRegistro);
  if (!r) return;
  const TasasLiquidacion t = tasas(pagina);
  // Zero means no surcharge and also keeps the loop going: the first ticked box with a rate other
  // than 0 ends it. With both boxes clear, 0 is stored and replaces any earlier rate.
  qint32 recargo = 0;
  for (int i = 0; i < TasasLiquidacion::kRecargo.size() && recargo == 0; ++i)
    if (const QAbstractButton* c = casilla(pagina, i); c && c->isChecked())
      recargo = t.lngEntero(TasasLiquidacion::kRecargo.at(i));
  r->lngValor(u"PORC_RECARGO"_s, recargo);
}

bool GanchoLiqRdo::Click(PantallaApartado& pagina, const QString& control, int indice) {
  // Clicks on other controls are left unhandled for the caller to deal with.
  if (control.compare(kCasilla, Qt::CaseInsensitive) != 0) return false;
  // Ticking one box unticks the other.
  if (const QAbstractButton* c = casilla(pagina, indice); c && c->isChecked())
    if (QAbstractButton* otra = casilla(pagina, indice == 0 ? 1 : 0)) otra->setChecked(false);
  // Comes after the other box is unticked, so that anything read from here on finds one tick at
  // most. Unticking a box also gets here, with the other box left alone.
  pagina.PAN_MEM();
  return true;
}

}  // namespace quelt
