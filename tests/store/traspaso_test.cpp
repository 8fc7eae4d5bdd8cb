/*
 * Checks how booNuevaDeclaracion fills a new declaration from an existing one. Traspaso prepares a
 * box master, last year's file, a template with rows of its own and services with known answers;
 * nueva runs the carry-over and the tests read the result back from disk. Mode 1 converts last
 * year's forms and imports pending deductions, while mode 2 copies boxes and lists almost as they
 * are. Clock and random source are fixed because both enter the keys of imported rows. The tests
 * outside the fixture call ImportacionDeducciones, strFechaVB40_VB60 and strConvertirFecha
 * directly.
 */
#include "common/rutas.h"
#include "doblesalmacen.h"
#include "entornoalmacen.h"
#include "rutas.h"
#include "interacciongrabadora.h"
#include "store/clsgestordeclaraciones.h"
#include "store/fechasdeclaracion.h"
#include "store/importaciondeducciones.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace quelt::pruebas {
namespace {

using namespace Qt::StringLiterals;

// One column of a table's rows, nulls shown as "<nulo>".
QStringList columna(const QList<Fila>& filas, const QString& nombre) {
  QStringList r;
  for (const Fila& f : filas) {
    // value() gives an invalid QVariant for a column that is not there, so a missing column also
    // shows as <nulo>. Numbers come out as text.
    const QVariant v = f.value(nombre);
    r << (v.isNull() ? u"<nulo>"_s : v.toString());
  }
  return r;
}

// The box master: what each box's carry-over class and type are.
const QList<FilaMaestro> kMaestro = {
    {1, u"SIEMPRE"_s, u"TX"_s},    {2, u"SIEMPRE"_s, u"TX"_s},     {3, u"VITAL"_s, u"TX"_s},
    {4, u"FILIACION"_s, u"TX"_s},  {5, u"CARACTER"_s, u"TX"_s},    {6, u"PLANTILLA"_s, u"TX"_s},
    {7, u"SOCIOS"_s, u"TX"_s},     {8, u"NUNCA"_s, u"TX"_s},       {9, u""_s, u"TX"_s},
    {27, u"CARACTER"_s, u"MR"_s},  {88, u"CARACTER"_s, u"TX"_s},   {1214, u"CARACTER"_s, u"TX"_s},
    {69, u"FILIACION"_s, u"FE"_s}, {70, u"FILIACION"_s, u"FE"_s},  {71, u"FILIACION"_s, u"FE"_s},
    {76, u"FILIACION"_s, u"TX"_s}, {12, u"NUNCA"_s, u"TX"_s},      {800, u"SIEMPRE"_s, u"MR"_s},
    {801, u"SIEMPRE"_s, u"TX"_s},  {802, u"SIEMPRE"_s, u"MR"_s},   {637, u"SIEMPRE"_s, u"IM"_s},
    {638, u"SIEMPRE"_s, u"IM"_s},  {641, u"SIEMPRE"_s, u"IM"_s},   {642, u"SIEMPRE"_s, u"IM"_s},
    {645, u"SIEMPRE"_s, u"IM"_s},  {646, u"SIEMPRE"_s, u"IM"_s},   {37, u"SIEMPRE"_s, u"MR"_s},
};
// PARTICIPACIONESB1 is not listed, so its template rows must survive. SOCIOS is also the class of
// box 7 in the master, which is carried because the table is listed here.
const QStringList kTablas = {u"SOCIOS"_s, u"ADMINISTRADORES"_s, u"ESTABLECIMIENTOS"_s};

// Last year's declaration of one company, boxes and lists in last year's
// forms.
const Partidas kPartidasAnteriores = {
    {1, u"B11111111"_s},   {2, u"EMPRESA UNO"_s},  {3, u"vital"_s},         {4, u"filiación"_s},
    {5, u"carácter"_s},    {6, u"plantilla"_s},    {7, u"socios"_s},        {8, u"nunca"_s},
    {9, u"vacía"_s},       {88, u"88"_s},          {1214, u"1214"_s},       {69, u"5-3-2002"_s},
    {70, u"2002/03/05"_s}, {71, u"05.03.2002"_s},  {76, u"Álava"_s},        {800, u"X"_s},
    {801, u"X"_s},         {802, u"x"_s},          {637, u"viejo 637"_s},   {638, u"638"_s},
    {642, u"642"_s},       {646, u"1500.00"_s},    {37, u"1"_s},            {437, u"-1500.00"_s},
};

class Traspaso : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(entorno.valido());
    ASSERT_TRUE(entorno.definir(kMaestro, kTablas));
    // Last year's file is a copy of the template, so it is made before the template gets rows of
    // its own. The other way round, T1 and P1 would be part of the source as well, and the SOCIOS
    // check would find T1.
    ASSERT_TRUE(crearAnterior(base()));
    // The template holds rows of its own, to show what is cleared.
    ASSERT_TRUE(escribirPartidas(entorno.plantilla(), {{1, u"plantilla 1"_s},
                                                       {6, u"plantilla seis"_s},
                                                       {8, u"de la plantilla"_s},
                                                       {12, u"48"_s}}));
    ASSERT_TRUE(insertarFila(entorno.plantilla(), u"SOCIOS"_s, {{u"CLAVE_INSERCION"_s, u"T1"_s}}));
    ASSERT_TRUE(insertarFila(entorno.plantilla(), u"PARTICIPACIONESB1"_s,
                             {{u"CLAVE_INSERCION"_s, u"P1"_s}, {u"EXTRANJERO"_s, u"S"_s}}));

