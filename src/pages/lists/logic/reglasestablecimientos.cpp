#include "pages/lists/logic/reglasestablecimientos.h"

#include "pages/template/logic/ciclolista.h"
#include "pages/template/logic/ciclopagina.h"
#include "pages/template/logic/entornopaginas.h"
#include "pages/template/logic/vistalista.h"
#include "sibling/campopantalla.h"
#include "sibling/definicionpantalla.h"
#include "sibling/mensajeusuario.h"

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

// The index of the check box (and of its label): the screen field MARCA's.
int indiceMarca(CicloLista& lista) {
  DefinicionPantalla* definicion = lista.objCiclo().objDefinicionPantalla();
  const CampoPantalla* campo = definicion ? definicion->objCampoPorNombre(u"MARCA"_s) : nullptr;
  return campo ? campo->intIndex() : 0;
}

}  // namespace

const QString ReglasEstablecimientos::kVentana = u"frmREL_EST_G"_s;

void ReglasEstablecimientos::Refrescado(CicloLista& lista) {
  // Enabled exactly while the list view is empty, whatever its value.
  lista.objVista().Habilitar(u"chk"_s, indiceMarca(lista), lista.objVista().intNumElementos() == 0, true);
}

bool ReglasEstablecimientos::booComando(CicloLista& lista, int comando) {
  if (comando != 0 || !lista.objVista().booMarcada(indiceMarca(lista))) return true;
  const MensajeUsuario mensaje(entornoPaginas().objServidorAplicaciones());
  mensaje.MostrarInformacion(mensaje.strMensaje(u"REL_EST_G"_s, 8), lista.objVista().strCaption());
  return false;
}

}  // namespace quelt
