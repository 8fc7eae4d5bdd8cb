// KX03: the accounting-plan converter, started by the program with the path
// of a parameter file (see conversorcuentas.h). It shows nothing: the
// program judges the run by the file it names under FicheroObtenido, and
// the exit code and the error output say why a run failed.
#include "conversorcuentas.h"

#include "common/rutas.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

int main(int argc, char** argv) {
  QCoreApplication aplicacion(argc, argv);
  const QStringList argumentos = QCoreApplication::arguments();
  QTextStream error(stderr);
  if (argumentos.size() != 2) {
    error << "usage: KX03 <parameter file>\n";
    return quelt::kx03::ConversorCuentas::kParametros;
  }
  // The converter lives in the folder _PGC of the program folder.
  QDir carpeta(QCoreApplication::applicationDirPath());
  carpeta.cdUp();
  quelt::kx03::ConversorCuentas conversor(quelt::rutaPrograma(carpeta.absolutePath()));
  const auto codigo = conversor.ejecutar(argumentos.at(1));
  if (codigo != quelt::kx03::ConversorCuentas::kHecho) error << "KX03: " << conversor.strError() << '\n';
  return codigo;
}
