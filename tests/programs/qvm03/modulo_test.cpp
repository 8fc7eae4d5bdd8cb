// The print module as the program runs it: the executable of a copy of the
// program folder, started with its parameter file, over the print-data file
// of the model 200 golden case (tests/golden/impresion_200). What it writes
// is read back: the internet filing file against its golden file, the PDF
// forms through pdftotext, the receipts and the error log.

#include "ficherosprueba.h"
#include "rutas.h"
#include "textopdf.h"

#include "common/rutas.h"
#include "common/textoansi.h"
#include "output/parametrosmodulo.h"
#include "output/print_engine/registroerrores.h"
#include "sibling/gestorficheros.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <functional>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

// The declarant in the golden print data. The names of the output files are built from it, so the
// data file and this constant must change together.
const QString kNif = u"A48000001"_s;

// The golden folders lie in the source tree, not in a build folder, so a regenerated golden file
// lands among the sources.
QString carpetaCaso(const QString& caso) { return QDir(carpetaFuentes()).filePath(u"tests/golden/"_s + caso); }

// Decodes Windows-1252 and splits at CR LF. Empty pieces are dropped, so the CR LF that ends the
// last line adds no line of its own and an empty file gives an empty list. Blank lines vanish too,
// so an index into the result counts the non-empty lines.
QStringList lineasAnsi(const QByteArray& bytes) {
  QStringDecoder ansi("windows-1252");
  return QString(ansi.decode(bytes)).split(u"\r\n"_s, Qt::SkipEmptyParts);
}

// A copy of the program folder with the module, its layouts and the
// definitions, a print-data file and the parameters of one run.
class Modulo : public ::testing::Test {
 protected:
  // Gives a test its own program folder, so a run cannot find what another test has left. A fatal
  // failure here keeps the test body from running.
  void SetUp() override {
    ASSERT_TRUE(carpeta_.isValid());
    programa_ = carpeta_.filePath(u"programa"_s);
    ASSERT_TRUE(copiarPrograma(programa_));
    ASSERT_TRUE(QDir(programa_).mkpath(u"DATOS"_s) && QDir(programa_).mkpath(u"INTERNET"_s));
    datos_ = carpeta_.filePath(u"DATOS.TMP"_s);
    ASSERT_TRUE(escribirFichero(datos_, leerFichero(QDir(carpetaCaso(u"impresion_200"_s)).filePath(u"datos_impresion.txt"_s))));
    // The module gets its paths in the form rutaPrograma gives them. A test that reads one of
    // these files itself must turn the parameter back with rutaNativa first.
    p_.strFicheroDatos = rutaPrograma(datos_);
    p_.strFicheroErrores = rutaPrograma(carpeta_.filePath(u"ERRORES.TXT"_s));
    p_.strFicheroSalida = rutaPrograma(carpeta_.filePath(u"SALIDA.TXT"_s));
    // The starting point is one copy for the declarant, in Spanish and with no internet file.
    // Tests change p_ before they call ejecutar.
    p_.intCopiasInteresado = 1;
    p_.strIdioma = u"C"_s;
  }

  QString internet() const { return QDir(programa_).filePath(u"INTERNET/"_s + kNif + u".200"_s); }
  // The suffix goes before the extension: "_HOJAS" gives DATOS/A48000001_200_HOJAS.PDF, and no
  // suffix gives the PDF of the whole forms.
  QString pdf(const QString& sufijo = QString()) const {
    return QDir(programa_).filePath(u"DATOS/"_s + kNif + u"_200"_s + sufijo + u".PDF"_s);
  }

