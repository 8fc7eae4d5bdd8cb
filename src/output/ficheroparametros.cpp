/*
 * Writes and reads the key and value pairs of a parameter file through FicheroIni, changing the
 * error text only on failure.
 */
#include "output/ficheroparametros.h"

#include "common/ficheroini.h"
#include "common/rutas.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace quelt::ficheroparametros {

// The extern declaration in the header gives this constant external linkage; const alone would
// keep it local.
const QString kSeccion = u"Parametros"_s;

bool booEscribir(const QString& fichero, const QList<QPair<QString, QString>>& claves, QString& error) {
  // Starts empty instead of loading the existing file, so the new content comes from claves alone.
  FicheroIni ini;
  for (const auto& [clave, valor] : claves) ini.establecer(kSeccion, clave, valor);
  if (ini.guardar(rutaNativa(fichero))) return true;
  error = ini.strUltimoError();
  return false;
}

bool booLeer(const QString& fichero, QHash<QString, QString>& valores, QString& error) {
  const QString nativa = rutaNativa(fichero);
  if (!QFileInfo(nativa).isFile()) {
    error = nativa;
    return false;
  }
  FicheroIni ini;
  if (!ini.cargar(nativa)) {
    error = ini.strUltimoError();
    return false;
  }
  // Cleared only after a successful load, so a failure leaves the caller's values untouched.
  valores.clear();
  for (const QString& clave : ini.claves(kSeccion)) {
    const QString nombre = clave.trimmed().toUpper();
    // Keys that differ only in case or outer blanks fall together, and the first one wins.
    if (!valores.contains(nombre)) valores.insert(nombre, ini.valor(kSeccion, clave).value_or(QString()));
  }
  return true;
}

}  // namespace quelt::ficheroparametros
