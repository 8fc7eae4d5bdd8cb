/*
 * Holds the decisions of the identification pages as free functions without state: what they need,
 * such as the agent or the declaration, comes in as an argument. An empty optional tells the
 * caller to leave the stored value alone, which differs from a value that overwrites it.
 */
#include "pages/identification/logic/reglasidentificacion.h"

#include "sibling/agentecontrol.h"
#include "sibling/datosdeclaracion.h"
#include "sibling/listaregistros.h"

using namespace Qt::StringLiterals;

namespace quelt::reglas_identificacion {

QString strListaProvincia(bool noResidente) { return noResidente ? u"LISTAPAISES"_s : u"LISTAPROVINCIAS"_s; }

QString strAuxiliarProvincia(bool noResidente) { return noResidente ? u"DPAIS"_s : u"DPROV"_s; }

std::optional<QString> formaJuridica(const AgenteControl& agente, const QString& numero) {
  QString tipo;
  bool valido = false;
  agente.ClasificarNIF(numero, tipo, valido);
  if (!valido) return std::nullopt;
  // Only the exact type "NIF" gives "F"; any other type the agent reports as valid gives "J".
  return tipo == u"NIF" ? u"F"_s : u"J"_s;
}

QString strTextoTerritorio(const QString& texto) {
  if (texto.trimmed().toUpper() == QStringView(kTerritorioCastellano)) return QString::fromUtf16(kTerritorio);
  return texto;
}

std::optional<QString> codigoLista(const AgenteControl& agente, const QString& texto, const QString& idioma,
                                   const QString& lista, const QString& noEncontrado) {
  // Tested before the lookup, so that a blank box is not mistaken for a text the list lacks and
  // stored as `noEncontrado`.
  if (texto.trimmed().isEmpty()) return std::nullopt;
  QString codigo;
  QString buscado = texto;
  if (agente.booBuscarValorLista(codigo, buscado, idioma, lista, lista) && !codigo.trimmed().isEmpty())
    return codigo.trimmed();
  return noEncontrado;
}

QString strRellenarCeros(const QString& texto, int longitud, Relleno lado) {
  const QString t = texto.trimmed();
  // A blank text comes back untouched, blanks included. A text already long enough is trimmed but
  // never cut: "480012" in a box of five stays "480012".
  if (t.isEmpty() || longitud <= 0 || t.size() >= longitud) return t.isEmpty() ? texto : t;
  return lado == Relleno::Izquierda ? t.rightJustified(longitud, u'0') : t.leftJustified(longitud, u'0');
}

qint32 lngPosicionPersona(const DatosDeclaracion* declaracion, const QString& numero) {
  // A missing declaration, a blank number or a missing list of persons gives the same 0 as a
  // person not found, so callers need a single test.
  if (!declaracion || numero.trimmed().isEmpty()) return 0;
  const ListaPtr personas = declaracion->objListaPersonas();
  if (!personas) return 0;
  const qint32 posicion = personas->lngBuscar(u"NIF"_s, numero);
  return posicion > 0 ? posicion : 0;
}

QString strPreguntaImportar(const QString& mensaje, const QString& numero) {
  return mensaje + u' ' + numero + u" ?"_s;
}

}  // namespace quelt::reglas_identificacion