  // Runs the module; its exit code (-1 when it did not end).
  int ejecutar() {
    // The parameter file is written again from p_ at each call, so a test may change p_ and run
    // the module a second time in the same folder.
    const QString parametros = carpeta_.filePath(u"PARAMETROS.INI"_s);
    QString error;
    EXPECT_TRUE(p_.booEscribir(rutaPrograma(parametros), error)) << error.toStdString();
    QProcess modulo;
    // What the module prints goes to the test's own output, where it can be read beside a failure.
    modulo.setProcessChannelMode(QProcess::ForwardedChannels);
    modulo.start(QDir(programa_).filePath(u"MODIMP/QVM03"_s), {parametros});
    // A module that does not start also ends up here, as waitForFinished returns false for it too.
    // One still running after two minutes is killed when the QProcess goes out of scope.
    if (!modulo.waitForFinished(120000)) return -1;
    // The exit code means something only after a normal end, so a crash is turned into -1 and
    // cannot pass for a 0.
    return modulo.exitStatus() == QProcess::NormalExit ? modulo.exitCode() : -1;
  }

  // The log's lines as TIPO_ERROR + " " + TEXTO.
  QStringList registro() const {
    // The log lines are cut into fields with the layout installed in the program copy, so a
    // changed column position needs no change here.
    GestorFicheros formato;
    EXPECT_TRUE(formato.booCargarFormato(rutaPrograma(QDir(programa_).filePath(u"MODIMP/_TAB/F_LOG_200.TXT"_s))));
    QStringList lineas;
    for (const QString& l : lineasAnsi(leerFichero(rutaNativa(p_.strFicheroErrores))))
      lineas << formato.strLeerCampo(l, u"TIPO_ERROR"_s).trimmed() + u' ' + formato.strLeerCampo(l, u"TEXTO"_s).trimmed();
    return lineas;
  }
  EstadoRegistroErrores estado() const {
    QString detalle;
    return estadoRegistroErrores(p_.strFicheroErrores,
                                 rutaPrograma(QDir(programa_).filePath(u"MODIMP/_TAB/F_LOG_200.TXT"_s)), detalle);
  }
  QStringList justificantes() const { return lineasAnsi(leerFichero(rutaNativa(p_.strFicheroSalida))); }
  QString todo() const { return registro().join(u'\n'); }

  QTemporaryDir carpeta_;
  QString programa_, datos_;
  ParametrosModulo p_;
};

TEST_F(Modulo, ElFicheroParaInternetEsElEsperado) {
  p_.strFicheroInternet = rutaPrograma(internet());
  // With no copies asked for, the absence of the PDF checked at the end holds for a run that files
  // over the internet and nothing else.
  p_.intCopiasInteresado = 0;
  ASSERT_EQ(ejecutar(), 0);
  // Exit code 0 does not say that the output is good, since runs with a grave error end with 0 as
  // well. The log has to be asked too.
  EXPECT_EQ(estado(), EstadoRegistroErrores::SinErrorGrave) << todo().toStdString();
  const QString esperado = QDir(carpetaCaso(u"internet_200"_s)).filePath(kNif + u".200"_s);
  const QByteArray hecho = leerFichero(internet());
  // This stands before the regeneration, so a run that wrote nothing cannot replace the golden
  // file with an empty one.
  ASSERT_FALSE(hecho.isEmpty()) << todo().toStdString();
  // In this mode the golden file is overwritten and the test returns, so neither the comparison
  // nor the checks of the receipt and the PDF are made.
  if (qEnvironmentVariableIsSet("QUELT_REGENERAR_GOLDEN")) {
    ASSERT_TRUE(escribirFichero(esperado, hecho));
    return;
  }
  const QByteArray bytes = leerFichero(esperado);
  ASSERT_FALSE(bytes.isEmpty()) << esperado.toStdString() << " is missing (QUELT_REGENERAR_GOLDEN=1 writes it)";
  // The bytes decide, so encoding and line ends count as well. The list of lines is there to help
  // the reader: blank lines are dropped from it, and a difference in those alone fails with an
  // empty list.
  if (bytes != hecho) {
    const QStringList antes = lineasAnsi(bytes), ahora = lineasAnsi(hecho);
    QString diferencias;
    // The loop runs to the longer of the two, and value() gives an empty text past the end of the
    // shorter, so added and lost lines are listed too. Both texts go into one arg call, so a "%3"
    // inside the first is not taken for the place of the second.
    for (qsizetype i = 0; i < std::max(antes.size(), ahora.size()); ++i)
      if (antes.value(i) != ahora.value(i))
        diferencias += u"line %1\n- %2\n+ %3\n"_s.arg(i + 1).arg(antes.value(i), ahora.value(i));
    ADD_FAILURE() << esperado.toStdString() << " differs:\n" << diferencias.toStdString();
  }
  EXPECT_EQ(justificantes(), QStringList{u"Fichero para presentar por Internet: "_s + internet()});
  // Nothing is printed for an internet filing.
  EXPECT_FALSE(QFile::exists(pdf()));
}

