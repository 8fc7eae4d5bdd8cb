#pragma once

#include "store/cabeceradeclaracion.h"

#include <QString>

namespace quelt {

class CatalogoDeclaraciones;

// Copies one declaration file (program paths), as export and import do
// once per file. An existing target is replaced only when the user says so
// after seeing both declarations, and never while that declaration is open.
// False only when the user chose to stop (Cancel in the question, Abort in
// the error box); True otherwise, also when the file was skipped.
bool booCopiarDec(const QString& p_strOrigen, const QString& p_strDestino, CatalogoDeclaraciones& catalogo);

// Two lines: NIF and name, then the date and time of the last change.
QString strDescripcionDeclaracion(const CabeceraDeclaracion& entrada);

}  // namespace quelt
