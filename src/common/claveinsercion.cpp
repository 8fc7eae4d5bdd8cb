#include "common/claveinsercion.h"

#include "common/reloj.h"

namespace quelt {
namespace {

constexpr int kNumerosPorSegundo = 99;

QString momentoActual() { return reloj().ahora().toString(QStringLiteral("yyyyMMddHHmmss")); }

int numeroAlAzar() { return aleatorio().entero(1, kNumerosPorSegundo); }

QString dosCifras(int n) {
  if (n < 0 || n > 99) return QString::number(n);
  const QChar cifras[2] = {QChar(u'0' + n / 10), QChar(u'0' + n % 10)};
  return QString(cifras, 2);
}

}  // namespace

QString strNuevaClaveInsercion() { return momentoActual() + dosCifras(numeroAlAzar()); }

QString strNuevaClaveInsercion(const QSet<QString>& usadas) { return GeneradorClaves().strNueva(usadas); }

GeneradorClaves::GeneradorClaves() : momento_(momentoActual()), primero_(numeroAlAzar()) {}

void GeneradorClaves::NuevaTabla() {
  primero_ = numeroAlAzar();
  dados_ = 0;
  sufijo_ = 0;
}

QString GeneradorClaves::strNueva(const QSet<QString>& usadas) {
  while (dados_ < kNumerosPorSegundo) {
    const QString clave = momento_ + dosCifras((primero_ - 1 + dados_++) % kNumerosPorSegundo + 1);
    if (!usadas.contains(clave)) return clave;
  }
  const QString base = momento_ + dosCifras(primero_) + u'_';
  QString clave;
  do clave = base + QString::number(++sufijo_);
  while (usadas.contains(clave));
  return clave;
}

}  // namespace quelt
