#pragma once

#include <QString>

#include <functional>

namespace quelt {

// The start of a program of the output roads, run by the program with one
// argument, the path of its parameter file: no window and no display, the
// program folder the one above the program's own folder (MODIMP, REGMER).
// Gives the run's exit code, 2 without exactly that argument.
int intMainModulo(int argc, char** argv, const std::function<int(const QString& parametros)>& ejecutar);

}  // namespace quelt
