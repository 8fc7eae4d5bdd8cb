#pragma once

#include <QString>
#include <QStringList>

namespace quelt {

class RegistroDatos;

// Which panels of the establishment page the premises key `CLAVE` shows:
// own premises ("PR") or none yet show only the address; ceded premises
// ("CE") add the lessor; rented premises ("AR") add the lessor and the rent.
// Any other text leaves the panels as they are.
class PanelesEstablecimiento {
 public:
  struct Disposicion {
    bool booConocida = false;   // the key is one of the above
    bool booArrendador = false;  // lessor panel shown
    bool booAlquiler = false;    // rent panel shown
  };

  static Disposicion deClave(const QString& clave);

  // The fields of the lessor panel and of the rent panel.
  static const QStringList& colCamposArrendador();
  static const QStringList& colCamposAlquiler();

  // Empties the fields of the panels that the row's key hides, so that an
  // accepted row never keeps (nor prints) lessor or rent data its key does
  // not have. A key of unknown meaning clears nothing. True when a field
  // was emptied.
  static bool booLimpiarOcultos(RegistroDatos& fila);
};

}  // namespace quelt
