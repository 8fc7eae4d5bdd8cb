#pragma once

#include "entornoestados.h"

namespace quelt::pruebas {

// The statement pages' environment with a model 201 declaration.
class Prueba201 : public PruebaEstados {
 protected:
  Prueba201() {
    using namespace Qt::StringLiterals;
    entorno().poner(u"DECLARACION"_s, u"MODELO"_s, u"201"_s);
  }
};

}  // namespace quelt::pruebas
