#pragma once

#include "store/serviciosalmacen.h"

#include <QString>
#include <QStringList>

namespace quelt {

// Message numero of group TRASPASO (the carry-over from another
// declaration) with its values in place of %1, %2 and %3. Without the text
// (no definitions) the values themselves, so that the file concerned and
// what went wrong are still said.
QString strMensajeTraspaso(ServiciosAlmacen& servicios, qint32 numero, const QStringList& valores);

}  // namespace quelt