    servicios->provincias = {{u"Álava"_s, u"01"_s}};
    servicios->configuraciones = {{u"COMPENSACION_BASES"_s, {u"LISTA_CB"_s}},
                                  {u"DOBLE_IMPOSICION"_s, {u"LISTA_DI"_s}},
                                  {u"SIN_LIMITE"_s, {u"LISTA_SL"_s}},
                                  {u"CON_LIMITE"_s, {u"LISTA_CL"_s}}};
    // The rules know three concepts: BF01, DF01 and ABC under SIN_LIMITE. Pending amounts of other
    // concepts, such as DEF, find no rule and end up in the log.
    servicios->normativas = {{u"COMPENSACION_BASES/BF01"_s, {u"N1"_s, u"T1"_s, u"BF01"_s}},
                             {u"DOBLE_IMPOSICION/DF01"_s, {u"N2"_s, u"T2"_s, u"DF01"_s}},
                             {u"SIN_LIMITE/ABC"_s, {u"N3"_s, u"T3"_s, u"ABC3"_s}}};
    // The year is part of the key. BF01/2002 answers for the row made from box 437, as
    // COMPENSACION_BASES itself has no row of 2002.
    servicios->conceptos = {{u"COMPENSACION_BASES/BF01/2000"_s, {2000}},
                            {u"COMPENSACION_BASES/BF01/2002"_s, {2002}},
                            {u"DOBLE_IMPOSICION/DF01/2001"_s, {2001}},
                            {u"SIN_LIMITE/ABC/2002"_s, {2002}}};
    // The carry-over's messages as the program's definitions give them.
    for (const Fila& m : leerFilas(entorno.definiciones(), u"Mensajes"_s)) {
      if (m.value(u"GRUPO"_s).toString() != u"TRASPASO"_s) continue;
      servicios->mensajes.insert(u"TRASPASO/"_s + m.value(u"NUMERO"_s).toString(),
                                 m.value(u"TEXTO_CAS"_s).toString());
    }
    ASSERT_EQ(servicios->mensajes.size(), 5);
    ASSERT_TRUE(catalogo.booInicializar(2003));
  }

  QString base() const { return QDir(entorno.datosAnterior()).filePath(u"EMPRESA1.MDB"_s); }
  QString enDatos(const QString& nombre) const { return QDir(entorno.datos()).filePath(nombre); }
  QString registro() const { return QDir(entorno.carpetaPrograma()).filePath(u"DEDUCCIONES.TXT"_s); }

  bool crearAnterior(const QString& fichero) const {
    const auto fila = [&](const QString& tabla, const Fila& f) { return insertarFila(fichero, tabla, f); };
    const QVariant nulo;
    // The && chain stops at the first step that fails. The administrators cover the flag forms S,
    // s, N, null, 1 and n. The deduction rows cover positive, zero, null and negative amounts, a
    // last year of 2002, which is already over, and concepts without a rule, so a row imported by
    // mistake changes a list the tests compare.
    return entorno.crearDeclaracion(fichero, kPartidasAnteriores, true) &&
           // Last year's columns in another order: the copy goes by name.
           ejecutarEn(fichero, u"DROP TABLE ADMINISTRADORES"_s) &&
           ejecutarEn(fichero, u"CREATE TABLE ADMINISTRADORES (EXTRANJERO TEXT, APEL_NOM TEXT, NIF TEXT, CLAVE_INSERCION TEXT)"_s) &&
           fila(u"ADMINISTRADORES"_s, {{u"CLAVE_INSERCION"_s, u"A1"_s}, {u"EXTRANJERO"_s, u"S"_s}}) &&
           fila(u"ADMINISTRADORES"_s, {{u"CLAVE_INSERCION"_s, u"A2"_s}, {u"EXTRANJERO"_s, u"s"_s}}) &&
           fila(u"ADMINISTRADORES"_s, {{u"CLAVE_INSERCION"_s, u"A3"_s}, {u"EXTRANJERO"_s, u"N"_s}}) &&
           fila(u"ADMINISTRADORES"_s, {{u"CLAVE_INSERCION"_s, u"A4"_s}, {u"EXTRANJERO"_s, nulo}}) &&
           fila(u"ADMINISTRADORES"_s, {{u"CLAVE_INSERCION"_s, u"A5"_s}, {u"EXTRANJERO"_s, u"1"_s}}) &&
           fila(u"ADMINISTRADORES"_s, {{u"CLAVE_INSERCION"_s, u"A6"_s}, {u"EXTRANJERO"_s, u"n"_s}}) &&
           fila(u"SOCIOS"_s, {{u"CLAVE_INSERCION"_s, u"S1"_s}, {u"BASE"_s, 50}, {u"PREGUNTA"_s, u"S"_s}}) &&
           fila(u"SOCIOS"_s, {{u"CLAVE_INSERCION"_s, u"S2"_s}, {u"BASE"_s, 20}, {u"PREGUNTA"_s, u"n"_s}}) &&
           fila(u"ESTABLECIMIENTOS"_s, {{u"CLAVE_INSERCION"_s, u"E1"_s}, {u"ARR_EXTRANJERO"_s, u"X"_s}}) &&
           fila(u"PARTICIPACIONESB1"_s, {{u"CLAVE_INSERCION"_s, u"B1"_s}}) &&
           fila(u"COMPENSACION_BASES"_s, {{u"EJE"_s, 2000}, {u"NORMATIVA"_s, u"F"_s}, {u"PTE"_s, u"1200.50"_s}}) &&
           fila(u"COMPENSACION_BASES"_s, {{u"EJE"_s, 2001}, {u"NORMATIVA"_s, u"X"_s}, {u"PTE"_s, u"300"_s}}) &&
           fila(u"COMPENSACION_BASES"_s, {{u"EJE"_s, 1999}, {u"NORMATIVA"_s, u"E"_s}, {u"PTE"_s, u"0"_s}}) &&
           fila(u"COMPENSACION_BASES"_s, {{u"EJE"_s, 1998}, {u"NORMATIVA"_s, u"E"_s}, {u"PTE"_s, nulo}}) &&
           fila(u"DEDUCCIONES_VALORES"_s, {{u"DEDUCCION"_s, u"DOBLE_IMPOSICION"_s}, {u"CONCEPTO"_s, u"IN_NF"_s},
                                           {u"EJERCICIO"_s, 2001}, {u"ULTIMOANO"_s, 2005}, {u"PENDIENTE"_s, u"100"_s}}) &&
           fila(u"DEDUCCIONES_VALORES"_s, {{u"DEDUCCION"_s, u"DOBLE_IMPOSICION"_s}, {u"CONCEPTO"_s, u"IN_E"_s},
                                           {u"EJERCICIO"_s, 2000}, {u"ULTIMOANO"_s, 2002}, {u"PENDIENTE"_s, u"50"_s}}) &&
           fila(u"DEDUCCIONES_VALORES"_s, {{u"DEDUCCION"_s, u"CON_LIMITE"_s}, {u"CONCEPTO"_s, u"ABC"_s},
                                           {u"EJERCICIO"_s, 2002}, {u"ULTIMOANO"_s, 2010}, {u"PENDIENTE"_s, u"0"_s}}) &&
           fila(u"DEDUCCIONES_VALORES"_s, {{u"DEDUCCION"_s, u"CON_LIMITE"_s}, {u"CONCEPTO"_s, u"ABC"_s},
                                           {u"EJERCICIO"_s, 2002}, {u"ULTIMOANO"_s, 2010}, {u"PENDIENTE"_s, u"-5"_s}}) &&
           fila(u"DEDUCCIONES_VALORES"_s, {{u"DEDUCCION"_s, u"SIN_LIMITE"_s}, {u"CONCEPTO"_s, u"ABC"_s},
                                           {u"EJERCICIO"_s, 2002}, {u"ULTIMOANO"_s, 2010}, {u"PENDIENTE"_s, u"75.25"_s}}) &&
           fila(u"DIFERIMIENTOS_VALORES"_s, {{u"DEDUCCION"_s, u"SIN_LIMITE"_s}, {u"CONCEPTO"_s, u"DEF"_s},
                                             {u"EJERCICIO"_s, 2001}, {u"PRIMEREJERCICIO"_s, 2002},
                                             {u"ULTIMOEJERCICIO"_s, 2008}, {u"PENDIENTE"_s, u"40"_s}}) &&
           fila(u"DIFERIMIENTOS_VALORES"_s, {{u"DEDUCCION"_s, u"CON_LIMITE"_s}, {u"CONCEPTO"_s, u"GHI"_s},
                                             {u"EJERCICIO"_s, 2000}, {u"PRIMEREJERCICIO"_s, 2001},
                                             {u"ULTIMOEJERCICIO"_s, 2002}, {u"PENDIENTE"_s, u"10"_s}});
  }

  // A new declaration from a base; gives its native path ("" on failure).
  QString nueva(qint32 modo, const QString& desde, const QString& tipoModelo) {
    // The model is fixed at 200, so tipoModelo alone decides: B gives 200B and N gives 200.
    CabeceraDeclaracion entrada;
    entrada.strModelo = u"200"_s;
    entrada.strTipoModelo = tipoModelo;
    // The part after the last backslash: a base ending in \EMPRESA1.MDB gives EMPRESA1.MDB, the
    // name expected in box 1229 after mode 1.
    entrada.strFichero = rutaPrograma(desde).section(u'\\', -1);
    QString fichero, modelo;
    if (!catalogo.booNuevaDeclaracion(modo, 0, rutaPrograma(desde), fichero, modelo, &entrada)) return {};
    return enDatos(fichero);
  }

  EntornoAlmacen entorno{carpetaPrograma()};
  InteraccionGrabadora grabadora;
  RelojParado reloj{QDateTime(QDate(2004, 3, 15), QTime(10, 15, 30))};
  // Number 5 comes out on every draw. It makes the 005 in the imported keys, and it also makes
  // each new file name the same, so DATOS can take just one new declaration at a time.
  AleatorioFijo azar{{5}};
  std::shared_ptr<ServiciosPrueba> servicios = std::make_shared<ServiciosPrueba>();
  clsGestorDeclaraciones catalogo{entorno.carpetaTrabajoPrograma(), servicios};
};

