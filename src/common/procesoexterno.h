#pragma once

#include <QString>
#include <QStringList>

namespace quelt {

// How a run of another program went.
struct ResultadoProceso {
  enum class Estado {
    Terminado,   // it ran to its end (or, not waited for, it started)
    NoIniciado,  // it could not be started
    Agotado,     // it outlived the time limit and was stopped
  };
  Estado estado = Estado::Terminado;
  QString strError;  // the system's description when it did not start
  bool booIniciado() const { return estado != Estado::NoIniciado; }
};

// Runs a program (a native path, or a bare name looked up in the system's
// search path) with its arguments passed exactly as given: no command line
// is ever built. When asked to wait, the windows keep painting while it
// runs but take no input; with a limit above 0 a program that runs longer
// is killed. Shows nothing.
ResultadoProceso EjecutarProceso(const QString& programa, const QStringList& argumentos, bool esperar,
                                 qint64 limiteMs = 0);

// The program to run for a program path: the native path, without the
// ".EXE" of a name that only exists without it (the sibling programs of the
// program folder are named with it).
QString strProgramaNativo(const QString& programa);

}  // namespace quelt
