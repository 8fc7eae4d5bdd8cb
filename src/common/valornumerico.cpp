/*
 * Collects the number at the start of a text character by character, then converts only that.
 */
#include "common/valornumerico.h"

#include <cmath>
#include <limits>

namespace quelt {

double dblValorInicial(const QString& texto) {
  QString numero;
  bool punto = false;
  bool signo = false;
  for (const QChar c : texto) {
    if (c == u' ' || c == u'\t') continue;
    // The flag refuses a second sign even after "+", which is not stored: "+-5" gives 0.
    if ((c == u'+' || c == u'-') && numero.isEmpty() && !signo) {
      signo = true;
      if (c == u'-') numero += c;
    } else if (c >= u'0' && c <= u'9') {
      numero += c;
    } else if (c == u'.' && !punto) {
      punto = true;
      numero += c;
    } else {
      break;
    }
  }
  bool ok = false;
  const double valor = numero.toDouble(&ok);
  return ok ? valor : 0.0;
}

qint32 lngEnteroInicial(const QString& texto) {
  const double valor = std::trunc(dblValorInicial(texto));
  // Tested before the cast, because casting a double out of range is undefined.
  if (valor > std::numeric_limits<qint32>::max() || valor < std::numeric_limits<qint32>::min()) {
    return 0;
  }
  return static_cast<qint32>(valor);
}

}  // namespace quelt
