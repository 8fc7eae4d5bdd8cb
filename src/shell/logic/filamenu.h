#pragma once

#include <QList>
#include <QString>

namespace quelt {

// One item of a window's menus as the definitions describe it. Items are
// named like controls of the window ("mnuIdioma" with index 1); a top item
// has no parent. A caption "-" is a separator.
struct FilaMenu {
  QString strNombre;
  int intIndice = 0;
  QString strPadre;  // control name of the parent item; empty for a top item
  int intIndicePadre = 0;
  int intOrden = 0;  // position among the parent's items
  QString strCaptionCas;
  QString strCaptionEus;
  QString strTag;  // the command the item sends
  bool booHabilitado = true;
  bool booVisible = true;

  // The caption in a language ("CAS" or "EUS"; Spanish for any other),
  // without the closing "_" that stored captions carry.
  QString strCaption(const QString& strIdioma) const;
};

using ListaFilasMenu = QList<FilaMenu>;

}  // namespace quelt
