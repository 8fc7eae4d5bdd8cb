#pragma once

#include <QByteArray>
#include <QString>

namespace quelt::pruebas {

// A whole file read (empty when it cannot be) and written (native paths).
QByteArray leerFichero(const QString& ruta);
bool escribirFichero(const QString& ruta, const QByteArray& bytes);

}  // namespace quelt::pruebas
