// The abbreviated accounts of the register deposit file: the regrouping of
// a declaration's boxes into the abbreviated lines, as a table of cases, and
// the lines table the build installs, checked against the generated print
// masters: every box it sums is an amount of the declaration's own
// statements, every line an amount of the abbreviated statements, and no
// amount of the statements is left out.

#include "entornoimpresion.h"
#include "rutas.h"

#include "cuentasregistro.h"
#include "programaregistro.h"

#include "common/rutas.h"
#include "output/print_engine/clsimpresion.h"
#include "sibling/registrodatos.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

// Builds one box of the accounts. The row indexes tell whether a year has the box: -1 means it
// does not, which is different from an amount of zero. A present row gets the box number, as a
// value at hand that is not negative.
CuentaRegistro cuenta(const QString& estado, qint32 partida, qint64 actual, qint64 anterior, bool enActual = true,
                      bool enAnterior = true) {
  CuentaRegistro c;
  c.strEstado = estado;
  c.lngPartida = partida;
  c.intFila = enActual ? partida : -1;
  c.intFilaAnterior = enAnterior ? partida : -1;
  c.lngImporte = actual;
  c.lngImporteAnterior = anterior;
  return c;
}

// One regrouping: the table of lines, the boxes that go in and the lines that must come out, in
// that order.
struct CasoAbreviado {
  const char* nombre;
  QList<LineasAbreviadas::Linea> lineas;
  QList<CuentaRegistro> cuentas;
  // line, statement, this year, last year
  QList<std::tuple<qint32, QString, qint64, qint64>> esperado;
};

TEST(CuentasAbreviadas, CadaLineaSumaSusCasillasDeCadaEjercicio) {
  const QList<CasoAbreviado> casos = {
      {"two boxes summed, each year on its own",
       {{900, {1, 2}}},
       {cuenta(u"P"_s, 1, 1000, 300), cuenta(u"P"_s, 2, 250, 50)},
       {{900, u"P"_s, 1250, 350}}},
      {"a negative amount takes from the line",
       {{900, {1, 2}}},
       {cuenta(u"B"_s, 1, 1000, 0), cuenta(u"B"_s, 2, -1500, 0)},
       {{900, u"B"_s, -500, 0}}},
      {"a box only last year had still makes its line",
       {{900, {1}}, {901, {2}}},
       {cuenta(u"B"_s, 2, 0, 700, false, true)},
       {{901, u"B"_s, 0, 700}}},
      {"a line none of whose boxes has an amount is left out",
       {{900, {7, 8}}, {901, {1}}},
       {cuenta(u"B"_s, 1, 10, 20)},
       {{901, u"B"_s, 10, 20}}},
      {"a box may count in two lines; the table's order is kept",
       {{902, {1, 2}}, {900, {1}}},
       {cuenta(u"P"_s, 1, 10, 0), cuenta(u"P"_s, 2, 5, 0)},
       {{902, u"P"_s, 15, 0}, {900, u"P"_s, 10, 0}}},
      {"boxes outside the table are not written",
       {{900, {1}}},
       {cuenta(u"B"_s, 1, 10, 0), cuenta(u"B"_s, 3, 99, 99)},
       {{900, u"B"_s, 10, 0}}},
  };
  for (const CasoAbreviado& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    const QList<CuentaRegistro> hechas = colCuentasAbreviadas(caso.cuentas, caso.lineas);
    // Fatal, because the loop reads both lists with the same index.
    ASSERT_EQ(hechas.size(), caso.esperado.size());
    for (qsizetype i = 0; i < hechas.size(); ++i) {
      const auto& [linea, estado, actual, anterior] = caso.esperado[i];
      EXPECT_EQ(hechas[i].lngPartida, linea);
      EXPECT_EQ(hechas[i].strEstado, estado);
      EXPECT_EQ(hechas[i].lngImporte, actual);
      EXPECT_EQ(hechas[i].lngImporteAnterior, anterior);
    }
  }
}