TEST_F(Traspaso, DelAnoAnteriorCasillaACasilla) {
  const QString fichero = nueva(1, base(), u"B"_s);
  ASSERT_FALSE(fichero.isEmpty()) << qPrintable(grabadora.textos().join(u'\n'));
  EXPECT_TRUE(catalogo.colTomarAvisos().isEmpty());
  EXPECT_TRUE(grabadora.mensajes().isEmpty()) << qPrintable(grabadora.textos().join(u'\n'));

  // Boxes 638, 642 and 646 arrive as 637, 641 and 645, and their old numbers disappear; 645 then
  // also fills 16. Box 71 is missing because a date with dots cannot be read, 9 because it has no
  // class, and 88 and 1214 although box 5, of the same class, is carried. Box 12 is NUNCA and yet
  // changes: the code 01 of Álava replaces the template's 48. Box 437 has no entry in the master
  // and reappears only as a deduction.
  const Partidas esperadas = {
      {1, u"B11111111"_s},      // carried, over the template's own value
      {2, u"EMPRESA UNO"_s},
      {3, u"vital"_s},
      {4, u"filiación"_s},
      {5, u"carácter"_s},
      {6, u"plantilla"_s},      // template class: carried from last year
      {7, u"socios"_s},         // class named after a carried table
      {8, u"de la plantilla"_s},  // not carried: the template's value stays
      {12, u"01"_s},            // province code of box 76
      {16, u"1500.00"_s},       // from box 645
      {69, u"20020305"_s},      // dates in this year's form
      {70, u"20020305"_s},
      {76, u"Álava"_s},
      {800, u"1"_s},            // check boxes
      {801, u"X"_s},            // not a check box
      {802, u"1"_s},
      {637, u"638"_s},          // renumbered, replacing the carried 637
      {641, u"642"_s},
      {645, u"1500.00"_s},
      {1213, u"200B"_s},
      {37, u"1"_s},
      {1229, u"EMPRESA1.MDB"_s},
      {1887, u"A"_s},
      {1888, u"A"_s},
  };
  EXPECT_EQ(leerPartidas(fichero), esperadas);

  const QList<Fila> socios = leerFilas(fichero, u"SOCIOS"_s);
  // T1 of the template is gone. BASE 50 and 20 become 0, and PREGUNTA turns S into 1 and n into
  // null.
  EXPECT_EQ(columna(socios, u"CLAVE_INSERCION"_s), QStringList({u"S1"_s, u"S2"_s}));
  EXPECT_EQ(columna(socios, u"BASE"_s), QStringList({u"0"_s, u"0"_s}));
  EXPECT_EQ(columna(socios, u"PREGUNTA"_s), QStringList({u"1"_s, u"<nulo>"_s}));
  const QList<Fila> administradores = leerFilas(fichero, u"ADMINISTRADORES"_s);
  EXPECT_EQ(columna(administradores, u"CLAVE_INSERCION"_s),
            QStringList({u"A1"_s, u"A2"_s, u"A3"_s, u"A4"_s, u"A5"_s, u"A6"_s}));
  // S, s and 1 become 1; N, n and null become null. The X in ESTABLECIMIENTOS, checked next, does
  // not count as a yes either.
  EXPECT_EQ(columna(administradores, u"EXTRANJERO"_s),
            QStringList({u"1"_s, u"1"_s, u"<nulo>"_s, u"<nulo>"_s, u"1"_s, u"<nulo>"_s}));
  EXPECT_EQ(columna(leerFilas(fichero, u"ESTABLECIMIENTOS"_s), u"ARR_EXTRANJERO"_s), QStringList({u"<nulo>"_s}));
  // A table that is not carried keeps the template's rows.
  EXPECT_EQ(columna(leerFilas(fichero, u"PARTICIPACIONESB1"_s), u"CLAVE_INSERCION"_s), QStringList({u"P1"_s}));

  const QList<Fila> deducciones = leerFilas(fichero, u"DETALLE_DEDUCCION"_s);
  // A key is IMP, the moment, the kind in two digits, the mark with the random number in three
  // digits, and a row number; X1 and 5 give X1005. Row number 0000 belongs to the row made from
  // box 437. ABC has 0003 because it is the third row of its kind: the two CON_LIMITE rows before
  // it, with 0 and -5, count though they are not imported.
  EXPECT_EQ(columna(deducciones, u"CLAVE_INSERCION"_s),
            QStringList({u"IMP_20040315101530_01_X1005_0001"_s, u"IMP_20040315101530_01_X1005_0000"_s,
                         u"IMP_20040315101530_02_X2005_0001"_s, u"IMP_20040315101530_03_X3005_0003"_s}));
  EXPECT_EQ(columna(deducciones, u"CLAVE"_s),
            QStringList({u"C_LISTA_CB"_s, u"C_LISTA_CB"_s, u"C_LISTA_DI"_s, u"C_LISTA_SL"_s}));
  EXPECT_EQ(columna(deducciones, u"NORMATIVA"_s), QStringList({u"N1"_s, u"N1"_s, u"N2"_s, u"N3"_s}));
  EXPECT_EQ(columna(deducciones, u"TIPO"_s), QStringList({u"T1"_s, u"T1"_s, u"T2"_s, u"T3"_s}));
  // NORMATIVA F of last year arrives as concept BF01, and IN_NF as DF01; ABC is looked up as it
  // stands and takes the name ABC3 that its rule gives.
  EXPECT_EQ(columna(deducciones, u"CONCEPTO"_s), QStringList({u"BF01"_s, u"BF01"_s, u"DF01"_s, u"ABC3"_s}));
  EXPECT_EQ(columna(deducciones, u"EJERCICIO"_s), QStringList({u"2000"_s, u"2002"_s, u"2001"_s, u"2002"_s}));
  EXPECT_EQ(columna(deducciones, u"PRIMER_EJERCICIO"_s), QStringList({u"0"_s, u"0"_s, u"0"_s, u"0"_s}));
  EXPECT_EQ(columna(deducciones, u"ULTIMO_EJERCICIO"_s), QStringList({u"0"_s, u"0"_s, u"2005"_s, u"2010"_s}));
  // Amounts lose their trailing zeros, 1200.50 reading 1200.5, and the -1500.00 of box 437 becomes
  // 1500, its sign dropped. PENDIENTE starts equal to GENERADO.
  EXPECT_EQ(columna(deducciones, u"GENERADO"_s), QStringList({u"1200.5"_s, u"1500"_s, u"100"_s, u"75.25"_s}));
  EXPECT_EQ(columna(deducciones, u"PENDIENTE"_s), columna(deducciones, u"GENERADO"_s));

  // One line for a pending amount that found no rule: 300 under X and 40 under DEF. Amounts of
  // zero or null and those whose last year was 2002 are dropped without a line.
  EXPECT_EQ(contenido(registro()), QByteArray("COMPENSACION_BASES - XCB - 2001\r\nSIN_LIMITE - DEF - 2001\r\n"));
  EXPECT_EQ(servicios->consultasListas, QStringList({u"Álava/CAS/LISTAPROVINCIAS"_s}));
  // The base is only read.
  EXPECT_EQ(leerPartidas(base()), kPartidasAnteriores);
}

