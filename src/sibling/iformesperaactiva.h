#pragma once

#include <QtGlobal>

namespace quelt {

// A window that its opener waits for: its state tells the opener when the
// user is done with it.
class iFormEsperaActiva {
 public:
  // Page states.
  static constexpr qint32 kSinCargar = 0;
  static constexpr qint32 kCargando = 1;
  static constexpr qint32 kMostrada = 4;
  static constexpr qint32 kAceptada = 5;
  static constexpr qint32 kCancelada = 6;

  virtual ~iFormEsperaActiva() = default;
  virtual qint32 Estado() const = 0;
};

}  // namespace quelt
