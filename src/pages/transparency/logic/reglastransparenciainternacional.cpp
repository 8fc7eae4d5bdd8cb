/*
 * Steps into the list template at two points: booComando decides whether a command may go on, and
 * Borrada clears up after a company's row is deleted. Both work on what the template and the page
 * environment hand them and keep no state.
 */
#include "pages/transparency/logic/reglastransparenciainternacional.h"

#include "common/interaccionusuario.h"
#include "pages/template/logic/ciclolista.h"
#include "pages/template/logic/entornopaginas.h"
#include "pages/template/logic/vistalista.h"
#include "pages/transparency/logic/administradoresempresa.h"
#include "sibling/datosdeclaracion.h"
#include "sibling/listaregistros.h"
#include "sibling/mensajeusuario.h"
#include "sibling/registrodatos.h"

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

constexpr int kNuevo = 0;
constexpr int kSinRegimen = 10;

}  // namespace

const QString ReglasTransparenciaInternacional::kVentana = u"frmTRANS_FIS_INT"_s;

bool ReglasTransparenciaInternacional::booComando(CicloLista& lista, int comando) {
  // Only Nuevo is restricted; companies already listed can still be changed or deleted under any
  // regime.
  if (comando != kNuevo) return true;
  const DatosDeclaracion* declaracion = entornoPaginas().objDeclaracion();
  // With no declaration at hand, Nuevo is refused too, with the same message.
  if (declaracion && declaracion->booEstado17()) return true;
  const MensajeUsuario mensaje(entornoPaginas().objServidorAplicaciones());
  informar(lista.objVista().strCaption(), mensaje.strMensaje(AdministradoresEmpresa::kRegistro, kSinRegimen));
  return false;
}

void ReglasTransparenciaInternacional::Borrada(CicloLista& lista, const RegistroDatos& fila) {
  // The administrators' list hangs from the same section record as the list of companies, so the
  // template's own record leads to it.
  const RegistroPtr seccion = lista.objRegistroLista();
  const ListaPtr administradores = seccion ? seccion->objLista(AdministradoresEmpresa::kLista) : nullptr;
  if (administradores)
    AdministradoresEmpresa::intBorrarDeEmpresa(*administradores, fila.strValor(u"CLAVE_INSERCION"_s));
}

}  // namespace quelt
