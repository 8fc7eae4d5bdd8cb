#include "output/print_engine/mensajesimpresion.h"

#include "common/interaccionusuario.h"
#include "sibling/servidoraplicaciones.h"

using namespace Qt::StringLiterals;

namespace quelt {

QString strMensajeImpresion(ServidorAplicaciones& servidor, int numero, const QStringList& valores) {
  const QString plantilla = servidor.strMensaje(u"IMPRESION"_s, numero);
  QString texto;
  texto.reserve(plantilla.size());
  for (qsizetype i = 0; i < plantilla.size(); ++i) {
    const QChar c = plantilla.at(i);
    if (c == u'%' && i + 1 < plantilla.size() && plantilla.at(i + 1).isDigit()) {
      const int lugar = plantilla.at(i + 1).digitValue();
      if (lugar >= 1 && lugar <= valores.size()) {
        texto += valores.at(lugar - 1);
        ++i;
        continue;
      }
    }
    texto += c;
  }
  return texto;
}

void MostrarMensajeImpresion(ServidorAplicaciones& servidor, const QString& titulo, int numero,
                             const QStringList& valores) {
  informar(titulo, strMensajeImpresion(servidor, numero, valores));
}

}  // namespace quelt
