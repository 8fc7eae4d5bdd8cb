#pragma once

#include "pages/template/logic/datosdetalle.h"

#include <QString>

#include <optional>

namespace quelt {

class ConexionBD;

// Reads a detail page's settings from the definitions: its row of
// DefPantallas_Detalle, with the window (FORMULARIO) and the row record (the
// first of REGISTROS) of its screen in DefPantallas. Nothing when the page
// has no row (or the definitions lack the table); a row that cannot be read
// is reported once, as a message titled "Diseño de página".
class LectorDatosDetalle {
 public:
  static const QString kTabla;  // DefPantallas_Detalle

  static std::optional<DatosDetalle> objDatos(ConexionBD& definiciones, const QString& pantalla);
};

}  // namespace quelt
