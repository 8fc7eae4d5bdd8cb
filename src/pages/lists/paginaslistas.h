#pragma once

namespace quelt {

class RegistroGanchos;

// The rules of the list pages that have rules of their own (establishments,
// partners); the other list pages are their profile and layout rows alone.
void registrarPaginasListas(RegistroGanchos& registro);

}  // namespace quelt
