#pragma once

#include <QString>

namespace quelt {

// An SQLite identifier (table or column name) quoted so that any name, even
// one read from a file ("[OBS]", names with quotes or blanks), stays a name:
// wrapped in double quotes with every inner double quote doubled. Values
// never go through here: they are bound parameters.
QString strIdentificadorSql(const QString& nombre);

}  // namespace quelt
