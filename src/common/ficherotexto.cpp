#include "common/ficherotexto.h"

#include "common/rutas.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

namespace quelt {

bool booLeerTextoAnsi(const QString& ruta, QString& texto, QString& error) {
  QFile fichero(rutaNativa(ruta));
  if (ruta.trimmed().isEmpty() || !fichero.open(QIODevice::ReadOnly)) {
    error = fichero.errorString();
    return false;
  }
  QStringDecoder ansi("windows-1252");
  texto = ansi.decode(fichero.readAll());
  if (fichero.error() != QFileDevice::NoError) {
    error = fichero.errorString();
    return false;
  }
  return true;
}

bool booEscribirFicheroEntero(const QString& ruta, const QByteArray& bytes, QString& error) {
  QSaveFile fichero(rutaNativa(ruta));
  if (!fichero.open(QIODevice::WriteOnly) || fichero.write(bytes) != bytes.size() || !fichero.commit()) {
    error = fichero.errorString();
    return false;
  }
  return true;
}

}  // namespace quelt
