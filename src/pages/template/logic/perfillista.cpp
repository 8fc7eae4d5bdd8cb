/*
 * Loads the settings of one list page from the definitions database and turns the row into a
 * profile. The lookup finds the row by its page key; the conversion then starts from the defaults
 * of the struct and replaces only what the row fills in.
 */
#include "pages/template/logic/perfillista.h"

#include "common/interaccionusuario.h"
#include "sibling/conexionbd.h"
#include "sibling/consultabd.h"
#include "sibling/definicionaccesobd.h"
#include "sibling/definicionregistro.h"
#include "sibling/listaregistros.h"
#include "sibling/registrodatos.h"
#include "sibling/servidoraplicaciones.h"

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

const QString kPerfil = u"PERFIL_LISTA"_s;

QString texto(const RegistroDatos& fila, const QString& campo) { return fila.strValor(campo).trimmed(); }

// "N" turns a yes off, "S" a no on; empty keeps the template's.
bool siONo(const RegistroDatos& fila, const QString& campo, bool porDefecto) {
  // Any filled value other than S, in either case, counts as no, even where the default is yes.
  const QString valor = texto(fila, campo).toUpper();
  return valor.isEmpty() ? porDefecto : valor == u"S"_s;
}

}  // namespace

PerfilLista PerfilLista::desdeRegistro(const RegistroDatos& fila) {
  PerfilLista p;
  p.strPantalla = texto(fila, u"PANTALLA"_s);
  p.strLista = texto(fila, u"LISTA"_s);
  // The list name must be settled before the action, which falls back on it: a row with only
  // PANTALLA "X" gets "X_LST" for both.
  if (p.strLista.isEmpty()) p.strLista = p.strPantalla + u"_LST"_s;
  p.strAccion = texto(fila, u"ACCION"_s);
  if (p.strAccion.isEmpty()) p.strAccion = p.strLista;
  p.strCampoEtiqueta = texto(fila, u"CAMPO_ETIQUETA"_s);
  // Only the exact word, in either case, changes the default; other text leaves it. VACIA below
  // works alike.
  if (texto(fila, u"PREGUNTA"_s).toUpper() == u"SISTEMA"_s) p.pregunta = Pregunta::Sistema;
  p.booRecalcular = siONo(fila, u"RECALCULAR"_s, true);
  // The null test keeps a stored 0 apart from an empty field, which leaves -1.
  if (!fila.booEsNulo(u"CAJA_CUENTA"_s)) p.intCajaCuenta = static_cast<int>(fila.lngValor(u"CAJA_CUENTA"_s));
  if (texto(fila, u"VACIA"_s).toUpper() == u"SIEMPRE"_s) p.vacia = ReglaVacia::Siempre;
  p.booRepintar = siONo(fila, u"REPINTAR"_s, true);
  if (!fila.booEsNulo(u"IMPRESION"_s)) p.intImpresion = static_cast<int>(fila.lngValor(u"IMPRESION"_s));
  p.booHorizontal = siONo(fila, u"IMPRESION_HORIZONTAL"_s, false);
  p.strMenu = texto(fila, u"MENU"_s);
  return p;
}

std::optional<PerfilLista> PerfilLista::objLeer(ServidorAplicaciones& servidor, const QString& pantalla) {
  const DefRegistroPtr def = servidor.objDefRegistro(kPerfil);
  const DefAccesoPtr acceso = servidor.objDefAccesoBD(kPerfil);
  // Definitions without this record or its access give no profile, and no message either.
  if (!def || !acceso) return std::nullopt;
  const ListaPtr filas = def->objNuevaLista();
  ConsultaBD consulta = acceso->objConsulta();
  consulta.Inicializar(1);
  consulta.AgregarFiltro(u"PANTALLA"_s, pantalla);
  // A failed read is shown to the user here; the caller gets the same nullopt as for a page
  // without a profile.
  if (!servidor.objBDLectura().CargarLista(*filas, consulta)) {
    mostrar(servidor.objBDLectura().objUltimoFallo());
    return std::nullopt;
  }
  // The key is compared again in memory, so the match is exact however the database compares text.
  // The first matching row wins.
  for (const RegistroPtr& fila : filas->colElementos())
    if (fila->strValor(u"PANTALLA"_s) == pantalla) return desdeRegistro(*fila);
  return std::nullopt;
}

}  // namespace quelt
