#pragma once

#include "output/impresoras.h"

namespace quelt {

// The printers the system has installed (Qt print support), the default
// one as the program's current printer.
class ImpresorasSistema final : public ListaImpresoras {
 public:
  ImpresorasInstaladas objInstaladas() const override;
};

}  // namespace quelt
