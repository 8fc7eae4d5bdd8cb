// The print module (see moduloimpresion.h), installed in MODIMP of the
// program folder.

#include "mainmodulo.h"
#include "moduloimpresion.h"

int main(int argc, char** argv) {
  return quelt::intMainModulo(argc, argv, [](const QString& p) { return quelt::ModuloImpresion().intEjecutar(p); });
}
