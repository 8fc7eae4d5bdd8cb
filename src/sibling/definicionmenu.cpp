/*
 * Resolves a menu item's caption by language, delegating to textoSegunIdioma.
 */
#include "sibling/definicionmenu.h"

#include "sibling/idiomaactual.h"

namespace quelt {

QString DefinicionMenu::strCaption(const QString& idioma) const {
  return textoSegunIdioma(strCaptionCas, strCaptionEus, idioma);
}

}  // namespace quelt
