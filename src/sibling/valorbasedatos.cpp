/*
 * Converts numbers, amounts, whole numbers, dates and marks between their stored text and typed
 * values. Loosely written numbers go through trocear, which checks and splits them, and unir,
 * which writes the one canonical form. Amounts and whole numbers first try a direct scan of the
 * digits and fall back to trocear when the text does not fit it. A number or date text that cannot
 * be read gives nothing rather than zero.
 */
#include "sibling/valorbasedatos.h"

#include "common/importes.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

struct PartesNumero {
  bool negativo = false;
  QString entero;   // digits, leading zeros removed ("" means 0)
  QString decimal;  // digits, trailing zeros removed
};

// "-007,50" gives negative, "7" and "5"; "1.234,5" is refused because a second separator ends the
// scan.
std::optional<PartesNumero> trocear(const QString& texto) {
  QString t = texto.trimmed();
  PartesNumero p;
  if (t.startsWith(u'-') || t.startsWith(u'+')) {
    p.negativo = t.startsWith(u'-');
    t = t.mid(1).trimmed();
  }
  if (t.isEmpty()) return std::nullopt;
  int separador = -1;
  for (int i = 0; i < t.size(); ++i) {
    const QChar c = t.at(i);
    // isDigit also takes the digits of other scripts, so the range check keeps to ASCII.
    if (c.isDigit() && c.unicode() < 128) continue;
    if ((c == u'.' || c == u',') && separador < 0) {
      separador = i;
      continue;
    }
    return std::nullopt;
  }
  p.entero = separador < 0 ? t : t.left(separador);
  p.decimal = separador < 0 ? QString() : t.mid(separador + 1);
  // Checked before the zeros are stripped: a lone "." is refused, while "0" passes and ends with
  // both parts empty.
  if (p.entero.isEmpty() && p.decimal.isEmpty()) return std::nullopt;
  while (p.entero.startsWith(u'0')) p.entero.remove(0, 1);
  while (p.decimal.endsWith(u'0')) p.decimal.chop(1);
  return p;
}

QString unir(const PartesNumero& p) {
  const QString entero = p.entero.isEmpty() ? u"0"_s : p.entero;
  // Zero loses its sign, so "-0,00" becomes "0".
  if (entero == u"0" && p.decimal.isEmpty()) return u"0"_s;
  QString r = p.negativo ? u"-"_s : QString();
  r += entero;
  if (!p.decimal.isEmpty()) r += u'.' + p.decimal;
  return r;
}

bool digito(QChar c) { return c >= u'0' && c <= u'9'; }

// Amounts of up to 14 whole digits are far inside the range of an amount,
// so that one in database form is its cents as they are written.
constexpr qsizetype kEnteroDirecto = 14;

// The cents of an amount in database form of up to kEnteroDirecto whole
// digits (booEnFormaBaseDatos(texto, kEnteroDirecto, 2)), read in one pass;
// none for any other text.
std::optional<qint64> centimosEnFormaBaseDatos(QStringView t) {
  const qsizetype n = t.size();
  qsizetype i = 0;
  const bool negativo = n > 0 && t[0] == u'-';
  if (negativo) ++i;
  const qsizetype inicio = i;
  qint64 centimos = 0;
  for (; i < n && digito(t[i]); ++i) {
    // A fifteenth whole digit stops the scan; fourteen plus two decimals stay far below the limit
    // of qint64.
    if (i - inicio == kEnteroDirecto) return std::nullopt;
    centimos = centimos * 10 + (t[i].unicode() - u'0');
  }
  const qsizetype entero = i - inicio;
  if (entero == 0 || (entero > 1 && t[inicio] == u'0')) return std::nullopt;
  if (i < n) {
    if (t[i] != u'.') return std::nullopt;
    const qsizetype coma = ++i;
    for (; i < n && digito(t[i]); ++i) {
      if (i - coma == 2) return std::nullopt;
      centimos = centimos * 10 + (t[i].unicode() - u'0');
    }
    // Leftover text, a point with no digits after it or a trailing zero is not database form, so
    // "1.50" is left to the slower path.
    if (i < n || i == coma || t[n - 1] == u'0') return std::nullopt;
    // "-12.5" has gathered 125 here and becomes 1250, then -1250 on return.
    if (i - coma == 1) centimos *= 10;
  } else {
    if (negativo && t[inicio] == u'0') return std::nullopt;
    centimos *= 100;
  }
  return negativo ? -centimos : centimos;
}

}  // namespace

bool booEnBlanco(const QString& texto) {
  for (const QChar c : texto)
    if (!c.isSpace()) return false;
  return true;
}

