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

bool copiarPrograma(const QString& destino) {
  const QDir origen(carpetaPrograma());
  QDirIterator it(origen.path(), QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString fichero = it.next();
    const QString relativo = origen.relativeFilePath(fichero);
    if (relativo.startsWith(QStringLiteral("QUELT_2003"), Qt::CaseInsensitive)) continue;
    const QString copia = QDir(destino).filePath(relativo);
    if (!QDir().mkpath(QFileInfo(copia).path()) || !QFile::copy(fichero, copia)) return false;
  }
  return true;
}

}  // namespace quelt::pruebas
