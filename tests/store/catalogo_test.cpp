/*
 * Runs the declarations catalogue on real files in a test folder tree and compares what it holds
 * in memory with the rows it leaves in T_CABECERAS_DECLARACION. A test writes declaration files,
 * sets their last-write times where a change has to show, and calls booInicializar first, because
 * that call fixes the year and with it the folder and file kind. Loading, counting or refreshing
 * then brings the list up to date, and the helpers read the rows back without going through the
 * catalogue. Problems wait inside the catalogue until colTomarAvisos takes them, while the
 * recorder catches what is shown, so a quiet run is checked on both sides.
 */
#include "controls/logic/iniusuario.h"
#include "common/rutas.h"
#include "doblesalmacen.h"
#include "entornoalmacen.h"
#include "rutas.h"
#include "interacciongrabadora.h"
#include "sibling/conexionbd.h"
#include "store/clsgestordeclaraciones.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace quelt::pruebas {
namespace {

using namespace Qt::StringLiterals;

using Filas = QMap<QString, Fila>;

// The catalogue table's rows of one file kind, by file name.
Filas filasCatalogo(const EntornoAlmacen& e, const QString& tipo = QStringLiteral("A")) {
  // QMap keeps its keys sorted, so the tests can compare keys() with an alphabetical list whatever
  // order the table returns its rows in.
  Filas r;
  for (const Fila& f : leerFilas(e.baseTrabajo(), QStringLiteral("T_CABECERAS_DECLARACION"))) {
    // The 2003 catalogue stores its rows under kind A and the 2002 one under kind B, in this same
    // table.
    if (f.value(QStringLiteral("TIPO_FICHERO")).toString() != tipo) continue;
    const QString fichero = f.value(QStringLiteral("FICHERO")).toString();
    // One row per file: a second one would be a fault.
    EXPECT_FALSE(r.contains(fichero)) << fichero.toStdString();
    // A duplicate is reported above but does not stop the loop, and insert replaces, so the later
    // row is the one returned.
    r.insert(fichero, f);
  }
  return r;
}

// Keeps the order of the list, so comparing the result checks the catalogue's sorting as well as
// its contents.
QStringList ficherosDe(const ListaCabeceras& lista) {
  QStringList r;
  for (const auto& e : lista) r << e->strFichero;
  return r;
}

// Moves a file's last-write time, so that a change shows whatever the
// resolution of the clock.
void fijarHora(const QString& fichero, const QDateTime& momento) {
  // An ASSERT in this helper, as in the two below, leaves only the helper: the test records the
  // failure and carries on.
  QFile f(fichero);
  // ReadWrite keeps the contents, whereas WriteOnly alone would make QFile empty the file.
  // setFileTime needs the file open.
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  ASSERT_TRUE(f.setFileTime(momento, QFileDevice::FileModificationTime));
}

// Creates the file or replaces all of it. The file is closed on return, so a caller that wants a
// given time must set it after this call, as the write moves it to now.
void escribirTexto(const QString& fichero, const QByteArray& texto) {
  QFile f(fichero);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(texto);
}

// Replaces one value by another of the same length inside a SQLite file,
// so that neither the size nor (once reset) the time changes.
void cambiarSinHuella(const QString& fichero, const QByteArray& antes, const QByteArray& despues) {
  // Taken before the rewrite, which would otherwise be the time read.
  const QDateTime hora = QFileInfo(fichero).lastModified();
  QFile f(fichero);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  QByteArray bytes = f.readAll();
  f.close();
  // Without this check a value missing from the file would leave it untouched, and the test would
  // pass without having tested anything.
  ASSERT_TRUE(bytes.contains(antes));
  // Every occurrence is replaced. Equal lengths matter for more than the size: SQLite finds its
  // records by byte offset, so a shift would damage the database.
  bytes.replace(antes, despues);
  escribirTexto(fichero, bytes);
  fijarHora(fichero, hora);
}

// GoogleTest builds a new fixture for each test, so no files, rows or recorded messages pass from
// one to the next. A constructor cannot stop a test, which is why each one asserts
// entorno.valido() before using the folders.
class Catalogo : public ::testing::Test {
 protected:
  QString enDatos(const QString& nombre) const { return QDir(entorno.datos()).filePath(nombre); }

