// defgen: builds the definitions database, the work database and the
// declaration template from the text sources of the definitions folder.
//   defgen <definitions folder> <program folder>
// Any problem in the sources is printed as "file:line: text" and the run
// fails, so the build stops.

#include "generadordefiniciones.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList argumentos = QCoreApplication::arguments();
  QTextStream error(stderr);
  if (argumentos.size() != 3) {
    error << "usage: defgen <definitions folder> <program folder>\n";
    return 2;
  }
  const QStringList errores = quelt::GeneradorDefiniciones::Generar(argumentos[1], argumentos[2]);
  for (const QString& e : errores) error << e << '\n';
  if (!errores.isEmpty()) {
    error << "defgen: " << errores.size() << " problem(s) in the definitions; nothing was written\n";
    return 1;
  }
  return 0;
}