TEST_F(Traspaso, DeUnaDeclaracionDeEsteAnoSinConversiones) {
  const QString deEsteAno = enDatos(u"2003BASE.S03"_s);
  ASSERT_TRUE(QFile::copy(base(), deEsteAno));
  Partidas partidas = kPartidasAnteriores;
  // Box 27 is of type MR in the master, like 800; its x must come through unconverted here.
  partidas.insert(27, u"x"_s);
  ASSERT_TRUE(escribirPartidas(deEsteAno, partidas));
  {
    // An old log is put in place to show that the run empties it, even when there is nothing to
    // report.
    QFile log(registro());
    ASSERT_TRUE(log.open(QIODevice::WriteOnly));
    log.write("de antes\r\n");
  }
  const QString fichero = nueva(2, deEsteAno, u"N"_s);
  ASSERT_FALSE(fichero.isEmpty()) << qPrintable(grabadora.textos().join(u'\n'));

  // Values come through in last year's forms: dates, the X of 800 and the numbers 638, 642 and
  // 646. Box 6 differs from mode 1, as its class PLANTILLA keeps the template's text here. Box 12
  // keeps 48, 88 and 1214 are carried, and 1229, 1887 and 1888 are not written. Box 1213 gets the
  // model in both modes.
  const Partidas esperadas = {
      {1, u"B11111111"_s},    {2, u"EMPRESA UNO"_s},   {3, u"vital"_s},
      {4, u"filiación"_s},    {5, u"carácter"_s},      {6, u"plantilla seis"_s},
      {7, u"socios"_s},       {8, u"de la plantilla"_s}, {12, u"48"_s},
      {27, u"x"_s},           {88, u"88"_s},           {1214, u"1214"_s},
      {69, u"5-3-2002"_s},    {70, u"2002/03/05"_s},   {71, u"05.03.2002"_s},
      {76, u"Álava"_s},       {800, u"X"_s},           {801, u"X"_s},
      {802, u"x"_s},          {637, u"viejo 637"_s},   {638, u"638"_s},
      {642, u"642"_s},        {646, u"1500.00"_s},     {1213, u"200"_s},
  };
  EXPECT_EQ(leerPartidas(fichero), esperadas);
  EXPECT_EQ(columna(leerFilas(fichero, u"ADMINISTRADORES"_s), u"EXTRANJERO"_s),
            QStringList({u"S"_s, u"s"_s, u"N"_s, u"<nulo>"_s, u"1"_s, u"n"_s}));
  // BASE is reset in this mode too, unlike the flags, which stay as they were.
  EXPECT_EQ(columna(leerFilas(fichero, u"SOCIOS"_s), u"BASE"_s), QStringList({u"0"_s, u"0"_s}));
  EXPECT_TRUE(leerFilas(fichero, u"DETALLE_DEDUCCION"_s).isEmpty());
  // contenido gives an empty result for a missing file as well, so existence is checked on its
  // own.
  EXPECT_TRUE(QFile::exists(registro()));
  EXPECT_TRUE(contenido(registro()).isEmpty());
  EXPECT_TRUE(servicios->consultasListas.isEmpty());
}

