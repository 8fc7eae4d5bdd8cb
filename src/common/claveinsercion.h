#pragma once

#include <QString>

namespace quelt {

// A new row key CLAVE_INSERCION: the local date and time as yyyymmddhhnnss
// (from reloj()) followed by a number from "01" to "99" (from aleatorio()).
// Keys made in the same second differ only by that number.
QString strNuevaClaveInsercion();

}  // namespace quelt
