/*
 * Takes number texts apart into sign, integer digits and fraction digits, and builds screen texts
 * and fixed-width fields from such parts. Splitting, rounding and grouping work on the characters
 * themselves, so digits are not lost to floating point and their number is not bound to a numeric
 * type; lngPotencia alone computes with a double. No state is kept between calls.
 */
#include "common/textonumerico.h"


namespace quelt {
namespace {

bool esDigito(QChar c) { return c >= u'0' && c <= u'9'; }

// An empty text passes, as no character fails the test; strRedondearDecimales thereby reads an
// empty fraction as zero.
bool soloDigitos(const QString& texto) {
  for (const QChar c : texto) {
    if (!esDigito(c)) return false;
  }
  return true;
}

bool todoCeros(const QString& texto) {
  for (const QChar c : texto) {
    if (c != u'0') return false;
  }
  return true;
}

}  // namespace

// With ",", "-1.234,50" gives "-", "1234" and "5". The outputs are set before texto is read, so
// texto must not be one of them.
void voidTrocearNumero(const QString& texto, QString& signo, QString& entero, QString& fraccion,
                       const QString& separador) {
  signo = QStringLiteral("+");
  entero = QStringLiteral("0");
  fraccion = QStringLiteral("0");
  QString t = texto.trimmed();
  if (t.isEmpty()) return;
  if (t.at(0) == u'+' || t.at(0) == u'-') {
    signo = t.at(0);
    t = t.mid(1).trimmed();
  }
  // An empty separator would match at the end of the text; -1 takes the whole text as the integer
  // part.
  const qsizetype pos = separador.isEmpty() ? -1 : t.lastIndexOf(separador);
  QString parteEntera = t;
  QString parteFraccion;
  if (pos >= 0) {
    parteEntera = t.left(pos);
    parteFraccion = t.mid(pos + separador.size());
  }
  entero = strEliminarCerosIzquierda(strEliminarCaracteresNoNumericos(parteEntera));
  fraccion = strEliminarCerosDerecha(strEliminarCaracteresNoNumericos(parteFraccion));
}

void voidTrocearNumeroSinSeparador(const QString& texto, QString& signo, QString& entero,
                                   QString& fraccion) {
  signo.clear();
  entero.clear();
  fraccion.clear();
  const QString t = texto.trimmed();
  if (t.isEmpty()) return;
  // "1.5" splits into 1 and 5, but "1.234.567" has two dots and keeps ",", so its dots are dropped
  // as grouping and all its digits land in entero.
  QChar separador = u',';
  if (!t.contains(u',') && t.count(u'.') == 1) separador = u'.';
  if (t.at(0) == u'+' || t.at(0) == u'-') signo = t.at(0);
  bool enFraccion = false;
  for (const QChar c : t) {
    if (c == separador) {
      enFraccion = true;
    } else if (esDigito(c)) {
      (enFraccion ? fraccion : entero) += c;
    }
  }
}

std::optional<QString> strRedondearDecimales(const QString& fraccion, qint16 decimales) {
  const QString f = fraccion.trimmed();
  if (!soloDigitos(f)) return std::nullopt;
  const qsizetype n = decimales < 0 ? 0 : decimales;
  QString digitos = f.left(n).leftJustified(n, u'0');
  bool acarreo = false;
  // Only the first dropped digit decides. "567" to 2 decimals keeps 56 and the 7 makes it 57;
  // "996" carries through both nines and leaves acarreo set, which gives the "1" below. With 0
  // decimals the loop does not run and "5" gives "1".
  if (f.size() > n && f.at(n) >= u'5') {
    // Adds one to the kept digits, from the right.
    acarreo = true;
    for (qsizetype i = n - 1; i >= 0 && acarreo; --i) {
      if (digitos[i] == u'9') {
        digitos[i] = u'0';
      } else {
        digitos[i] = QChar(digitos[i].unicode() + 1);
        acarreo = false;
      }
    }
  }
  if (acarreo) return QStringLiteral("1");
  const QString sinCeros = strEliminarCerosDerecha(digitos);
  if (todoCeros(sinCeros)) return QStringLiteral("0");
  return QStringLiteral("0.") + sinCeros;
}

QString StrValorPantalla(const QString& signo, const QString& entero, const QString& fraccion,
                         qint16 decimales, bool miles) {
  const QString s = signo == QStringLiteral("-") ? signo : QString();
  const QString e = strEliminarCerosIzquierda(entero.isEmpty() ? QStringLiteral("0") : entero);
  const QString eAgrupado = miles ? strIncorporarSeparadoresDeMiles(e, QStringLiteral(".")) : e;
  if (decimales > 0) {
    QString f = strEliminarCerosDerecha(fraccion.isEmpty() ? QStringLiteral("0") : fraccion);
    if (todoCeros(e) && todoCeros(f)) return {};
    f = f.left(decimales).leftJustified(decimales, u'0');
    return s + eAgrupado + u',' + f;
  }
  if (todoCeros(e)) return {};
  return s + eAgrupado;
}

QString strIncorporarSeparadoresDeMiles(const QString& digitos, const QString& separador) {
  QString t = digitos.trimmed();
  // Going from the right, an insertion leaves the positions still to come unmoved: 7 digits take
  // one at 4, then at 1. Stopping above 0 keeps "123" without a leading separator.
  for (qsizetype i = t.size() - 3; i > 0; i -= 3) t.insert(i, separador);
  return t;
}

QString strEliminarSeparadoresDeMiles(const QString& texto, const QString& caracter) {
  if (caracter.isEmpty()) return texto;
  const QChar c = caracter.at(0);
  QString t = texto;
  qsizetype pos;
  while ((pos = t.indexOf(c)) >= 0) {
    if (pos == 0) {
      t = t.mid(1).trimmed();
    } else if (pos == t.size() - 1) {
      t = t.left(pos).trimmed();
    } else {
      t.remove(pos, 1);
    }
  }
  return t;
}

QString strEliminarCaracteresNoNumericos(const QString& texto) {
  QString digitos;
  for (const QChar c : texto) {
    if (esDigito(c)) digitos += c;
  }
  return digitos.isEmpty() ? QStringLiteral("0") : digitos;
}

// Sizes are signed, so an empty text makes the limit -1 and comes back empty.
QString strEliminarCerosIzquierda(const QString& texto) {
  qsizetype i = 0;
  while (i < texto.size() - 1 && texto.at(i) == u'0') ++i;
  return texto.mid(i);
}

QString strEliminarCerosDerecha(const QString& texto) {
  qsizetype n = texto.size();
  while (n > 1 && texto.at(n - 1) == u'0') --n;
  return texto.left(n);
}

QString strCeroSiVacio(const QString& texto) {
  const QString t = texto.trimmed();
  return t.isEmpty() ? QStringLiteral("0") : t;
}

double lngPotencia(qint32 base, qint16 exponente) {
  if (exponente < 0) return 0;
  double resultado = 1;
  for (qint16 i = 0; i < exponente; ++i) resultado *= base;
  return resultado;
}

QString strJustificar(const QString& texto, qint16 tipo, qint16 alineacion, qint32 ancho) {
  const bool numerico = tipo == kJustificarNumero;
  const qsizetype a = ancho < 0 ? 0 : ancho;
  QString t = texto.trimmed();
  if (numerico && !t.isEmpty() && (t.at(0) == u'+' || t.at(0) == u'-')) t = t.mid(1).trimmed();
  // A number too long keeps its last digits ("12345" in 3 is "345"), a text its first characters.
  // The second trim can shorten it again: "AB CD" in 3 becomes "AB" and goes on to be filled.
  if (t.size() > a) t = (numerico ? t.right(a) : t.left(a)).trimmed();
  if (t.size() >= a) return t;
  const QChar relleno = numerico ? u'0' : u' ';
  const qsizetype falta = a - t.size();
  switch (alineacion) {
    case kAlinearDerecha:
      return QString(falta, relleno) + t;
    case kAlinearIzquierda:
      return t + QString(falta, relleno);
    case kAlinearCentro:
      // The right side takes the odd character: "AB" in 5 gets 1 on the left and 2 on the right.
      return QString(falta / 2, relleno) + t + QString(falta - falta / 2, relleno);
    default:
      return t;
  }
}

}  // namespace quelt
