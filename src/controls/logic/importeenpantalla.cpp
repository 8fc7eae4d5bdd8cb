/*
 * Checks the trimmed text against a pattern, then parses it and formats it again for the screen.
 */
#include "controls/logic/importeenpantalla.h"

#include <QRegularExpression>

#include "controls/logic/importeusuario.h"

namespace quelt {

std::optional<QString> strImporteEnPantalla(const QString& texto) {
  // Points group thousands, the comma separates the decimals.
  static const QRegularExpression importe(QStringLiteral("^[+-]?[0-9.]*(,[0-9]*)?$"));
  static const QRegularExpression digito(QStringLiteral("[0-9]"));
  const QString t = texto.trimmed();
  // The pattern alone also accepts "", "-" and ",", so at least one digit is required before
  // parsing.
  if (!importe.match(t).hasMatch() || !t.contains(digito)) return std::nullopt;
  return strCurrencyVAL_PAN(curPAN_VAL(t));
}

}  // namespace quelt
