#pragma once

#include "modelodefiniciones.h"

#include <QStringList>

namespace quelt {

// The Basque half of every pair of language columns (X_CAS, X_EUS) of the
// text sources. A Basque text written as "=" is the Spanish one on purpose
// (a name, a code, an acronym): the generator writes the Spanish text in its
// place. A Basque text identical to its Spanish one and not so marked is a
// translation still missing, and is refused; texts without a letter ("...",
// "-") need no mark.
class TextosEuskera {
 public:
  static const QString kIgual;  // "="

  static void Completar(ModeloDefiniciones& modelo, QStringList& errores);
};

}  // namespace quelt
