#include "common/claveinsercion.h"

#include "common/reloj.h"

namespace quelt {

QString strNuevaClaveInsercion() {
  const QString momento = reloj().ahora().toString(QStringLiteral("yyyyMMddHHmmss"));
  return momento + QStringLiteral("%1").arg(aleatorio().entero(1, 99), 2, 10, QChar(u'0'));
}

}  // namespace quelt
