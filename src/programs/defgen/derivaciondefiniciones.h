#pragma once

#include "modelodefiniciones.h"

#include <QStringList>

namespace quelt {

// Derives the tables that are not written by hand from those that are:
// - DefRegistros_Campos, the fields of every record definition: the fields of
//   `campos`, then the boxes of the box dictionary `casillas`, then one child
//   record field (RG) for each record whose PADRE is that record;
// - the print masters LST_MAESTRO (one row per box and model) and
//   PARTIDAS_MAESTRO (one row per box counter);
// - in the declaration template (NEW), one table per list of the
//   declaration, with a column per value field of its rows;
// - in the work database (QUELTW03), one table per access definition of that
//   database, with a column per value field of its record and a unique index
//   on its key 1.
// It checks the structure on the way: records and fields that are named but
// not defined, boxes outside the declaration, list rows without a row key,
// tables holding two lists, child records that contain themselves.
class DerivacionDefiniciones {
 public:
  static void Derivar(ModeloDefiniciones& modelo, QStringList& errores);
};

}  // namespace quelt
