#pragma once

namespace quelt {

class RegistroGanchos;

// The hooks and window classes of the program's pages.
void registrarGanchosPaginas(RegistroGanchos& registro);

// The program's registry, filled by registrarGanchosPaginas on first use.
RegistroGanchos& registroGanchosPrograma();

}  // namespace quelt
