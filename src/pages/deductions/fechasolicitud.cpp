/*
 * Ties the application date to its mark on the deduction pages and, for one of them, turns the
 * bases that do not apply into output boxes. Boxes are found by field name through the page's
 * screen definition, which supplies their control name and index. A painting adjusts the date with
 * a flag raised, so that a click it sets off does not read the screen, as a click of the user
 * does.
 */
#include "pages/deductions/fechasolicitud.h"

#include "controls/edtext.h"
#include "pages/template/logic/entornopaginas.h"
#include "pages/template/pantallaapartado.h"
#include "sibling/campopantalla.h"
#include "sibling/definicionpantalla.h"
#include "sibling/marcasdeclaracion.h"

#include <QAbstractButton>

using namespace Qt::StringLiterals;

namespace quelt {

namespace {

// The box of a field of the page's screen, whatever its index.
edText* cajaDelCampo(PantallaApartado& pagina, const QString& campo, CampoPantalla** definicion = nullptr) {
  DefinicionPantalla* pantalla = pagina.objDefinicionPantalla();
  CampoPantalla* c = pantalla ? pantalla->objCampoPorNombre(campo) : nullptr;
  // Handed out before the widget is looked up, so the caller can get the field even when its box
  // is null.
  if (definicion) *definicion = c;
  return c ? qobject_cast<edText*>(pagina.objWidget(c->strControl(), c->intIndex())) : nullptr;
}

// The description is only greyed here, never enabled again: with false the box alone changes.
void salida(PantallaApartado& pagina, const QString& campo, bool deSalida, int etiqueta) {
  if (edText* caja = cajaDelCampo(pagina, campo)) caja->booDeSalida(deSalida);
  if (deSalida)
    if (QWidget* descripcion = pagina.objWidget(u"lbl"_s, etiqueta)) descripcion->setEnabled(false);
}

}  // namespace

void GanchoFechaSolicitud::Pintado(PantallaApartado& pagina) {
  booPintando_ = true;
  HabilitarMarcas(pagina);
  booPintando_ = false;
}

void GanchoFechaSolicitud::HabilitarMarcas(PantallaApartado& pagina) {
  CampoPantalla* campo = nullptr;
  edText* fecha = cajaDelCampo(pagina, u"FEC_SOLICITUD"_s, &campo);
  if (!fecha) return;
  const auto* marca = qobject_cast<QAbstractButton*>(pagina.objWidget(u"chk"_s, 0));
  const bool abierta = marca && marca->isChecked();
  fecha->Enabled(abierta);
  if (marcarCampo_ && campo) campo->booDeshabilitado(!abierta);
  // The emptied date reaches the record at the next reading of the screen.
  if (!abierta) fecha->Text(QString());
}

bool GanchoFechaSolicitud::Click(PantallaApartado& pagina, const QString& control, int) {
  if (control.compare(u"chk"_s, Qt::CaseInsensitive) != 0) return false;
  if (!booPintando_) pagina.PAN_MEM();
  return true;
}

void DED_CON_LIM_DT::INICIALIZAR_VALORES(PantallaApartado& pagina) {
  const MarcasDeclaracion marcas(entornoPaginas().objRegistroRaiz(), entornoPaginas().objDeclaracion());
  // Must come before the test for model 201, which sets the same box to output; in the opposite
  // order this call would undo it.
  salida(pagina, u"AGRP_INT_ECO_BASE"_s, false, 17);
  if (marcas.strModelo() == u"200" && marcas.booEstado(14)) salida(pagina, u"RES_INV_BASE"_s, true, 6);
  if (marcas.strModelo() == u"201") salida(pagina, u"AGRP_INT_ECO_BASE"_s, true, 17);
}

}  // namespace quelt
