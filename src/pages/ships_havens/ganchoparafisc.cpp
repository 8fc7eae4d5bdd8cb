/*
 * Adds the country and percentage rules to a detail editor by wrapping PantallaDetalle: on
 * building, reading and painting, the template acts first and the hook then does its own work on
 * the row or the boxes. One class serves both editors, and the Datos given at construction decide
 * which fields take part. Click and Leido are linked by aceptando_, which tells a read made while
 * accepting from the others.
 */
#include "pages/ships_havens/ganchoparafisc.h"

#include "controls/edtext.h"
#include "pages/template/pantallaapartado.h"
#include "sibling/coleccionregistros.h"
#include "sibling/registrodatos.h"

using namespace Qt::StringLiterals;

namespace quelt {

const QString GanchoParaFisc::kCampoPais = u"PAIS"_s;
const QString GanchoParaFisc::kCampoCodigo = u"COD_PAIS"_s;
const QString GanchoParaFisc::kListaParaisos = u"LISTAPARAISOS"_s;
const QString GanchoParaFisc::kListaPaises = u"LISTAPAISES"_s;
const QString GanchoParaFisc::kCodigoNoEncontrado = u"000"_s;

// detalle_ is built from datos_, not from the parameter already moved from; this needs datos_
// declared before it in the class.
GanchoParaFisc::GanchoParaFisc(Datos datos)
    : datos_(std::move(datos)),
      detalle_(DatosDetalle::Reducida(datos_.strClave, datos_.strVentana, datos_.strRegistroFila, datos_.strCampoFJ)) {}

GanchoParaFisc::Datos GanchoParaFisc::objOperaciones() {
  return {u"OP_PARA_FISC_LST"_s, u"frmOP_PARA_FISC_DET"_s, u"OP_PARA_FISC_LST"_s, u"F_J"_s, {}, {}, {}};
}

GanchoParaFisc::Datos GanchoParaFisc::objValores() {
  return {u"TEN_VAL_PARA_FISC_LST"_s, u"frmTEN_VAL_PARA_FISC_DET"_s, u"TEN_VAL_PARA_FISC_LST"_s, u"TIPO"_s,
          u"TIPO"_s, u"C"_s, u"PORC_PARTICIPACION"_s};
}

bool GanchoParaFisc::booSinPorcentaje(const QString& tipo) const {
  return !datos_.strCampoPorcentaje.isEmpty() && tipo == datos_.strTipoSinPorcentaje;
}

void GanchoParaFisc::Construida(PantallaApartado& pagina) {
  detalle_.Construida(pagina);
  PantallaDetalle::ConectarCajas(pagina, nullptr, [this, &pagina](int indice) { edText_LostFocus(pagina, indice); });
}

void GanchoParaFisc::edText_LostFocus(PantallaApartado& pagina, int indice) {
  if (indice == PantallaDetalle::intIndiceCampo(pagina, kCampoPais))
    PantallaDetalle::NormalizarCaja(pagina, indice, kListaParaisos);
}

void GanchoParaFisc::Leido(PantallaApartado& pagina) {
  detalle_.Leido(pagina);
  PantallaDetalle::FijarCodigo(pagina, datos_.strRegistroFila, kCampoPais, kCampoCodigo, kListaPaises,
                               kCodigoNoEncontrado);
  const RegistroPtr fila = pagina.colRegistros().objElemento(datos_.strRegistroFila);
  // Reads outside an accept leave the percentage alone, so changing the type back before accepting
  // does not lose it here.
  if (aceptando_ && fila && booSinPorcentaje(fila->strValor(datos_.strCampoTipo)))
    fila->strValor(datos_.strCampoPorcentaje, QString());
}

void GanchoParaFisc::Pintado(PantallaApartado& pagina) {
  detalle_.Pintado(pagina);
  if (datos_.strCampoPorcentaje.isEmpty()) return;
  const RegistroPtr fila = pagina.colRegistros().objElemento(datos_.strRegistroFila);
  // Without a row the percentage stays visible.
  const bool visible = !(fila && booSinPorcentaje(fila->strValor(datos_.strCampoTipo)));
  const int indice = PantallaDetalle::intIndiceCampo(pagina, datos_.strCampoPorcentaje);
  if (edText* caja = PantallaDetalle::objCaja(pagina, indice)) caja->setVisible(visible);
  // The label shares the box's index; a negative one is not looked up.
  if (QWidget* etiqueta = indice >= 0 ? pagina.objWidget(u"lbl"_s, indice) : nullptr) etiqueta->setVisible(visible);
}

void GanchoParaFisc::edText_ClickBoton(PantallaApartado& pagina, int indice) {
  detalle_.edText_ClickBoton(pagina, indice);
}

bool GanchoParaFisc::Click(PantallaApartado& pagina, const QString& control, int indice) {
  const bool aceptar = control.compare(u"cmd"_s, Qt::CaseInsensitive) == 0 && indice == DatosDetalle::kAceptar;
  // Raised just for the template's handling of the accept button and lowered before returning, so
  // later reads do not empty the percentage.
  aceptando_ = aceptar;
  const bool hecho = detalle_.Click(pagina, control, indice);
  aceptando_ = false;
  return hecho;
}

}  // namespace quelt
