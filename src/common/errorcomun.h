#pragma once

#include <QString>

namespace quelt {

// The common module's error box: the error description under the title
// "KGZ_COMUN:" followed by the operation's name, with the information icon.
void mostrarErrorComun(const QString& operacion, const QString& descripcion);

// The box of the INI helpers: the description alone, no icon, the
// application's own title.
void mostrarErrorIni(const QString& descripcion);

}  // namespace quelt
