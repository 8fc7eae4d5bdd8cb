/*
 * Looks up the rows of a value list by position, text or code. Positions start at 1 and a failed
 * search gives 0, which strTexto and strCodigo answer with an empty string, so a result can be
 * passed on unchecked.
 */
#include "sibling/listavalores.h"

#include "sibling/idiomaactual.h"

namespace quelt {

ListaValores::ListaValores(const QString& nombre, const QList<Elemento>& elementos)
    : nombre_(nombre), elementos_(elementos) {}

QString ListaValores::strElemento(int i) const { return strTexto(i); }

QString ListaValores::strTexto(int i, const QString& idioma) const {
  if (i < 1 || i > elementos_.size()) return {};
  const Elemento& e = elementos_[i - 1];
  return textoSegunIdioma(e.textoCas, e.textoEus, idioma);
}

QString ListaValores::strCodigo(int i) const {
  if (i < 1 || i > elementos_.size()) return {};
  return elementos_[i - 1].codigo;
}

// Compares against what strTexto returns, so both follow the same language choice; among equal
// texts the first wins.
int ListaValores::intBuscarTexto(const QString& texto, const QString& idioma) const {
  const QString buscado = texto.trimmed();
  for (int i = 1; i <= elementos_.size(); ++i)
    if (strTexto(i, idioma).trimmed().compare(buscado, Qt::CaseInsensitive) == 0) return i;
  return 0;
}

int ListaValores::intBuscarCodigo(const QString& codigo) const {
  const QString buscado = codigo.trimmed();
  for (int i = 1; i <= elementos_.size(); ++i)
    if (elementos_[i - 1].codigo.trimmed().compare(buscado, Qt::CaseInsensitive) == 0) return i;
  return 0;
}

}  // namespace quelt
