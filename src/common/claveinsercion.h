#pragma once

#include <QSet>
#include <QString>

namespace quelt {

// A new row key CLAVE_INSERCION: the local date and time as yyyymmddhhnnss
// (from reloj()) followed by a number from "01" to "99" (from aleatorio()).
// Keys made in the same second differ only by that number.
QString strNuevaClaveInsercion();
// A new row key that none of `usadas` is: a list that has run out of the
// keys of one second gets a longer one ("_" and a number after the key).
QString strNuevaClaveInsercion(const QSet<QString>& usadas);

}  // namespace quelt
