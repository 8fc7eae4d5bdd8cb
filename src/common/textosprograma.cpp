
#include "common/idiomaactual.h"
#include "common/textosprograma.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QStringList>
#include <QStringTokenizer>

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

using Tabla = QHash<QString, QPair<QString, QString>>;  // "GRUPO|numero" -> (Spanish, Basque)

// A cell as written in the source, its escapes (a backslash and a
// character) undone; most cells have none and are taken as they are.
QString desescapar(QStringView texto) {
  if (!texto.contains(u'\\')) return texto.toString();
  QString r;
  r.reserve(texto.size());
  for (qsizetype i = 0; i < texto.size(); ++i) {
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

QString clave(QStringView grupo, int numero) {
  return grupo.trimmed().toString().toUpper() + u'|' + QString::number(numero);
}

// A source file as the generator reads it: comments, a header naming the
// columns, then the rows; a Basque text "=" is the Spanish one. The first
// text asked for reads them all, so the rows are cut as views of the file's
// text rather than copied cell by cell.
void leerFuente(const QString& ruta, Tabla& tabla) {
  QFile fichero(ruta);
  if (!fichero.open(QIODevice::ReadOnly)) return;
  const QString contenido = QString::fromUtf8(fichero.readAll());
  enum Columna { kGrupo, kNumero, kCas, kEus, kColumnas };
  qsizetype posiciones[kColumnas] = {-1, -1, -1, -1};
  bool conCabecera = false;
  for (QStringView linea : QStringTokenizer(contenido, u'\n')) {
    if (linea.endsWith(u'\r')) linea.chop(1);
    if (linea.trimmed().isEmpty() || linea.startsWith(u'#')) continue;
    const QList<QStringView> c = linea.split(u'\t');
    if (!conCabecera) {
      conCabecera = true;
      const QStringView nombres[kColumnas] = {u"GRUPO", u"NUMERO", u"TEXTO_CAS", u"TEXTO_EUS"};
      for (int n = 0; n < kColumnas; ++n) posiciones[n] = c.indexOf(nombres[n]);
      continue;
    }
    auto celda = [&](Columna columna) {
      const qsizetype i = posiciones[columna];
      return i >= 0 && i < c.size() ? c[i] : QStringView();
    };
    const QString cas = desescapar(celda(kCas));
    const QString eus = desescapar(celda(kEus));
    tabla.insert(clave(desescapar(celda(kGrupo)), desescapar(celda(kNumero)).toInt()),
                 {cas, eus == u"=" ? cas : eus});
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
