/*
 * Fills in the description beside each epigraph box, pads the bank boxes and closes two activity
 * rows for model 201. strCampoDescripcion links the parts: it names the description field of a box
 * and, by an empty answer, tells the handlers that the box is not an epigraph. Leaving a box and
 * pressing its button both look the text up in the same list, but they treat a miss differently.
 */
#include "pages/identification/ganchodatidendec.h"

#include "controls/edtext.h"
#include "pages/identification/logic/reglasidentificacion.h"
#include "pages/template/logic/entornodetalle.h"
#include "pages/template/logic/entornopaginas.h"
#include "pages/template/pantallaapartado.h"
#include "pages/template/pantalladetalle.h"
#include "sibling/agentecontrol.h"
#include "sibling/registrodatos.h"
#include "sibling/utilidadesglobales.h"

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

const QString kEpigrafes = u"LISTAEPIGRAFES"_s;

// The description of an epigraph in the user's language; empty when the
// list lacks it.
std::optional<QString> descripcion(const QString& epigrafe) {
  AgenteControl* agente = entornoDetalle().objAgenteControl();
  QString codigo = epigrafe.trimmed();
  QString texto;
  // An empty code is not searched for. The optional keeps "not found" apart from "found with an
  // empty text", which edText_ClickBoton relies on.
  if (!agente || codigo.isEmpty() ||
      !agente->booBuscarValorLista(codigo, texto, PantallaDetalle::strIdioma(), kEpigrafes, kEpigrafes))
    return std::nullopt;
  return texto;
}

}  // namespace

QString GanchoDatIdenDec::strCampoDescripcion(int indice) {
  // A new epigraph box needs a case here, or neither leaving it nor its button will bring a
  // description.
  switch (indice) {
    case 7: return u"DES_PRINC"_s;
    case 8: return u"DES_OTRA"_s;
    case 27: return u"DES_OTRA_2"_s;
    case 29: return u"DES_OTRA_3"_s;
    default: return {};
  }
}

void GanchoDatIdenDec::Construida(PantallaApartado& pagina) {
  PantallaDetalle::ConectarCajas(
      pagina,
      [&pagina](int indice) {
        PantallaDetalle::ImportarPorNif(pagina, indice, u"NIF"_s, u"PERSONA_CON"_s, QString());
      },
      [this, &pagina](int indice) { edText_LostFocus(pagina, indice); });
}

void GanchoDatIdenDec::INICIALIZAR_VALORES(PantallaApartado& pagina) {
  const RegistroPtr raiz = entornoPaginas().objRegistroRaiz();
  // Without a root record, or with another model, the page stays as it was built.
  if (!raiz || raiz->strValor(u"MODELO"_s).trimmed().toUpper() != u"201") return;
  for (int etiqueta : {9, 26})
    if (QWidget* lbl = pagina.objWidget(u"lbl"_s, etiqueta)) lbl->setEnabled(false);
  for (const QString& campo : {u"EPI_OTRA_2"_s, u"EPI_OTRA_3"_s})
    if (edText* caja = PantallaDetalle::objCaja(pagina, PantallaDetalle::intIndiceCampo(pagina, campo)))
      caja->Enabled(false);
  // The two rows stay out of entry: their boxes are locked as well.
  for (const QString& campo : {u"EPI_OTRA_2"_s, u"EPI_OTRA_3"_s, u"DES_OTRA_2"_s, u"DES_OTRA_3"_s})
    if (edText* caja = PantallaDetalle::objCaja(pagina, PantallaDetalle::intIndiceCampo(pagina, campo)))
      caja->Locked(true);
}

void GanchoDatIdenDec::describir(PantallaApartado& pagina, int indice, const QString& texto) {
  // The box index is turned into a field name and that into the description's own index: 27 gives
  // DES_OTRA_2, whose box receives the text.
  PantallaDetalle::PonerTexto(pagina, PantallaDetalle::intIndiceCampo(pagina, strCampoDescripcion(indice)), texto);
}

void GanchoDatIdenDec::edText_LostFocus(PantallaApartado& pagina, int indice) {
  if (!strCampoDescripcion(indice).isEmpty()) {
    const edText* caja = PantallaDetalle::objCaja(pagina, indice);
    // An empty or unknown epigraph blanks the description, so an old text never stays beside a
    // code it does not belong to.
    describir(pagina, indice, descripcion(caja ? caja->Text() : QString()).value_or(QString()));
  } else if (indice >= 11 && indice <= 14) {
    PantallaDetalle::RellenarCeros(pagina, indice, reglas_identificacion::Relleno::Izquierda);
  }
}

void GanchoDatIdenDec::edText_ClickBoton(PantallaApartado& pagina, int indice) {
  if (strCampoDescripcion(indice).isEmpty()) return;
  // The result is not used; the box is read afterwards, so the description comes from whatever it
  // then holds.
  PantallaDetalle::booSeleccionar(pagina, indice, false, u"EDTEXT_CLICKBOTON"_s);
  const edText* caja = PantallaDetalle::objCaja(pagina, indice);
  const std::optional<QString> texto = descripcion(caja ? caja->Text() : QString());
  // Unlike on leaving the box, a miss here keeps the description already shown.
  if (!texto || UtilidadesGlobales::booComprobar(*texto)) return;
  describir(pagina, indice, *texto);
}

bool GanchoDatIdenDec::Click(PantallaApartado& pagina, const QString& control, int indice) {
  if (control.compare(u"cmdPantalla"_s, Qt::CaseInsensitive) != 0) return false;
  // The button's index is the position in this array, so button 2 belongs to NIF_2. The range
  // tested below must keep to the array's four entries.
  static const QString kCampos[] = {u"NIF"_s, u"NIF_1"_s, u"NIF_2"_s, u"NIF_3"_s};
  if (indice >= 0 && indice <= 3) {
    PantallaDetalle::MostrarCaracterControl(pagina);
    // The focus goes to the number's box once the dialog call returns, using the control index
    // held in its "Index" property.
    if (edText* caja = PantallaDetalle::objCaja(pagina, PantallaDetalle::intIndiceCampo(pagina, kCampos[indice])))
      pagina.booEnfocar(u"edText"_s, caja->property("Index").toInt());
  }
  // Every cmdPantalla button ends in a reading of the page, also those outside 0 to 3, which open
  // no dialog.
  pagina.PAN_MEM();
  return true;
}

}  // namespace quelt
