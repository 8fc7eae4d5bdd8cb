#include "common/fuentestextos.h"

#include "common/idiomaactual.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <iterator>
#include <string>

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

// A folder of sources written on purpose: escapes, empty and missing cells,
// a Basque "=", groups in several runs and written loosely, a number given
// twice, a second file with its columns in another order that takes the
// place of rows of the first, Windows line ends and a file of another kind.
class FuentesTextosTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    escribir(u"a.tsv"_s,
             u"# A comment\tthat has tabs\n"
             "\n"
             "GRUPO\tNUMERO\tTEXTO_CAS\tTEXTO_EUS\n"
             "UNO\t1\tLínea\\nsegunda\tLerroa\\nbigarrena\n"
             "UNO\t2\tCon\\ttabulador y \\\\barra\tTabulatzailea\\t eta \\\\barra\n"
             "DOS\t1\tDos uno\t=\n"
             "DOS\t3\tIgual\t=\n"
             "UNO\t3\tVacío en vasco\t\n"
             "  uno \t4\tGrupo escrito suelto\tTalde askea\n"
             "DOS\t2\tSin vasco\n"
             "UNO\t5\tPrimera\tLehena\n"
             "UNO\t5\tSegunda\tBigarrena\n"
             "UNO\t\\6\tNúmero escapado\tZenbaki ihesa\n"
             "UNO\t 7 \tNúmero con blancos\tZuriuneak\n"
             "TRES\t1\tCola\\\tBukaera\\\n"
             "TRES\tsiete\tNo es número\tEz da zenbakia\n"_s);
    escribir(u"b.tsv"_s,
             u"TEXTO_EUS\tNUMERO\tGRUPO\tTEXTO_CAS\r\n"
             "# Comments go anywhere\r\n"
             "Ordezkoa\t1\tDOS\tSustituto\r\n"
             "Berria\t9\tuno\tNuevo\r\n"_s);
    escribir(u"c.txt"_s, u"GRUPO\tNUMERO\tTEXTO_CAS\tTEXTO_EUS\nUNO\t1\tNo se lee\tEz da irakurtzen\n"_s);
  }
  void TearDown() override { establecerIdiomaActual(u"CAS"_s); }

  void escribir(const QString& nombre, const QString& texto) {
    QFile f(QDir(dir_.path()).filePath(nombre));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(texto.toUtf8());
  }

  QTemporaryDir dir_;
};

struct Caso {
  const char* grupo;
  int numero;
  const char* cas;
  const char* eus;
};

const Caso kCasos[] = {
    {"UNO", 1, "Línea\nsegunda", "Lerroa\nbigarrena"},
    {"UNO", 2, "Con\ttabulador y \\barra", "Tabulatzailea\t eta \\barra"},
    {"DOS", 1, "Sustituto", "Ordezkoa"},  // b.tsv takes the place of a.tsv
    {"UNO", 3, "Vacío en vasco", ""},
    {"UNO", 4, "Grupo escrito suelto", "Talde askea"},
    {"uno", 4, "Grupo escrito suelto", "Talde askea"},
    {" Uno ", 1, "Línea\nsegunda", "Lerroa\nbigarrena"},
    {"DOS", 2, "Sin vasco", ""},
    {"DOS", 3, "Igual", "Igual"},  // "=": the Spanish text
    {"UNO", 5, "Segunda", "Bigarrena"},  // the later row of the same number
    {"UNO", 6, "Número escapado", "Zenbaki ihesa"},
    {"UNO", 7, "Número con blancos", "Zuriuneak"},
    {"TRES", 1, "Cola\\", "Bukaera\\"},  // a backslash at the end stays
    {"TRES", 0, "No es número", "Ez da zenbakia"},
    {"UNO", 9, "Nuevo", "Berria"},
    {"UNO", 8, "", ""},
    {"CUATRO", 1, "", ""},
    {"", 1, "", ""},
};

TEST_F(FuentesTextosTest, CadaTextoComoLoEscribeSuFuente) {
  FuentesTextos textos(dir_.path());
  for (const Caso& c : kCasos) {
    SCOPED_TRACE(std::string(c.grupo) + ' ' + std::to_string(c.numero));
    EXPECT_EQ(textos.strTexto(QString::fromUtf8(c.grupo), c.numero, u"CAS"_s), QString::fromUtf8(c.cas));
    EXPECT_EQ(textos.strTexto(QString::fromUtf8(c.grupo), c.numero, u"EUS"_s), QString::fromUtf8(c.eus));
  }
}

// Groups are made as they are asked for: whatever the order of the
// questions, and in the current language as it changes, the answers are
// the same.
TEST_F(FuentesTextosTest, ElOrdenDeLasPreguntasYElIdiomaActualNoCambianNada) {
  for (const bool alReves : {false, true}) {
    FuentesTextos textos(dir_.path());
    for (int n = 0; n < static_cast<int>(std::size(kCasos)); ++n) {
      const Caso& c = kCasos[alReves ? std::size(kCasos) - 1 - n : n];
      SCOPED_TRACE(std::string(c.grupo) + ' ' + std::to_string(c.numero) + (alReves ? " al revés" : ""));
      establecerIdiomaActual(u"EUS"_s);
      EXPECT_EQ(textos.strTexto(QString::fromUtf8(c.grupo), c.numero), QString::fromUtf8(c.eus));
      establecerIdiomaActual(u"CAS"_s);
      EXPECT_EQ(textos.strTexto(QString::fromUtf8(c.grupo), c.numero), QString::fromUtf8(c.cas));
    }
  }
}

TEST_F(FuentesTextosTest, UnaCarpetaSinFuentesNoTieneTextos) {
  QTemporaryDir vacia;
  FuentesTextos textos(vacia.path());
  EXPECT_EQ(textos.strTexto(u"UNO"_s, 1, u"CAS"_s), QString());
  FuentesTextos ninguna(QDir(vacia.path()).filePath(u"no_existe"_s));
  EXPECT_EQ(ninguna.strTexto(u"UNO"_s, 1, u"CAS"_s), QString());
}

}  // namespace
}  // namespace quelt
