#pragma once

#include "common/bloqueodeclaracion.h"

#include <QString>

#include <functional>

namespace quelt {

// Whether a declaration file is open in another program right now, and who
// has it open as far as this program can tell.
struct UsoDeclaracion {
  bool booEnUso = false;
  // Who holds it, as a sentence to show ("La tiene abierta el puesto …");
  // empty when not known (a program not registered on the shared folder).
  QString strTitular;
};

// A declaration file is in use while somebody holds its exclusive lock (the
// open declaration's connection holds it as long as it is open).
UsoDeclaracion usoDeclaracion(const QString& rutaNativa);
// Takes the file's exclusive lock into `bloqueo` for an operation that
// replaces or removes the file, so that nobody opens it meanwhile. In use
// when somebody else holds it; a missing file is not in use (nothing taken).
UsoDeclaracion retenerDeclaracion(BloqueoDeclaracion& bloqueo, const QString& rutaNativa);

// The look-up from a declaration's file name (no folder) to the sentence
// that names its live holder on another workstation; empty when none. The
// program installs it once its network manager is registered; an empty
// function removes it.
using BuscadorTitular = std::function<QString(const QString& fichero)>;
void instalarBuscadorTitular(BuscadorTitular buscador);
QString strTitularDeclaracion(const QString& fichero);

// The kind and value of a declaration's record lock in the lock database.
inline const QString kObjetoBloqueoDeclaracion = QStringLiteral("DECLARACION");
QString strValorBloqueoDeclaracion(const QString& fichero);

}  // namespace quelt
