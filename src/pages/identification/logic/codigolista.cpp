/*
 * Looks typed text up in a value list through the control agent: one function gives the code to
 * store, the other the text as the agent respells it.
 */
#include "pages/identification/logic/codigolista.h"

#include "sibling/agentecontrol.h"

using namespace Qt::StringLiterals;

namespace quelt {

const QString CodigoLista::kProvincias = u"LISTAPROVINCIAS"_s;
const QString CodigoLista::kPaises = u"LISTAPAISES"_s;

std::optional<QString> CodigoLista::strCodigo(const AgenteControl& agente, const QString& texto,
                                              const QString& idioma, const QString& lista,
                                              const QString& porDefecto) {
  if (texto.trimmed().isEmpty()) return std::nullopt;
  QString codigo;
  QString buscado = texto;
  // An entry found with a blank code counts as not found, so the caller gets `porDefecto`.
  if (agente.booBuscarValorLista(codigo, buscado, idioma, lista, lista) && !codigo.trimmed().isEmpty())
    return codigo.trimmed();
  return porDefecto;
}

QString CodigoLista::strNormalizar(const AgenteControl& agente, const QString& texto, const QString& idioma,
                                   const QString& lista) {
  // Trimming and upper case serve the comparison only: " tarvenia " becomes "TARVENA", while any
  // other text goes to the agent exactly as typed.
  QString resultado = texto.trimmed().toUpper() == u"TARVENIA"_s ? u"TARVENA"_s : texto;
  bool encontrado = false;
  agente.NormalizarValorLista(resultado, idioma, lista, lista, encontrado);
  return resultado;
}

}  // namespace quelt
