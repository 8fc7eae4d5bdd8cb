/*
 * Rewrites dates between the text forms of declaration files and catalogue by cutting and padding
 * text; no calendar check is made, so a month 13 passes through unchanged.
 */
#include "store/fechasdeclaracion.h"

#include "common/textosprograma.h"
#include <QStringList>

namespace quelt {
namespace {

// The number of a part of digits, zero-padded to a width (never cut).
bool rellenar(const QString& parte, int ancho, QString& resultado) {
  // An empty part, as between two slashes, becomes all zeros.
  if (parte.isEmpty()) {
    resultado = QString(ancho, u'0');
    return true;
  }
  bool ok = false;
  const qulonglong n = parte.toULongLong(&ok);
  if (!ok) return false;
  resultado = QStringLiteral("%1").arg(n, ancho, 10, QChar(u'0'));
  return true;
}

}  // namespace

QString strConvertirFecha(const QString& texto, qint32 ejercicio) {
  if (ejercicio >= 2003) {
    if (texto.size() < 8) return {};
    return texto.mid(0, 4) + u'/' + texto.mid(4, 2) + u'/' + texto.mid(6, 2);
  }
  if (texto.size() < 10) return {};
  return texto.mid(6, 4) + u'/' + texto.mid(3, 2) + u'/' + texto.mid(0, 2);
}

QString strFechaVB40_VB60(const QString& texto, QList<Resultado>& avisos) {
  QString t = texto.trimmed();
  t.replace(u'-', u'/');
  QStringList partes;
  QString actual;
  // Characters other than digits and slashes are dropped. An empty part counts only before a
  // slash: "31/12/" has two parts and so gives "".
  for (const QChar c : std::as_const(t)) {
    if (c == u'/') {
      partes << actual;
      actual.clear();
    } else if (c >= u'0' && c <= u'9') {
      actual += c;
    }
  }
  if (!actual.isEmpty()) partes << actual;
  if (partes.size() != 3) return {};

  QString dia = partes.at(0);
  const QString mes = partes.at(1);
  QString anio = partes.at(2);
  bool ok = false;
  // A first part above 31 must be the year: "2002-12-31" splits into 2002, 12 and 31, the outer
  // two change places, and the result is "20021231".
  if (dia.toULongLong(&ok) > 31 && ok) std::swap(dia, anio);

  QString a, m, d;
  if (!rellenar(anio, 4, a) || !rellenar(mes, 2, m) || !rellenar(dia, 2, d)) {
    avisos.append(Resultado::Fallo(QStringLiteral("strFechaVB40_VB60"),
                                   strTextoPrograma(QStringLiteral("DECLARACIONES"), 35).arg(texto)));
    return {};
  }
  return a + m + d;
}

QString strFechaCatalogo(const QDateTime& momento) {
  return momento.toString(QStringLiteral("yyyy/MM/dd"));
}

QString strHoraCatalogo(const QDateTime& momento) {
  return momento.toString(QStringLiteral("HH:mm:ss"));
}

}  // namespace quelt
