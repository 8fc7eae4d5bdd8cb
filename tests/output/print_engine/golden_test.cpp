// The print-data file of one declaration per model, byte for byte against
// the expected file of its case in tests/golden/impresion_<model>/:
//   declaracion.tsv      the declaration: REGISTRO, FILA, CAMPO, VALOR (a
//                        field of a record when FILA is empty, else of row
//                        FILA of the list REGISTRO), values in database form
//   datos_impresion.txt  the print-data file it gives (Windows-1252, CR LF)
// An expected file is made once from the program's output after each of its
// lines was checked by hand, and changes only on purpose: run the test with
// QUELT_REGENERAR_GOLDEN=1 to write it again, then review the diff.

#include "declaraciontsv.h"
#include "entornoimpresion.h"
#include "rutas.h"

#include "output/print_engine/camposimpresion.h"
#include "output/print_engine/clsimpresion.h"
#include "sibling/listaregistros.h"
#include "sibling/registrodatos.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSet>
#include <QStringDecoder>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

QString carpetaCaso(const QString& caso) { return carpetaGolden(caso); }

// The declaration of a case, on the generated definitions.
RegistroPtr leerDeclaracion(EntornoImpresion& e, const QString& caso) {
  DeclaracionTsv tsv;
  if (!tsv.booLeer(QDir(carpetaCaso(caso)).filePath(u"declaracion.tsv"_s))) {
    ADD_FAILURE() << tsv.errores().join(u'\n').toStdString();
    return nullptr;
  }
  const RegistroPtr dec = e.nuevaDeclaracion(tsv.strModelo());
  if (!tsv.booLlenar(dec)) ADD_FAILURE() << tsv.errores().join(u'\n').toStdString();
  return dec;
}

QStringList lineasAnsi(const QByteArray& bytes) {
  QStringDecoder ansi("windows-1252");
  return QString(ansi.decode(bytes)).split(u"\r\n"_s);
}

class Golden : public ::testing::TestWithParam<const char*> {};

TEST_P(Golden, ElFicheroDeImpresionEsElEsperado) {
  const QString caso = QString::fromUtf8(GetParam());
  EntornoImpresion e;
  ASSERT_TRUE(e.booCargado()) << e.interaccion().textos().join(u'\n').toStdString();
  const RegistroPtr dec = leerDeclaracion(e, caso);
  ASSERT_TRUE(dec);
  ASSERT_TRUE(e.booGenerar(dec)) << e.interaccion().textos().join(u'\n').toStdString();
  EXPECT_TRUE(e.interaccion().mensajes().isEmpty()) << e.interaccion().textos().join(u'\n').toStdString();
  const QString esperado = QDir(carpetaCaso(caso)).filePath(u"datos_impresion.txt"_s);
  if (qEnvironmentVariableIsSet("QUELT_REGENERAR_GOLDEN")) {
    QFile f(esperado);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(e.bytes());
    return;
  }
  QFile f(esperado);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << esperado.toStdString() << " is missing (QUELT_REGENERAR_GOLDEN=1 writes it)";
  const QByteArray bytes = f.readAll();
  if (bytes == e.bytes()) return;
  // The lines that differ, to see what changed.
  const QStringList antes = lineasAnsi(bytes), ahora = lineasAnsi(e.bytes());
  QString diferencias;
  for (int i = 0; i < std::max(antes.size(), ahora.size()); ++i)
    if (antes.value(i) != ahora.value(i))
      diferencias += u"line %1\n- %2\n+ %3\n"_s.arg(i + 1).arg(antes.value(i), ahora.value(i));
  ADD_FAILURE() << esperado.toStdString() << " differs:\n" << diferencias.toStdString();
}

// The running program loads the masters at its first print-data file: the
// file is the expected one all the same, and so is the next.
TEST_P(Golden, ConLosMaestrosCargadosAlPrimerUsoElFicheroEsElEsperado) {
  if (qEnvironmentVariableIsSet("QUELT_REGENERAR_GOLDEN")) GTEST_SKIP() << "the expected files are being written";
  const QString caso = QString::fromUtf8(GetParam());
  EntornoImpresion e({}, EntornoImpresion::Carga::Comprobados);
  ASSERT_TRUE(e.booCargado()) << e.interaccion().textos().join(u'\n').toStdString();
  QFile f(QDir(carpetaCaso(caso)).filePath(u"datos_impresion.txt"_s));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray esperado = f.readAll();
  for (int vez = 1; vez <= 2; ++vez) {
    SCOPED_TRACE(vez);
    const RegistroPtr dec = leerDeclaracion(e, caso);
    ASSERT_TRUE(dec);
    ASSERT_TRUE(e.booGenerar(dec)) << e.interaccion().textos().join(u'\n').toStdString();
    EXPECT_TRUE(e.bytes() == esperado);
  }
  EXPECT_TRUE(e.interaccion().mensajes().isEmpty()) << e.interaccion().textos().join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Impresion, Golden,
                         ::testing::Values("impresion_200", "impresion_200A", "impresion_200B", "impresion_201"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return std::string(info.param).substr(10);
                         });

// Each case fills every record type its model can have today: the record
// types whose lists or records the declaration defines, and the box records
// of every box type its master holds.
TEST_P(Golden, CadaTipoDeRegistroDelModeloAparece) {
  const QString caso = QString::fromUtf8(GetParam());
  EntornoImpresion e;
  ASSERT_TRUE(e.booCargado());
  const RegistroPtr dec = leerDeclaracion(e, caso);
  ASSERT_TRUE(dec && e.booGenerar(dec));
  QSet<QString> tipos;
  for (const QString& l : e.lineas()) tipos.insert(e.formato().strTipoLinea(l));
  QStringList faltan;
  auto exigir = [&](const QString& tipo) {
    if (!tipos.contains(tipo) && !faltan.contains(tipo)) faltan << tipo;
  };
  const QString modelo = dec->strValor(u"MODELO"_s);
  for (const PasoImpresion& paso : colOrdenRegistros()) {
    if (paso.strTipo == u"A044E1" && modelo == u"201") continue;
    const QString nombre = e.impresion().strTraduccion(paso.strOrigen);
    if (paso.strTipo == u"A01" || paso.strTipo == u"A09OBSER") exigir(paso.strTipo);
    else if (paso.strTipo == u"A03") {
      for (const RegistroPtr& fila : e.impresion().objMaestro(clsImpresion::objClaveModelo(modelo).maestro)->colElementos()) {
        const QString t = fila->strValor(u"TIPO"_s);
        exigir(u"A03"_s + (t == u"NE" ? u"N0"_s : t));
      }
    } else if (paso.booLista ? RegistroDatos::objListaDeclaracion(dec, nombre) != nullptr
                             : RegistroDatos::objRegistroDeclaracion(dec, nombre) != nullptr) {
      exigir(paso.strTipo);
      if (paso.strTipo == u"A08S") exigir(u"A08A"_s);
    }
  }
  EXPECT_TRUE(faltan.isEmpty()) << faltan.join(u", "_s).toStdString();
}

}  // namespace
}  // namespace quelt::pruebas