  EntornoAlmacen entorno{carpetaPrograma()};
  InteraccionGrabadora grabadora;
};

// Follows one folder through a first run, a second run after changes on disk, and two refreshes,
// checking list and table at each stage.
TEST_F(Catalogo, SigueALaCarpetaEntreArranquesYRefrescos) {
  ASSERT_TRUE(entorno.valido());
  // One time shared by all the files, two hours back, so that the later antes + 60 s is a clear
  // change in HORA, which is kept to the second.
  const QDateTime antes = QDateTime::currentDateTime().addSecs(-7200);
  // Sets the header boxes whose columns are compared below. Box 482, for instance, holds 20030101
  // and must come out as PERIODO_INICIO 2003/01/01 and EJERCICIO 2003.
  ASSERT_TRUE(entorno.crearDeclaracion(enDatos(QStringLiteral("2003AAAA.S03")),
                               {{1, QStringLiteral("B12345678")},
                                {2, QStringLiteral("EMPRESA A")},
                                {1213, QStringLiteral("200")},
                                {482, QStringLiteral("20030101")},
                                {483, QStringLiteral("20031231")},
                                {1221, QStringLiteral("2004/07/01")},
                                {1346, QStringLiteral("10:11:12")},
                                {1229, QStringLiteral("EMPRESA.MDB")},
                                {500, QStringLiteral("no es de la cabecera")}}));
  // The name fits a declaration but the contents do not, so only opening the file can rule it out.
  escribirTexto(enDatos(QStringLiteral("2003BBBB.S03")), "esto no es una base de datos");
  ASSERT_TRUE(entorno.crearDeclaracion(enDatos(QStringLiteral("2003CCCC.S03")), {{1, QStringLiteral("C1")}}));
  ASSERT_TRUE(entorno.crearDeclaracion(enDatos(QStringLiteral("2003DDDD.S03")),
                               {{1, QStringLiteral("D1")}, {2, QStringLiteral("EMPRESA D")}, {37, QStringLiteral("1")}}));
  // The opposite case: a well-formed declaration whose name must keep it out of the catalogue.
  ASSERT_TRUE(entorno.crearDeclaracion(enDatos(QStringLiteral("NOTAS.TXT"))));
  // Done once everything is written, since any later write would move the time again.
  for (const QString& n : QDir(entorno.datos()).entryList(QDir::Files)) fijarHora(enDatos(n), antes);

  // First start: every declaration is catalogued, the foreign file is not.
  {
    // The block ends this catalogue's life before the next one starts, as if the program had been
    // closed. Only the table carries its work over.
    clsGestorDeclaraciones catalogo(entorno.carpetaTrabajoPrograma());
    ASSERT_TRUE(catalogo.booInicializar(2003));
    EXPECT_TRUE(catalogo.booRecuperarDeclaraciones());
    // Five files are in the folder; the text file posing as 2003BBBB.S03 and NOTAS.TXT do not
    // count.
    EXPECT_EQ(catalogo.lngActualizarDirectorio(), 3);
    EXPECT_EQ(ficherosDe(catalogo.lstDeclaraciones()),
              QStringList({u"2003AAAA.S03"_s, u"2003CCCC.S03"_s, u"2003DDDD.S03"_s}));
  }
  Filas filas = filasCatalogo(entorno);
  ASSERT_EQ(filas.keys(), QStringList({u"2003AAAA.S03"_s, u"2003CCCC.S03"_s, u"2003DDDD.S03"_s}));
  const Fila a = filas.value(QStringLiteral("2003AAAA.S03"));
  const QFileInfo infoA(enDatos(QStringLiteral("2003AAAA.S03")));
  // TAMAÑO, FECHA and HORA describe the file itself, and the rest comes from its boxes.
  // TIPO_MODELO is N because neither box 37 nor box 38 is set, and PRINT_TIPO is empty because
  // nothing has stamped a printing.
  const QMap<QString, QVariant> esperado = {
      {u"TIPO_FICHERO"_s, u"A"_s},
      {u"TAMAÑO"_s, infoA.size()},
      {u"FECHA"_s, antes.toString(QStringLiteral("yyyy/MM/dd"))},
      {u"HORA"_s, antes.toString(QStringLiteral("HH:mm:ss"))},
      {u"NIF"_s, u"B12345678"_s},
      {u"NOMBRE"_s, u"EMPRESA A"_s},
      {u"MODELO"_s, u"200"_s},
      {u"TIPO_MODELO"_s, u"N"_s},
      {u"PERIODO_INICIO"_s, u"2003/01/01"_s},
      {u"PERIODO_FIN"_s, u"2003/12/31"_s},
      {u"EJERCICIO"_s, u"2003"_s},
      {u"PRINT_FECHA"_s, u"2004/07/01"_s},
      {u"PRINT_HORA"_s, u"10:11:12"_s},
      {u"PRINT_TIPO"_s, u""_s},
      {u"FICHERO_ANTERIOR"_s, u"EMPRESA.MDB"_s},
  };
  // Both sides are compared as text, so the type the database driver gives a column, such as a
  // number for the size, makes no difference.
  for (auto it = esperado.cbegin(); it != esperado.cend(); ++it) {
    EXPECT_EQ(a.value(it.key()).toString(), it.value().toString()) << qPrintable(it.key());
  }
  EXPECT_EQ(filas.value(QStringLiteral("2003DDDD.S03")).value(QStringLiteral("TIPO_MODELO")).toString(),
            QStringLiteral("B"));
  EXPECT_TRUE(grabadora.mensajes().isEmpty()) << qPrintable(grabadora.textos().join(u'\n'));

  // Between runs: one file removed, one saved again, one changed without a
  // trace in size or time (so it must not be read again).
  ASSERT_TRUE(QFile::remove(enDatos(QStringLiteral("2003CCCC.S03"))));
  // These values carry box 38 and not 37, so the row has to move from kind B to A together with
  // the new NIF and name.
  ASSERT_TRUE(escribirPartidas(enDatos(QStringLiteral("2003DDDD.S03")),
                               {{1, QStringLiteral("D2")}, {2, QStringLiteral("EMPRESA D2")}, {38, QStringLiteral("S")}}));
  fijarHora(enDatos(QStringLiteral("2003DDDD.S03")), antes.addSecs(60));
  // The file now says Z99999999, yet the row must go on saying B12345678: the old value is the
  // proof that the file was not opened again.
  cambiarSinHuella(enDatos(QStringLiteral("2003AAAA.S03")), "B12345678", "Z99999999");

  clsGestorDeclaraciones catalogo(entorno.carpetaTrabajoPrograma());
  ASSERT_TRUE(catalogo.booInicializar(2003));
  // Starts from the rows the first catalogue left, which is how 2003CCCC.S03 can still be in the
  // list when its file is already gone.
  EXPECT_TRUE(catalogo.booRecuperarDeclaraciones());
  // The vanished file loses its row at once and its entry at the refresh.
  EXPECT_EQ(ficherosDe(catalogo.lstDeclaraciones()),
            QStringList({u"2003AAAA.S03"_s, u"2003CCCC.S03"_s, u"2003DDDD.S03"_s}));
  filas = filasCatalogo(entorno);
  EXPECT_EQ(filas.keys(), QStringList({u"2003AAAA.S03"_s, u"2003DDDD.S03"_s}));
  EXPECT_EQ(filas.value(QStringLiteral("2003AAAA.S03")).value(QStringLiteral("NIF")).toString(),
            QStringLiteral("B12345678"));
  const Fila d = filas.value(QStringLiteral("2003DDDD.S03"));
  EXPECT_EQ(d.value(QStringLiteral("NIF")).toString(), QStringLiteral("D2"));
  EXPECT_EQ(d.value(QStringLiteral("NOMBRE")).toString(), QStringLiteral("EMPRESA D2"));
  EXPECT_EQ(d.value(QStringLiteral("TIPO_MODELO")).toString(), QStringLiteral("A"));
  EXPECT_EQ(d.value(QStringLiteral("HORA")).toString(), antes.addSecs(60).toString(QStringLiteral("HH:mm:ss")));

  // A file added by hand under a lower-case name.
  ASSERT_TRUE(entorno.crearDeclaracion(enDatos(QStringLiteral("2003eeee.s03")), {{1, QStringLiteral("E1")}}));
  // Drops the entry of the removed file and takes in the new one, whose name is catalogued in
  // upper case.
  catalogo.Refresh();
  EXPECT_EQ(ficherosDe(catalogo.lstDeclaraciones()),
            QStringList({u"2003AAAA.S03"_s, u"2003DDDD.S03"_s, u"2003EEEE.S03"_s}));
  // Nothing has changed since the last refresh. If the lower-case name on disk were not matched
  // with its upper-case entry, this pass would add the file twice or drop it.
  catalogo.Refresh();
  EXPECT_EQ(ficherosDe(catalogo.lstDeclaraciones()),
            QStringList({u"2003AAAA.S03"_s, u"2003DDDD.S03"_s, u"2003EEEE.S03"_s}));
  filas = filasCatalogo(entorno);
  EXPECT_EQ(filas.keys(), QStringList({u"2003AAAA.S03"_s, u"2003DDDD.S03"_s, u"2003EEEE.S03"_s}));
  EXPECT_EQ(filas.value(QStringLiteral("2003EEEE.S03")).value(QStringLiteral("NIF")).toString(),
            QStringLiteral("E1"));
  EXPECT_TRUE(catalogo.colTomarAvisos().isEmpty());
  EXPECT_TRUE(grabadora.mensajes().isEmpty()) << qPrintable(grabadora.textos().join(u'\n'));
}

// Checks that a failed reading costs nothing already known, and that the next good one is taken
// up.
TEST_F(Catalogo, UnFicheroDanadoConservaSuEntradaYSeVuelveALeerCuandoSeArregla) {
  ASSERT_TRUE(entorno.valido());
  const QString d = enDatos(QStringLiteral("2003DDDD.S03"));
  ASSERT_TRUE(entorno.crearDeclaracion(d, {{1, QStringLiteral("D1")}, {2, QStringLiteral("EMPRESA D")}}));
  // Ten minutes back, so that the five minutes set on the damaged file below counts as a change.
  fijarHora(d, QDateTime::currentDateTime().addSecs(-600));
  clsGestorDeclaraciones catalogo(entorno.carpetaTrabajoPrograma());
  ASSERT_TRUE(catalogo.booInicializar(2003));
  ASSERT_EQ(catalogo.lngActualizarDirectorio(), 1);
  // A copy of the entry, not of the pointer: the refresh may update the listed object in place,
  // and comparing it with itself would prove nothing.
  const CabeceraDeclaracion original = *catalogo.lstDeclaraciones().at(0);

  escribirTexto(d, "a medio escribir");
  // Size and time both differ from the row now, so the refresh has a reason to try the file and
  // fail.
  fijarHora(d, QDateTime::currentDateTime().addSecs(-300));
  catalogo.Refresh();
  ASSERT_EQ(catalogo.lstDeclaraciones().size(), 1);
  EXPECT_EQ(*catalogo.lstDeclaraciones().at(0), original);
  // The row too keeps the size from the last good reading, not that of the damaged file.
  EXPECT_EQ(filasCatalogo(entorno).value(QStringLiteral("2003DDDD.S03")).value(QStringLiteral("TAMAÑO")).toLongLong(),
            original.lngTamano);

  // Box 2 is left out on purpose, so that the name checked below can only come from the earlier
  // entry.
  ASSERT_TRUE(entorno.crearDeclaracion(d, {{1, QStringLiteral("D3")}}));
  catalogo.Refresh();
  ASSERT_EQ(catalogo.lstDeclaraciones().size(), 1);
  EXPECT_EQ(catalogo.lstDeclaraciones().at(0)->strNif, QStringLiteral("D3"));
  // Boxes the file no longer holds keep what the entry had.
  EXPECT_EQ(catalogo.lstDeclaraciones().at(0)->strNombre, QStringLiteral("EMPRESA D"));
  EXPECT_EQ(filasCatalogo(entorno).value(QStringLiteral("2003DDDD.S03")).value(QStringLiteral("NIF")).toString(),
            QStringLiteral("D3"));
  EXPECT_TRUE(catalogo.colTomarAvisos().isEmpty());
  EXPECT_TRUE(grabadora.mensajes().isEmpty()) << qPrintable(grabadora.textos().join(u'\n'));
}

// One set of boxes and the header values it must give. The keys of esperado are column names,
// passed to strValor, and a column not listed is not checked. ejercicio chooses which of the two
// catalogues reads the file.
struct CasoCabecera {
  QString nombre;
  qint32 ejercicio;
  Partidas partidas;
  QMap<QString, QString> esperado;
};

// Calls booRecuperarValores directly, with no folder scan or table in between, to pin down how
// each box is turned into a header value.
TEST_F(Catalogo, LeeLasCasillasDeCabeceraDeCadaFichero) {
  ASSERT_TRUE(entorno.valido());
  // Box 37 gives kind B for 1 or X but not for a small x, and box 38 gives A for S but not for 0;
  // otherwise the kind is N. Dates depend on the year: 2003 takes eight digits, 20031231 becoming
  // 2003/12/31, and 2002 takes day/month/year in ten characters, 31/12/2002 becoming 2002/12/31.
  // Values one or two characters short, 2003011 and 1/1/2002, give an empty date.
  const QList<CasoCabecera> casos = {
      {u"sin casillas"_s, 2003, {}, {{u"TIPO_MODELO"_s, u"N"_s}, {u"NIF"_s, u""_s}, {u"PERIODO_INICIO"_s, u""_s}}},
      {u"37 con 1"_s, 2003, {{37, u"1"_s}}, {{u"TIPO_MODELO"_s, u"B"_s}}},
      {u"37 con X"_s, 2003, {{37, u"X"_s}}, {{u"TIPO_MODELO"_s, u"B"_s}}},
      {u"37 con x"_s, 2003, {{37, u"x"_s}}, {{u"TIPO_MODELO"_s, u"N"_s}}},
      {u"38 con S"_s, 2003, {{38, u"S"_s}}, {{u"TIPO_MODELO"_s, u"A"_s}}},
      {u"38 con 0"_s, 2003, {{38, u"0"_s}}, {{u"TIPO_MODELO"_s, u"N"_s}}},
      {u"valores recortados"_s, 2003, {{1, u"  B1 "_s}, {2, u" NOMBRE "_s}}, {{u"NIF"_s, u"B1"_s}, {u"NOMBRE"_s, u"NOMBRE"_s}}},
      {u"periodo de este año"_s, 2003, {{482, u"20030101"_s}, {483, u"20031231"_s}},
       {{u"PERIODO_INICIO"_s, u"2003/01/01"_s}, {u"EJERCICIO"_s, u"2003"_s}, {u"PERIODO_FIN"_s, u"2003/12/31"_s}}},
      {u"periodo corto"_s, 2003, {{482, u"2003011"_s}}, {{u"PERIODO_INICIO"_s, u""_s}, {u"EJERCICIO"_s, u""_s}}},
      {u"periodo del año anterior"_s, 2002, {{482, u"01/01/2002"_s}, {483, u"31/12/2002"_s}},
       {{u"PERIODO_INICIO"_s, u"2002/01/01"_s}, {u"EJERCICIO"_s, u"2002"_s}, {u"PERIODO_FIN"_s, u"2002/12/31"_s}}},
      {u"periodo anterior corto"_s, 2002, {{482, u"1/1/2002"_s}}, {{u"PERIODO_INICIO"_s, u""_s}}},
      {u"modelo e impresión"_s, 2003, {{1213, u"201"_s}, {1221, u"2004/01/02"_s}, {1346, u"08:00:00"_s}, {1229, u"X.MDB"_s}},
       {{u"MODELO"_s, u"201"_s}, {u"PRINT_FECHA"_s, u"2004/01/02"_s}, {u"PRINT_HORA"_s, u"08:00:00"_s}, {u"FICHERO_ANTERIOR"_s, u"X.MDB"_s}}},
  };
  // Two catalogues, because the year given to booInicializar decides which date format is read.
  clsGestorDeclaraciones actual(entorno.carpetaTrabajoPrograma());
  clsGestorDeclaraciones anterior(entorno.carpetaTrabajoPrograma());
  ASSERT_TRUE(actual.booInicializar(2003));
  ASSERT_TRUE(anterior.booInicializar(2002));
  // Every case reuses this path. The name need not look like a declaration, since the path is
  // handed over and not found by a scan.
  const QString fichero = enDatos(QStringLiteral("CABECERA.BIN"));
  for (const CasoCabecera& caso : casos) {
    ASSERT_TRUE(entorno.crearDeclaracion(fichero, caso.partidas)) << qPrintable(caso.nombre);
    clsGestorDeclaraciones& catalogo = caso.ejercicio == 2003 ? actual : anterior;
    // A new entry for each case: boxes absent from a file leave the entry's values alone, so a
    // shared one would carry results from case to case.
    CabeceraDeclaracion entrada;
    EXPECT_TRUE(catalogo.booRecuperarValores(entrada, rutaPrograma(fichero))) << qPrintable(caso.nombre);
    EXPECT_EQ(entrada.lngTamano, QFileInfo(fichero).size()) << qPrintable(caso.nombre);
    for (auto it = caso.esperado.cbegin(); it != caso.esperado.cend(); ++it) {
      EXPECT_EQ(entrada.strValor(it.key()), it.value()) << qPrintable(caso.nombre) << ": " << qPrintable(it.key());
    }
  }
  EXPECT_TRUE(actual.colTomarAvisos().isEmpty() && anterior.colTomarAvisos().isEmpty());
  EXPECT_TRUE(grabadora.mensajes().isEmpty());
}

// Separates two outcomes that look alike: a file that cannot be read gives false, and a file that
// is not there gives true.
TEST_F(Catalogo, UnFicheroQueNoEsDeclaracionDaFalsoSinMensajeYUnoQueFaltaNoCambiaNada) {
  ASSERT_TRUE(entorno.valido());
  clsGestorDeclaraciones catalogo(entorno.carpetaTrabajoPrograma());
  ASSERT_TRUE(catalogo.booInicializar(2003));
  const QString ajeno = enDatos(QStringLiteral("AJENO.S03"));
  // Long enough to hold a SQLite header but without one, so it is refused for its contents and not
  // for being empty.
  escribirTexto(ajeno, QByteArray(4096, 'x'));
  CabeceraDeclaracion entrada;
  // A marker value: if the failed reading touched the entry, it would not survive.
  entrada.strNif = QStringLiteral("ANTES");
  EXPECT_FALSE(catalogo.booRecuperarValores(entrada, rutaPrograma(ajeno)));
  // The reason is left here for the caller to ask for; it does not become a notice, as the end of
  // the test checks.
  EXPECT_FALSE(catalogo.strErrorRecuperarDatosCabecera().isEmpty());
  EXPECT_EQ(entrada.strNif, QStringLiteral("ANTES"));

  // A database without PARTIDAS is no declaration either.
  const QString sinPartidas = enDatos(QStringLiteral("SINPARTIDAS.S03"));
  // This one opens as a database, so the reading fails at a later point than with the file above.
  ASSERT_TRUE(ejecutarEn(sinPartidas, QStringLiteral("CREATE TABLE OTRA (A TEXT)")));
  EXPECT_FALSE(catalogo.booRecuperarValores(entrada, rutaPrograma(sinPartidas)));

  CabeceraDeclaracion vacia;
  vacia.strFichero = QStringLiteral("2003NADA.S03");
  // With an empty path and a name that is not in the folder, the call succeeds and the entry keeps
  // size 0 and no date.
  EXPECT_TRUE(catalogo.booRecuperarValores(vacia, {}));
  EXPECT_EQ(vacia.lngTamano, 0);
  EXPECT_TRUE(vacia.strFecha.isEmpty());
  // Both foreign files lie in the folder with the .S03 ending, and neither is counted.
  EXPECT_EQ(catalogo.lngActualizarDirectorio(), 0);
  EXPECT_TRUE(catalogo.colTomarAvisos().isEmpty());
  EXPECT_TRUE(grabadora.mensajes().isEmpty());
}

// The 2002 catalogue finds its folder through KZR.INI, looks for other files than the 2003 one and
// shares the table with it.
TEST_F(Catalogo, ElDelAnoAnteriorLeeSusMdbDesdeKzrIni) {
  ASSERT_TRUE(entorno.valido());
  const QString anterior = QDir(entorno.datosAnterior()).filePath(QStringLiteral("Empresa1.mdb"));
  ASSERT_TRUE(entorno.crearDeclaracion(anterior, {{1, QStringLiteral("B1")}, {482, QStringLiteral("01/01/2002")}}));
  // A valid declaration, but with this year's ending, so last year's catalogue must pass over it.
  ASSERT_TRUE(entorno.crearDeclaracion(QDir(entorno.datosAnterior()).filePath(QStringLiteral("2003XXXX.S03"))));
  // Has the same NIF as last year's file, so the NIF cannot be what keeps the two catalogues
  // apart.
  ASSERT_TRUE(entorno.crearDeclaracion(enDatos(QStringLiteral("2003AAAA.S03")), {{1, QStringLiteral("B1")}}));

  clsGestorDeclaraciones actual(entorno.carpetaTrabajoPrograma());
  ASSERT_TRUE(actual.booInicializar(2003));
  EXPECT_EQ(actual.lngActualizarDirectorio(), 1);
  clsGestorDeclaraciones pasado(entorno.carpetaTrabajoPrograma());
  ASSERT_TRUE(pasado.booInicializar(2002));
  EXPECT_FALSE(pasado.booEjActual());
  // The catalogue keeps paths in the program's own form; rutaNativa turns this one back before
  // comparing it with the folder on disk.
  EXPECT_EQ(rutaNativa(pasado.strRutaDeclaraciones()), entorno.datosAnterior());
  // No row of kind B exists yet, only the one of kind A just written, and loading still succeeds.
  EXPECT_TRUE(pasado.booRecuperarDeclaraciones());
  EXPECT_EQ(pasado.lngActualizarDirectorio(), 1);
  ASSERT_EQ(ficherosDe(pasado.lstDeclaraciones()), QStringList({u"EMPRESA1.MDB"_s}));
  EXPECT_EQ(pasado.lstDeclaraciones().at(0)->strPeriodoInicio, QStringLiteral("2002/01/01"));
  EXPECT_EQ(pasado.lstDeclaraciones().at(0)->strEjercicio, QStringLiteral("2002"));

  // Both catalogues share the table, told apart by the file kind.
  EXPECT_EQ(filasCatalogo(entorno, QStringLiteral("A")).keys(), QStringList({u"2003AAAA.S03"_s}));
  EXPECT_EQ(filasCatalogo(entorno, QStringLiteral("B")).keys(), QStringList({u"EMPRESA1.MDB"_s}));
  // Loads without an explicit count of the folder, so the entry shows what a later run finds of
  // last year's catalogue.
  clsGestorDeclaraciones otraVez(entorno.carpetaTrabajoPrograma());
  ASSERT_TRUE(otraVez.booInicializar(2002));
  EXPECT_TRUE(otraVez.booRecuperarDeclaraciones());
  EXPECT_EQ(ficherosDe(otraVez.lstDeclaraciones()), QStringList({u"EMPRESA1.MDB"_s}));
  EXPECT_TRUE(actual.colTomarAvisos().isEmpty() && pasado.colTomarAvisos().isEmpty() &&
              otraVez.colTomarAvisos().isEmpty());
  EXPECT_TRUE(grabadora.mensajes().isEmpty());
}

// Having no program for last year is an ordinary situation: booInicializar answers false, but
// leaves no notice to show.
TEST_F(Catalogo, SinProgramaDelAnoAnteriorNoHayCarpetaNiMensaje) {
  ASSERT_TRUE(entorno.valido());
  struct Caso {
    QString nombre;
    QString valor;
  };
  QList<Caso> casos = {
      {u"sin clave"_s, QString()},
      {u"programa que no existe"_s, rutaPrograma(QDir(entorno.carpetaTrabajo()).filePath(QStringLiteral("NO.EXE")))},
  };
  // The INI file serves twice: it holds the key, and in the last case it is itself the program
  // named there, being a file that exists in a folder without DATOS.
  const QString kzr = rutaPrograma(QDir(entorno.carpetaWindows()).filePath(QStringLiteral("KZR.INI")));
  // A program whose folder has no DATOS.
  casos.append({u"programa sin DATOS"_s, kzr});
  for (const Caso& caso : casos) {
    // Written before the catalogue is built, because booInicializar looks the program up.
    ASSERT_TRUE(EscribirIni(kzr, QStringLiteral("Programas de Ayuda"), QStringLiteral("QV02"), caso.valor));
    clsGestorDeclaraciones pasado(entorno.carpetaTrabajoPrograma());
    EXPECT_FALSE(pasado.booInicializar(2002)) << qPrintable(caso.nombre);
    EXPECT_TRUE(pasado.strRutaDeclaraciones().isEmpty()) << qPrintable(caso.nombre);
    // Refreshing after a failed start must do nothing. QDir takes an empty path as the current
    // directory, so an unguarded listing would pick up whatever lies there.
    pasado.Refresh();
    EXPECT_EQ(pasado.lngActualizarDirectorio(), 0) << qPrintable(caso.nombre);
    EXPECT_TRUE(pasado.lstDeclaraciones().isEmpty()) << qPrintable(caso.nombre);
    EXPECT_TRUE(pasado.colTomarAvisos().isEmpty()) << qPrintable(caso.nombre);
  }
  EXPECT_TRUE(grabadora.mensajes().isEmpty());
}

// Covers the search by name, and the print stamp from memory to table: it reaches the row only
// when the file is next read.
TEST_F(Catalogo, BuscaPorNombreYSellaLaImpresionSoloEnMemoria) {
  ASSERT_TRUE(entorno.valido());
  const QString fichero = enDatos(QStringLiteral("2003ABCD.S03"));
  ASSERT_TRUE(entorno.crearDeclaracion(fichero, {{1, QStringLiteral("B1")}}));
  fijarHora(fichero, QDateTime::currentDateTime().addSecs(-600));
  auto servicios = std::make_shared<ServiciosPrueba>();
  servicios->mensajes = {{u"DECLARACIONES/1"_s, u"Fichero telemático"_s}, {u"DECLARACIONES/2"_s, u"Impresión"_s}};
  clsGestorDeclaraciones catalogo(entorno.carpetaTrabajoPrograma(), servicios);
  ASSERT_TRUE(catalogo.booInicializar(2003));
  ASSERT_EQ(catalogo.lngActualizarDirectorio(), 1);

  // Blanks and case are ignored, and the result is the listed object itself, not a copy.
  EXPECT_EQ(catalogo.objDeclaracion(QStringLiteral(" 2003abcd.s03 ")), catalogo.lstDeclaraciones().at(0));
  EXPECT_EQ(catalogo.objDeclaracion(QString()), nullptr);
  EXPECT_EQ(catalogo.objDeclaracion(QStringLiteral("2003ZZZZ.S03")), nullptr);

  // Stops the program's clock until the end of the test. The file times below use the system clock
  // and are not affected.
  RelojParado reloj(QDateTime(QDate(2004, 3, 15), QTime(10, 15, 30)));
  // No such declaration: the call must leave everything as it is.
  catalogo.RegistrarFechaHora(QStringLiteral("2003ZZZZ.S03"), QStringLiteral("I"));
  catalogo.RegistrarFechaHora(QStringLiteral("2003ABCD.S03"), QStringLiteral("I"));
  // Holds the same object as the list, so the second stamp has to be visible through it without
  // fetching it again.
  const auto entrada = catalogo.lstDeclaraciones().at(0);
  EXPECT_EQ(entrada->strPrintFecha, QStringLiteral("2004/03/15"));
  EXPECT_EQ(entrada->strPrintHora, QStringLiteral("10:15:30"));
  EXPECT_EQ(entrada->strPrintTipo, QStringLiteral("Fichero telemático"));
  catalogo.RegistrarFechaHora(QStringLiteral("2003ABCD.S03"), QStringLiteral("P"));
  EXPECT_EQ(entrada->strPrintTipo, QStringLiteral("Impresión"));
  // The row is still without a kind after two stamps, since stamping does not write to the table.
  EXPECT_EQ(filasCatalogo(entorno).value(QStringLiteral("2003ABCD.S03")).value(QStringLiteral("PRINT_TIPO")).toString(),
            QString());

  // Saved with the print boxes: the table takes the stamp's kind and the
  // boxes' date and time.
  ASSERT_TRUE(escribirPartidas(fichero, {{1, QStringLiteral("B1")},
                                         {1221, QStringLiteral("2004/03/16")},
                                         {1346, QStringLiteral("09:00:00")}}));
  // Differs from the ten minutes set at the start, so the refresh reads the file again.
  fijarHora(fichero, QDateTime::currentDateTime().addSecs(-60));
  catalogo.Refresh();
  const Fila fila = filasCatalogo(entorno).value(QStringLiteral("2003ABCD.S03"));
  // The file has no box for the kind here, so Impresión can only come from the stamp in memory,
  // while the date goes from the stamp's 2004/03/15 to the file's 2004/03/16.
  EXPECT_EQ(fila.value(QStringLiteral("PRINT_TIPO")).toString(), QStringLiteral("Impresión"));
  EXPECT_EQ(fila.value(QStringLiteral("PRINT_FECHA")).toString(), QStringLiteral("2004/03/16"));
  EXPECT_EQ(fila.value(QStringLiteral("PRINT_HORA")).toString(), QStringLiteral("09:00:00"));
}

// Services that hand over an open connection.
class ServiciosConDefiniciones final : public ServiciosAlmacen {
 public:
  explicit ServiciosConDefiniciones(ConexionBD* bd) : bd_(bd) {}
  ConexionBD* objBDDefiniciones() override { return bd_; }