TEST_F(Traspaso, SinTablasDeImportacionSoloPasanLasCasillas) {
  // The lists are removed before a second catalogue is built and initialised, so this one starts
  // from the changed definitions.
  ASSERT_TRUE(entorno.definir(kMaestro, {}));
  clsGestorDeclaraciones sinTablas(entorno.carpetaTrabajoPrograma(), servicios);
  ASSERT_TRUE(sinTablas.booInicializar(2003));
  CabeceraDeclaracion entrada;
  QString nombre, modelo;
  ASSERT_TRUE(sinTablas.booNuevaDeclaracion(2, 0, rutaPrograma(base()), nombre, modelo, &entrada));
  const QString fichero = enDatos(nombre);
  // SOCIOS is neither cleared nor filled, so the template's T1 remains.
  EXPECT_EQ(columna(leerFilas(fichero, u"SOCIOS"_s), u"CLAVE_INSERCION"_s), QStringList({u"T1"_s}));
  EXPECT_TRUE(leerFilas(fichero, u"ADMINISTRADORES"_s).isEmpty());
  EXPECT_EQ(leerPartidas(fichero).value(2), u"EMPRESA UNO"_s);
  // The class named after a table no longer listed is not carried.
  EXPECT_FALSE(leerPartidas(fichero).contains(7));
}

