/*
 * Folds the lessor and rent panels in and out according to the CLAVE box and keeps the province
 * codes in step with their boxes. INICIALIZAR_VALORES must measure the unfolded page before
 * colocarPaneles can move anything, as all later positions come from those figures. Click and
 * Leido share aceptando_: the first sets it when the page is accepted, and the next reading uses
 * it to empty the hidden panels' fields.
 */
#include "pages/identification/dat_est_g.h"

#include "pages/identification/ayudasdetalle.h"
#include "pages/identification/logic/panelesestablecimiento.h"
#include "pages/identification/logic/reglasidentificacion.h"
#include "pages/template/logic/ciclopagina.h"
#include "sibling/iformesperaactiva.h"
#include "pages/template/pantallaapartado.h"
#include "pages/template/pantalladetalle.h"
#include "sibling/coleccionregistros.h"
#include "sibling/registrodatos.h"

#include <QAbstractButton>

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

const QString kPanel = u"ssPnlSDAT_EST_G"_s;
constexpr int kCajaArrendador = 7;
constexpr int kCajaEstablecimiento = 9;

// The panel name plus its index is the key in arribas_, so panel 2 is kept under
// "ssPnlSDAT_EST_G2".
QString clavePanel(int i) { return kPanel + QString::number(i); }

// The lessor's province or country is looked up in the country list for a
// non-resident lessor.
QString listaArrendador(PantallaApartado& pagina) {
  // The mark is taken from the check box and not from the record, so the list follows the screen
  // even before it is read. A missing box counts as resident.
  const QAbstractButton* marca = AyudasDetalle::objCasilla(pagina, u"MARCA"_s);
  return reglas_identificacion::strListaProvincia(marca && marca->isChecked());
}

}  // namespace

const QString DAT_EST_G::kFila = u"REL_EST_LST"_s;

void DAT_EST_G::Construida(PantallaApartado& pagina) {
  // The handler keeps references to this hook and to the page, so both must outlive the
  // connection.
  PantallaDetalle::ConectarCajas(pagina, nullptr, [this, &pagina](int indice) { edText_LostFocus(pagina, indice); });
}

void DAT_EST_G::INICIALIZAR_VALORES(PantallaApartado& pagina) {
  QWidget* centrar = pagina.objWidget(u"ssPnlCentrar"_s);
  QWidget* paneles[4];
  for (int i = 0; i < 4; ++i) {
    paneles[i] = pagina.objWidget(kPanel, i);
    // One missing panel abandons the whole set-up; geometria_ stays false and colocarPaneles then
    // leaves the page as it is.
    if (!paneles[i] || !centrar) return;
  }
  paneles[1]->hide();
  paneles[2]->hide();
  altoCompleto_ = centrar->height();
  // With a full height of 400, a lessor panel of 100 and a rent panel of 80, the short height is
  // 220 and the medium one 320.
  altoCorto_ = altoCompleto_ - paneles[1]->height() - paneles[2]->height();
  altoMedio_ = altoCompleto_ - paneles[2]->height();
  for (int i = 0; i < 4; ++i) arribas_.insert(clavePanel(i), paneles[i]->y());
  geometria_ = true;
}

