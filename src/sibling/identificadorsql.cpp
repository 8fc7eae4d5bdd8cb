/*
 * Doubles the inner quotes before adding the outer pair, which must stay single.
 */
#include "sibling/identificadorsql.h"

namespace quelt {

QString strIdentificadorSql(const QString& nombre) {
  QString r = nombre;
  r.replace(QLatin1Char('"'), QStringLiteral("\"\""));
  return QLatin1Char('"') + r + QLatin1Char('"');
}

}  // namespace quelt
