#pragma once

#include <QString>

namespace quelt {

// One column of a list definition (a row of DefListas): the row field the
// column shows (strOrigenDato), its title, width and alignment.
class DefinicionColumna {
 public:
  QString strLista;
  int intOrden = 0;
  QString strOrigenDato;
  QString strTituloCas;
  QString strTituloEus;
  qint32 lngAncho = -1;      // twips; -1 leaves the control's width
  int intAlineacion = 0;     // 0 left, 1 right, 2 centred
  bool booVisible = true;

  QString strTitulo(const QString& idioma = {}) const;
};

}  // namespace quelt
