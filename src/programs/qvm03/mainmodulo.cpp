/*
 * Sets up Qt without a display and the program folder, then hands the callback an absolute
 * parameter path and returns its exit code.
 */
#include "mainmodulo.h"

#include "common/rutas.h"

#include <QDir>
#include <QGuiApplication>

namespace quelt {

int intMainModulo(int argc, char** argv, const std::function<int(const QString& parametros)>& ejecutar) {
  // Pages are drawn, never shown: no display is needed.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication aplicacion(argc, argv);
  const QStringList argumentos = QCoreApplication::arguments();
  // The count includes the program's own name, so 2 means one real argument.
  if (argumentos.size() != 2) return 2;
  establecerCarpetaPrograma(QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/..")));
  return ejecutar(rutaPrograma(QDir(argumentos.at(1)).absolutePath()));
}

}  // namespace quelt
