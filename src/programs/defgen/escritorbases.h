#pragma once

#include "modelodefiniciones.h"

#include <QString>
#include <QStringList>

namespace quelt {

// Writes the tables of the model into the program folder: QUELTR03.MDB (the
// definitions), QUELTW03.MDB (the work database) and _NEW/NEW.MDB (the
// declaration template). Each file is built under a temporary name and only
// then put in place, so a failed run leaves the previous files.
class EscritorBases {
 public:
  static bool booEscribir(const ModeloDefiniciones& modelo, const QString& carpetaPrograma, QStringList& errores);
  // One database file from the tables of one base of the model.
  static bool booEscribirBase(const ModeloDefiniciones& modelo, const QString& base, const QString& ruta,
                              QStringList& errores);
};

}  // namespace quelt
