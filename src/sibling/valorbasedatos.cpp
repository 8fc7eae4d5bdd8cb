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
    if (c.isDigit() && c.unicode() < 128) continue;
    if ((c == u'.' || c == u',') && separador < 0) {
      separador = i;
      continue;
    }
    return std::nullopt;
  }
  p.entero = separador < 0 ? t : t.left(separador);
  p.decimal = separador < 0 ? QString() : t.mid(separador + 1);
  if (p.entero.isEmpty() && p.decimal.isEmpty()) return std::nullopt;
  while (p.entero.startsWith(u'0')) p.entero.remove(0, 1);
  while (p.decimal.endsWith(u'0')) p.decimal.chop(1);
  return p;
}

QString unir(const PartesNumero& p) {
  const QString entero = p.entero.isEmpty() ? u"0"_s : p.entero;
  if (entero == u"0" && p.decimal.isEmpty()) return u"0"_s;
  QString r = p.negativo ? u"-"_s : QString();
  r += entero;
  if (!p.decimal.isEmpty()) r += u'.' + p.decimal;
  return r;
}

}  // namespace

std::optional<QString> normalizarNumeroBaseDatos(const QString& texto) {
  const auto p = trocear(texto);
  if (!p) return std::nullopt;
  return unir(*p);
}

QString numeroABaseDatos(double valor, int decimales) {
  if (!std::isfinite(valor)) return u"0"_s;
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
  const auto p = trocear(texto);
  if (!p || p->entero.size() > 16) return std::nullopt;
  const ImporteLeido leido = leerImporteBaseDatos(unir(*p));
  if (!leido.objFallo) return std::nullopt;
  return leido.curImporte;
}

QString importeABaseDatos(Moneda importe) { return strCurrencyVAL_BAS(importe); }

std::optional<qint64> enteroDesdeBaseDatos(const QString& texto) {
  const auto p = trocear(texto);
  if (!p || p->entero.size() > 18) return std::nullopt;
  qint64 v = p->entero.isEmpty() ? 0 : p->entero.toLongLong();
  if (!p->decimal.isEmpty() && p->decimal.at(0) >= u'5') v += 1;
  return p->negativo ? -v : v;
}

std::optional<QDate> fechaDesdeBaseDatos(const QString& texto) {
  const QString t = texto.trimmed();
  if (t.size() != 8) return std::nullopt;
  for (const QChar c : t)
    if (!c.isDigit() || c.unicode() >= 128) return std::nullopt;
  const QDate d(t.left(4).toInt(), t.mid(4, 2).toInt(), t.right(2).toInt());
  if (!d.isValid()) return std::nullopt;
  return d;
}

QString fechaABaseDatos(const QDate& fecha) { return fecha.toString(u"yyyyMMdd"_s); }

bool marcaActiva(const QString& texto) {
  const QString t = texto.trimmed().toUpper();
  return t == u"1" || t == u"X" || t == u"S";
}

}  // namespace quelt
