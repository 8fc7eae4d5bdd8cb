/*
 * Builds row keys from the clock and a random number, adding a counter when too many collide.
 */
#include "common/claveinsercion.h"

#include "common/reloj.h"

namespace quelt {

QString strNuevaClaveInsercion() {
  const QString momento = reloj().ahora().toString(QStringLiteral("yyyyMMddHHmmss"));
  return momento + QStringLiteral("%1").arg(aleatorio().entero(1, 99), 2, 10, QChar(u'0'));
}

// Does not add the key to `usadas`; the caller must do so before asking for another.
QString strNuevaClaveInsercion(const QSet<QString>& usadas) {
  for (int intento = 0; intento < 200; ++intento) {
    const QString clave = strNuevaClaveInsercion();
    if (!usadas.contains(clave)) return clave;
  }
  const QString base = strNuevaClaveInsercion() + u'_';
  int n = 1;
  while (usadas.contains(base + QString::number(n))) ++n;
  return base + QString::number(n);
}

}  // namespace quelt
