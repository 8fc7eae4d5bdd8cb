/*
 * Runs the check box and options for another tax rate, and adds one dialog button to the table of
 * buttons inherited from `GanchoBotones`. Captions and rates both come from the calculator,
 * through `TasasLiquidacion`, so the option shown and the rate stored agree. `Leido` turns the
 * chosen option into the rate in OTR_GRAVAMEN, and `Pintado` finds the option again by comparing
 * rates. The record holds the rate itself, not the option's position.
 */
#include "pages/liquidation/gancholiqcuoefe.h"

#include "pages/liquidation/ganchootrotgravamen.h"
#include "pages/liquidation/logic/tasasliquidacion.h"
#include "pages/template/logic/entornopaginas.h"
#include "pages/template/pantallaapartado.h"
#include "sibling/marcasdeclaracion.h"
#include "sibling/registrodatos.h"
#include "version.h"

#include <QAbstractButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace quelt {

namespace {

const QString kRegistro = u"LIQ_CUO_EFE_G"_s;
const QString kOpcion = u"Opb"_s;

TasasLiquidacion tasas(PantallaApartado& p) { return TasasLiquidacion(p.objCiclo().objCalculadora()); }

QAbstractButton* boton(PantallaApartado& p, const QString& nombre, int i) {
  return qobject_cast<QAbstractButton*>(p.objWidget(nombre, i));
}

bool marcada(PantallaApartado& p) {
  const QAbstractButton* casilla = boton(p, u"chk"_s, 0);
  return casilla && casilla->isChecked();
}

int opcionElegida(PantallaApartado& p) {
  for (int i = 0; i < TasasLiquidacion::kOtroGravamen.size(); ++i)
    if (const QAbstractButton* o = boton(p, kOpcion, i); o && o->isChecked()) return i;
  // No option ticked, which callers must keep apart from option 0.
  return -1;
}

void elegir(PantallaApartado& p, int elegida) {
  for (int i = 0; i < TasasLiquidacion::kOtroGravamen.size(); ++i)
    if (QAbstractButton* o = boton(p, kOpcion, i)) {
      // Qt does not let the ticked button of an exclusive set be unticked, so exclusiveness is
      // lifted while the states are written. Without this, `elegida` = -1 would leave the old
      // option ticked.
      o->setAutoExclusive(false);
      o->setChecked(i == elegida);
      o->setAutoExclusive(true);
    }
}

}  // namespace

// Each row gives the button, the deduction kind, the page and its record. Button 6 is not here
// because it opens a dialog, which `Click` handles itself.
GanchoLiqCuoEfe::GanchoLiqCuoEfe()
    : GanchoBotones({{0, u"COMPENSACION_BASES"_s, {}, {}},
                     {1, u"DOBLE_IMPOSICION"_s, {}, {}},
                     {2, {}, u"DED_CON_LIM_G"_s, kRegistro},
                     {3, {}, u"DED_SIN_LIM_G"_s, kRegistro},
                     {4, u"COMPENSACION_BASES"_s, {}, {}}}) {}

void GanchoLiqCuoEfe::INICIALIZAR_VALORES(PantallaApartado& pagina) {
  const MarcasDeclaracion marcas(entornoPaginas().objRegistroRaiz(), entornoPaginas().objDeclaracion());
  // The maritime transport regime shows its own tax base in place of the ordinary one.
  const bool maritimo = marcas.booEstado(18);
  // The two panels get opposite visibility from the same mark, so exactly one of them is shown.
  if (QWidget* w = pagina.objWidget(u"SSPBasImp"_s, 1)) w->setVisible(maritimo);
  if (QWidget* w = pagina.objWidget(u"SSPBasImp"_s, 0)) w->setVisible(!maritimo);
  // Another rate only for a company without fiscal transparency (model 201
  // keeps the box as designed).
  if (marcas.strModelo() != u"201")
    if (QWidget* w = pagina.objWidget(u"chk"_s, 0)) w->setEnabled(!marcas.booEstado(15));
  // The limits are shown only in test builds.
  if (version::kRevision == 0)
    for (const int i : {9, 25, 26, 27, 28, 29})
      if (QWidget* w = pagina.objWidget(u"lbl"_s, i)) w->setVisible(false);
  const TasasLiquidacion t = tasas(pagina);
  for (int i = 0; i < TasasLiquidacion::kOtroGravamen.size(); ++i)
    if (QAbstractButton* o = boton(pagina, kOpcion, i)) o->setText(t.strCaption(TasasLiquidacion::kOtroGravamen.at(i)));
}

void GanchoLiqCuoEfe::Pintado(PantallaApartado& pagina) {
  // The check box is read here and not set from the record: its state decides whether the options
  // and the dialog button appear.
  const bool conOtro = marcada(pagina);
  for (int i = 0; i < TasasLiquidacion::kOtroGravamen.size(); ++i)
    if (QWidget* o = pagina.objWidget(kOpcion, i)) o->setVisible(conOtro);
  if (!conOtro) {
    elegir(pagina, -1);
  } else if (const RegistroPtr r = pagina.colRegistros().objRegistro(kRegistro)) {
    const TasasLiquidacion t = tasas(pagina);
    // Suppose the options stood for 25 and 30: a stored 30 would tick option 1. A stored rate that
    // matches neither leaves the options as they are, and of two equal rates the first wins.
    for (int i = 0; i < TasasLiquidacion::kOtroGravamen.size(); ++i)
      if (t.lngEntero(TasasLiquidacion::kOtroGravamen.at(i)) == r->lngValor(u"OTR_GRAVAMEN"_s)) {
        elegir(pagina, i);
        break;
      }
  }
  if (QWidget* b = pagina.objWidget(u"cmdPantalla"_s, 6)) b->setVisible(conOtro);
}

void GanchoLiqCuoEfe::Leido(PantallaApartado& pagina) {
  const RegistroPtr r = pagina.colRegistros().objRegistro(kRegistro);
  if (!r) return;
  // A cleared check box stores no rate, whatever option the screen still shows.
  const int elegida = marcada(pagina) ? opcionElegida(pagina) : -1;
  // A ticked box with no option chosen also stores 0, so the record alone cannot tell that case
  // from a cleared box. The test on `elegida` also keeps -1 from being used as an index.
  r->lngValor(u"OTR_GRAVAMEN"_s, elegida < 0 ? 0 : tasas(pagina).lngEntero(TasasLiquidacion::kOtroGravamen.at(elegida)));
}

bool GanchoLiqCuoEfe::Click(PantallaApartado& pagina, const QString& control, int indice) {
  if (control.compare(u"chk"_s, Qt::CaseInsensitive) == 0 || control.compare(kOpcion, Qt::CaseInsensitive) == 0) {
    pagina.PAN_MEM();
    return true;
  }
  // Must come before the inherited `Click`, whose table has no row for button 6 and would report
  // it as not handled.
  if (control.compare(u"cmdPantalla"_s, Qt::CaseInsensitive) == 0 && indice == 6) {
    // The dialog starts from the option now ticked. An empty answer changes nothing; a choice only
    // ticks the option on screen, and the record gets its rate when `Leido` runs.
    pagina.AbrirDesdeBoton(
        [&pagina] {
          if (const std::optional<int> elegida = GanchoOtroTgravamen::Elegir(opcionElegida(pagina))) elegir(pagina, *elegida);
        },
        control, indice);
    return true;
  }
  return GanchoBotones::Click(pagina, control, indice);
}

}  // namespace quelt