TEST_F(Traspaso, UnaRutaConSignosDeUriOComillasAbreEseMismoFichero) {
  // SQLite can take a file name as a URI, where ? and # end the path and %20 stands for a blank;
  // the apostrophe would close a quoted SQL text. The name must reach the file untouched by any of
  // this.
  const QString nombre = u"Año 2002 #1 ?x=%20 D'Or.mdb"_s;
  const QString raro = QDir(entorno.datosAnterior()).filePath(nombre);
  ASSERT_TRUE(QFile::copy(base(), raro));
  const QString fichero = nueva(1, raro, u"N"_s);
  ASSERT_FALSE(fichero.isEmpty()) << qPrintable(grabadora.textos().join(u'\n'));
  EXPECT_EQ(leerPartidas(fichero).value(1229), nombre);
  EXPECT_EQ(leerPartidas(fichero).value(2), u"EMPRESA UNO"_s);
}

TEST_F(Traspaso, LaCasilla16SoloTomaUnImporteDistintoDeCero) {
  struct Caso {
    QString valor646;  // empty: no box
    QString casilla16;  // empty: untouched
  };
  // 646 moves to 645 and from there to 16, if its leading number is not zero. 0 and 0,00 are zero
  // and abc has no number, so 16 stays absent; 12abc starts with 12 and is copied whole.
  const QList<Caso> casos = {
      {u"0"_s, {}}, {u"0,00"_s, {}}, {{}, {}}, {u"abc"_s, {}}, {u"12abc"_s, u"12abc"_s}, {u"-3"_s, u"-3"_s}};
  for (const Caso& caso : casos) {
    Partidas partidas = kPartidasAnteriores;
    partidas.remove(646);
    if (!caso.valor646.isEmpty()) partidas.insert(646, caso.valor646);
    ASSERT_TRUE(escribirPartidas(base(), partidas));
    const QString fichero = nueva(1, base(), u"N"_s);
    ASSERT_FALSE(fichero.isEmpty());
    const Partidas resultado = leerPartidas(fichero);
    // value(16) is also empty for an absent box, so contains tells an absent box from an empty
    // one.
    EXPECT_EQ(resultado.value(16), caso.casilla16) << qPrintable(caso.valor646);
    EXPECT_EQ(resultado.contains(16), !caso.casilla16.isEmpty()) << qPrintable(caso.valor646);
    // The fixed random source would propose the same name again in the next round, and a taken
    // name would then be drawn again without end.
    ASSERT_TRUE(QFile::remove(fichero));
  }
}

