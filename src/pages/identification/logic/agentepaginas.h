#pragma once

namespace quelt {

class AgenteControl;

// The control agent the identification pages ask about value lists, tax
// identification numbers and the declaration's persons: the program's own
// when it is running; otherwise one that answers from the pages'
// application server, without a declaration.
AgenteControl& agenteControlPaginas();

}  // namespace quelt