// The header counts the lines after it and the totals add up the amounts
// of the box lines, whatever the golden file says.
TEST_F(Modulo, LaCabeceraYLosTotalesCuadranConLasCasillas) {
  p_.strFicheroInternet = rutaPrograma(internet());
  ASSERT_EQ(ejecutar(), 0);
  GestorFicheros formato;
  ASSERT_TRUE(formato.booCargarFormato(rutaPrograma(QDir(programa_).filePath(u"MODIMP/_TAB/F_INT_200.TXT"_s))));
  const QStringList lineas = lineasAnsi(leerFichero(internet()));
  // The least that makes sense is a header, one box line and the totals. Below that, first(),
  // last() and the slice between them would check little or overlap.
  ASSERT_GE(lineas.size(), 3) << todo().toStdString();
  // The third argument says which record type's layout to use, because the line types lay out
  // their fields differently.
  auto campo = [&](const QString& linea, const char* nombre, const char* tipo) {
    return formato.strLeerCampo(linea, QString::fromLatin1(nombre), QString::fromLatin1(tipo)).trimmed();
  };
  EXPECT_EQ(campo(lineas.first(), "TIPO_REGISTRO", "CAB"), u"CAB"_s);
  EXPECT_EQ(campo(lineas.first(), "NIF", "CAB"), kNif);
  EXPECT_EQ(campo(lineas.first(), "MODELO", "CAB"), u"200"_s);
  EXPECT_EQ(campo(lineas.first(), "EJERCICIO", "CAB"), u"2003"_s);
  // The header leaves itself out of the count but includes the totals line: nine box lines would
  // give 10.
  EXPECT_EQ(campo(lineas.first(), "NUM_REGISTROS", "CAB").toInt(), lineas.size() - 1);
  qint64 positivos = 0, negativos = 0;
  int partidas = 0;
  // Takes what lies between the header and the totals: of five lines, the three at positions 1 to
  // 3.
  for (const QString& l : lineas.mid(1, lineas.size() - 2)) {
    ASSERT_EQ(campo(l, "TIPO_REGISTRO", "PAR"), u"PAR"_s) << l.toStdString();
    ++partidas;
    // The box has been counted by now, so NUM_PARTIDAS covers boxes of other types too, while the
    // two sums take in amounts ("IM") alone.
    if (campo(l, "TIPO", "PAR") != u"IM") continue;
    (campo(l, "SIGNO", "PAR") == u"-" ? negativos : positivos) += campo(l, "NUMERO", "PAR").toLongLong();
  }
  // Every box line of the print data is filed: 15009 and 20077 among them.
  EXPECT_EQ(partidas, lineasAnsi(leerFichero(datos_)).filter(u"A03"_s).size());
  // Type, box number, kind and sign stand side by side in the line, so one search checks the four
  // of them. Exactly one match also rules out a box filed twice.
  EXPECT_TRUE(lineas.mid(1).filter(u"PAR15009IM+"_s).size() == 1) << lineas.join(u'\n').toStdString();
  const QString tot = lineas.last();
  EXPECT_EQ(campo(tot, "TIPO_REGISTRO", "TOT"), u"TOT"_s);
  EXPECT_EQ(campo(tot, "NUM_PARTIDAS", "TOT").toInt(), partidas);
  EXPECT_EQ(campo(tot, "SUMA_POSITIVOS", "TOT").toLongLong(), positivos);
  EXPECT_EQ(campo(tot, "SUMA_NEGATIVOS", "TOT").toLongLong(), negativos);
  // Amounts are filed in hundredths and without their sign: 1200000 is the -12.000,00 that the
  // forms show for box 20077. The fixed figure keeps the test from passing with both sums at zero.
  EXPECT_EQ(negativos, 1200000);
}

