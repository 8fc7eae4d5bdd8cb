#pragma once

#include "sibling/punterosdatos.h"

#include <QString>

namespace quelt {

class ServidorAplicaciones;

// The texts a screen definition gives a window whose controls are bound to
// no field: the screen's title (DefPantallas) and the captions of its
// controls (DefPantallas_Controles: CONTROL, INDICE, CAPTION_CAS and
// CAPTION_EUS), in the current language.
class EtiquetasPantalla {
 public:
  static const QString kTablaControles;

  // Reads the screen; false (after the server's message) when the
  // definitions lack it.
  bool booCargar(ServidorAplicaciones& servidor, const QString& clave);
  const DefPantallaPtr& objDefinicion() const { return definicion_; }

  QString strTitulo() const;
  // The caption of control `control` (any letter case) with that index;
  // `defecto` when the definition gives it none.
  QString strCaption(const QString& control, int indice, const QString& defecto = {}) const;

 private:
  DefPantallaPtr definicion_;
};

}  // namespace quelt