 private:
  // Borrowed and possibly null: the test owns the connection and must keep it alive longer than
  // the catalogue.
  ConexionBD* bd_;
};

// The import tables are read through the program's connection when it is
// the one to the program folder's definitions; any other connection, or
// none, and the catalogue reads the file itself. The connection handed over
// keeps the file it opened, which was then replaced by one that lists other
// tables: which rows come back tells which file was read.
TEST_F(Catalogo, LasTablasDeImportacionSeLeenPorLaConexionDeLasDefinicionesDelPrograma) {
  ASSERT_TRUE(entorno.valido());
  ASSERT_TRUE(entorno.definir({}, {u"SOCIOS"_s, u"ADMINISTRADORES"_s}));
  const QString otra = QDir(entorno.carpetaTrabajo()).filePath(u"OTRAS.MDB"_s);
  // Copied while both files list the same tables, so the two connections differ only in which file
  // they opened.
  ASSERT_TRUE(QFile::copy(entorno.definiciones(), otra));
  ConexionBD delPrograma;
  ConexionBD deOtroFichero;
  ASSERT_TRUE(delPrograma.booConectar(entorno.definiciones(), ConexionBD::Acceso::Lectura));
  ASSERT_TRUE(deOtroFichero.booConectar(otra, ConexionBD::Acceso::Lectura));
  // SQLite puts off opening a file until it is first used. This query returns no rows but makes
  // the connection take hold of the file before it is swapped.
  ASSERT_TRUE(delPrograma.booEjecutar(u"SELECT 1 FROM TABLA_IMPORTACION LIMIT 0"_s));
  const QString apartadas = entorno.definiciones() + u".abiertas"_s;
  // Renaming does not disturb the open connection, which stays with the renamed file; the copy
  // then puts a separate file under the original name.
  ASSERT_TRUE(QFile::rename(entorno.definiciones(), apartadas) && QFile::copy(apartadas, entorno.definiciones()));
  ASSERT_TRUE(entorno.definir({}, {u"PARTICIPADAS"_s}));

  struct Caso {
    const char* nombre;
    ConexionBD* conexion;
    QStringList esperadas;
  };
  const Caso casos[] = {
      {"la del programa", &delPrograma, {u"SOCIOS"_s, u"ADMINISTRADORES"_s}},
      {"la de otro fichero", &deOtroFichero, {u"PARTICIPADAS"_s}},
      {"ninguna", nullptr, {u"PARTICIPADAS"_s}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    clsGestorDeclaraciones catalogo(entorno.carpetaTrabajoPrograma(),
                                    std::make_shared<ServiciosConDefiniciones>(c.conexion));
    EXPECT_TRUE(catalogo.booInicializar(2003));
    // The other connection's file also lists SOCIOS and ADMINISTRADORES, so PARTICIPADAS in the
    // second case shows that the connection was passed over and the program's own file read.
    EXPECT_EQ(catalogo.lstTablasImportacion(), c.esperadas);
    EXPECT_TRUE(catalogo.colTomarAvisos().isEmpty());
  }
  // A failed reading through the program's connection is told as before and
  // leaves the connection open for the program's own readings.
  ASSERT_TRUE(delPrograma.booEjecutar(u"SELECT 1"_s));
  // Dropped only in the file behind the open connection. The one under the usual name still has
  // the table, so the failure below proves that the connection was used.
  ASSERT_TRUE(ejecutarEn(apartadas, u"DROP TABLE TABLA_IMPORTACION"_s));
  clsGestorDeclaraciones catalogo(entorno.carpetaTrabajoPrograma(),
                                  std::make_shared<ServiciosConDefiniciones>(&delPrograma));
  EXPECT_FALSE(catalogo.booInicializar(2003));
  const QList<Resultado> avisos = catalogo.colTomarAvisos();
  ASSERT_EQ(avisos.size(), 1);
  mostrar(avisos);
  EXPECT_EQ(grabadora.titulos(), QStringList{u"Inicializar"_s});
  EXPECT_TRUE(grabadora.textos().at(0).contains(u"TABLA_IMPORTACION"_s)) << grabadora.textos().at(0).toStdString();
  EXPECT_TRUE(delPrograma.booAbierta());
  // Another table of the same file must still be readable after the failed query.
  EXPECT_TRUE(delPrograma.booEjecutar(u"SELECT 1 FROM PARTIDAS_MAESTRO LIMIT 0"_s));
}

TEST_F(Catalogo, LasDefinicionesOLaBaseDeTrabajoQueFaltanSeExplican) {
  ASSERT_TRUE(entorno.valido());
  {
    // Renamed rather than dropped, so that the table can be put back below for the second half.
    ASSERT_TRUE(ejecutarEn(entorno.definiciones(), QStringLiteral("ALTER TABLE TABLA_IMPORTACION RENAME TO OTRA")));
    clsGestorDeclaraciones catalogo(entorno.carpetaTrabajoPrograma());
    EXPECT_FALSE(catalogo.booInicializar(2003));
    // The catalogue shows nothing; its caller shows what it left.
    EXPECT_TRUE(grabadora.mensajes().isEmpty());
    mostrar(catalogo.colTomarAvisos());
    ASSERT_EQ(grabadora.mensajes().size(), 1);
    EXPECT_EQ(grabadora.titulos().at(0), QStringLiteral("Inicializar"));
    EXPECT_TRUE(grabadora.textos().at(0).contains(QStringLiteral("TABLA_IMPORTACION")));
  }
  ASSERT_TRUE(ejecutarEn(entorno.definiciones(), QStringLiteral("ALTER TABLE OTRA RENAME TO TABLA_IMPORTACION")));
  ASSERT_TRUE(entorno.definir({}, {QStringLiteral("SOCIOS")}));
  // Forgets the first message, so that the count of one below belongs to the second failure alone.
  grabadora.limpiar();
  ASSERT_TRUE(QFile::remove(entorno.baseTrabajo()));
  clsGestorDeclaraciones catalogo(entorno.carpetaTrabajoPrograma());
  EXPECT_FALSE(catalogo.booInicializar(2003));
  // The import tables are there although the start failed, so a missing work database does not
  // cost the definitions already read.
  EXPECT_EQ(catalogo.lstTablasImportacion(), QStringList({u"SOCIOS"_s}));
  mostrar(catalogo.colTomarAvisos());
  ASSERT_EQ(grabadora.mensajes().size(), 1);
  EXPECT_EQ(grabadora.titulos().at(0), QStringLiteral("Inicializar"));
  // SQLite creates a missing file when it opens one for writing; the catalogue must report the
  // loss and not leave an empty database in its place.
  EXPECT_FALSE(QFileInfo::exists(entorno.baseTrabajo()));
}

}  // namespace
}  // namespace quelt::pruebas
