/*
 * Finds the declaration files of a folder, copies them in a batch and reads those that can be
 * imported. Both batch functions build full program paths from bare names and leave the work on
 * each file to the catalogue, the version check or the single copy.
 */
#include "declarations/logic/ficherosdeclaracion.h"

#include "common/rutas.h"
#include "declarations/logic/catalogodeclaraciones.h"
#include "declarations/logic/copiadeclaracion.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace quelt {

QStringList colFicherosDeclaracion(const QString& carpeta) {
  QDir dir(rutaNativa(carpeta));
  dir.setNameFilters({u"*.S03"_s});
  // QDir matches name filters without regard to case by default.
  return dir.entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
}

// Row numbers are those before the deletion. With n = 5, deleting rows 2 and 3 gives 4; deleting
// row 5 gives 6, which is past the end, so 4 is taken; deleting all five gives 0.
qint32 lngFilaTrasBorrar(const QList<qint32>& seleccionadas, qint32 n) {
  if (seleccionadas.isEmpty() || n <= 1) return 0;
  qint32 k = seleccionadas.last() + 1;
  if (k > n) k = seleccionadas.first() - 1;
  return (k >= 1 && k <= n) ? k : 0;
}

qint32 lngCopiarDeclaraciones(const QStringList& ficheros, const QString& origen, const QString& destino,
                              CatalogoDeclaraciones& catalogo,
                              const std::function<void(qint32, const QString&)>& progreso) {
  qint32 i = 0;
  for (const QString& fichero : ficheros) {
    // Counted before the copy, so the file at which the user stops is included: stopping at the
    // third of five answers 3.
    ++i;
    if (progreso) progreso(i, fichero);
    if (!booCopiarDec(strComponerRuta(origen, fichero), strComponerRuta(destino, fichero), catalogo)) break;
  }
  return i;
}

ListaCabeceras colLeerImportables(const QString& carpeta, CatalogoDeclaraciones& catalogo,
                                  const std::function<void(qint32, qint32)>& progreso) {
  ListaCabeceras r;
  const QStringList nombres = colFicherosDeclaracion(carpeta);
  qint32 i = 0;
  for (const QString& nombre : nombres) {
    if (progreso) progreso(++i, static_cast<qint32>(nombres.size()));
    const QString ruta = strComponerRuta(carpeta, nombre);
    // The version check comes before the header is read: with current version 8, a file of version
    // 9 is left out and one of version 7 goes on.
    if (revisarFichero(rutaNativa(ruta), catalogo.intVersionBD()).estado != EstadoFichero::Declaracion) continue;
    auto entrada = std::make_shared<CabeceraDeclaracion>();
    if (!catalogo.booRecuperarValores(*entrada, ruta)) continue;
    // Set after the reading, so the entry holds the bare name whatever the reading left there.
    entrada->strFichero = strExtraerFichero(ruta);
    r.append(entrada);
  }
  return r;
}

}  // namespace quelt
