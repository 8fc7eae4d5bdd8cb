#include "pages/identification/dat_adm_emp.h"

#include "common/interaccionusuario.h"
#include "controls/ayudasventana.h"
#include "controls/edtext.h"
#include "pages/identification/logic/nombreadministrador.h"
#include "pages/template/logic/ciclopagina.h"
#include "sibling/iformesperaactiva.h"
#include "pages/template/pantallaapartado.h"
#include "pages/template/pantalladetalle.h"

using namespace Qt::StringLiterals;

namespace quelt {

const QString DAT_ADM_EMP::kAdministrador = u"strAdministrador"_s;

void DAT_ADM_EMP::Construida(PantallaApartado& pagina) { pagina.Propiedad(kAdministrador, QString()); }

void DAT_ADM_EMP::edText_ClickBoton(PantallaApartado& pagina, int indice) {
  PantallaDetalle::booSeleccionar(pagina, indice, true, QString());
}

bool DAT_ADM_EMP::Click(PantallaApartado& pagina, const QString& control, int indice) {
  if (control.compare(u"Cmd"_s, Qt::CaseInsensitive) != 0 || indice != 0) return false;
  if (pagina.Estado() != iFormEsperaActiva::kMostrada) return true;
  pagina.PAN_MEM();
  pagina.ProcesarEventos();
  if (!pagina.objCiclo().Validar()) return true;
  auto* caja = qobject_cast<edText*>(pagina.objWidget(u"edText"_s, 0));
  const QString nombre = caja ? caja->Text() : QString();
  if (!NombreAdministrador::booValido(nombre)) {
    informar(pagina.windowTitle(), PantallaDetalle::strMensaje(pagina.strPantalla(), 1));
    PonerFocoEn(caja);
    return true;
  }
  pagina.Propiedad(kAdministrador, nombre);
  pagina.Estado(iFormEsperaActiva::kAceptada);
  pagina.Descargar();
  return true;
}

}  // namespace quelt
