/*
 * Maps account prefixes to the boxes of a model and finds the box an account falls into. booCargar
 * parses a file into a local hash and merges it into filas_ once the whole file has proved valid,
 * so a refused file leaves the earlier rows as they were. Its messages pile up in errores_ over
 * all loads. Lookups and listings share the "MODEL|prefix" keys that clave builds.
 */
#include "tablacuentas.h"

#include <QFile>
#include <QStringDecoder>

using namespace Qt::StringLiterals;

namespace quelt::kx03 {
// Compares with ASCII 0 to 9, where QChar::isDigit would also accept the digits of other scripts.
bool booSoloDigitos(const QString& texto) {
  if (texto.isEmpty()) return false;
  for (const QChar c : texto)
    if (c < u'0' || c > u'9') return false;
  return true;
}

const QStringList& TablaCuentas::colModelos() {
  static const QStringList modelos{u"200"_s, u"200A"_s, u"200B"_s, u"201"_s};
  return modelos;
}

QString TablaCuentas::clave(const QString& modelo, const QString& prefijo) {
  return modelo.trimmed().toUpper() + u'|' + prefijo;
}

bool TablaCuentas::booCargar(const QString& rutaNativa) {
  QFile fichero(rutaNativa);
  if (!fichero.open(QIODevice::ReadOnly)) {
    errores_.append(rutaNativa + u": cannot be read"_s);
    return false;
  }
  QStringDecoder utf8(QStringDecoder::Utf8);
  const QString texto = utf8.decode(fichero.readAll());
  if (utf8.hasError()) {
    errores_.append(rutaNativa + u": not UTF-8 text"_s);
    return false;
  }
  QHash<QString, DestinoCuenta> nuevas;
  QStringList cabecera;
  bool bien = true;
  const QStringList lineas = texto.split(u'\n');
  for (int n = 0; n < lineas.size(); ++n) {
    QString linea = lineas[n];
    if (linea.endsWith(u'\r')) linea.chop(1);
    // A comment needs its # in the first column; the first line left after this test is the
    // header.
    if (linea.trimmed().isEmpty() || linea.startsWith(u'#')) continue;
    const QStringList columnas = linea.split(u'\t');
    if (cabecera.isEmpty()) {
      for (const QString& c : columnas) cabecera.append(c.trimmed().toUpper());
      continue;
    }
    // Columns are found by header name, so their order is free. A missing column or a short row
    // gives an empty text, which the checks below refuse.
    auto valor = [&](const QString& columna) { return columnas.value(cabecera.indexOf(columna)).trimmed(); };
    const QString modelo = valor(u"MODELO"_s).toUpper();
    const QString cuenta = valor(u"CUENTA"_s);
    const QString partida = valor(u"PARTIDA"_s);
    const QString signo = valor(u"SIGNO"_s);
    const QString donde = u"%1:%2: "_s.arg(rutaNativa).arg(n + 1);
    if (!colModelos().contains(modelo) || !booSoloDigitos(cuenta) || !booSoloDigitos(partida) ||
        (signo != u"+" && signo != u"-")) {
      errores_.append(donde + u"a row needs a model, an account, a box and a sign + or -"_s);
      bien = false;
      continue;
    }
    // A repeat inside one file is an error; a repeat across files is a replacement, made by the
    // insert at the end.
    if (nuevas.contains(clave(modelo, cuenta))) {
      errores_.append(donde + u"account "_s + cuenta + u" twice for model "_s + modelo);
      bien = false;
      continue;
    }
    nuevas.insert(clave(modelo, cuenta), DestinoCuenta{partida.toLongLong(), signo == u"-"});
  }
  if (cabecera.isEmpty()) return true;  // an empty table: nothing to add
  if (!bien) return false;
  for (auto it = nuevas.cbegin(); it != nuevas.cend(); ++it) filas_.insert(it.key(), it.value());
  return true;
}

bool TablaCuentas::booBuscar(const QString& modelo, const QString& cuenta, DestinoCuenta& destino) const {
  // Cuts digits from the right until a key matches: with rows 43 and 430, account 4300 tries 4300,
  // then 430, and stops there. When nothing matches, destino keeps its old value.
  for (qsizetype largo = cuenta.size(); largo > 0; --largo) {
    const auto it = filas_.constFind(clave(modelo, cuenta.left(largo)));
    if (it != filas_.cend()) {
      destino = it.value();
      return true;
    }
  }
  return false;
}

bool TablaCuentas::booTieneModelo(const QString& modelo) const {
  // The bar closes the model name, so "200|" does not match a key of 200A.
  const QString inicio = clave(modelo, QString());
  for (auto it = filas_.cbegin(); it != filas_.cend(); ++it)
    if (it.key().startsWith(inicio)) return true;
  return false;
}

QList<std::tuple<QString, QString, DestinoCuenta>> TablaCuentas::colFilas() const {
  QList<std::tuple<QString, QString, DestinoCuenta>> filas;
  // Rows come out in hash order, not in file order.
  for (auto it = filas_.cbegin(); it != filas_.cend(); ++it) {
    const qsizetype barra = it.key().indexOf(u'|');
    filas.append({it.key().left(barra), it.key().mid(barra + 1), it.value()});
  }
  return filas;
}

}  // namespace quelt::kx03
