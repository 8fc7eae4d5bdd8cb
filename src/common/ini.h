#pragma once

#include <QString>
#include <QStringList>

namespace quelt {

// Reading and writing keys of INI files (program paths; see FicheroIni for
// the file format). Sections and keys are found without regard to case.

// The value of the key, trimmed and cut to its first 255 characters. A
// missing file, section or key gives the default, trimmed the same way; an
// empty value gives "". A file that exists but cannot be read shows its
// error (no icon, the application's title) and gives the default.
QString strLeerIni(const QString& fichero, const QString& seccion, const QString& clave,
                   const QString& porDefecto);

// Writes the key with its value (as given), creating the file and the
// section when they are missing. The file is replaced atomically. Answers
// false when nothing was written (missing folder, read-only file); a file
// that exists but cannot be read is left alone and its error shown.
bool EscribirIni(const QString& fichero, const QString& seccion, const QString& clave,
                 const QString& valor);

// How many times a file was read and parsed by strLeerIni since the program
// started: a file is read again only once it changed.
qint64 intLecturasIni();

// The sections of a file, and the keys of one section, in file order.
QStringList seccionesIni(const QString& fichero);
QStringList clavesIni(const QString& fichero, const QString& seccion);

}  // namespace quelt
