/*
 * Converts amounts between text and whole cents. Both readers split the text into sign, integer
 * and fraction and meet in leerImporteDePartes, which rounds, checks the range and builds the
 * amount. The writers all start from the rounded database form: the screen form is made from its
 * parts, and the file form from the screen form, so a change in rounding there reaches all three.
 */
#include "common/importes.h"

#include "common/errorcomun.h"
#include "common/textonumerico.h"
#include "common/textosprograma.h"

namespace quelt {
namespace {

// The largest integer part of an amount (that of a signed 64-bit count of
// ten-thousandths, kept so that stored values stay interchangeable).
constexpr qint64 kEnteroMaximo = 922337203685477;


qint16 decimalesDe(QStringView unidad) { return unidad == kUnidadEuros ? 2 : 0; }

// The amount rounded to the unit's decimals, as database-form text.
QString formaBaseDatos(Moneda importe, QStringView unidad) {
  const qint64 c = importe.centimos();
  const bool negativo = c < 0;
  // Negating as unsigned gives the right magnitude even for the lowest 64-bit value, whose signed
  // negation would overflow.
  const quint64 magnitud = negativo ? 0 - static_cast<quint64>(c) : static_cast<quint64>(c);
  quint64 entero = magnitud / 100;
  quint64 centimos = magnitud % 100;
  if (decimalesDe(unidad) == 0) {
    if (centimos >= 50) ++entero;
    centimos = 0;
  }
  // Tested after rounding, so -30 cents without decimals gives "0" and not "-0".
  if (entero == 0 && centimos == 0) return QStringLiteral("0");
  QString texto = negativo ? QStringLiteral("-") : QString();
  texto += QString::number(entero);
  if (centimos != 0) {
    // The padding keeps the place of the cents: 5 becomes "05" and then ".05", while 50 ends as
    // ".5".
    texto += u'.' + strEliminarCerosDerecha(QStringLiteral("%1").arg(static_cast<qulonglong>(centimos), 2, 10, QChar(u'0')));
  }
  return texto;
}

}  // namespace

ImporteLeido leerImporteDePartes(const QString& signo, const QString& entero, const QString& fraccion,
                                 QStringView unidad) {
  const qint16 decimales = decimalesDe(unidad);
  Resultado fallo;
  // "1" after a carry, else "0" or "0." and up to two digits.
  const std::optional<QString> rondeo = strRedondearDecimales(fraccion, decimales);
  if (!rondeo) fallo = falloComun(QStringLiteral("strRedondearDecimales"), strTextoPrograma(QStringLiteral("OBJETOS"), 2));
  // A fraction that cannot be rounded counts as zero, and the integer part is still read.
  const QString redondeada = rondeo.value_or(QStringLiteral("0"));
  const bool acarreo = redondeada == QStringLiteral("1");
  qint64 centimos = 0;
  const QString e = entero.trimmed();
  const auto fallar = [&fallo](const QString& descripcion) {
    if (fallo) fallo = falloComun(QStringLiteral("curCrearCurrency"), descripcion);
  };
  if (!e.isEmpty()) {
    // Leading zeros go first, so the limit of 15 counts significant digits only; that test also
    // comes before toLongLong, which keeps the conversion within range.
    const QString digitos = strEliminarCerosIzquierda(e);
    if (strEliminarCaracteresNoNumericos(e) != e) {
      fallar(strTextoPrograma(QStringLiteral("OBJETOS"), 2));
    } else if (digitos.size() > 15 || digitos.toLongLong() + (acarreo ? 1 : 0) > kEnteroMaximo) {
      // Checked after the carry: an integer part that the rounding takes past
      // the largest one would be stored in a form that no longer reads back.
      fallar(strTextoPrograma(QStringLiteral("OBJETOS"), 28));
    } else {
      centimos = digitos.toLongLong() * 100;
    }
  }
  if (acarreo) {
    // For "12" and "996" in euros the rounding gives "1", so 1200 cents become 1300.
    centimos += 100;
  } else if (redondeada.startsWith(QStringLiteral("0."))) {
    // "0.5" means fifty cents: its "5" is filled on the right to "50" before it is read.
    centimos += redondeada.mid(2).leftJustified(2, u'0').left(2).toLongLong();
  }
  // The sign comes last because the carry and the cents are added to the magnitude: -12.996 ends
  // as -1300 cents, not -1100.
  if (signo == QStringLiteral("-")) centimos = -centimos;
  return {Moneda::desdeCentimos(centimos), fallo};
}

QString strFormalizarValorBaseDatos(const QString& texto) {
  QString t = texto.trimmed();
  if (t.isEmpty()) return QStringLiteral("0");
  QString signo;
  if (t.at(0) == u'-') {
    signo = QStringLiteral("-");
    t = t.mid(1);
  } else if (t.at(0) == u'+') {
    t = t.mid(1);
  }
  t = t.trimmed();
  if (t.isEmpty()) return QStringLiteral("0");
  // The last character that is not a digit is the separator, whichever it is: "1.234,56" gives
  // "1234.56", but "1.234" is read as one and a fraction. With digits alone the search ends at -1
  // and all of them are integer.
  qsizetype separador = t.size() - 1;
  while (separador >= 0 && t.at(separador) >= u'0' && t.at(separador) <= u'9') --separador;
  QString entero = t;
  QString fraccion;
  if (separador >= 0) {
    entero = t.left(separador);
    fraccion = t.mid(separador + 1);
  }
  entero = strEliminarCerosIzquierda(strEliminarCaracteresNoNumericos(entero));
  fraccion = strEliminarCerosDerecha(strEliminarCaracteresNoNumericos(fraccion));
  // The sign is added only beside a part other than "0", so a zero never carries one.
  if (fraccion != QStringLiteral("0")) return signo + entero + u'.' + fraccion;
  if (entero != QStringLiteral("0")) return signo + entero;
  return QStringLiteral("0");
}

ImporteLeido leerImporteBaseDatos(const QString& texto, QStringView unidad) {
  QString signo, entero, fraccion;
  // Normalising first leaves "." as the only separator the split can meet.
  voidTrocearNumero(strFormalizarValorBaseDatos(texto), signo, entero, fraccion, QStringLiteral("."));
  return leerImporteDePartes(signo, entero, fraccion, unidad);
}

ImporteLeido leerImportePantalla(const QString& texto, QStringView unidad) {
  QString signo, entero, fraccion;
  voidTrocearNumero(texto, signo, entero, fraccion, QStringLiteral(","));
  return leerImporteDePartes(signo, entero, fraccion, unidad);
}

QString strCurrencyVAL_BAS(Moneda importe, QStringView unidad) {
  return formaBaseDatos(importe, unidad);
}

QString strCurrencyVAL_PAN(Moneda importe, QStringView unidad) {
  QString signo, entero, fraccion;
  voidTrocearNumero(formaBaseDatos(importe, unidad), signo, entero, fraccion, QStringLiteral("."));
  return StrValorPantalla(signo, entero, fraccion, decimalesDe(unidad), true);
}

QString strCurrencyVAL_FIC(Moneda importe, QStringView unidad) {
  QString texto = strCurrencyVAL_PAN(importe, unidad);
  // The decimal places are no longer marked: "-1.234,50" becomes "123450", so whoever reads it
  // back needs the unit and the sign.
  for (const QChar c : {u' ', u',', u'.', u'-', u'+'}) texto.remove(c);
  return texto.isEmpty() ? QStringLiteral("0") : texto;
}

}  // namespace quelt
