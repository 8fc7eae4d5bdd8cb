#pragma once

namespace quelt {

class RegistroGanchos;

// The ship list of the maritime transport regime and the editors of the
// tax-haven lists; their list pages and the ship editor are their layouts
// alone.
void registrarPaginasBuquesYParaisos(RegistroGanchos& registro);

}  // namespace quelt