bool booEnFormaBaseDatos(QStringView t, qsizetype maxEntero, qsizetype maxDecimales) {
  qsizetype i = 0;
  const qsizetype n = t.size();
  const bool negativo = n > 0 && t[0] == u'-';
  if (negativo) ++i;
  const qsizetype inicio = i;
  while (i < n && digito(t[i])) ++i;
  const qsizetype entero = i - inicio;
  if (entero == 0 || entero > maxEntero || (entero > 1 && t[inicio] == u'0')) return false;
  // "-0" is refused here, though "-0.5" passes below.
  if (i == n) return !(negativo && t[inicio] == u'0');
  if (t[i] != u'.') return false;
  const qsizetype coma = ++i;
  while (i < n && digito(t[i])) ++i;
  return i == n && i > coma && i - coma <= maxDecimales && t[n - 1] != u'0';
}

std::optional<QString> normalizarNumeroBaseDatos(const QString& texto) {
  const auto p = trocear(texto);
  if (!p) return std::nullopt;
  return unir(*p);
}

QString numeroABaseDatos(double valor, int decimales) {
  // Infinity and NaN have no digits to store and are written as zero.
  if (!std::isfinite(valor)) return u"0"_s;
  // Fixed notation avoids exponents, and normalising then trims it: with two decimals, 2.5 goes
  // from "2.50" to "2.5" and -0.001 from "-0.00" to "0".
  const auto n = normalizarNumeroBaseDatos(QString::number(valor, 'f', std::clamp(decimales, 0, 9)));
  return n.value_or(u"0"_s);
}

std::optional<double> numeroDesdeBaseDatos(const QString& texto) {
  const auto n = normalizarNumeroBaseDatos(texto);
  if (!n) return std::nullopt;
  bool ok = false;
  const double v = n->toDouble(&ok);
  if (!ok) return std::nullopt;
  return v;
}

std::optional<Moneda> importeDesdeBaseDatos(const QString& texto) {
  // Stored amounts almost always are in database form: their cents are read
  // straight from the digits.
  if (const auto c = centimosEnFormaBaseDatos(texto)) return Moneda::desdeCentimos(*c);
  const auto p = trocear(texto);
  // The whole part is counted without its leading zeros, so padding does not make an amount too
  // long.
  if (!p || p->entero.size() > 16) return std::nullopt;
  const ImporteLeido leido = leerImporteBaseDatos(unir(*p));
  if (!leido.objFallo) return std::nullopt;
  return leido.curImporte;
}

QString importeABaseDatos(Moneda importe) { return strCurrencyVAL_BAS(importe); }

std::optional<qint64> enteroDesdeBaseDatos(const QString& texto) {
  // A minus sign and up to 18 digits (every whole number stored in database
  // form) are read straight, as trocear would read them.
  if (const qsizetype n = texto.size(); n > 0 && n <= 19) {
    const bool negativo = texto.front() == u'-';
    const qsizetype inicio = negativo ? 1 : 0;
    // Eighteen digits cannot overflow a qint64; a lone "-" has none and falls through to trocear,
    // which refuses it.
    if (n - inicio >= 1 && n - inicio <= 18) {
      qint64 v = 0;
      qsizetype i = inicio;
      for (; i < n && digito(texto[i]); ++i) v = v * 10 + (texto[i].unicode() - u'0');
      if (i == n) return negativo ? -v : v;
    }
  }
  const auto p = trocear(texto);
  if (!p || p->entero.size() > 18) return std::nullopt;
  qint64 v = p->entero.isEmpty() ? 0 : p->entero.toLongLong();
  // The first decimal alone decides the rounding, which works on the magnitude before the sign
  // goes back on: "2.5" gives 3 and "-2.5" gives -3.
  if (!p->decimal.isEmpty() && p->decimal.at(0) >= u'5') v += 1;
  return p->negativo ? -v : v;
}

std::optional<QDate> fechaDesdeBaseDatos(const QString& texto) {
  const QString t = texto.trimmed();
  if (t.size() != 8) return std::nullopt;
  // toInt would accept a sign inside a piece, so every character must first prove to be a digit.
  for (const QChar c : t)
    if (!c.isDigit() || c.unicode() >= 128) return std::nullopt;
  const QDate d(t.left(4).toInt(), t.mid(4, 2).toInt(), t.right(2).toInt());
  // Eight digits can still name no real day, as "20230230" does.
  if (!d.isValid()) return std::nullopt;
  return d;
}

// An invalid date gives an empty string.
QString fechaABaseDatos(const QDate& fecha) { return fecha.toString(u"yyyyMMdd"_s); }

bool marcaActiva(const QString& texto) {
  const QString t = texto.trimmed().toUpper();
  return t == u"1" || t == u"X" || t == u"S";
}

}  // namespace quelt
