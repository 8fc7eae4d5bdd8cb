/*
 * Turns field names into widgets by asking the screen definition for the control index and then
 * taking the control with that index from the page. A field or control that is not there ends in
 * an empty text, a null pointer or no change.
 */
#include "pages/identification/ayudasdetalle.h"

#include "controls/edtext.h"
#include "pages/identification/logic/reglasidentificacion.h"
#include "pages/template/pantallaapartado.h"
#include "pages/template/pantalladetalle.h"
#include "sibling/campopantalla.h"
#include "sibling/definicionpantalla.h"

#include <QAbstractButton>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace quelt {

QString AyudasDetalle::strTexto(PantallaApartado& pagina, const QString& campo) {
  const edText* caja = PantallaDetalle::objCaja(pagina, PantallaDetalle::intIndiceCampo(pagina, campo));
  return caja ? caja->Text() : QString();
}

QAbstractButton* AyudasDetalle::objCasilla(PantallaApartado& pagina, const QString& campo) {
  const int indice = PantallaDetalle::intIndiceCampo(pagina, campo);
  // A negative index means the screen has no such field; the cast also gives null when the widget
  // is not a button.
  return indice < 0 ? nullptr : qobject_cast<QAbstractButton*>(pagina.objWidget(u"chk"_s, indice));
}

void AyudasDetalle::RotuloProvincia(PantallaApartado& pagina, const QString& campo, bool noResidente) {
  DefinicionPantalla* definicion = pagina.objDefinicionPantalla();
  CampoPantalla* c = definicion ? definicion->objCampoPorNombre(campo) : nullptr;
  if (!c) return;
  const QString texto = PantallaDetalle::strMensaje(pagina.strPantalla(), noResidente ? 2 : 1);
  // The label has an index of its own, apart from the box's. The definition's text is changed
  // next, so that it agrees with the widget.
  if (auto* rotulo = qobject_cast<QLabel*>(pagina.objWidget(u"lbl"_s, c->intIndiceEtiqueta()))) rotulo->setText(texto);
  c->strEtiqueta(texto);
  if (edText* caja = PantallaDetalle::objCaja(pagina, c->intIndex()))
    caja->setProperty("ListaAuxiliar", reglas_identificacion::strAuxiliarProvincia(noResidente));
}

}  // namespace quelt
