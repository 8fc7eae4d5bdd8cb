#pragma once

namespace quelt {

class RegistroGanchos;

// The regimes and characters page, the group volume-of-operations page and
// the editors of its two lists; the joint-taxation page is its layout alone.
void registrarPaginasRegimenes(RegistroGanchos& registro);

}  // namespace quelt
