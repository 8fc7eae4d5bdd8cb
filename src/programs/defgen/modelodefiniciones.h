#pragma once

#include "tabladefiniciones.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace quelt {

// Every table of the definitions in memory, as the text sources give them
// or as generated databases hold them. Table names compare without regard to
// letter case.
class ModeloDefiniciones {
 public:
  QList<TablaDefiniciones> colTablas;

  TablaDefiniciones* objTabla(const QString& nombre);
  const TablaDefiniciones* objTabla(const QString& nombre) const;
  TablaDefiniciones& AgregarTabla(const TablaDefiniciones& tabla);

  // Reads the tables of generated database files (QUELTR03.MDB,
  // QUELTW03.MDB, _NEW/NEW.MDB of a program folder) back into memory, each
  // row named after its file, table and position; false with the reason in
  // `error` when a file cannot be read.
  bool booLeerBase(const QString& ruta, const QString& base, QString& error);
  bool booLeerCarpetaPrograma(const QString& carpeta, QString& error);
};

}  // namespace quelt
