/*
 * Answers every request from one FuentesTextos object, built at the first call and kept
 * afterwards.
 */
#include "common/textosprograma.h"

#include "common/fuentestextos.h"

using namespace Qt::StringLiterals;

namespace quelt {

QString strTextoPrograma(const QString& grupo, int numero, const QString& idioma) {
  static FuentesTextos textos(u":/textos"_s);
  return textos.strTexto(grupo, numero, idioma);
}

}  // namespace quelt
