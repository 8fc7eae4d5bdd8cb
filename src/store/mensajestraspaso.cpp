#include "store/mensajestraspaso.h"

namespace quelt {

QString strMensajeTraspaso(ServiciosAlmacen& servicios, qint32 numero, const QStringList& valores) {
  const QString texto = servicios.strMensaje(QStringLiteral("TRASPASO"), numero);
  if (texto.isEmpty()) return valores.join(QStringLiteral(": "));
  // One pass over all values: a path that holds "%2" stays as it is.
  switch (valores.size()) {
    case 1:
      return texto.arg(valores[0]);
    case 2:
      return texto.arg(valores[0], valores[1]);
    case 3:
      return texto.arg(valores[0], valores[1], valores[2]);
    default:
      return texto;
  }
}

}  // namespace quelt