// Box number, description and value of some boxes of the case, as the forms
// show them.
struct CasillaEsperada {
  const char* partida;
  // A null description is not looked for; the number and the value still are.
  const char* descripcionCas;
  const char* descripcionEus;
  // As printed, with a point for thousands and a comma for decimals.
  const char* valor;
};
// The Basque test uses the first entry for both its descriptions, so that one must have them. The
// entries also cover a negative amount, a zero, which is printed as 0,00, and one with two
// thousands points.
const CasillaEsperada kCasillas[] = {
    {"15009", "Impuesto sobre sociedades: aumentos", "Sozietateen gaineko zerga: gehikuntzak", "2.500,00"},
    {"20077", nullptr, nullptr, "-12.000,00"},
    {"20150", nullptr, nullptr, "0,00"},
    {"20201", nullptr, nullptr, "1.234.567,89"},
};

// The box numbers of the print data with a value: every A03 line.
QStringList partidasDeDatos(const QString& datos) {
  // The number takes five characters from position 8: in "A03IM   15009+" the type fills 0 to 2,
  // the kind 3 and 4, blanks 5 to 7, and 15009 stands at 8 to 12.
  QStringList partidas;
  for (const QString& l : lineasAnsi(leerFichero(datos)))
    if (l.startsWith(u"A03"_s)) partidas << l.mid(8, 5);
  return partidas;
}

// Runs with the parameters as SetUp leaves them, so the absence of the internet file at the end
// follows from its path not being given.
TEST_F(Modulo, LosImpresosEnPdfLlevanCadaCasillaConSuValorYElNif) {
  ASSERT_EQ(ejecutar(), 0);
  EXPECT_EQ(estado(), EstadoRegistroErrores::SinErrorGrave) << todo().toStdString();
  const QStringList paginas = textoPaginasPdf(pdf());
  ASSERT_FALSE(paginas.isEmpty()) << todo().toStdString();
  const QString texto = paginas.join(u'\n');
  for (const QString& pagina : paginas) {
    EXPECT_TRUE(pagina.contains(kNif)) << pagina.toStdString();
    EXPECT_TRUE(pagina.contains(u"Impuesto sobre Sociedades 2003 - Modelo 200"_s)) << pagina.toStdString();
    EXPECT_TRUE(pagina.contains(u"Ejemplar para el interesado"_s)) << pagina.toStdString();
  }
  const QStringList partidas = partidasDeDatos(datos_);
  // Guards the loop below, which would pass without checking a thing if the data gave no boxes.
  ASSERT_GE(partidas.size(), 9);
  for (const QString& partida : partidas) EXPECT_TRUE(texto.contains(partida)) << partida.toStdString();
  for (const CasillaEsperada& c : kCasillas) {
    // The number and its value on one line of the form.
    const QStringList lineas = texto.split(u'\n').filter(QString::fromLatin1(c.partida));
    // first() needs a non-empty list, so a box that was not printed must end the test here. Of
    // several lines with the number, the first is the one checked.
    ASSERT_FALSE(lineas.isEmpty()) << c.partida;
    EXPECT_TRUE(lineas.first().contains(QString::fromUtf8(c.valor))) << lineas.first().toStdString();
    if (c.descripcionCas) {
      EXPECT_TRUE(lineas.first().contains(QString::fromUtf8(c.descripcionCas)));
    }
  }
  EXPECT_EQ(justificantes(), QStringList{u"Impresos en PDF: "_s + pdf()});
  EXPECT_FALSE(QFile::exists(internet()));
}

