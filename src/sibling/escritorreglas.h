#pragma once

#include <QString>
#include <QStringList>

class QSqlDatabase;

namespace quelt {

// Writes the rule files of a folder (definitions/rules) into the rule tables
// of a definitions database, row by row as written, after checking every row
// with the rule reader. The definitions generator calls it; tests build their
// definitions databases with it too.
class EscritorReglas {
 public:
  // Replaces the four rule tables. False, with the faulty rows in `errores`
  // ("file:line: fault"), when a row is wrong; nothing is then written.
  static bool booEscribir(const QString& carpetaReglas, QSqlDatabase& baseDatos, QStringList& errores);
};

}  // namespace quelt
