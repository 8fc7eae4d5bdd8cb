/*
 * Holds the values of one entry and builds its shown text on demand: strTexto fetches the message
 * from the server at each call and strComponerTexto joins the two parts.
 */
#include "sibling/mensajevalidacion.h"

#include "sibling/servidoraplicaciones.h"

namespace quelt {

MensajeValidacion::MensajeValidacion(const QString& grupo, const QString& numero,
                                     const QString& registro, const QString& campo,
                                     const QString& textoAdicional, int tipo)
    : grupo_(grupo),
      numero_(numero),
      registro_(registro),
      campo_(campo),
      textoAdicional_(textoAdicional),
      tipo_(tipo) {}

QString MensajeValidacion::strTexto(ServidorAplicaciones& servidor) const {
  // Without a group or a number the server is not asked and the message part stays empty.
  const QString mensaje = grupo_.isEmpty() || numero_.isEmpty()
                              ? QString()
                              : servidor.strMensaje(grupo_, numero_, {}, QStringLiteral("MENSAJES_VALIDACION"));
  return strComponerTexto(mensaje, textoAdicional_);
}

QString MensajeValidacion::strComponerTexto(const QString& textoMensaje,
                                            const QString& textoAdicional) {
  // Only the additional text is trimmed; the message keeps its own blanks.
  return textoMensaje + QLatin1Char(' ') + textoAdicional.trimmed();
}

}  // namespace quelt
