#include "sibling/mensajevalidacion.h"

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

QString MensajeValidacion::strComponerTexto(const QString& textoMensaje,
                                            const QString& textoAdicional) {
  return textoMensaje + QLatin1Char(' ') + textoAdicional.trimmed();
}

}  // namespace quelt