TEST_F(Traspaso, UnTraspasoFallidoNoDejaNingunaDeclaracionAMediasYDiceQueFicheroYQueLeFalta) {
  struct Caso {
    QString nombre;
    std::function<bool()> estropear;
    QString titulo;
    QString mensaje;
  };
  const QString b = base();
  const QString origen = rutaPrograma(b);
  const QString definiciones = rutaPrograma(entorno.definiciones());
  // The case without PARTIDAS_MAESTRO has to stay last: definir empties that table at the start of
  // a round but does not create it, so a further round would fail there. The other cases damage
  // the source, which crearAnterior makes anew.
  const QList<Caso> casos = {
      {u"tabla de la lista que falta en el origen"_s,
       [&] { return ejecutarEn(b, u"DROP TABLE ESTABLECIMIENTOS"_s); },
       u"GestorDeclaraciones:CopiarTablas"_s,
       u"La declaración de origen "_s + origen + u" no tiene la tabla 'ESTABLECIMIENTOS'."_s},
      {u"deducciones del año anterior que faltan"_s,
       [&] { return ejecutarEn(b, u"DROP TABLE COMPENSACION_BASES"_s); }, u"booImportarTablaDeduccion"_s,
       u"La declaración de origen "_s + origen + u" no tiene la tabla 'COMPENSACION_BASES'."_s},
      {u"diferimientos del año anterior que faltan"_s,
       [&] { return ejecutarEn(b, u"DROP TABLE DIFERIMIENTOS_VALORES"_s); }, u"booImportarTablaDeduccion"_s,
       u"La declaración de origen "_s + origen + u" no tiene la tabla 'DIFERIMIENTOS_VALORES'."_s},
      {u"origen que no es una base de datos"_s,
       [&] {
         // 2048 bytes of z have no SQLite header, so the file exists but cannot be read as a
         // database.
         QFile f(b);
         return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(QByteArray(2048, 'z')) > 0;
       },
       u"GestorDeclaraciones:CopiarTablas"_s, u"No se han podido pasar los datos de "_s + origen},
      {u"origen que no existe"_s, [&] { return QFile::remove(b); }, u"GestorDeclaraciones:CopiarTablas"_s,
       u"No se han podido pasar los datos de "_s + origen},
      {u"definiciones sin maestro de partidas"_s,
       [&] { return ejecutarEn(entorno.definiciones(), u"DROP TABLE PARTIDAS_MAESTRO"_s); },
       u"GestorDeclaraciones:CopiarTablas"_s,
       u"Falta la tabla PARTIDAS_MAESTRO en la base de datos de definiciones "_s + definiciones + u'.'},
  };
  for (const Caso& caso : casos) {
    ASSERT_TRUE(entorno.definir(kMaestro, kTablas));
    ASSERT_TRUE(crearAnterior(b));
    ASSERT_TRUE(caso.estropear()) << qPrintable(caso.nombre);
    grabadora.limpiar();
    CabeceraDeclaracion entrada;
    QString fichero = u"antes"_s, modelo;
    EXPECT_FALSE(catalogo.booNuevaDeclaracion(1, 0, rutaPrograma(b), fichero, modelo, &entrada))
        << qPrintable(caso.nombre);
    EXPECT_TRUE(fichero.isEmpty()) << qPrintable(caso.nombre);
    // The catalogue shows nothing; its caller shows what it left.
    EXPECT_TRUE(grabadora.mensajes().isEmpty()) << qPrintable(caso.nombre);
    mostrar(catalogo.colTomarAvisos());
    EXPECT_TRUE(grabadora.titulos().contains(caso.titulo))
        << qPrintable(caso.nombre) << ": " << qPrintable(grabadora.titulos().join(u", "));
    EXPECT_TRUE(grabadora.textos().join(u'\n').contains(caso.mensaje))
        << qPrintable(caso.nombre) << ": " << qPrintable(grabadora.textos().join(u" | "));
    // Hidden files are listed too, so a half-written copy under another name would show up.
    EXPECT_EQ(QDir(entorno.datos()).entryList(QDir::Files | QDir::Hidden), QStringList()) << qPrintable(caso.nombre);
  }
}

