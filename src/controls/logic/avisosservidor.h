#pragma once

namespace quelt {

class ServidorAplicaciones;

// For the code that talks to the user: shows the notices the application
// server kept (a missing definition, a definitions table that cannot be
// read), each once and in their order, and no longer keeps them. Answers
// whether there were none; without a server, true.
bool mostrarAvisos(ServidorAplicaciones* servidor);
bool mostrarAvisos(ServidorAplicaciones& servidor);

}  // namespace quelt
