/*
 * Builds the texts of the print engine's messages and collects them for the caller. A text goes
 * from the server's table through strRellenarMensaje into the list, where each entry gets a single
 * accept button.
 */
#include "output/print_engine/mensajesimpresion.h"

#include "sibling/servidoraplicaciones.h"

using namespace Qt::StringLiterals;

namespace quelt {

QString strMensajeImpresion(ServidorAplicaciones& servidor, int numero, const QStringList& valores) {
  return strRellenarMensaje(servidor.strMensaje(u"IMPRESION"_s, numero), valores);
}

QString strRellenarMensaje(const QString& plantilla, const QStringList& valores) {
  QString texto;
  texto.reserve(plantilla.size());
  for (qsizetype i = 0; i < plantilla.size(); ++i) {
    const QChar c = plantilla.at(i);
    // A place is one digit: "%12" is place 1 followed by "2". "%0" and a place beyond the values
    // stay in the text as written.
    if (c == u'%' && i + 1 < plantilla.size() && plantilla.at(i + 1).isDigit()) {
      const int lugar = plantilla.at(i + 1).digitValue();
      if (lugar >= 1 && lugar <= valores.size()) {
        texto += valores.at(lugar - 1);
        // Skips the digit; the loop's own step then passes it.
        ++i;
        continue;
      }
    }
    texto += c;
  }
  return texto;
}

void MensajesImpresion::Agregar(const QString& titulo, int numero, const QStringList& valores, Icono icono) {
  AgregarTexto(titulo, strTexto(numero, valores), icono);
}

void MensajesImpresion::AgregarTexto(const QString& titulo, const QString& texto, Icono icono) {
  mensajes_.append({titulo, texto, icono, Botones::Aceptar, Respuesta::Aceptar});
}

void MensajesImpresion::TomarAvisosServidor() {
  for (const Resultado& aviso : servidor_.colTomarAvisos()) AgregarResultado(aviso);
}

QString MensajesImpresion::strTexto(int numero, const QStringList& valores) const {
  return strMensajeImpresion(servidor_, numero, valores);
}

}  // namespace quelt
