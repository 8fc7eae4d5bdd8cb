#pragma once

#include "modelodefiniciones.h"

#include <QString>
#include <QStringList>

namespace quelt {

// Reads a definitions folder: the schema `esquema.tsv` and, for each table
// of the schema, the tab-separated files of the folder named after it. Every
// problem found (an unknown table or column, a value of the wrong type, a
// missing obligatory value, a repeated key) is added to `errores` as "file:line: text".
class FuentesDefiniciones {
 public:
  // Tables whose rows the generator derives from other tables; they have no
  // folder of their own.
  static QStringList colTablasDerivadas();

  static void Leer(const QString& carpeta, ModeloDefiniciones& modelo, QStringList& errores);

  // One tab-separated file: its header and its rows (with their line
  // numbers). Lines beginning with "#" and blank lines are skipped; "\n",
  // "\t" and "\\" stand for a line break, a tab and a backslash.
  static bool booLeerTsv(const QString& ruta, const QString& nombre, QStringList& cabecera,
                         QList<QStringList>& filas, QList<int>& lineas, QStringList& errores);
};

}  // namespace quelt
