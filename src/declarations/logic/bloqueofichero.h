#pragma once

#include <QString>

namespace quelt {

// An exclusive advisory lock on a file, the way the program marks a
// declaration in use: whoever opens a declaration exclusively holds it, so
// taking it fails while the declaration is open anywhere. Released when the
// object ends.
class BloqueoFichero {
 public:
  BloqueoFichero() = default;
  ~BloqueoFichero();
  BloqueoFichero(const BloqueoFichero&) = delete;
  BloqueoFichero& operator=(const BloqueoFichero&) = delete;

  // Takes the lock on a file (native path) without waiting.
  bool booBloquear(const QString& rutaNativa);
  void Liberar();

  // Whether an existing file is held by someone else right now.
  static bool booEnUso(const QString& rutaNativa);

 private:
  int descriptor_ = -1;
};

}  // namespace quelt
