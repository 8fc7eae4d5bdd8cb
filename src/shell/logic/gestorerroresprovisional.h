#pragma once

#include "shell/logic/igestorerrores.h"

namespace quelt {

// Stand-in for the section catalogue until the declaration window is part
// of the program: nothing to load, always succeeds.
class GestorErroresProvisional final : public iGestorErrores {
 public:
  bool booCargar() override { return true; }
};

}  // namespace quelt
