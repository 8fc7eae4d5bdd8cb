// The print module: run by the program with one argument, the path of its
// parameter file (see moduloimpresion.h). It shows no window.

#include "moduloimpresion.h"

#include "common/rutas.h"

#include <QDir>
#include <QGuiApplication>

int main(int argc, char** argv) {
  // Pages are drawn, never shown: no display is needed.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication aplicacion(argc, argv);
  const QStringList argumentos = QCoreApplication::arguments();
  if (argumentos.size() != 2) return 2;
  // The module lives in MODIMP of the program folder.
  quelt::establecerCarpetaPrograma(QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/..")));
  return quelt::ModuloImpresion().intEjecutar(quelt::rutaPrograma(QDir(argumentos.at(1)).absolutePath()));
}
