#pragma once

#include <QByteArray>
#include <QString>

namespace quelt {

// The program's text files outside the databases are in the Windows-1252
// code page: one byte per character.

// Whether every character of the text has a byte of its own in that code
// page (a character without one would come out as "?").
bool booRepresentableAnsi(const QString& texto);
// The bytes of the text in that code page.
QByteArray bytesAnsi(const QString& texto);

}  // namespace quelt
