#pragma once

namespace quelt {

class RegistroGanchos;

// The fiscal transparency pages with behaviour of their own: the list of
// companies under international fiscal transparency (its rules) and the page
// of one company with its administrators. The transparency page itself is
// its layout and rule rows alone.
void registrarPaginasTransparencia(RegistroGanchos& registro);

}  // namespace quelt
