
#include "common/idiomaactual.h"
#include "common/textosprograma.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

using Tabla = QHash<QString, QPair<QString, QString>>;  // "GRUPO|numero" -> (Spanish, Basque)

QString desescapar(const QString& texto) {
  QString r;
  r.reserve(texto.size());
  for (int i = 0; i < texto.size(); ++i) {
    const QChar c = texto.at(i);
    if (c == u'\\' && i + 1 < texto.size()) {
      const QChar s = texto.at(++i);
      r += s == u'n' ? QChar(u'\n') : s == u'r' ? QChar(u'\r') : s == u't' ? QChar(u'\t') : s;
      continue;
    }
    r += c;
  }
  return r;
}

QString clave(const QString& grupo, int numero) { return grupo.trimmed().toUpper() + u'|' + QString::number(numero); }

// A source file as the generator reads it: comments, a header naming the
// columns, then the rows; a Basque text "=" is the Spanish one.
void leerFuente(const QString& ruta, Tabla& tabla) {
  QFile fichero(ruta);
  if (!fichero.open(QIODevice::ReadOnly)) return;
  QStringList cabecera;
  for (QString linea : QString::fromUtf8(fichero.readAll()).split(u'\n')) {
    if (linea.endsWith(u'\r')) linea.chop(1);
    if (linea.trimmed().isEmpty() || linea.startsWith(u'#')) continue;
    const QStringList c = linea.split(u'\t');
    if (cabecera.isEmpty()) {
      cabecera = c;
      continue;
    }
    auto valor = [&](const QString& columna) {
      const qsizetype i = cabecera.indexOf(columna);
      return i >= 0 && i < c.size() ? desescapar(c[i]) : QString();
    };
    const QString cas = valor(u"TEXTO_CAS"_s);
    const QString eus = valor(u"TEXTO_EUS"_s);
    tabla.insert(clave(valor(u"GRUPO"_s), valor(u"NUMERO"_s).toInt()), {cas, eus == u"=" ? cas : eus});
  }
}

const Tabla& textos() {
  static const Tabla tabla = [] {
    Tabla t;
    const QDir dir(u":/textos"_s);
    for (const QString& nombre : dir.entryList({u"*.tsv"_s}, QDir::Files, QDir::Name))
      leerFuente(dir.filePath(nombre), t);
    return t;
  }();
  return tabla;
}

}  // namespace

QString strTextoPrograma(const QString& grupo, int numero, const QString& idioma) {
  const Tabla& t = textos();
  const auto it = t.constFind(clave(grupo, numero));
  return it == t.constEnd() ? QString() : textoSegunIdioma(it->first, it->second, idioma);
}

}  // namespace quelt
