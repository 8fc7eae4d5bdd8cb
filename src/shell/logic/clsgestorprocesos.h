#pragma once

#include <QString>
#include <QStringList>

namespace quelt {

// Starts another program and, when asked, waits until it has ended. While
// it waits the windows keep painting but take no input.
class clsGestorProcesos {
 public:
  // The program as program path (a sibling program of the program folder
  // may be named with its ".EXE"), and its arguments, passed as they are.
  // True when the program was started (and, when asked, has ended), and
  // also for an empty program, which starts nothing. A program that cannot
  // be started shows the system's description under "booLanzarProceso".
  bool booLanzarProceso(const QString& p_strPrograma, const QStringList& p_argumentos,
                        bool p_booEsperar);

  // The program to run for a program path: the native path, without the
  // ".EXE" of a name that only exists without it.
  static QString strProgramaNativo(const QString& p_strPrograma);
};

}  // namespace quelt
