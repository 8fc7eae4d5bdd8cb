/*
 * Gives numbered texts of one message group in the run's language, with their placeholders filled.
 */
#include "textosmodulo.h"

#include "output/print_engine/mensajesimpresion.h"
#include "sibling/servidoraplicaciones.h"

using namespace Qt::StringLiterals;

namespace quelt {

// Any value but E, an empty one included, becomes C; case and outer blanks do not matter.
TextosModulo::TextosModulo(ServidorAplicaciones& servidor, const QString& idioma, const QString& grupo)
    : servidor_(servidor), idioma_(idioma.trimmed().toUpper() == u"E" ? u"E"_s : u"C"_s), grupo_(grupo) {}

QString TextosModulo::strTexto(int numero, const QStringList& valores) const {
  return strRellenarMensaje(servidor_.strMensaje(grupo_, numero, idioma_ == u"E" ? u"EUS"_s : u"CAS"_s),
                            valores);
}

}  // namespace quelt