void DAT_EST_G::colocarPaneles(PantallaApartado& pagina) {
  const PanelesEstablecimiento::Disposicion d =
      PanelesEstablecimiento::deClave(AyudasDetalle::strTexto(pagina, u"CLAVE"_s));
  // A key that is not known, such as one half typed, leaves the panels where they were.
  if (!geometria_ || !d.booConocida) return;
  QWidget* centrar = pagina.objWidget(u"ssPnlCentrar"_s);
  QWidget* arrendador = pagina.objWidget(kPanel, 1);
  QWidget* alquiler = pagina.objWidget(kPanel, 2);
  QWidget* botones = pagina.objWidget(kPanel, 3);
  if (!centrar || !arrendador || !alquiler || !botones) return;
  // Where the buttons, the lessor and the rent panels go, and the height
  // of the centring panel: the hidden panels wait at the top of the one
  // before them, the buttons take the place of the first hidden panel.
  const int arriba0 = arribas_.value(clavePanel(0));
  // Take tops of 0, 100, 180 and 240. With the lessor alone, the lessor and the hidden rent panel
  // both stand at 100 and the buttons at 180. With neither, both hidden panels go to 0 and the
  // buttons to 100. With both, every panel keeps its measured top.
  const int arriba1 = arribas_.value(clavePanel(1));
  const int arribaArrendador = d.booArrendador ? arriba1 : arriba0;
  const int arribaAlquiler = d.booAlquiler ? arribas_.value(clavePanel(2)) : arribaArrendador;
  const int arribaBotones = arribas_.value(clavePanel(d.booAlquiler ? 3 : d.booArrendador ? 2 : 1));
  const int alto = d.booAlquiler ? altoCompleto_ : d.booArrendador ? altoMedio_ : altoCorto_;
  botones->move(botones->x(), arribaBotones);
  arrendador->move(arrendador->x(), arribaArrendador);
  alquiler->move(alquiler->x(), arribaAlquiler);
  arrendador->setVisible(d.booArrendador);
  alquiler->setVisible(d.booAlquiler);
  centrar->resize(centrar->width(), alto);
}

void DAT_EST_G::Pintado(PantallaApartado& pagina) {
  colocarPaneles(pagina);
  const RegistroPtr fila = pagina.colRegistros().objRegistro(kFila);
  // Here the mark comes from the row record, and a missing row is labelled as resident.
  AyudasDetalle::RotuloProvincia(pagina, u"PROVINCIA"_s, fila && fila->booValor(u"MARCA"_s));
}

void DAT_EST_G::Leido(PantallaApartado& pagina) {
  // The establishment's province is always sought in the resident list; only the lessor's list
  // depends on the mark.
  PantallaDetalle::FijarCodigo(pagina, kFila, u"PROVINCIA_EST"_s, u"COD_PRO_EST"_s,
                               reglas_identificacion::strListaProvincia(false), u"00"_s);
  PantallaDetalle::FijarCodigo(pagina, kFila, u"PROVINCIA"_s, u"COD_PRO"_s, listaArrendador(pagina), u"000"_s);
  const RegistroPtr fila = pagina.colRegistros().objRegistro(kFila);
  // This comes after the codes are set, so nothing in this method refills a field that has been
  // emptied.
  if (aceptando_ && fila) PanelesEstablecimiento::booLimpiarOcultos(*fila);
  // One reading uses up the mark. Ordinary readings, such as the one after ticking a check box, do
  // not clear the hidden panels' fields.
  aceptando_ = false;
}

void DAT_EST_G::edText_LostFocus(PantallaApartado& pagina, int indice) {
  if (indice == kCajaArrendador)
    PantallaDetalle::NormalizarCaja(pagina, indice, listaArrendador(pagina));
  else if (indice == kCajaEstablecimiento)
    PantallaDetalle::NormalizarCaja(pagina, indice, reglas_identificacion::strListaProvincia(false));
}

void DAT_EST_G::edText_ClickBoton(PantallaApartado& pagina, int indice) {
  // A picked key or province is read at once, so that the panels and the
  // codes follow it.
  if (PantallaDetalle::booSeleccionar(pagina, indice, indice == kCajaArrendador || indice == kCajaEstablecimiento,
                                      u"edText_ClickBoton"_s))
    pagina.PAN_MEM();
}

// Accepting is only noted here and still returns false, as for controls this hook does not take.
// The mark needs a page in the shown state; set at another time, it would make some later reading
// empty fields.
bool DAT_EST_G::Click(PantallaApartado& pagina, const QString& control, int indice) {
  if (control.compare(u"chk"_s, Qt::CaseInsensitive) == 0) {
    pagina.PAN_MEM();
    return true;
  }
  if (control.compare(u"cmdPantalla"_s, Qt::CaseInsensitive) == 0) {
    if (indice == 0) PantallaDetalle::MostrarCaracterControl(pagina);
    return true;
  }
  // Accepting reads the screen once more; that reading empties the hidden
  // panels' fields.
  if (control.compare(u"Cmd"_s, Qt::CaseInsensitive) == 0 && indice == 0 &&
      pagina.Estado() == iFormEsperaActiva::kMostrada)
    aceptando_ = true;
  return false;
}

}  // namespace quelt
