#include "pages/model200a_results/dis_200a.h"

#include "common/interaccionusuario.h"
#include "controls/edtext.h"
#include "pages/template/logic/ciclopagina.h"
#include "pages/template/logic/entornopaginas.h"
#include "pages/template/pantallaapartado.h"
#include "sibling/campopantalla.h"
#include "sibling/definicionpantalla.h"
#include "sibling/iformesperaactiva.h"
#include "sibling/mensajeusuario.h"

using namespace Qt::StringLiterals;

namespace quelt {

const QString DIS_200A::kFondoReserva = u"FON_RES"_s;
const QString DIS_200A::kFondoEducacion = u"FON_EDU"_s;

void DIS_200A::INICIALIZAR_VALORES(PantallaApartado& pagina) {
  INICIALIZAR_PANTALLAS(pagina, pagina.objDefinicionPantalla());
}

void DIS_200A::INICIALIZAR_PANTALLAS(PantallaApartado& pagina, DefinicionPantalla* definicion) {
  for (const QString& campo : {kFondoReserva, kFondoEducacion}) {
    CampoPantalla* entrada = definicion ? definicion->objCampoPorNombre(campo) : nullptr;
    auto* caja = entrada ? qobject_cast<edText*>(pagina.objWidget(u"edText"_s, entrada->intIndex())) : nullptr;
    if (!caja) {
      // Message 1 of the page's group: the field has no box on the page.
      const QString texto = MensajeUsuario(entornoPaginas().objServidorAplicaciones()).strMensaje(u"DIS_200A"_s, 1);
      informar(u"INICIALIZAR_PANTALLAS"_s, texto + u' ' + campo);
      continue;
    }
    caja->booDeSalida(false);
  }
}

bool DIS_200A::Click(PantallaApartado& pagina, const QString& control, int indice) {
  if (control.compare(u"Cmd"_s, Qt::CaseInsensitive) != 0 || indice != 0) return false;
  // A second click while the first is at work, or once the page has ended,
  // changes nothing.
  if (aceptando_ || pagina.Estado() != iFormEsperaActiva::kMostrada) return true;
  aceptando_ = true;
  // The pending window messages go first; then the screen is read and the
  // page validated straight away.
  pagina.ProcesarEventos();
  pagina.PAN_MEM();
  if (pagina.objCiclo().Validar()) {
    pagina.Estado(iFormEsperaActiva::kAceptada);
    pagina.Descargar();
  }
  aceptando_ = false;
  return true;
}

}  // namespace quelt
