#pragma once

#include "sibling/indicadorprogreso.h"

#include <QString>

namespace quelt {

// The progress window of long work on a declaration (opening, saving,
// closing, recalculating): a title, a message line and a bar that moves one
// step per message (strMensaje, which the calculation library calls too;
// back to the start once the bar has reached its end). Every member ignores
// its own failures.
class iActividad : public IndicadorProgreso {
 public:
  // The title shown when the window loads.
  virtual void strTituloInicial(const QString& titulo) = 0;
  // Shows the window, not modal, on top and centred.
  virtual void Mostrar() = 0;
  // Runs the bar to its end and closes the window.
  virtual void Descargar() = 0;
};

}  // namespace quelt
