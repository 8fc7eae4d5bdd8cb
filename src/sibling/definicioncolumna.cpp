/*
 * Resolves a column's title by language, delegating the choice to textoSegunIdioma.
 */
#include "sibling/definicioncolumna.h"

#include "sibling/idiomaactual.h"

namespace quelt {

QString DefinicionColumna::strTitulo(const QString& idioma) const {
  return textoSegunIdioma(strTituloCas, strTituloEus, idioma);
}

}  // namespace quelt
