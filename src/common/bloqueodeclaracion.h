#pragma once

#include <QString>

namespace quelt {

// The exclusive lock of a declaration file, the one an exclusive database
// connection holds (a whole-file flock, which leaves SQLite's own byte-range
// locks alone): taking it fails while the declaration is open exclusively
// anywhere. Released when the object ends.
class BloqueoDeclaracion {
 public:
  BloqueoDeclaracion() = default;
  ~BloqueoDeclaracion();
  BloqueoDeclaracion(const BloqueoDeclaracion&) = delete;
  BloqueoDeclaracion& operator=(const BloqueoDeclaracion&) = delete;

  // Takes the lock on a file (native path) without waiting.
  bool booBloquear(const QString& rutaNativa);
  void Liberar();

  // Whether an existing file is held by someone else right now.
  static bool booEnUso(const QString& rutaNativa);

 private:
  int descriptor_ = -1;
};

}  // namespace quelt
