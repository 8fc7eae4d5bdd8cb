#pragma once

#include <QString>
#include <QStringList>

namespace quelt {

class ModeloDefiniciones;

// The definitions generator: reads the text sources of a definitions folder,
// derives the generated tables, checks everything and, only when nothing is
// wrong, writes the program's databases.
class GeneradorDefiniciones {
 public:
  // Reads, derives and checks; the problems found (empty when none).
  static QStringList Comprobar(const QString& carpetaFuentes, ModeloDefiniciones* modelo = nullptr);
  // Comprobar, then the databases into the program folder.
  static QStringList Generar(const QString& carpetaFuentes, const QString& carpetaPrograma);
};

}  // namespace quelt
