// A second program for the temporary-name tests: takes that many names in
// a folder and writes them on its standard output, one a line.
//   ayudante_temporales <folder> <count>

#include "sibling/ficherostemporales.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList argumentos = QCoreApplication::arguments();
  if (argumentos.size() < 3) return 2;
  QTextStream salida(stdout);
  const int cuantos = argumentos.at(2).toInt();
  for (int i = 0; i < cuantos; ++i)
    salida << quelt::FicherosTemporales().strNombreTemporal(argumentos.at(1), quelt::FicherosTemporales::strPrefijoSalida())
           << '\n';
  return 0;
}
