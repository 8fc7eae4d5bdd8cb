#pragma once

#include "output/opcionespresentacion.h"

namespace quelt {

class ServidorAplicaciones;

// The options of a presentation run asked of the user: the print options
// dialog for the official forms and the internet filing file, the
// loose-sheets window for loose sheets.
class OpcionesPresentacionVentanas final : public iOpcionesPresentacion {
 public:
  explicit OpcionesPresentacionVentanas(ServidorAplicaciones& servidor) : servidor_(servidor) {}

  OpcionesImpresion objOpcionesImpresion(const PeticionOpciones& peticion) override;
  OpcionesHojasSueltas objOpcionesHojasSueltas(const PeticionOpciones& peticion) override;

 private:
  ServidorAplicaciones& servidor_;
};

}  // namespace quelt