// The language changes the title, the copy label, the box descriptions and the receipt. The
// Spanish description must be gone, which a form printed in both languages would not satisfy.
TEST_F(Modulo, EnEuskeraLasDescripcionesSonLasVascas) {
  p_.strIdioma = u"E"_s;
  ASSERT_EQ(ejecutar(), 0);
  const QString texto = textoPaginasPdf(pdf()).join(u'\n');
  ASSERT_FALSE(texto.isEmpty()) << todo().toStdString();
  EXPECT_TRUE(texto.contains(u"Sozietateen gaineko Zerga 2003 - 200 eredua"_s));
  EXPECT_TRUE(texto.contains(u"Interesdunarentzako alea"_s));
  EXPECT_TRUE(texto.contains(QString::fromUtf8(kCasillas[0].descripcionEus)));
  EXPECT_FALSE(texto.contains(QString::fromUtf8(kCasillas[0].descripcionCas)));
  EXPECT_EQ(justificantes(), QStringList{u"Inprimakiak PDFn: "_s + pdf()});
}

// The pages of one copy are counted in a first run instead of being fixed here, so a sheet added
// to the forms does not break the test.
TEST_F(Modulo, CadaCopiaPideSuJuegoDeHojas) {
  ASSERT_EQ(ejecutar(), 0);
  const qsizetype unaCopia = textoPaginasPdf(pdf()).size();
  ASSERT_GT(unaCopia, 0) << todo().toStdString();
  p_.intCopiasInteresado = 2;
  p_.intCopiasAdministracion = 1;
  // Writes over the PDF of the first run. Two copies and one make three sets; if the pages were
  // added to the old file there would be four.
  ASSERT_EQ(ejecutar(), 0);
  const QStringList paginas = textoPaginasPdf(pdf());
  ASSERT_EQ(paginas.size(), 3 * unaCopia);
  EXPECT_EQ(paginas.filter(u"Ejemplar para el interesado"_s).size(), 2 * unaCopia);
  EXPECT_EQ(paginas.filter(u"Ejemplar para la Administración"_s).size(), unaCopia);
}

TEST_F(Modulo, LasHojasSueltasSonSoloLasPedidas) {
  // The sheet of the corrections to the result (box 15009 is on it), and one
  // the model does not have, which is noted and skipped.
  p_.strOpciones = u"COR_G,NO_ES_HOJA"_s;
  ASSERT_EQ(ejecutar(), 0);
  EXPECT_EQ(estado(), EstadoRegistroErrores::SinErrorGrave) << todo().toStdString();
  // The whole forms are left out even though SetUp still asks for one copy: asking for loose
  // sheets takes its place.
  EXPECT_FALSE(QFile::exists(pdf()));
  const QStringList paginas = textoPaginasPdf(pdf(u"_HOJAS"_s));
  ASSERT_EQ(paginas.size(), 1) << todo().toStdString();
  EXPECT_TRUE(paginas[0].contains(u"15009"_s));
  EXPECT_FALSE(paginas[0].contains(u"20201"_s));
  // An unknown sheet is a warning, which is why the state above stays without a grave error and
  // the sheet that does exist is still printed.
  EXPECT_TRUE(todo().contains(u"AVISO La hoja 'NO_ES_HOJA' no es un apartado del modelo 200"_s)) << todo().toStdString();
  EXPECT_EQ(justificantes(), QStringList{u"Hojas sueltas en PDF: "_s + pdf(u"_HOJAS"_s)});
}

