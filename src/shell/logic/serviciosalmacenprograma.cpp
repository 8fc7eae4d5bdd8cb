/*
 * Answers the store's questions by passing them to the application server and turning a failed
 * look-up into nullopt.
 */
#include "shell/logic/serviciosalmacenprograma.h"

#include "sibling/listavalores.h"
#include "sibling/servidoraplicaciones.h"

namespace quelt {

QString ServiciosAlmacenPrograma::strMensaje(const QString& grupo, qint32 numero) {
  return servidor_.strMensaje(grupo, numero);
}

std::optional<QString> ServiciosAlmacenPrograma::strBuscarValorLista(const QString& texto,
                                                                     const QString& idioma,
                                                                     const QString& lista) {
  const ListaValoresPtr valores = servidor_.objListaValores(lista);
  if (!valores) return std::nullopt;
  const int i = valores->intBuscarTexto(texto, idioma);
  // An unknown list and a text not found in it both give nullopt; only an index from 1 up is used
  // to fetch a code.
  if (i <= 0) return std::nullopt;
  return valores->strCodigo(i);
}

}  // namespace quelt
