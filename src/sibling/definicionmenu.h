#pragma once

#include <QString>

namespace quelt {

// One menu item of a menu group (a row of DefMenus). Items are named as the
// main window's menu arrays are: the array name and the index within it; a
// sub-item names the array and index of the item it hangs from.
class DefinicionMenu {
 public:
  QString strGrupo;
  QString strMenu;          // menu array, e.g. "mnuDeclaracion"
  int intIndice = 0;        // index within the array
  QString strPadre;         // array of the parent item; empty for a top item
  int intIndicePadre = 0;
  int intOrden = 0;
  QString strCaptionCas;    // "-" marks a separator
  QString strCaptionEus;
  QString strTag;           // the command the item sends
  bool booVisible = true;

  // The caption in a language (empty: the current one).
  QString strCaption(const QString& idioma = {}) const;
  bool booSeparador() const { return strCaptionCas.trimmed() == QStringLiteral("-"); }
};

}  // namespace quelt
