#pragma once

#include "store/versiondeclaracion.h"

#include <QString>

namespace quelt {

// The version check that runs before a declaration is opened from the list:
// the file must be free (no one else has it open) and of the current
// version; a file of an older version is rebuilt from the template with all
// its data, keeping the old file beside it with the extension BAK.
//
// carpetaDatos and plantilla are program paths; fichero is a file name of
// that folder. True when the file can be opened now. Every refusal says why
// and leaves the declaration file as it was.
bool booComprobarVersion(const QString& carpetaDatos, const QString& fichero,
                         const QString& plantilla, int versionActual);

}  // namespace quelt
