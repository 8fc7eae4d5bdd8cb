/*
 * Reads and writes whole files in binary mode; a file that cannot be opened reads the same as an
 * empty one.
 */
#include "ficherosprueba.h"

#include <QFile>

namespace quelt::pruebas {

QByteArray leerFichero(const QString& ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool escribirFichero(const QString& ruta, const QByteArray& bytes) {
  QFile f(ruta);
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

}  // namespace quelt::pruebas