TEST(ImportacionDeDeducciones, LaClaveDeImportacionVaEnMayusculasYSinCasillaNoSeMarcaNada) {
  EntornoAlmacen entorno{carpetaPrograma()};
  ASSERT_TRUE(entorno.valido());
  InteraccionGrabadora grabadora;
  RelojParado reloj(QDateTime(QDate(2004, 1, 2), QTime(3, 4, 5)));
  AleatorioFijo azar({42});
  const QString origen = QDir(entorno.datosAnterior()).filePath(u"E.MDB"_s);
  const QString destino = QDir(entorno.datos()).filePath(u"NUEVA.BIN"_s);
  ASSERT_TRUE(entorno.crearDeclaracion(origen, {}, true));
  ASSERT_TRUE(entorno.crearDeclaracion(destino));
  // The kind in lower case and the concept with blanks must still find CON_LIMITE/AB in the rules.
  ASSERT_TRUE(insertarFila(origen, u"DEDUCCIONES_VALORES"_s,
                           {{u"DEDUCCION"_s, u"con_limite"_s}, {u"CONCEPTO"_s, u" ab "_s},
                            {u"EJERCICIO"_s, 2001}, {u"ULTIMOANO"_s, 2003}, {u"PENDIENTE"_s, u"7"_s}}));
  ServiciosPrueba reglas;
  reglas.configuraciones = {{u"CON_LIMITE"_s, {u"L"_s}}};
  reglas.normativas = {{u"CON_LIMITE/AB"_s, {u"N"_s, u"T"_s, u"AB"_s}}};
  reglas.conceptos = {{u"CON_LIMITE/AB/2001"_s, {2001}}};
  ImportacionDeducciones importacion(reglas);
  // The 0 means no box to mark, so PARTIDAS of the target stays empty; 3 is the kind seen as 03 in
  // the key. The mark x9 comes out trimmed and in capitals, followed by 42 padded to 042.
  EXPECT_TRUE(importacion.booImportarTablaDeduccion(rutaPrograma(origen), rutaPrograma(destino), 0, 3, false,
                                                    Moneda(), u" x9 "_s));
  EXPECT_EQ(columna(leerFilas(destino, u"DETALLE_DEDUCCION"_s), u"CLAVE_INSERCION"_s), QStringList({u"IMP_20040102030405_03_X9042_0001"_s}));
  EXPECT_TRUE(leerPartidas(destino).isEmpty());
  // A kind that does not exist has no rows to read.
  EXPECT_FALSE(importacion.booImportarTablaDeduccion(rutaPrograma(origen), rutaPrograma(destino), 0, 4, false,
                                                     Moneda(), u"X5"_s));
  EXPECT_TRUE(grabadora.mensajes().isEmpty());
  mostrar(importacion.colAvisos());
  EXPECT_EQ(grabadora.titulos(), QStringList({u"booImportarTablaDeduccion"_s}));
}

TEST(FormasDeFecha, DelAnoAnteriorAOchoCifras) {
  // Slash and hyphen separate the parts, the dot does not. The year may stand first or last:
  // 2002/03/05 and 5-3-2002 give the same day. Parts are padded and not checked as dates, so
  // 1/2/02 gives the year 0002 and 5//2002 the month 00. Letters around the digits are ignored,
  // and two or four parts give an empty text without a message.
  const QList<std::pair<QString, QString>> casos = {
      {u"5-3-2002"_s, u"20020305"_s},   {u"2002/03/05"_s, u"20020305"_s}, {u"05.03.2002"_s, u""_s},
      {u" 31/12/2002 "_s, u"20021231"_s}, {u"1/2/02"_s, u"00020201"_s},   {u"5/3"_s, u""_s},
      {u"5/3/2002/1"_s, u""_s},         {u""_s, u""_s},                   {u"5//2002"_s, u"20020005"_s},
      {u"d5-m3-a2002"_s, u"20020305"_s},
  };
  for (const auto& [texto, esperado] : casos) {
    QList<Resultado> avisos;
    EXPECT_EQ(strFechaVB40_VB60(texto, avisos), esperado) << qPrintable(texto);
    EXPECT_TRUE(avisos.isEmpty()) << qPrintable(texto);
  }
}

TEST(FormasDeFecha, UnaParteIlegibleDejaSuMensajeAlQueLlama) {
  pruebas::InteraccionGrabadora grabadora;
  QList<Resultado> avisos;
  // The last part has 24 digits, too many for an integer, so it counts as unreadable and leaves a
  // message, unlike the wrong forms above, which give an empty text silently.
  const QString texto = u"5/3/123456789012345678901234"_s;
  EXPECT_EQ(strFechaVB40_VB60(texto, avisos), QString());
  EXPECT_TRUE(grabadora.mensajes().isEmpty());
  mostrar(avisos);
  EXPECT_EQ(grabadora.titulos(), QStringList({u"strFechaVB40_VB60"_s}));
  EXPECT_EQ(grabadora.textos(), QStringList({u"La fecha '"_s + texto + u"' no se puede leer."_s}));
}

TEST(FormasDeFecha, DelPeriodoSegunElEjercicio) {
  struct Caso {
    QString texto;
    qint32 ejercicio;
    QString esperado;
  };
  // For 2003 and 2004 the text is read as eight digits, year first; for 2002 as day/month/year.
  // Hence 20020101 fails for 2002, and 2003010, one digit short, fails for 2003. What follows a
  // complete date of 2002 is ignored, as the x shows.
  const QList<Caso> casos = {
      {u"20030101"_s, 2003, u"2003/01/01"_s}, {u"2003010"_s, 2003, u""_s},
      {u"01/01/2002"_s, 2002, u"2002/01/01"_s}, {u"20020101"_s, 2002, u""_s},
      {u"31/12/2002x"_s, 2002, u"2002/12/31"_s}, {u"20041231"_s, 2004, u"2004/12/31"_s},
  };
  for (const Caso& c : casos) EXPECT_EQ(strConvertirFecha(c.texto, c.ejercicio), c.esperado) << qPrintable(c.texto);
}

}  // namespace
}  // namespace quelt::pruebas
