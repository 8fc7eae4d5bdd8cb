#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace quelt {

// What a file found on disk is, as a declaration file.
enum class EstadoFichero {
  Declaracion,     // a declaration of the current version or an older one
  NoBaseDatos,     // not an SQLite database, or unreadable
  NoDeclaracion,   // a database without the tables of a declaration
  VersionPosterior // made by a newer program
};

struct RevisionFichero {
  EstadoFichero estado = EstadoFichero::NoBaseDatos;
  int version = 0;  // highest NUMERO of table VERSION (0 without rows)
};

// Looks at a file (native path) read-only: whether it opens as a database,
// has the tables PARTIDAS and VERSION, and which version it holds.
RevisionFichero revisarFichero(const QString& rutaNativa, int versionActual);

// The tables of a database (native path), trimmed and upper-cased, without
// the system tables ("MSYS…", "SQLITE_…") and without VERSION; nothing when
// the file cannot be read as a database.
std::optional<QStringList> colTablas(const QString& rutaNativa);

// Whether a table of an old file is carried into the new one: never a
// system table; otherwise when the template has it, or when the template's
// tables could not be read.
bool booTablaTraspasable(const QString& tabla, const std::optional<QStringList>& tablasPlantilla);

// The new copy of an old declaration (both native paths): the template
// already copied to rutaNueva receives the rows of every table the template
// has, columns matched by name. False, with the table that failed, when a
// table cannot be copied whole; the new file is then to be thrown away.
bool booTraspasarDatos(const QString& rutaAntigua, const QString& rutaNueva,
                       const QString& rutaPlantilla, QString& tablaFallida);

}  // namespace quelt
