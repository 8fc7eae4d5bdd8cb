#pragma once

#include "shell/logic/iimpresion.h"

namespace quelt {

// Stand-in for the print engine until printing is part of the program: it
// has no master tables to load and always succeeds.
class ImpresionProvisional final : public iImpresion {
 public:
  bool booInicializar() override { return true; }
};

}  // namespace quelt
