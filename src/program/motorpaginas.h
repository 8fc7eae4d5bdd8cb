#pragma once

namespace quelt {

// Makes the engine's factory, with the program's hooks, the one the page
// openers use, and the program's objects the pages' environment; the program
// calls it once, when its windows can be shown.
void instalarMotorPaginas();

}  // namespace quelt
