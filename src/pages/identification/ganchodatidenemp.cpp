/*
 * Keeps the province, its code and the municipality box consistent on the company identification
 * page. The municipality can be entered only while the province box holds the text of kTerritorio,
 * which is checked after each painting and whenever the province box is left. Reading the page
 * sets the province code in the record.
 */
#include "pages/identification/ganchodatidenemp.h"

#include "controls/edtext.h"
#include "pages/identification/logic/reglasidentificacion.h"
#include "pages/template/pantallaapartado.h"
#include "pages/template/pantalladetalle.h"

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

const QString kRegistro = u"DAT_IDEN_EMP_G"_s;
const QString kProvincias = u"LISTAPROVINCIAS"_s;

}  // namespace

void GanchoDatIdenEmp::Construida(PantallaApartado& pagina) {
  PantallaDetalle::ConectarCajas(pagina, nullptr, [this, &pagina](int indice) { edText_LostFocus(pagina, indice); });
}

void GanchoDatIdenEmp::Leido(PantallaApartado& pagina) {
  PantallaDetalle::FijarCodigo(pagina, kRegistro, u"PROVINCIA"_s, u"COD_PRO"_s, kProvincias, u"000"_s);
}

void GanchoDatIdenEmp::Pintado(PantallaApartado& pagina) { municipio(pagina); }

void GanchoDatIdenEmp::municipio(PantallaApartado& pagina) {
  const edText* provincia =
      PantallaDetalle::objCaja(pagina, PantallaDetalle::intIndiceCampo(pagina, u"PROVINCIA"_s));
  // The comparison is exact, so another spelling or a missing province box disables the
  // municipality.
  const bool territorio =
      provincia && provincia->Text() == QStringView(reglas_identificacion::kTerritorio);
  PantallaDetalle::Habilitar(pagina, PantallaDetalle::intIndiceCampo(pagina, u"MUNICIPIO"_s), territorio);
}

void GanchoDatIdenEmp::edText_LostFocus(PantallaApartado& pagina, int indice) {
  if (indice == kProvincia) {
    // The province is normalised first because municipio compares the text left in the box.
    PantallaDetalle::NormalizarCaja(pagina, indice, kProvincias);
    municipio(pagina);
  } else if (indice == kCodigoPostal) {
    PantallaDetalle::RellenarCeros(pagina, indice, reglas_identificacion::Relleno::Derecha);
  } else if (indice == kMunicipio) {
    edText* caja = PantallaDetalle::objCaja(pagina, indice);
    // A disabled municipality box is left as it is, since the list applies only while the province
    // allows an entry.
    if (caja && caja->isEnabled()) PantallaDetalle::NormalizarCaja(pagina, indice, u"LISTAMUNICIPIOS"_s);
  }
}

void GanchoDatIdenEmp::edText_ClickBoton(PantallaApartado& pagina, int indice) {
  // The abbreviation box kSiglas is the only one that passes false here.
  PantallaDetalle::booSeleccionar(pagina, indice, indice != kSiglas, u"edText_ClicBoton"_s);
}

bool GanchoDatIdenEmp::Click(PantallaApartado& pagina, const QString& control, int indice) {
  if (control.compare(u"cmdPantalla"_s, Qt::CaseInsensitive) != 0) return false;
  // Only button 0 opens the dialog, but every cmdPantalla button has the page read and is reported
  // as handled.
  if (indice == 0) PantallaDetalle::MostrarCaracterControl(pagina);
  pagina.PAN_MEM();
  return true;
}

}  // namespace quelt
