#pragma once

#include "common/declaracionenuso.h"

#include <QString>

#include <functional>

namespace quelt {

class clsGestorRed;

// This run's hold on the declaration it opens: the record lock
// ("DECLARACION", file name) in the work folder's lock database, which names
// this run to the other workstations, taken before the file is opened; the
// file's own exclusive lock, which the open declaration's connection holds,
// is what really keeps everybody else out, and the system drops it the
// moment the program ends, however it ends. A record lock left by a program
// that ended is purged by the next one that asks for it.
class TenenciaDeclaracion {
 public:
  // The network manager is asked for at each step (it may be released
  // before the declaration is); null means none.
  // Takes the record lock of the declaration at a native path (without a
  // network manager, or with network management off, there is none) and
  // checks that no other program has the file open. False when another one
  // has it: uso() then says who, as far as known.
  bool booTomar(clsGestorRed* red, const QString& rutaNativa);
  // Gives the record lock back.
  void Soltar(clsGestorRed* red);
  // Takes the record lock again after the lock database was reconnected
  // (which removes this run's rows).
  void Renovar(clsGestorRed* red);

  bool booTomada() const { return !valor_.isEmpty(); }
  const UsoDeclaracion& uso() const { return uso_; }

 private:
  QString valor_;  // the lock's value while held
  UsoDeclaracion uso_;
};

// The look-up the program installs (instalarBuscadorTitular): the live
// holder of a declaration's record lock on another workstation, in message 4
// of group "RED" ("La tiene abierta el puesto %1."); the manager is asked
// for at each call.
BuscadorTitular buscadorTitular(std::function<clsGestorRed*()> red,
                                std::function<QString(const QString& grupo, int numero)> mensaje);

}  // namespace quelt
