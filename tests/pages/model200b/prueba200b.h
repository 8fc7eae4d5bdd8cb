#pragma once

#include "entornoestados.h"

namespace quelt::pruebas {

// The statement pages' environment with a model 200B declaration.
class Prueba200B : public PruebaEstados {
 protected:
  Prueba200B() { entorno().poner(QStringLiteral("DECLARACION"), QStringLiteral("MODELO"), QStringLiteral("200B")); }
};

}  // namespace quelt::pruebas
