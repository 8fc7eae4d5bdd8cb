#pragma once

#include "program/arranque.h"

namespace quelt {

// Gives the start-up what only the windows layer can make: the interface
// agent.
void completarEntornoArranqueQt(Arranque::Entorno& entorno);

}  // namespace quelt
