// lector_ini FICHERO SECCION CLAVE [SECCION CLAVE ...]
// Prints, one per line and in UTF-8, the value of each key as strLeerIni
// reads it ("<falta>" for a missing key).
#include "common/ini.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  const QStringList args = QCoreApplication::arguments();
  if (args.size() < 4 || args.size() % 2 != 0) return 2;
  for (qsizetype i = 2; i + 1 < args.size(); i += 2) {
    const QByteArray linea =
        quelt::leerIni(args[1], args[i], args[i + 1], QStringLiteral("<falta>")).strValor.toUtf8() + '\n';
    std::fwrite(linea.constData(), 1, static_cast<size_t>(linea.size()), stdout);
  }
  return 0;
}
