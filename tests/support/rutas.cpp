#include "rutas.h"

#include <QCoreApplication>

namespace quelt::pruebas {

QString carpetaPrograma() { return QStringLiteral(QUELT_TEST_PROGRAM_DIR); }
QString carpetaFuentes() { return QStringLiteral(QUELT_TEST_SOURCE_DIR); }
QString carpetaPruebas() { return QCoreApplication::applicationDirPath(); }

}  // namespace quelt::pruebas
