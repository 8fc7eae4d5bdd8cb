#pragma once

#include <QString>

namespace quelt::pruebas {

// Folders known to the build: the generated program folder and the sources.
QString carpetaPrograma();
QString carpetaFuentes();
// The folder holding the test executables (helper processes live there).
QString carpetaPruebas();

}  // namespace quelt::pruebas
