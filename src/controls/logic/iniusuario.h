#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace quelt {

// The INI helpers for the code that talks to the user: the same reads and
// writes as common/ini.h, with the failure of a file that cannot be read
// shown at once (the file's error, no icon, the application's own title).
// A read shows it once until the file changes.

QString strLeerIni(const QString& fichero, const QString& seccion, const QString& clave,
                   const QString& porDefecto);
// False when nothing was written.
bool EscribirIni(const QString& fichero, const QString& seccion, const QString& clave,
                 const QString& valor);
// Several keys of one section, with one replacement of the file.
bool EscribirIni(const QString& fichero, const QString& seccion, const QList<QPair<QString, QString>>& valores);
QStringList seccionesIni(const QString& fichero);
QStringList clavesIni(const QString& fichero, const QString& seccion);

}  // namespace quelt
