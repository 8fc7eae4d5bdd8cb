#pragma once

#include <QString>

namespace quelt::pruebas {

// Folders known to the build: the generated program folder and the sources.
QString carpetaPrograma();
QString carpetaFuentes();
// The folder holding the test executables (helper processes live there).
QString carpetaPruebas();

// Copies the program folder the build laid out, without its INI, into a
// folder of the test's, so that a test can run the program on it.
bool copiarPrograma(const QString& destino);

}  // namespace quelt::pruebas
