#include "output/justificantes.h"

#include "common/rutas.h"

#include <QFile>
#include <QStringDecoder>

namespace quelt {

bool booLeerJustificantes(const QString& ruta, QStringList& lineas, QString& error) {
  lineas.clear();
  if (!booExisteFichero(ruta)) return true;
  QFile fichero(rutaNativa(ruta));
  if (!fichero.open(QIODevice::ReadOnly)) {
    error = fichero.errorString();
    return false;
  }
  QStringDecoder ansi("windows-1252");
  const QString texto = ansi.decode(fichero.readAll());
  if (fichero.error() != QFileDevice::NoError) {
    error = fichero.errorString();
    return false;
  }
  for (const QString& linea : texto.split(u'\n')) {
    const QString limpia = linea.trimmed();
    if (!limpia.isEmpty()) lineas.append(limpia);
  }
  return true;
}

}  // namespace quelt
