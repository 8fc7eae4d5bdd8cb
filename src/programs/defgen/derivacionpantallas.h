#pragma once

#include "modelodefiniciones.h"

#include <QStringList>

namespace quelt {

// Fills in what a binding row of DefPantallas_DefRegistros leaves to the
// definitions, so that each fact is written once:
// - a control without TIPO_CONTROL is an entry box (ED);
// - its label (ETIQUETA_CAS, ETIQUETA_EUS) is the description of its field
//   (DES_CAS, DES_EUS) when the row writes neither, unless the layout's lbl
//   row for it has a caption of its own (a heading shared by several boxes);
// - it is an output box (SALIDA S) when a formula of REGLAS_FORMULAS computes
//   its field. SALIDA is written only where a page differs: S for a box the
//   page fills itself, N for a computed box left open to typing.
// A row that writes what would be derived anyway (a label equal to the
// description in both languages, SALIDA S on a computed field, N on one no
// formula computes), or a label that its lbl row already captions, is
// refused with its file and line, and so is booActivo in AJUSTES: an output
// box is inactive, any other box active.
class DerivacionPantallas {
 public:
  static void Derivar(ModeloDefiniciones& modelo, QStringList& errores);
};

}  // namespace quelt
