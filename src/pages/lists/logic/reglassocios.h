#pragma once

#include "pages/template/logic/reglaslista.h"
#include "sibling/punterosdatos.h"

#include <QString>

namespace quelt {

// The partners page (frmSOCIOS): in a joint venture or an economic interest
// grouping (the Booleans UTE, AEIE and AIE of the regimes record REG_FIS)
// the check box of unknown partners chk(0) is cleared and disabled at every
// refresh; otherwise the page leaves it as it is. The regimes record may not
// have those fields yet: they then read as unset.
class ReglasSocios final : public ReglasLista {
 public:
  static const QString kVentana;

  void Refrescado(CicloLista& lista) override;

  // Whether the regimes record says the declarant is one of those entities.
  static bool booEntidadConjunta(const RegistroPtr& regimenes);
};

}  // namespace quelt