// The one good text shows the form: comment lines with #, a heading, then tab-separated columns
// with the boxes split by commas. The bad ones have a line that is no number, an empty box after a
// trailing comma, a missing column and an empty model.
TEST(CuentasAbreviadas, UnaTablaMalEscritaNoSeCarga) {
  QTemporaryDir carpeta;
  ASSERT_TRUE(carpeta.isValid());
  const QList<std::pair<QByteArray, bool>> casos = {
      {"# c\nMODELO\tLINEA\tPARTIDAS\n200\t30001\t20231,20232\n", true},
      {"MODELO\tLINEA\tPARTIDAS\n200\tX\t20231\n", false},
      {"MODELO\tLINEA\tPARTIDAS\n200\t30001\t20231,\n", false},
      {"MODELO\tLINEA\tPARTIDAS\n200\t30001\n", false},
      {"MODELO\tLINEA\tPARTIDAS\n\t30001\t20231\n", false},
  };
  for (const auto& [texto, bien] : casos) {
    SCOPED_TRACE(texto.toStdString());
    const QString ruta = carpeta.filePath(u"F_RM_ABR.TXT"_s);
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(texto);
    f.close();
    // A new object for each text, so lines loaded from the good one cannot make a bad one look
    // loaded.
    LineasAbreviadas lineas;
    QString error;
    EXPECT_EQ(lineas.booCargar(rutaPrograma(ruta), error), bien) << error.toStdString();
    // A table that was refused must leave no lines behind for the model, not just return false.
    EXPECT_EQ(lineas.colLineas(u"200"_s).isEmpty(), !bien);
  }
  LineasAbreviadas ninguna;
  QString error;
  // A missing file is a failure with a text to show, not an empty table.
  EXPECT_FALSE(ninguna.booCargar(rutaPrograma(carpeta.filePath(u"NO_ESTA.TXT"_s)), error));
  EXPECT_FALSE(error.isEmpty());
}

class TablaAbreviada : public PruebaImpresion {};

TEST_F(TablaAbreviada, LasLineasInstaladasCuadranConLosEstadosDeLasDeclaraciones) {
  ASSERT_TRUE(entorno().booCargado());
  LineasAbreviadas tabla;
  QString error;
  ASSERT_TRUE(tabla.booCargar(rutaPrograma(QDir(carpetaPrograma()).filePath(u"REGMER/_TAB/F_RM_ABR.TXT"_s)), error))
      << error.toStdString();
  // The statements' amounts of a model: box number -> "B" or "P".
  auto estados = [this](const QString& modelo, qint32 desde, qint32 hasta) {
    QHash<qint32, QString> cajas;
    const clsImpresion::ClaveModelo clave = clsImpresion::objClaveModelo(modelo);
    // Walks the whole range of numbers, most of which need not be boxes: a number without a master
    // record comes back null and is skipped.
    for (qint32 p = desde; p <= hasta; ++p) {
      const RegistroPtr m = entorno().impresion().objDatoMaestro_PorPartida(modelo, p);
      if (!m || m->strValor(u"TIPO"_s).trimmed() != u"IM") continue;
      // An empty statement marks a section outside the balance sheet and the profit and loss
      // account. Its amounts are not part of the accounts and are left out.
      const QString estado = ProgramaRegistro::strEstado(clsImpresion::strApartadoImpreso(clave, *m));
      if (!estado.isEmpty()) cajas.insert(p, estado);
    }
    return cajas;
  };
  // The two ranges do not overlap. The table's line numbers, such as 30001, are looked up among
  // the boxes of model 201, and the boxes they sum, such as 20231, among those of model 200.
  const QHash<qint32, QString> normales = estados(u"200"_s, 20000, 20999);
  const QHash<qint32, QString> abreviadas = estados(u"201"_s, 30000, 30999);
  // With an empty map the last loop of the test would have nothing to check and would pass.
  ASSERT_FALSE(normales.isEmpty());
  ASSERT_FALSE(abreviadas.isEmpty());
  const QList<LineasAbreviadas::Linea> lineas = tabla.colLineas(u"200"_s);
  ASSERT_FALSE(lineas.isEmpty());
  // Gathers the boxes used by the lines. Being a set, it takes a box that counts in two lines
  // without trouble.
  QSet<qint32> sumadas;
  for (const LineasAbreviadas::Linea& l : lineas) {
    SCOPED_TRACE(l.lngLinea);
    ASSERT_TRUE(abreviadas.contains(l.lngLinea));
    for (const qint32 p : l.colPartidas) {
      ASSERT_TRUE(normales.contains(p)) << p;
      // A line of the balance sheet sums balance-sheet boxes, and so on.
      EXPECT_EQ(normales.value(p), abreviadas.value(l.lngLinea)) << p;
      sumadas.insert(p);
    }
  }
  // The opposite direction: a box of the statements that no line sums would drop out of the
  // abbreviated accounts without an error, so it is named here.
  for (auto i = normales.cbegin(); i != normales.cend(); ++i) EXPECT_TRUE(sumadas.contains(i.key())) << i.key();
  // Credit and insurance institutions have no abbreviated accounts.
  EXPECT_TRUE(tabla.colLineas(u"200A"_s).isEmpty());
  // Both are models of their own in the table and must not fall back on the lines of model 200.
  EXPECT_TRUE(tabla.colLineas(u"200B"_s).isEmpty());
}

}  // namespace
}  // namespace quelt::pruebas
