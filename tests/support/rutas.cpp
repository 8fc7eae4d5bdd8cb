/*
 * Locates the folders fixed at build time and copies trees of files out of them, so that tests
 * work on copies. Both specific copies go through copiarCarpeta.
 */
#include "rutas.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace quelt::pruebas {

QString carpetaPrograma() { return QStringLiteral(QUELT_TEST_PROGRAM_DIR); }
QString carpetaFuentes() { return QStringLiteral(QUELT_TEST_SOURCE_DIR); }
QString carpetaPruebas() { return QCoreApplication::applicationDirPath(); }

bool copiarCarpeta(const QString& origen, const QString& destino, const QString& salvo) {
  const QDir raiz(origen);
  QDirIterator it(raiz.path(), QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString fichero = it.next();
    const QString relativo = raiz.relativeFilePath(fichero);
    // Every string starts with the empty one, so without the first check an empty `salvo` would
    // skip all files.
    if (!salvo.isEmpty() && relativo.startsWith(salvo, Qt::CaseInsensitive)) continue;
    const QString copia = QDir(destino).filePath(relativo);
    // QFile::copy never overwrites, so a file already at the destination ends the copy with false,
    // leaving the earlier files in place.
    if (!QDir().mkpath(QFileInfo(copia).path()) || !QFile::copy(fichero, copia)) return false;
  }
  return true;
}

bool copiarPrograma(const QString& destino) {
  return copiarCarpeta(carpetaPrograma(), destino, QStringLiteral("QUELT_2003"));
}

bool copiarDefiniciones(const QString& destino) {
  return copiarCarpeta(QDir(carpetaFuentes()).filePath(QStringLiteral("definitions")), destino);
}

}  // namespace quelt::pruebas
