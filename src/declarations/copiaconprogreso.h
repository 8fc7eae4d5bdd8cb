#pragma once

#include <QStringList>

class QProgressBar;

namespace quelt {

class CatalogoDeclaraciones;

// Copies declaration files between two folders (program paths) one by one,
// as export and import do, with the progress bar shown meanwhile and the
// windows kept responsive between files.
void CopiarConProgreso(QProgressBar* barra, const QStringList& ficheros, const QString& origen,
                       const QString& destino, CatalogoDeclaraciones* catalogo);

}  // namespace quelt
