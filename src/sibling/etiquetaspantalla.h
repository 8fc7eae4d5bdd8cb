#pragma once

#include "sibling/punterosdatos.h"

#include <QList>
#include <QString>

#include <optional>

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

  QString strTitulo() const;
  // Every control the definition gives a caption, with it.
  struct Rotulo {
    QString strControl;
    std::optional<int> intIndice;  // none: a control outside any array
    QString strTexto;
  };
  QList<Rotulo> colRotulos() const;

 private:
  DefPantallaPtr definicion_;
};

}  // namespace quelt
