// The commercial-register program (see programaregistro.h), installed in
// REGMER of the program folder.

#include "mainmodulo.h"
#include "programaregistro.h"

int main(int argc, char** argv) {
  return quelt::intMainModulo(argc, argv, [](const QString& p) { return quelt::ProgramaRegistro().intEjecutar(p); });
}
