#pragma once

#include "store/basebloqueos.h"
#include "shell/logic/bloqueofichero.h"

#include <QString>

namespace quelt {

// Network users and record locks. Each run of the program on a shared work
// folder holds a numbered user slot file ("Usuario_0001.TXT" …) in the users
// folder for as long as it lives, and records what it locks in the lock
// database, one row per (object, value). A lock whose holder no longer holds
// its slot file belongs to a program that has ended and is purged on the next
// conflict.
//
// Creation reads the network switch: the first INI file of the program folder
// (by name) whose section "Configuracion Red" has "Habilitado" "SI" or "NO".
// Releasing the object deletes this user's locks and frees its slot.
class clsGestorRed {
 public:
  clsGestorRed();
  ~clsGestorRed();
  clsGestorRed(const clsGestorRed&) = delete;
  clsGestorRed& operator=(const clsGestorRed&) = delete;

  // Full program path of the lock database (work folder + "\QV03RED.mdb").
  QString strBD_RED() const { return strBD_RED_; }
  void setStrBD_RED(const QString& valor) { strBD_RED_ = valor; }
  // After a lock refused because its holder is alive: that holder's slot name.
  QString strUsuarioenLinea() const { return strUsuarioenLinea_; }
  void setStrUsuarioenLinea(const QString& valor) { strUsuarioenLinea_ = valor; }

  // True with network management off; else whether a lock database
  // connection is open.
  bool booConectado() const;
  // True with network management off; else whether a user slot is held.
  bool booActivo() const;
  // Registers this run: claims the lowest free slot in the users folder
  // (p_strCarpetaUsuarios when not empty) and writes into it who runs it
  // (user and computer). False when no slot could be held; the reason is
  // then FalloAlta() and strErrorAlta().
  bool booInicializar(const QString& p_strCarpetaUsuarios);
  enum class Fallo {
    Ninguno,
    Carpeta,   // the users folder cannot be made
    Puesto,    // a slot file cannot be made or opened (strErrorAlta: the system's words)
    Ocupados,  // every slot is held by a live user
  };
  Fallo FalloAlta() const { return falloAlta_; }
  QString strErrorAlta() const { return errorAlta_; }
  bool booConectarAccesoCompartido();
  // Exclusive access (no other user connected). When refused, the shared
  // connection is restored and the answer is false.
  bool booConectarAccesoExclusivo();
  // Takes the lock of (object, value); true when this user now holds it.
  bool booBloquear(const QString& p_strObjeto, const QString& p_strValor);
  // Releases this user's locks of an object (of one value, or of every value
  // when the value is empty); both empty release all of this user's locks.
  void Desbloquear(const QString& p_strObjeto, const QString& p_strValor);

  // The live holder of the lock of (object, value) when it is another run:
  // its slot name; empty when the lock is free, ours, or its holder has
  // ended. Nothing is changed.
  QString strTitularVivo(const QString& p_strObjeto, const QString& p_strValor);
  // A holder as a person reads it: the slot's number and who runs it
  // ("Usuario_0002 (maria, PUESTO3)"), as its slot file says.
  QString strDescribirUsuario(const QString& p_strUsuario) const;

  // The slot name of this run ("Usuario_0003.TXT"); empty while unregistered.
  QString strUsuario() const { return usuario_; }
  QString strCarpetaUsuarios() const { return carpetaUsuarios_; }
  bool booGestionHabilitada() const { return habilitado_; }

 private:
  void LeerInterruptor();
  bool booReclamarPuesto();
  bool booConectar(bool exclusivo);
  void Desconectar();
  QString rutaPuesto(const QString& nombre) const;
  bool booTitularVivo(const QString& titular) const;

  QString strBD_RED_;
  QString strUsuarioenLinea_;
  QString usuario_;
  QString carpetaUsuarios_;
  QString ficheroInterruptor_;
  bool habilitado_ = true;
  Fallo falloAlta_ = Fallo::Ninguno;
  QString errorAlta_;
  BloqueoFichero puesto_;     // the slot file, held while registered
  BloqueoFichero acceso_;     // shared or exclusive hold on the lock database
  BaseBloqueos base_;
};

}  // namespace quelt
