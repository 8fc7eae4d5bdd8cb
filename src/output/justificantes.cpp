/*
 * Reads a text file into a list of trimmed, non-empty lines, emptying the caller's list first so
 * that no outcome leaves old entries in it.
 */
#include "output/justificantes.h"

#include "common/ficherotexto.h"
#include "common/rutas.h"

namespace quelt {

bool booLeerJustificantes(const QString& ruta, QStringList& lineas, QString& error) {
  lineas.clear();
  if (!booExisteFichero(ruta)) return true;
  QString texto;
  if (!booLeerTextoAnsi(ruta, texto, error)) return false;
  for (const QString& linea : texto.split(u'\n')) {
    const QString limpia = linea.trimmed();
    if (!limpia.isEmpty()) lineas.append(limpia);
  }
  return true;
}

}  // namespace quelt
