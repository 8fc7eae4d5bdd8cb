// Build tool: makes the empty lock database of a program folder, leaving an
// existing one untouched. Its source ends in .cxx so that it stays out of the
// program's libraries.
//   crearbasebloqueos <file>

#include "store/basebloqueos.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  const QStringList args = QCoreApplication::arguments();
  if (args.size() != 2) {
    std::fprintf(stderr, "usage: crearbasebloqueos <file>\n");
    return 2;
  }
  if (QFileInfo::exists(args.at(1))) return 0;
  QString error;
  if (!quelt::crearBaseBloqueos(args.at(1), &error)) {
    std::fprintf(stderr, "%s\n", error.toLocal8Bit().constData());
    return 1;
  }
  return 0;
}