// What makes the output unusable is logged as "GRV", and nothing is written.
struct CasoGrave {
  const char* nombre;
  // Left empty when sinDatos is set. Calling an empty std::function throws, so the test has to
  // look at sinDatos first.
  std::function<void(QByteArray&)> cambio;  // of the print-data file
  bool sinDatos;                            // the print-data file is missing
  const char* texto;                        // what the grave line says
};

class ModuloGrave : public Modulo, public ::testing::WithParamInterface<CasoGrave> {};

// Tries a faulty print-data file with both kinds of output, since the internet file and the PDF
// must both be held back.
TEST_P(ModuloGrave, ElRegistroLlevaGrvYNoSeEscribeNada) {
  const CasoGrave& c = GetParam();
  if (c.sinDatos) {
    ASSERT_TRUE(QFile::remove(datos_));
  } else {
    // The edit is made on the raw bytes, without decoding, so the accented letters elsewhere in
    // the file stay as they are.
    QByteArray bytes = leerFichero(datos_);
    c.cambio(bytes);
    ASSERT_TRUE(escribirFichero(datos_, bytes));
  }
  for (const bool porInternet : {true, false}) {
    p_.strFicheroInternet = porInternet ? rutaPrograma(internet()) : QString();
    // A grave error does not show in the exit code; it is told by the log alone.
    ASSERT_EQ(ejecutar(), 0);
    EXPECT_EQ(estado(), EstadoRegistroErrores::ErrorGrave) << todo().toStdString();
    EXPECT_FALSE(registro().filter(u"GRV "_s + QString::fromUtf8(c.texto)).isEmpty()) << todo().toStdString();
    EXPECT_FALSE(QFile::exists(internet()));
    EXPECT_FALSE(QFile::exists(pdf()));
    EXPECT_TRUE(justificantes().isEmpty());
  }
}

// The replaced texts have the length of the old ones (nine blanks for the NIF, 31999 for 15009),
// so the later columns do not move and the error logged is the one meant. The function at the end
// names the tests after the cases, so those names must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Modulo, ModuloGrave,
    ::testing::Values(
        CasoGrave{"SinFicheroDeDatos", {}, true, "No se puede leer el fichero de datos de la impresión"},
        // Right after the identification line, wherever the file ends.
        CasoGrave{"RegistroDesconocido", [](QByteArray& b) { b.insert(b.indexOf("\r\n") + 2, "Z99     nada\r\n"); },
                  false, "Línea 2 del fichero de datos: registro desconocido"},
        CasoGrave{"SinNif", [](QByteArray& b) { b.replace("A48000001", "         "); }, false,
                  "Falta un dato obligatorio en el fichero de datos"},
        CasoGrave{"CasillaQueNoExiste", [](QByteArray& b) { b.replace("A03IM   15009+", "A03IM   31999+"); }, false,
                  "La casilla 31999 no existe en el modelo 200."},
        CasoGrave{"SinIdentificacion", [](QByteArray& b) { b = b.mid(b.indexOf("\r\n") + 2); }, false,
                  "Falta un dato obligatorio en el fichero de datos: A01."}),
    [](const ::testing::TestParamInfo<CasoGrave>& info) { return std::string(info.param.nombre); });

// The path of the log is itself a parameter, so without the file the module has nowhere to log and
// exit code 2 is the one sign left. ejecutar is not used here because it would write a parameter
// file.
TEST_F(Modulo, SinFicheroDeParametrosNoHayRegistroNiSalida) {
  QProcess modulo;
  modulo.start(QDir(programa_).filePath(u"MODIMP/QVM03"_s), {carpeta_.filePath(u"NO_ESTA.INI"_s)});
  ASSERT_TRUE(modulo.waitForFinished(60000));
  EXPECT_EQ(modulo.exitCode(), 2);
  EXPECT_FALSE(QFile::exists(rutaNativa(p_.strFicheroErrores)));
  EXPECT_FALSE(QFile::exists(pdf()));
}

}  // namespace
}  // namespace quelt::pruebas
