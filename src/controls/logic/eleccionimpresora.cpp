/*
 * Compares names trimmed and in upper case, so " laser " finds "Laser"; the first match is
 * returned in its installed spelling.
 */
#include "controls/logic/eleccionimpresora.h"

namespace quelt {

QString strElegirImpresora(const QStringList& instaladas, const QString& pedida,
                           const QString& actual) {
  const QString buscada = pedida.trimmed().toUpper();
  for (const QString& nombre : instaladas)
    if (nombre.trimmed().toUpper() == buscada) return nombre;
  return actual;
}

}  // namespace quelt
