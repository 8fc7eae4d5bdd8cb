#include "textosmodulo.h"

#include "output/print_engine/mensajesimpresion.h"
#include "sibling/servidoraplicaciones.h"

using namespace Qt::StringLiterals;

namespace quelt {

TextosModulo::TextosModulo(ServidorAplicaciones& servidor, const QString& idioma)
    : servidor_(servidor), idioma_(idioma.trimmed().toUpper() == u"E" ? u"E"_s : u"C"_s) {}

QString TextosModulo::strTexto(int numero, const QStringList& valores) const {
  return strRellenarMensaje(servidor_.strMensaje(u"QVM03"_s, numero, idioma_ == u"E" ? u"EUS"_s : u"CAS"_s),
                            valores);
}

}  // namespace quelt
