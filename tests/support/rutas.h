#pragma once

#include <QString>

namespace quelt::pruebas {

// Folders known to the build: the generated program folder and the sources.
QString carpetaPrograma();
QString carpetaFuentes();
// The folder holding the test executables (helper processes live there).
QString carpetaPruebas();

// Copies every file below a folder into another, keeping their relative
// paths, except those whose relative path begins with `salvo`.
bool copiarCarpeta(const QString& origen, const QString& destino, const QString& salvo = {});
// Copies the program folder the build laid out, without its INI, into a
// folder of the test's, so that a test can run the program on it.
bool copiarPrograma(const QString& destino);
// Copies the project's definitions folder, to break or extend on purpose.
bool copiarDefiniciones(const QString& destino);

}  // namespace quelt::pruebas
