/*
 * Normalises keys to trimmed upper case, with a direct path for ASCII.
 */
#include "common/clavetexto.h"

namespace quelt {

QString claveTexto(const QString& texto) {
  const QStringView t = QStringView(texto).trimmed();
  // Stays true while nothing needs trimming or converting, and then the original text is returned
  // without building a new one. " ab1 " becomes "AB1".
  bool igual = t.size() == texto.size();
  for (const QChar c : t) {
    if (c.unicode() >= 0x80) return texto.trimmed().toUpper();
    if (c >= u'a' && c <= u'z') igual = false;
  }
  if (igual) return texto;
  QString r(t.size(), Qt::Uninitialized);
  for (qsizetype i = 0; i < t.size(); ++i) {
    const char16_t c = t[i].unicode();
    r[i] = QChar(c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - (u'a' - u'A')) : c);
  }
  return r;
}

bool booAscii(QStringView texto) {
  for (const QChar c : texto)
    if (c.unicode() >= 0x80) return false;
  return true;
}

}  // namespace quelt
