#include "common/textosprograma.h"

#include "common/idiomaactual.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

struct Fila {
  QString grupo;
  int numero = 0;
  QString cas;
  QString eus;
};

QString desescapar(QString t) {
  t.replace(u"\\n"_s, u"\n"_s);
  t.replace(u"\\r"_s, u"\r"_s);
  return t;
}

// The rows as written in the program's own table of texts.
QList<Fila> filasFuente() {
  QList<Fila> filas;
  const QDir dir(QStringLiteral(QUELT_TEST_SOURCE_DIR) + u"/definitions/TEXTOS_PROGRAMA"_s);
  for (const QString& nombre : dir.entryList({u"*.tsv"_s}, QDir::Files, QDir::Name)) {
    QFile f(dir.filePath(nombre));
    if (!f.open(QIODevice::ReadOnly)) continue;
    bool cabecera = true;
    for (const QString& linea : QString::fromUtf8(f.readAll()).split(u'\n')) {
      if (linea.trimmed().isEmpty() || linea.startsWith(u'#')) continue;
      if (cabecera) {
        cabecera = false;
        continue;
      }
      const QStringList c = linea.split(u'\t');
      if (c.size() >= 4) filas.append({c[0], c[1].toInt(), desescapar(c[2]), desescapar(c[3])});
    }
  }
  return filas;
}

class IdiomaRestaurado : public ::testing::Test {
 protected:
  void TearDown() override { establecerIdiomaActual(u"CAS"_s); }
};

using TextosProgramaTest = IdiomaRestaurado;

// Every row is built into the program, in both languages, and follows the
// current language; the Basque text is a translation, not the Spanish copied.
TEST_F(TextosProgramaTest, CadaTextoEnLosDosIdiomas) {
  const QList<Fila> filas = filasFuente();
  ASSERT_GT(filas.size(), 40);
  for (const Fila& f : filas) {
    SCOPED_TRACE((f.grupo + u' ' + QString::number(f.numero)).toStdString());
    EXPECT_FALSE(f.cas.isEmpty());
    EXPECT_NE(f.cas, f.eus);
    EXPECT_EQ(strTextoPrograma(f.grupo, f.numero, u"CAS"_s), f.cas);
    EXPECT_EQ(strTextoPrograma(f.grupo, f.numero, u"EUS"_s), f.eus);
    establecerIdiomaActual(u"EUS"_s);
    EXPECT_EQ(strTextoPrograma(f.grupo, f.numero), f.eus);
    establecerIdiomaActual(u"CAS"_s);
    EXPECT_EQ(strTextoPrograma(f.grupo, f.numero), f.cas);
  }
}

// A text the program asks for that the table does not hold would show an
// empty box: every group and number named in the sources must exist.
TEST_F(TextosProgramaTest, CadaTextoPedidoExiste) {
  const QRegularExpression pedido(
      uR"re(strTextoPrograma\((?:u"([A-Z_]+)"_s|QStringLiteral\("([A-Z_]+)"\)),\s*(\d+))re"_s);
  int vistos = 0;
  QDirIterator it(QStringLiteral(QUELT_TEST_SOURCE_DIR) + u"/src"_s, {u"*.cpp"_s}, QDir::Files,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    QFile f(it.next());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString texto = QString::fromUtf8(f.readAll());
    for (auto m = pedido.globalMatch(texto); m.hasNext();) {
      const auto c = m.next();
      const QString grupo = c.captured(1).isEmpty() ? c.captured(2) : c.captured(1);
      ++vistos;
      EXPECT_FALSE(strTextoPrograma(grupo, c.captured(3).toInt(), u"CAS"_s).isEmpty())
          << it.filePath().toStdString() << ": " << grupo.toStdString() << ' ' << c.captured(3).toStdString();
    }
  }
  EXPECT_GT(vistos, 40);
}

TEST_F(TextosProgramaTest, TextoDesconocidoVacio) {
  EXPECT_TRUE(strTextoPrograma(u"NO_EXISTE"_s, 1).isEmpty());
  EXPECT_TRUE(strTextoPrograma(u"VENTANA"_s, 9999).isEmpty());
  // The group is read as the sources write it, whatever its case here.
  EXPECT_EQ(strTextoPrograma(u"ventana"_s, 1, u"CAS"_s), strTextoPrograma(u"VENTANA"_s, 1, u"CAS"_s));
}

}  // namespace
}  // namespace quelt
