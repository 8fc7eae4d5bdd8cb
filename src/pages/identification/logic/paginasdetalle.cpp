/*
 * Describes detail pages as data: each builder starts from a default `DatosDetalle` and sets only
 * what differs, so a field not named here keeps the template's default. Three pages are fixed and
 * served from one shared list. Row editors on the reduced template are built on demand from the
 * caller's names.
 */
#include "pages/identification/logic/paginasdetalle.h"

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

DatosDetalle administrador() {
  DatosDetalle d;
  d.strClave = u"DAT_ADM_G"_s;
  d.strVentana = u"frmDAT_ADM_G"_s;
  d.strRegistroFila = u"REL_ADM_LST"_s;
  // The administrator page shows these two boxes with an empty title.
  d.strTituloClickBoton = QString();
  return d;
}

DatosDetalle participacionDeclarante() {
  DatosDetalle d;
  d.strClave = u"DAT_PART_DEC_G"_s;
  d.strVentana = u"frmDAT_PART_DEC_G"_s;
  d.strRegistroFila = u"REL_PAR_DEC_LST"_s;
  d.strCampoNif = u"CIF"_s;
  d.strCampoFJ = QString();  // the entity has no legal-form box
  d.intIndiceProvincia = 2;
  // With no legal-form box there is no picker that writes a list code, hence the negative index
  // here.
  d.intIndiceSinTexto = -1;
  d.intIndicePorcentaje = 3;
  d.aviso = DatosDetalle::AvisoPorcentaje::SiVacio;
  d.strCampoPorcentaje = u"PARTICIPACION"_s;
  return d;
}

DatosDetalle participacionEnDeclarante() {
  DatosDetalle d;
  d.strClave = u"DAT_PART_OTR_G"_s;
  d.strVentana = u"frmDAT_PART_OTR_G"_s;
  d.strRegistroFila = u"REL_PAR_OTR_LST"_s;
  d.strCampoNif = u"CIF"_s;
  d.intIndicePorcentaje = 4;
  // This page asks for its percentage notice on a zero, whereas the page of the declarant's own
  // holdings asks for it on an empty box.
  d.aviso = DatosDetalle::AvisoPorcentaje::SiCero;
  d.strCampoPorcentaje = u"PARTICIPACION"_s;
  d.strTituloClickBoton = QString();
  return d;
}

}  // namespace

const QList<DatosDetalle>& colPaginasDetalle() {
  // Built on the first call and kept from then on, so callers may hold the reference.
  static const QList<DatosDetalle> paginas{administrador(), participacionDeclarante(), participacionEnDeclarante()};
  return paginas;
}

DatosDetalle datosDetalleReducido(const QString& clave, const QString& ventana, const QString& registroFila,
                                  int indiceSinTexto) {
  DatosDetalle d;
  d.strClave = clave;
  d.strVentana = ventana;
  d.strRegistroFila = registroFila;
  d.booReducida = true;
  d.intIndiceSinTexto = indiceSinTexto;
  d.strTituloClickBoton = QString();
  // The reduced template starts without a tax number box or a province box; only the index of the
  // list-code box comes from the caller.
  d.intIndiceNif = -1;
  d.intIndiceProvincia = -1;
  return d;
}

}  // namespace quelt
