#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include "common/resultado.h"

namespace quelt {

// Reading and writing keys of INI files (program paths; see FicheroIni for
// the file format). Sections and keys are found without regard to case.
//
// A file that exists but cannot be read gives its failure: the file's error
// under an empty title (the application's own), which the caller shows
// without an icon, as controls/logic/iniusuario.h does.

// A value read, and the failure of a file that could not be read.
struct LecturaIni {
  QString strValor;
  Resultado objFallo;
};

// The value of the key, trimmed and cut to its first 255 characters. A
// missing file, section or key gives the default, trimmed the same way; an
// empty value gives "". A file that cannot be read gives the default and its
// failure, once: the next reads give the default alone until the file changes.
LecturaIni leerIni(const QString& fichero, const QString& seccion, const QString& clave,
                   const QString& porDefecto);

// Whether a key was written, and the failure of a file that could not be read.
struct EscrituraIni {
  bool booEscrito = false;
  Resultado objFallo;
};

// Writes the key with its value (as given), creating the file and the
// section when they are missing. The file is replaced atomically. Nothing is
// written for a missing folder or a read-only file (no failure to show); a
// file that exists but cannot be read is left alone and gives its failure.
EscrituraIni escribirIni(const QString& fichero, const QString& seccion, const QString& clave,
                         const QString& valor);
// Several keys of one section written at once, in their order, with one
// replacement of the file: the file as the keys written one by one leave it.
// Nothing is written when any key is blank.
EscrituraIni escribirIni(const QString& fichero, const QString& seccion,
                         const QList<QPair<QString, QString>>& valores);

// How many times a file was read and parsed by leerIni since the program
// started: a file is read again only once it changed.
qint64 intLecturasIni();

// The sections of a file, and the keys of one section, in file order; an
// unreadable file gives none and its failure.
struct NombresIni {
  QStringList colNombres;
  Resultado objFallo;
};
NombresIni leerSeccionesIni(const QString& fichero);
NombresIni leerClavesIni(const QString& fichero, const QString& seccion);

}  // namespace quelt
