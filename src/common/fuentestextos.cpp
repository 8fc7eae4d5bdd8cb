/*
 * Loads tab-separated text tables once and answers lookups from them by group, number and
 * language. Construction files the rows under their group key as views, decoding no cell but the
 * group; the first lookup in a group decodes all its rows and caches the result. The views point
 * into the stored contents, so those strings must stay unmodified while the object lives. Only the
 * lookup locks the mutex, because the filed rows are complete before construction ends.
 */
#include "common/fuentestextos.h"

#include "common/clavetexto.h"
#include "common/idiomaactual.h"

#include <QDirIterator>
#include <QFile>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

// A cell as written in the source, its escapes (a backslash and a
// character) undone; most cells have none and are taken as they are.
QString desescapar(QStringView texto) {
  if (!texto.contains(u'\\')) return texto.toString();
  QString r;
  r.reserve(texto.size());
  for (qsizetype i = 0; i < texto.size(); ++i) {
    const QChar c = texto.at(i);
    // A backslash that ends the cell has no partner and is kept as it stands.
    if (c == u'\\' && i + 1 < texto.size()) {
      const QChar s = texto.at(++i);
      r += s == u'n' ? QChar(u'\n') : s == u'r' ? QChar(u'\r') : s == u't' ? QChar(u'\t') : s;
      continue;
    }
    r += c;
  }
  return r;
}

// A cell that is no integer, or is missing, gives 0, so its row answers to number 0.
int numero(QStringView celda) {
  return celda.contains(u'\\') ? desescapar(celda).toInt() : celda.toInt();
}

}  // namespace

FuentesTextos::Celdas FuentesTextos::cortar(QStringView linea, const Posiciones& posiciones, int columnas) {
  Celdas celdas;
  qsizetype ultima = -1;
  for (int n = 0; n < columnas; ++n) ultima = std::max(ultima, posiciones[n]);
  qsizetype inicio = 0;
  // A row ending in a tab still has one last, empty cell, which is why inicio may equal the size.
  for (qsizetype indice = 0; indice <= ultima && inicio <= linea.size(); ++indice) {
    qsizetype fin = linea.indexOf(u'\t', inicio);
    if (fin < 0) fin = linea.size();
    for (int n = 0; n < columnas; ++n)
      if (posiciones[n] == indice) celdas[n] = linea.sliced(inicio, fin - inicio);
    inicio = fin + 1;
  }
  return celdas;
}

FuentesTextos::FuentesTextos(const QString& carpeta) {
  QStringList nombres;
  for (QDirIterator it(carpeta, QDir::Files); it.hasNext();)
    if (const QString nombre = it.next(); nombre.endsWith(u".tsv"_s, Qt::CaseInsensitive)) nombres.append(nombre);
  // The order matters: when two files give the same group and number, the one sorted later wins.
  std::sort(nombres.begin(), nombres.end());
  for (const QString& nombre : std::as_const(nombres)) leerFuente(nombre);
}

QString FuentesTextos::strTexto(const QString& grupo, int numero, const QString& idioma) {
  const QMutexLocker cerrado(&mutex_);
  const QString clave = claveTexto(grupo);
  auto hechos = grupos_.constFind(clave);
  // An unknown group is cached too, as an empty one, so asking again does not build it again.
  if (hechos == grupos_.constEnd()) hechos = grupos_.insert(clave, hacerGrupo(clave));
  const auto it = hechos->constFind(numero);
  return it == hechos->constEnd() ? QString() : textoSegunIdioma(it->first, it->second, idioma);
}

void FuentesTextos::leerFuente(const QString& ruta) {
  QFile fichero(ruta);
  if (!fichero.open(QIODevice::ReadOnly)) return;
  contenidos_.append(QString::fromUtf8(fichero.readAll()));
  const QString& contenido = contenidos_.constLast();
  Posiciones posiciones;
  posiciones.fill(-1);
  bool conCabecera = false;
  // Rows of one group mostly follow one another: the key is made once a run.
  QStringView grupoAnterior;
  QList<Linea>* lineas = nullptr;
  for (qsizetype inicio = 0; inicio <= contenido.size();) {
    qsizetype fin = contenido.indexOf(u'\n', inicio);
    if (fin < 0) fin = contenido.size();
    QStringView linea = QStringView(contenido).sliced(inicio, fin - inicio);
    inicio = fin + 1;
    if (linea.endsWith(u'\r')) linea.chop(1);
    if (linea.trimmed().isEmpty() || linea.startsWith(u'#')) continue;
    if (!conCabecera) {
      conCabecera = true;
      const QList<QStringView> c = linea.split(u'\t');
      const QStringView nombres[kColumnas] = {u"GRUPO", u"NUMERO", u"TEXTO_CAS", u"TEXTO_EUS"};
      for (int n = 0; n < kColumnas; ++n) posiciones[n] = c.indexOf(nombres[n]);
      posiciones_.append(posiciones);
      continue;
    }
    const QStringView grupo = cortar(linea, posiciones, kGrupo + 1)[kGrupo];
    // Without the test on lineas, a first row with an empty group would equal the initial null
    // view and the append would go through a null pointer.
    if (!lineas || grupo != grupoAnterior) {
      grupoAnterior = grupo;
      // This pointer into the hash holds only until the next insertion, and insertions happen only
      // here, where it is replaced.
      lineas = &lineas_[claveTexto(desescapar(grupo))];
    }
    lineas->append({linea, posiciones_.size() - 1});
  }
}

FuentesTextos::Grupo FuentesTextos::hacerGrupo(const QString& clave) const {
  Grupo grupo;
  for (const Linea& l : lineas_.value(clave)) {
    const Celdas c = cortar(l.texto, posiciones_.at(l.fuente));
    const QString cas = desescapar(c[kCas]);
    const QString eus = desescapar(c[kEus]);
    grupo.insert(numero(c[kNumero]), {cas, eus == u"=" ? cas : eus});
  }
  return grupo;
}

}  // namespace quelt
