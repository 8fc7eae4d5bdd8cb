#pragma once

#include "sibling/conexionbd.h"

#include <QString>

namespace quelt {

// Creates a new lock database at a program or native path: one table
// BLOQUEOS (OBJETO, VALOR, USUARIO) in which a pair (OBJETO, VALOR) appears at
// most once. An existing file is never touched (the answer is then false).
bool crearBaseBloqueos(const QString& ruta, QString* error = nullptr);

// The connection of one program run to the lock database. Every statement is
// its own transaction, so other programs see a change as soon as it is made;
// waits on a busy database are bounded by a timeout.
class BaseBloqueos {
 public:
  BaseBloqueos() = default;
  ~BaseBloqueos();
  BaseBloqueos(const BaseBloqueos&) = delete;
  BaseBloqueos& operator=(const BaseBloqueos&) = delete;

  // Opens an existing, writable lock database (native path). A missing, read-only
  // or foreign file is refused, and nothing is created in its place.
  bool booAbrir(const QString& rutaNativa);
  void Cerrar();
  bool booAbierta() const { return conexion_.booAbierta(); }

  // False when the pair is already held (or the statement fails).
  bool booInsertar(const QString& objeto, const QString& valor, const QString& usuario);
  // USUARIO of the row of the pair; empty when there is none.
  QString strTitular(const QString& objeto, const QString& valor);
  // Deletes the rows of one user, or every row for an empty name.
  void BorrarDeUsuario(const QString& usuario);
  // Deletes this user's rows of an object, of one value or (empty value) of all.
  void BorrarDeObjeto(const QString& objeto, const QString& valor, const QString& usuario);

 private:
  ConexionBD conexion_;
};

}  // namespace quelt
