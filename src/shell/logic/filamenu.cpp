/*
 * Cleans a menu caption by trimming, dropping one closing underscore and trimming again: "Abrir _
 * " gives "Abrir".
 */
#include "shell/logic/filamenu.h"

namespace quelt {

QString FilaMenu::strCaption(const QString& strIdioma) const {
  QString texto = strIdioma.trimmed().toUpper() == u"EUS" ? strCaptionEus : strCaptionCas;
  texto = texto.trimmed();
  if (texto.endsWith(u'_')) texto.chop(1);
  return texto.trimmed();
}

}  // namespace quelt
