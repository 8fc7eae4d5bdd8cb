/*
 * Shows a progress bar while lngCopiarDeclaraciones copies the files, moving it from the callback
 * and letting pending window events run so that it repaints.
 */
#include "declarations/copiaconprogreso.h"

#include "declarations/logic/ficherosdeclaracion.h"

#include <QCoreApplication>
#include <QProgressBar>

namespace quelt {

void CopiarConProgreso(QProgressBar* barra, const QStringList& ficheros, const QString& origen,
                       const QString& destino, CatalogoDeclaraciones* catalogo) {
  barra->setRange(0, static_cast<int>(ficheros.size()));
  barra->setValue(0);
  barra->setVisible(true);
  // Without a catalogue nothing is copied; the bar is just shown and hidden again.
  if (catalogo)
    lngCopiarDeclaraciones(ficheros, origen, destino, *catalogo, [barra](qint32 i, const QString&) {
      barra->setValue(i);
      QCoreApplication::processEvents();
    });
  barra->setVisible(false);
}

}  // namespace quelt
