#pragma once

#include "store/versiondeclaracion.h"
#include "store/cabeceradeclaracion.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace quelt {

class CatalogoDeclaraciones;

// The names of the declaration files of a folder (program path): ordinary
// files whose extension is S03 in any letter case, sorted by name.
QStringList colFicherosDeclaracion(const QString& carpeta);

// The entry to select after deleting the selected rows (1-based, ascending)
// of a list of n entries: the row after the last deleted one, else the one
// before the first; 0 when there is none or the list held one entry.
qint32 lngFilaTrasBorrar(const QList<qint32>& seleccionadas, qint32 n);

// Copies files of one folder into another (program paths) through the copy
// of one declaration, in the given order, until it asks to stop. The
// callback sees each file before it is copied. Answers how many were tried.
qint32 lngCopiarDeclaraciones(const QStringList& ficheros, const QString& origen, const QString& destino,
                              CatalogoDeclaraciones& catalogo,
                              const std::function<void(qint32 i, const QString& fichero)>& progreso = {});

// The declaration files of a folder (program path) that may be brought in:
// databases with the tables of a declaration, of the current version or an
// older one, whose header values can be read. One entry each, FICHERO set
// to the bare file name, in name order; the callback sees each name first.
ListaCabeceras colLeerImportables(const QString& carpeta, CatalogoDeclaraciones& catalogo,
                                      const std::function<void(qint32 i, qint32 n)>& progreso = {});

}  // namespace quelt
