#pragma once

#include <QByteArray>
#include <QString>

namespace quelt {

// Whole files of the output roads (logs, lists, filing files), by program
// path.

// The text of a file in the Windows-1252 code page; false, with the
// system's reason, when it cannot be read.
bool booLeerTextoAnsi(const QString& ruta, QString& texto, QString& error);
// Writes the bytes whole or not at all: an earlier file stays until the new
// one is complete. False, with the system's reason, when it cannot.
bool booEscribirFicheroEntero(const QString& ruta, const QByteArray& bytes, QString& error);

}  // namespace quelt
