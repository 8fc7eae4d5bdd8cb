#pragma once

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

// The new copy of an old declaration (both native paths): the template
// already copied to rutaNueva receives the rows of every table the template
// has, columns matched by name. False, with the table that failed, when a
// table cannot be copied whole; the new file is then to be thrown away.
bool booTraspasarDatos(const QString& rutaAntigua, const QString& rutaNueva,
                       const QString& rutaPlantilla, QString& tablaFallida);

}  // namespace quelt
