/*
 * Decides what kind of column a list has and compares two of its cells accordingly. Texts are
 * first fed to the classifier, which only counts them by kind; the kind it answers then goes to
 * compararCeldas with each pair of cells.
 */
#include "controls/logic/ordenlista.h"

#include <QDate>
#include <QRegularExpression>
#include <optional>

#include "controls/logic/importeusuario.h"

namespace quelt {
namespace {

// Screen form ("1.234,50", "-7", "12,5") or plain digits.
bool esImporte(const QString& texto) {
  // Points must split the digits in threes: "1.234" and "1234,5" are amounts, "1.23" is not.
  static const QRegularExpression importe(
      QStringLiteral("^[+-]?([0-9]{1,3}(\\.[0-9]{3})+|[0-9]+)(,[0-9]+)?$"));
  return importe.match(texto).hasMatch();
}

// "DD/MM/YYYY" or the stored "YYYY/MM/DD".
std::optional<QDate> fecha(const QString& texto) {
  static const QRegularExpression diaPrimero(QStringLiteral("^[0-9]{2}/[0-9]{2}/[0-9]{4}$"));
  static const QRegularExpression anioPrimero(QStringLiteral("^[0-9]{4}/[0-9]{2}/[0-9]{2}$"));
  QDate d;
  if (diaPrimero.match(texto).hasMatch())
    d = QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
  else if (anioPrimero.match(texto).hasMatch())
    d = QDate::fromString(texto, QStringLiteral("yyyy/MM/dd"));
  // A text of the right shape can still be no date: "31/02/2024" fails here and is counted as
  // text.
  if (!d.isValid()) return std::nullopt;
  return d;
}

template <class T>
int comparar(const T& a, const T& b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

}  // namespace

void ClasificadorColumna::agregar(const QString& texto) {
  const QString t = texto.trimmed();
  if (t.isEmpty()) return;
  if (esImporte(t))
    ++numeros_;
  else if (fecha(t))
    ++fechas_;
  else
    ++textos_;
}

// A single text of another kind turns the column into Texto, and so does a column with no counted
// texts.
ClaseColumna ClasificadorColumna::clase() const {
  if (textos_ == 0 && fechas_ == 0 && numeros_ > 0) return ClaseColumna::Numero;
  if (textos_ == 0 && numeros_ == 0 && fechas_ > 0) return ClaseColumna::Fecha;
  return ClaseColumna::Texto;
}

int compararCeldas(ClaseColumna clase, const QString& a, const QString& b) {
  const QString x = a.trimmed();
  const QString y = b.trimmed();
  // false sorts before true, so "" against "5" gives -1 and two empty cells give 0.
  if (x.isEmpty() || y.isEmpty()) return comparar(!x.isEmpty(), !y.isEmpty());
  switch (clase) {
    case ClaseColumna::Numero:
      return comparar(curPAN_VAL(x).centimos(), curPAN_VAL(y).centimos());
    case ClaseColumna::Fecha:
      // A text that is no date becomes an invalid QDate, which sorts before the valid ones.
      return comparar(fecha(x).value_or(QDate()), fecha(y).value_or(QDate()));
    case ClaseColumna::Texto:
      break;
  }
  const int r = x.compare(y, Qt::CaseInsensitive);
  return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

}  // namespace quelt
