#pragma once

#include <QByteArray>
#include <QString>

namespace quelt {

// An advisory lock on a file, held for as long as this object keeps the file
// open. It stands for the share-deny opens of the original platform: a live
// program holds its lock, and the kernel drops it the moment that program
// ends, however it ends. The locks belong to the open file itself (not to the
// process), so two holders inside one process exclude each other too.
class BloqueoFichero {
 public:
  enum class Modo { Compartido, Exclusivo };
  enum class Resultado {
    Tomado,   // the lock is ours
    Ocupado,  // somebody else holds a conflicting lock
    Ausente,  // the file (or its folder) does not exist
    Error     // the file cannot be opened for another reason
  };

  BloqueoFichero() = default;
  ~BloqueoFichero();
  BloqueoFichero(const BloqueoFichero&) = delete;
  BloqueoFichero& operator=(const BloqueoFichero&) = delete;

  // Opens the file at a native path (creating it when asked) and takes the
  // lock without waiting. Whatever this object held before is released.
  Resultado tomar(const QString& rutaNativa, Modo modo, bool crear);
  // Closes the file, which drops the lock.
  void soltar();
  // Removes the file from its folder while the lock is still held, then
  // closes it: whoever opened the old file meanwhile sees it is gone.
  void borrarYSoltar();

  // Replaces the held file's content.
  bool escribir(const QByteArray& contenido);

  bool tomado() const { return descriptor_ >= 0; }
  QString strUltimoError() const { return error_; }

 private:
  int descriptor_ = -1;
  QString ruta_;
  QString error_;
};

}  // namespace quelt
