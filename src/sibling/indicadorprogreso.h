#pragma once

#include <QString>

namespace quelt {

// What a long operation of the calculation library tells while it runs: the
// progress window implements it (each message advances its bar). Callers
// may pass none.
class IndicadorProgreso {
 public:
  virtual ~IndicadorProgreso() = default;
  virtual void strMensaje(const QString& mensaje) = 0;
};

}  // namespace quelt
