#pragma once

#include <QString>

namespace quelt {

// What the declaration windows use of the controller of the open
// declaration.
class AperturaDeclaracion {
 public:
  virtual ~AperturaDeclaracion() = default;
  // Opens a file of the declarations folder as the current declaration; a
  // model code (or an empty text) is written into a declaration made from
  // scratch.
  virtual bool booAbrirDeclaracion(const QString& p_strFichero, const QString& p_strModelo) = 0;
  // The file name of the open declaration; empty when none is open.
  virtual QString strFicheroAbierto() const = 0;
};

}  // namespace quelt
