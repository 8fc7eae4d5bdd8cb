#pragma once

#include <QString>

#include "common/resultado.h"

namespace quelt {

// The common module's failure: the error description under the title
// "KGZ_COMUN:" followed by the operation's name. Its caller shows it with
// the information icon (mostrar's own).
Resultado falloComun(const QString& operacion, const QString& descripcion);

}  // namespace quelt
