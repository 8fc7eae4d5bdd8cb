#include "shell/logic/numerotexto.h"

#include <cmath>

namespace quelt {

double valNumero(const QString& texto) {
  qsizetype i = 0;
  const qsizetype n = texto.size();
  while (i < n && texto.at(i).isSpace()) ++i;
  QString numero;
  if (i < n && (texto.at(i) == u'-' || texto.at(i) == u'+')) numero += texto.at(i++);
  bool punto = false;
  while (i < n) {
    const QChar c = texto.at(i);
    if (c >= u'0' && c <= u'9') {
      numero += c;
    } else if (c == u'.' && !punto) {
      punto = true;
      numero += c;
    } else {
      break;
    }
    ++i;
  }
  // A lone sign or "." fails to convert and gives 0, while "-12.5.3" stops at the second point and
  // gives -12.5.
  bool bien = false;
  const double valor = numero.toDouble(&bien);
  return bien ? valor : 0.0;
}

std::optional<qint16> entero16(double numero) {
  const double redondeado = std::nearbyint(numero);  // the default mode rounds half to even
  // Tested after rounding: 32767.4 fits, 32767.5 becomes 32768 and is refused.
  if (!std::isfinite(redondeado) || redondeado < -32768.0 || redondeado > 32767.0) return {};
  return static_cast<qint16>(redondeado);
}

}  // namespace quelt
