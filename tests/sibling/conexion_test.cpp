#include "fuentesprueba.h"
#include "interacciongrabadora.h"
#include "rutas.h"
#include "sibling/conexionbd.h"
#include "sibling/consultabd.h"
#include "sibling/conversionsql.h"
#include "sibling/definicionaccesobd.h"
#include "sibling/definicioncampo.h"
#include "sibling/definicionregistro.h"
#include "sibling/listaregistros.h"
#include "sibling/registrodatos.h"
#include "sibling/servidoraplicaciones.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace quelt;
using namespace Qt::StringLiterals;

namespace {

// The catalogue's own use of the work database: entries written by key,
// read back by key and order, deleted by key.
class Catalogo : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(pruebas::abrirServidor(servidor));
    ruta = QDir(dir.path()).filePath(u"QUELTW03.MDB"_s);
    ASSERT_TRUE(pruebas::copiar(QDir(pruebas::carpetaPrograma()).filePath(u"QUELTW03.MDB"_s), ruta));
    trabajo.strNombre(u"QVW03"_s);
    trabajo.strRuta(ruta);
    trabajo.booSoloLectura(false);
    ASSERT_TRUE(trabajo.booAbrir(false));
    acceso = servidor.objDefAccesoBD(u"CABECERA_DECLARACION"_s);
    definicion = servidor.objDefRegistro(u"CABECERA_DECLARACION"_s);
    ASSERT_TRUE(acceso && definicion);
  }

  RegistroPtr entrada(const QString& fichero, const QString& tipo, const QString& nombre) {
    RegistroPtr r = definicion->objNuevoRegistro();
    r->strValor(u"FICHERO"_s, fichero);
    r->strValor(u"TIPO_FICHERO"_s, tipo);
    r->strValor(u"NOMBRE"_s, nombre);
    r->lngValor(u"TAMAÑO"_s, 73728);
    return r;
  }
  ConsultaBD porClave(const RegistroDatos& r) {
    ConsultaBD q = acceso->objConsulta();
    q.Inicializar(1);
    q.AgregarFiltro(u"FICHERO"_s, r.strValor(u"FICHERO"_s));
    q.AgregarFiltro(u"TIPO_FICHERO"_s, r.strValor(u"TIPO_FICHERO"_s));
    return q;
  }
  ListaPtr cargar(const QString& tipo, int operador = ConsultaBD::Igual) {
    ListaPtr lista = definicion->objNuevaLista();
    ConsultaBD q = acceso->objConsulta();
    q.Inicializar(2);
    q.AgregarFiltro(u"TIPO_FICHERO"_s, tipo);
    q.EstablecerOperador(u"TIPO_FICHERO"_s, operador);
    EXPECT_TRUE(trabajo.CargarLista(*lista, q));
    return lista;
  }

  pruebas::InteraccionGrabadora grabadora;
  ServidorAplicaciones servidor;
  QTemporaryDir dir;
  QString ruta;
  ConexionBD trabajo;
  DefAccesoPtr acceso;
  DefRegistroPtr definicion;
};

TEST_F(Catalogo, InsertarOActualizarPorClaveDejaUnaFilaPorFichero) {
  const QString nombre = u"O'Brien \"Hermanos\"; DROP TABLE T_CABECERAS_DECLARACION; --"_s;
  RegistroPtr a = entrada(u"2003ABCD.S03"_s, u"A"_s, nombre);
  EXPECT_TRUE(trabajo.GuardarRegistro(*a, porClave(*a), ConexionBD::InsertarOActualizar));
  a->strValor(u"NIF"_s, u"B12345678"_s);
  EXPECT_TRUE(trabajo.GuardarRegistro(*a, porClave(*a), 3));
  RegistroPtr b = entrada(u"2003ZZZZ.S03"_s, u"A"_s, u"Beta"_s);
  EXPECT_TRUE(trabajo.GuardarRegistro(*b, porClave(*b), 3));
  RegistroPtr anterior = entrada(u"2002XXXX.MDB"_s, u"B"_s, u"Del año pasado"_s);
  EXPECT_TRUE(trabajo.GuardarRegistro(*anterior, porClave(*anterior), 1));

  ListaPtr actuales = cargar(u"A"_s);
  ASSERT_EQ(actuales->lngNumElementos(), 2);
  EXPECT_EQ(actuales->strValor(1, u"FICHERO"_s), u"2003ABCD.S03"_s);  // the access's order
  EXPECT_EQ(actuales->strValor(1, u"NOMBRE"_s), nombre);
  EXPECT_EQ(actuales->strValor(1, u"NIF"_s), u"B12345678"_s);
  EXPECT_EQ(actuales->lngValor(1, u"TAMAÑO"_s), 73728);
  EXPECT_EQ(cargar(u"A"_s, ConsultaBD::Distinto)->strValor(1, u"FICHERO"_s), u"2002XXXX.MDB"_s);

  // A second insert of the same key is refused by the table's unique key.
  EXPECT_FALSE(trabajo.GuardarRegistro(*b, porClave(*b), ConexionBD::Insertar));
  EXPECT_TRUE(grabadora.mensajes().isEmpty());
  EXPECT_EQ(trabajo.objUltimoFallo().strTitulo(), u"GuardarRegistro"_s);
  EXPECT_FALSE(trabajo.strUltimoError().isEmpty());

  EXPECT_TRUE(trabajo.BorrarRegistros(porClave(*a)));
  EXPECT_EQ(cargar(u"A"_s)->lngNumElementos(), 1);
}

TEST_F(Catalogo, SinFiltrosGuardarRegistroUsaLaClaveDelRegistro) {
  RegistroPtr a = entrada(u"2003ABCD.S03"_s, u"A"_s, u"Uno"_s);
  ConsultaBD clave = acceso->objConsulta();
  clave.Inicializar(1);
  EXPECT_TRUE(trabajo.GuardarRegistro(*a, clave, ConexionBD::InsertarOActualizar));
  a->strValor(u"NOMBRE"_s, u"Dos"_s);
  EXPECT_TRUE(trabajo.GuardarRegistro(*a, clave, ConexionBD::Reemplazar));
  ListaPtr lista = cargar(u"A"_s);
  ASSERT_EQ(lista->lngNumElementos(), 1);
  EXPECT_EQ(lista->strValor(1, u"NOMBRE"_s), u"Dos"_s);
  // Without a key nor filters nobody knows which rows to change.
  ConsultaBD sinClave = acceso->objConsulta();
  sinClave.Inicializar(0);
  EXPECT_FALSE(trabajo.GuardarRegistro(*a, sinClave, ConexionBD::Actualizar));
  EXPECT_EQ(trabajo.objUltimoFallo().strTitulo(), u"GuardarRegistro"_s);
  EXPECT_TRUE(grabadora.mensajes().isEmpty());
}

// Numeric filters with their comparison and an order of the query's own, on
// the box master of the definitions database.
TEST(Conexion, LosFiltrosNumericosUsanSuOperadorYLaConsultaSuOrden) {
  pruebas::InteraccionGrabadora grabadora;
  ServidorAplicaciones servidor;
  ASSERT_TRUE(pruebas::abrirServidor(servidor));
  const DefAccesoPtr acceso = servidor.objDefAccesoBD(u"PARTIDAS_MAESTRO"_s);
  ASSERT_TRUE(acceso);
  auto cargar = [&](int operador, double numero, bool ascendente) {
    ListaPtr lista = acceso->objDefinicionRegistro()->objNuevaLista();
    ConsultaBD q = acceso->objConsulta();
    q.Inicializar(1);
    q.AgregarFiltroNumerico(u"CONTADOR"_s, numero);
    q.EstablecerOperador(u"CONTADOR"_s, operador);
    q.AgregarOrden(u"CONTADOR"_s, ascendente);
    EXPECT_TRUE(servidor.objBDLectura().CargarLista(*lista, q));
    return lista;
  };
  ListaPtr bajos = cargar(ConsultaBD::Menor, 38, true);
  ASSERT_EQ(bajos->lngNumElementos(), 3);  // 1, 2 and 37
  EXPECT_EQ(bajos->lngValor(3, u"CONTADOR"_s), 37);
  // Counters from 9271 up, highest first: 9271 to 9275 and whatever boxes
  // the pages add above them.
  ListaPtr altos = cargar(ConsultaBD::MayorOIgual, 9271, false);
  ASSERT_GE(altos->lngNumElementos(), 5);
  for (qint32 i = 1; i < altos->lngNumElementos(); ++i)
    EXPECT_GT(altos->lngValor(i, u"CONTADOR"_s), altos->lngValor(i + 1, u"CONTADOR"_s));
  EXPECT_EQ(altos->lngValor(altos->lngNumElementos(), u"CONTADOR"_s), 9271);
  EXPECT_EQ(altos->lngValor(altos->lngNumElementos() - 4, u"CONTADOR"_s), 9275);
  const qint32 todos = cargar(ConsultaBD::Mayor, 0, true)->lngNumElementos();
  EXPECT_EQ(cargar(ConsultaBD::Distinto, 1, true)->lngNumElementos(), todos - 1);
  EXPECT_EQ(cargar(ConsultaBD::Igual, 1213, true)->strValor(1, u"CAMPO"_s), u"MODELO"_s);
  EXPECT_TRUE(grabadora.mensajes().isEmpty());
}

TEST(Conexion, UnFicheroQueNoExisteNoSeCreaYUnoQueNoEsBaseDeDatosNoSeAbre) {
  pruebas::InteraccionGrabadora grabadora;
  QTemporaryDir dir;
  const QString falta = QDir(dir.path()).filePath(u"NO.MDB"_s);
  ConexionBD c;
  c.strRuta(falta);
  EXPECT_FALSE(c.booAbrir());
  EXPECT_EQ(c.objUltimoFallo().strTitulo(), u"booAbrir"_s);
  EXPECT_TRUE(c.strUltimoError().contains(falta));
  EXPECT_FALSE(QFileInfo::exists(falta));
  const QString texto = QDir(dir.path()).filePath(u"TEXTO.S03"_s);
  QFile f(texto);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("esto no es una base de datos, aunque lo parezca por el nombre\n");
  f.close();
  c.strRuta(texto);
  EXPECT_FALSE(c.booAbrir());
  EXPECT_FALSE(c.booAbierta());
  EXPECT_EQ(c.objUltimoFallo().strTitulo(), u"booAbrir"_s);
  EXPECT_TRUE(c.strUltimoError().contains(texto));
  // The connection shows nothing: its caller does.
  EXPECT_TRUE(grabadora.mensajes().isEmpty());
}

TEST(Conexion, VariasConexionesAbiertasALaVezYElAccesoExclusivo) {
  pruebas::InteraccionGrabadora grabadora;
  QTemporaryDir dir;
  const QString ruta = QDir(dir.path()).filePath(u"D.S03"_s);
  ASSERT_TRUE(pruebas::copiar(QDir(pruebas::carpetaPrograma()).filePath(u"_NEW/NEW.MDB"_s), ruta));
  ConexionBD a, b, exclusiva;
  for (ConexionBD* c : {&a, &b, &exclusiva}) c->strRuta(ruta);
  ASSERT_TRUE(a.booAbrir());
  ASSERT_TRUE(b.booAbrir());
  EXPECT_NE(a.strNombreConexion(), b.strNombreConexion());
  EXPECT_TRUE(a.booExisteTabla(u"partidas"_s));
  EXPECT_TRUE(b.colColumnas(u"PARTIDAS"_s).contains(u"CONTADORPARTIDA"_s));
  ASSERT_TRUE(exclusiva.booAbrir(true));
  ConexionBD otra;
  otra.strRuta(ruta);
  EXPECT_FALSE(otra.booAbrir(true));
  EXPECT_TRUE(otra.strUltimoError().contains(u"está en uso"_s));
  exclusiva.Cerrar();
  EXPECT_TRUE(otra.booAbrir(true));
  EXPECT_TRUE(grabadora.mensajes().isEmpty());
}

// Tables and columns are looked up from one reading of the schema; each
// statement that may change them is followed by the schema as it then is.
TEST(Conexion, LasTablasYColumnasSiguenAlEsquemaTrasCadaCambio) {
  QTemporaryDir dir;
  ConexionBD c;
  ASSERT_TRUE(c.booConectar(QDir(dir.path()).filePath(u"E.MDB"_s), ConexionBD::Acceso::Crear));
  ASSERT_TRUE(c.booEjecutar(u"CREATE TABLE Uno (A TEXT, b INTEGER)"_s));
  struct Paso {
    const char* nombre;
    QStringList sentencias;
    QStringList tablas;      // the tables asked for that exist
    QStringList ausentes;    // and those that do not
    QStringList columnasUno;
  };
  const std::vector<Paso> pasos = {
      {"al empezar", {}, {u"uno"_s, u"UNO"_s}, {u"Dos"_s, u"Vista"_s}, {u"A"_s, u"b"_s}},
      {"tabla y vista nuevas",
       {u"CREATE TABLE Dos (X)"_s, u"  create view Vista AS SELECT A FROM Uno"_s},
       {u"dos"_s, u"vista"_s, u"Uno"_s},
       {u"Tres"_s},
       {u"A"_s, u"b"_s}},
      {"columna añadida", {u"ALTER TABLE uno ADD COLUMN Cé TEXT"_s}, {u"Uno"_s}, {}, {u"A"_s, u"b"_s, u"Cé"_s}},
      {"tabla borrada", {u"DROP VIEW Vista"_s, u"DROP TABLE dos"_s}, {u"Uno"_s}, {u"Dos"_s, u"Vista"_s},
       {u"A"_s, u"b"_s, u"Cé"_s}},
      {"creada y deshecha",
       {u"BEGIN"_s, u"CREATE TABLE Tres (Y)"_s, u"ALTER TABLE Uno ADD COLUMN D"_s, u"ROLLBACK"_s},
       {u"Uno"_s},
       {u"Tres"_s},
       {u"A"_s, u"b"_s, u"Cé"_s}},
      // A view over a table that is gone cannot give its columns: it still
      // exists, and so do the others.
      {"vista rota",
       {u"CREATE TABLE Seis (S)"_s, u"CREATE VIEW Rota AS SELECT S FROM Seis"_s, u"DROP TABLE Seis"_s},
       {u"rota"_s, u"Uno"_s},
       {u"Seis"_s},
       {u"A"_s, u"b"_s, u"Cé"_s}},
      {"vista quitada", {u"DROP VIEW Rota"_s}, {u"Uno"_s}, {u"Rota"_s, u"Seis"_s}, {u"A"_s, u"b"_s, u"Cé"_s}},
  };
  for (const Paso& p : pasos) {
    SCOPED_TRACE(p.nombre);
    for (const QString& sql : p.sentencias) ASSERT_TRUE(c.booEjecutar(sql)) << c.strUltimoError().toStdString();
    for (const QString& t : p.tablas) EXPECT_TRUE(c.booExisteTabla(t)) << t.toStdString();
    for (const QString& t : p.ausentes) {
      EXPECT_FALSE(c.booExisteTabla(t)) << t.toStdString();
      EXPECT_TRUE(c.colColumnas(t).isEmpty()) << t.toStdString();
      // Asking for its columns does not make it exist.
      EXPECT_FALSE(c.booExisteTabla(t)) << t.toStdString();
    }
    EXPECT_EQ(c.colColumnas(u"uNO"_s), p.columnasUno);
  }
  // A transaction undone through the connection's own call.
  ASSERT_TRUE(c.booIniciarTransaccion());
  ASSERT_TRUE(c.booEjecutar(u"CREATE TABLE Cuatro (Z)"_s));
  EXPECT_TRUE(c.booExisteTabla(u"Cuatro"_s));
  ASSERT_TRUE(c.booDeshacerTransaccion());
  EXPECT_FALSE(c.booExisteTabla(u"Cuatro"_s));
  // Changes made through another connection to the same file.
  ConexionBD otra;
  ASSERT_TRUE(otra.booConectar(c.strRuta(), ConexionBD::Acceso::Escritura));
  ASSERT_TRUE(otra.booEjecutar(u"CREATE TABLE Cinco (V)"_s));
  ASSERT_TRUE(otra.booEjecutar(u"ALTER TABLE Uno ADD COLUMN E"_s));
  EXPECT_TRUE(c.booExisteTabla(u"cinco"_s));
  EXPECT_EQ(c.colColumnas(u"Uno"_s), (QStringList{u"A"_s, u"b"_s, u"Cé"_s, u"E"_s}));
  ASSERT_TRUE(otra.booEjecutar(u"DROP TABLE Cinco"_s));
  EXPECT_FALSE(c.booExisteTabla(u"Cinco"_s));
}

// The columns of the definitions database, table after table in any letter
// case, are the ones the file has: the first few read on their own, the rest
// from the whole schema, and the same again once a table has changed.
TEST(Conexion, LasColumnasDeCadaTablaDeLasDefinicionesSonLasDelFichero) {
  QTemporaryDir dir;
  const QString ruta = QDir(dir.path()).filePath(u"QUELTR03.MDB"_s);
  ASSERT_TRUE(pruebas::copiar(QDir(pruebas::carpetaPrograma()).filePath(u"QUELTR03.MDB"_s), ruta));
  ConexionBD c;
  ASSERT_TRUE(c.booConectar(ruta, ConexionBD::Acceso::Escritura));
  const QStringList tablas = c.colTablas();
  ASSERT_GT(tablas.size(), 20);
  auto delFichero = [&](const QString& tabla) {
    QStringList columnas;
    QSqlQuery q(c.objBaseDatos());
    q.prepare(u"SELECT name FROM pragma_table_info(?) ORDER BY cid"_s);
    q.addBindValue(tabla);
    EXPECT_TRUE(q.exec());
    while (q.next()) columnas.append(q.value(0).toString());
    return columnas;
  };
  for (const QString& t : tablas) {
    const QStringList esperadas = delFichero(t);
    EXPECT_FALSE(esperadas.isEmpty()) << t.toStdString();
    EXPECT_EQ(c.colColumnas(t.toLower()), esperadas) << t.toStdString();
    EXPECT_EQ(c.colColumnas(t), esperadas) << t.toStdString();
  }
  EXPECT_TRUE(c.colColumnas(u"NO_ES_UNA_TABLA"_s).isEmpty());
  ASSERT_TRUE(c.booEjecutar(u"ALTER TABLE %1 ADD COLUMN COLUMNA_NUEVA"_s.arg(tablas.first())));
  for (const QString& t : {tablas.first(), tablas.last()}) EXPECT_EQ(c.colColumnas(t), delFichero(t)) << t.toStdString();
  EXPECT_EQ(c.colColumnas(tablas.first()).last(), u"COLUMNA_NUEVA"_s);
}

// A double-quoted name that names no column is refused, however the
// connection was opened and whichever way the statement runs, instead of
// being read as a text: a filter on a renamed column would otherwise match
// nothing (or everything) and an order would be quietly dropped.
TEST(Conexion, UnNombreEntreComillasDoblesQueNoEsColumnaSeRechaza) {
  QTemporaryDir dir;
  const QString ruta = QDir(dir.path()).filePath(u"C.MDB"_s);
  {
    ConexionBD c;
    ASSERT_TRUE(c.booConectar(ruta, ConexionBD::Acceso::Crear));
    ASSERT_TRUE(c.booEjecutar(u"CREATE TABLE T (A TEXT, B TEXT)"_s));
    // A row whose value is the missing column's name: read as a text, the
    // filter on that column would find it.
    ASSERT_TRUE(c.booEjecutar(u"INSERT INTO T (A, B) VALUES ('C', 'C')"_s));
  }
  struct Apertura {
    const char* nombre;
    std::function<bool(ConexionBD&)> abrir;
  };
  const Apertura aperturas[] = {
      {"abrir para leer",
       [&](ConexionBD& c) {
         c.strRuta(ruta);
         c.booSoloLectura(true);
         return c.booAbrir();
       }},
      {"abrir para escribir",
       [&](ConexionBD& c) {
         c.strRuta(ruta);
         c.booSoloLectura(false);
         return c.booAbrir();
       }},
      {"abrir en exclusiva",
       [&](ConexionBD& c) {
         c.strRuta(ruta);
         c.booSoloLectura(false);
         return c.booAbrir(true);
       }},
      {"conectar para leer", [&](ConexionBD& c) { return c.booConectar(ruta, ConexionBD::Acceso::Lectura); }},
      {"conectar para escribir", [&](ConexionBD& c) { return c.booConectar(ruta, ConexionBD::Acceso::Escritura); }},
  };
  struct Sentencia {
    const char* nombre;
    std::function<bool(ConexionBD&)> ejecutar;
    bool creaTabla = false;  // a read-only file refuses it before reading its names
  };
  const Sentencia sentencias[] = {
      {"filtro",
       [](ConexionBD& c) {
         FilasBD f;
         return c.booConsultar(u"SELECT * FROM T WHERE \"C\" = ?"_s, {u"C"_s}, f);
       }},
      // A value the engine's own interface does not bind goes through Qt's driver.
      {"filtro por el controlador de Qt",
       [](ConexionBD& c) {
         FilasBD f;
         return c.booConsultar(u"SELECT * FROM T WHERE \"C\" <> ?"_s, {QByteArray("x")}, f);
       }},
      {"lectura filtrada",
       [](ConexionBD& c) {
         FilasBD f;
         return c.booLeerTabla({.tabla = u"T"_s, .filtros = {{u"C"_s, u"C"_s}}}, f);
       }},
      {"textos filtrados",
       [](ConexionBD& c) {
         TextosBD t;
         return c.booLeerTextos({.tabla = u"T"_s, .filtros = {{u"C"_s, u"C"_s}}}, t);
       }},
      {"orden", [](ConexionBD& c) { FilasBD f; return c.booConsultar(u"SELECT * FROM T ORDER BY \"C\""_s, f); }},
      {"columna leida", [](ConexionBD& c) { FilasBD f; return c.booConsultar(u"SELECT \"C\" FROM T"_s, f); }},
      {"borrado filtrado", [](ConexionBD& c) { return c.booVaciarTabla(u"T"_s, {{u"C"_s, u"C"_s}}); }},
      {"tabla con una comprobacion",
       [](ConexionBD& c) { return c.booEjecutar(u"CREATE TABLE U (A TEXT CHECK (A <> \"C\"))"_s); }, true},
  };
  for (const Apertura& a : aperturas) {
    for (const Sentencia& s : sentencias) {
      SCOPED_TRACE(std::string(a.nombre) + ", " + s.nombre);
      ConexionBD c;
      ASSERT_TRUE(a.abrir(c)) << c.strUltimoError().toStdString();
      EXPECT_FALSE(s.ejecutar(c));
      if (s.creaTabla && c.booSoloLectura()) continue;
      EXPECT_TRUE(c.strUltimoError().contains(u"no such column: C"_s)) << c.strUltimoError().toStdString();
    }
  }
  // Names that are columns and texts in single quotes are read as before.
  ConexionBD c;
  ASSERT_TRUE(c.booConectar(ruta, ConexionBD::Acceso::Lectura));
  FilasBD f;
  ASSERT_TRUE(c.booConsultar(u"SELECT \"B\" FROM T WHERE \"A\" = 'C' AND B = ? ORDER BY \"A\""_s, {u"C"_s}, f))
      << c.strUltimoError().toStdString();
  ASSERT_EQ(f.filas.size(), 1);
  EXPECT_EQ(f.filas.first().value(0).toString(), u"C"_s);
}

// Values of every kind the engine keeps, in columns of every affinity: a
// file written by another program may hold any of them.
struct Celdas {
  const char* nombre;
  QString valores;  // the row's values as SQL literals, in the order of the columns
};

const QString kTablaTipos = u"CREATE TABLE Tipos (T TEXT, I INTEGER, N NUMERIC, R REAL, B BLOB, L)"_s;

std::vector<Celdas> celdasDePrueba() {
  const QString largo = u"'"_s + QString(3000, u'x') + u"é"_s + QString(3000, u'y') + u"'"_s;
  return {
      {"nulos", u"NULL, NULL, NULL, NULL, NULL, NULL"_s},
      {"vacíos y blancos", u"'', '', '', '', '', ' '"_s},
      {"importes negativos", u"'-1234.56', '-1234.56', '-1234.56', '-1234.56', '-1234.56', -1234.56"_s},
      {"decimales", u"'0.5', '12.125', '1.000', '0.1', '.5', 0.1"_s},
      {"fechas", u"'20031231', '20031231', '20030229', '20031231', '31/12/2003', 20031231"_s},
      {"enteros extremos",
       u"9223372036854775807, -9223372036854775808, 0, -1, 9223372036854775807, -9223372036854775808"_s},
      {"enteros pequeños", u"-1, -42, -7, 7, -1, 0"_s},
      {"reales", u"1.5, -0.125, 1e300, 2.5e-7, -0.0, 123456789.123456789"_s},
      {"texto largo", largo + u", "_s + largo + u", 'a', 'b', 'c', "_s + largo},
      {"acentos y símbolos", u"'Añó € 😀', 'ÑANDÚ', 'ç', 'Ω', 'tab\tfin', 'línea\nnueva'"_s},
      {"blobs", u"X'414243', X'', X'C3A9', X'FF41', X'00', X'E282AC'"_s},
      {"números como texto", u"' 12 ', '007', '1e3', '+5', '0x10', '12,5'"_s},
  };
}

// The texts of a reading, row by row, as a reader handed row by row gets them.
QList<QList<std::optional<QString>>> recorridas(ConexionBD& c, const ConexionBD::Lectura& lectura,
                                                QStringList& columnas) {
  QList<QList<std::optional<QString>>> filas;
  const bool bien = c.booRecorrerTextos(
      lectura,
      [&](const QStringList& nombres) {
        columnas = nombres;
        return true;
      },
      [&](const FilaLeida& fila) {
        QList<std::optional<QString>> valores;
        for (int k = 0; k < columnas.size(); ++k) valores.append(fila.texto(k));
        filas.append(valores);
        return true;
      });
  EXPECT_TRUE(bien) << c.strUltimoError().toStdString();
  return filas;
}

// Every value is read as text exactly as Qt's own driver gives it, turned
// into text the program's way: whether read row by row, all rows at once or
// as values.
TEST(Conexion, LosTextosLeidosSonLosValoresDelControladorDeQt) {
  QTemporaryDir dir;
  ConexionBD c;
  ASSERT_TRUE(c.booConectar(QDir(dir.path()).filePath(u"T.MDB"_s), ConexionBD::Acceso::Crear));
  ASSERT_TRUE(c.booEjecutar(kTablaTipos));
  const std::vector<Celdas> casos = celdasDePrueba();
  for (const Celdas& caso : casos)
    ASSERT_TRUE(c.booEjecutar(u"INSERT INTO Tipos VALUES ("_s + caso.valores + u")"_s))
        << caso.nombre << ": " << c.strUltimoError().toStdString();

  QList<QList<std::optional<QString>>> deQt;
  {
    QSqlQuery q(c.objBaseDatos());
    ASSERT_TRUE(q.exec(u"SELECT * FROM Tipos ORDER BY rowid"_s));
    while (q.next()) {
      QList<std::optional<QString>> fila;
      for (int k = 0; k < 6; ++k) fila.append(textoDesdeSql(q.value(k)));
      deQt.append(fila);
    }
  }
  ASSERT_EQ(deQt.size(), static_cast<qsizetype>(casos.size()));

  const ConexionBD::Lectura lectura{.tabla = u"tipos"_s};
  TextosBD textos;
  ASSERT_TRUE(c.booLeerTextos(lectura, textos));
  FilasBD filas;
  ASSERT_TRUE(c.booLeerTabla(lectura, filas));
  QStringList columnas;
  const auto unaAUna = recorridas(c, lectura, columnas);
  const QStringList esperadas{u"T"_s, u"I"_s, u"N"_s, u"R"_s, u"B"_s, u"L"_s};
  EXPECT_EQ(columnas, esperadas);
  EXPECT_EQ(textos.columnas, esperadas);
  ASSERT_EQ(textos.filas.size(), deQt.size());
  ASSERT_EQ(unaAUna.size(), deQt.size());
  ASSERT_EQ(filas.filas.size(), deQt.size());
  for (qsizetype f = 0; f < deQt.size(); ++f)
    for (int k = 0; k < 6; ++k) {
      SCOPED_TRACE(std::string(casos[f].nombre) + ", columna " + esperadas[k].toStdString());
      EXPECT_EQ(textos.filas[f].value(k), deQt[f][k]);
      EXPECT_EQ(unaAUna[f].value(k), deQt[f][k]);
      EXPECT_EQ(textoDesdeSql(filas.filas[f].value(k)), deQt[f][k]);
      // Nothing is NULL but NULL.
      EXPECT_EQ(unaAUna[f].value(k).has_value(), !filas.filas[f].value(k).isNull());
    }
}

// A reader that answers false stops the reading there, with the connection's
// last error as it was; a reading that fails says why.
TEST(Conexion, UnLectorQueSeDetieneYUnaLecturaQueFalla) {
  QTemporaryDir dir;
  ConexionBD c;
  ASSERT_TRUE(c.booConectar(QDir(dir.path()).filePath(u"P.MDB"_s), ConexionBD::Acceso::Crear));
  ASSERT_TRUE(c.booEjecutar(u"CREATE TABLE Filas (N INTEGER)"_s));
  for (int n = 1; n <= 5; ++n) ASSERT_TRUE(c.booEjecutar(u"INSERT INTO Filas VALUES (?)"_s, {n}));
  ASSERT_FALSE(c.booEjecutar(u"SELECT nada FROM ninguna"_s));
  const QString anterior = c.strUltimoError();
  ASSERT_FALSE(anterior.isEmpty());

  struct Caso {
    const char* nombre;
    bool cabecera;  // what the header's reader answers
    int hasta;      // rows taken before the row reader answers false (-1: never)
    int leidas;
  };
  for (const Caso& caso : std::vector<Caso>{{"todas", true, -1, 5}, {"tras dos", true, 2, 3}, {"ninguna", false, -1, 0}}) {
    SCOPED_TRACE(caso.nombre);
    int leidas = 0;
    const bool bien = c.booRecorrerTextos(
        {.tabla = u"Filas"_s}, [&](const QStringList&) { return caso.cabecera; },
        [&](const FilaLeida& fila) {
          EXPECT_EQ(fila.texto(0), QString::number(++leidas));
          return leidas != caso.hasta + 1;
        });
    EXPECT_EQ(bien, caso.cabecera && caso.hasta < 0);
    EXPECT_EQ(leidas, caso.leidas);
    EXPECT_EQ(c.strUltimoError(), anterior);
  }
  bool llamado = false;
  EXPECT_FALSE(c.booRecorrerTextos(
      {.tabla = u"Ninguna"_s}, [&](const QStringList&) { return llamado = true; },
      [&](const FilaLeida&) { return llamado = true; }));
  EXPECT_FALSE(llamado);
  EXPECT_TRUE(c.strUltimoError().contains(u"Ninguna"_s)) << c.strUltimoError().toStdString();
}

// Records are written value for value as the same values given to Qt's
// driver would be: NULL for nothing, texts as texts, which each column's
// affinity then stores its way.
TEST(Conexion, LosRegistrosSeEscribenComoLosValoresDelControladorDeQt) {
  QTemporaryDir dir;
  ConexionBD c;
  ASSERT_TRUE(c.booConectar(QDir(dir.path()).filePath(u"R.MDB"_s), ConexionBD::Acceso::Crear));
  ASSERT_TRUE(c.booEjecutar(kTablaTipos));
  ASSERT_TRUE(c.booEjecutar(u"CREATE TABLE Copia (T TEXT, I INTEGER, N NUMERIC, R REAL, B BLOB, L)"_s));
  auto def = std::make_shared<DefinicionRegistro>(u"TIPOS"_s, u"Tipos"_s, u"Motak"_s);
  const QStringList columnas{u"T"_s, u"I"_s, u"N"_s, u"R"_s, u"B"_s, u"L"_s};
  for (const QString& columna : columnas) {
    DefinicionCampo campo(u"C_"_s + columna, TipoDato(u"TX"_s));
    campo.EstablecerColumna(columna);
    def->AgregarCampo(campo);
  }

  const QString largo = QString(3000, u'x') + u"é"_s + QString(3000, u'y');
  const QList<std::optional<QString>> valores{std::nullopt, QString(), u""_s, u"-1234.56"_s, u"0.5"_s,
                                              u"20031231"_s, u"9223372036854775807"_s, u"-9223372036854775808"_s,
                                              u"1e300"_s, u" 12 "_s, u"007"_s, u"Añó € 😀"_s, largo,
                                              u"línea\nnueva"_s, QString(u"a\0b"_s)};
  QList<RegistroPtr> registros;
  QList<QVariantList> filas;
  for (qsizetype v = 0; v < valores.size(); ++v) {
    RegistroPtr r = def->objNuevoRegistro();
    QVariantList fila;
    for (int k = 0; k < 6; ++k) {
      // Each value in every column, and a different one beside it.
      const std::optional<QString>& valor = valores[(v + k) % valores.size()];
      r->EstablecerValorBaseDatos(k, valor);
      fila.append(valorParaSql(r->valorBaseDatos(k)));
    }
    registros.append(r);
    filas.append(fila);
  }
  ASSERT_TRUE(c.booInsertarRegistros(u"Tipos"_s, registros)) << c.strUltimoError().toStdString();
  ASSERT_TRUE(c.booInsertarFilas(u"Copia"_s, columnas, filas)) << c.strUltimoError().toStdString();
  // The Qt path is the reference only if it really goes through Qt's driver:
  // values of a kind of their own are bound by it.
  ASSERT_TRUE(c.booEjecutar(u"CREATE TABLE Qt (T TEXT, I INTEGER, N NUMERIC, R REAL, B BLOB, L)"_s));
  {
    QSqlQuery q(c.objBaseDatos());
    ASSERT_TRUE(q.prepare(u"INSERT INTO Qt VALUES (?, ?, ?, ?, ?, ?)"_s));
    for (const QVariantList& fila : std::as_const(filas)) {
      for (const QVariant& v : fila) q.addBindValue(v);
      ASSERT_TRUE(q.exec());
    }
  }
  auto contenido = [&](const QString& tabla) {
    QStringList celdas;
    QSqlQuery q(c.objBaseDatos());
    QStringList partes;
    for (const QString& col : columnas) partes << u"typeof(%1), quote(%1)"_s.arg(col);
    EXPECT_TRUE(q.exec(u"SELECT "_s + partes.join(u", "_s) + u" FROM "_s + tabla + u" ORDER BY rowid"_s));
    while (q.next())
      for (int k = 0; k < 12; ++k) celdas.append(q.value(k).toString());
    return celdas;
  };
  const QStringList esperado = contenido(u"Qt"_s);
  ASSERT_EQ(esperado.size(), valores.size() * 12);
  EXPECT_EQ(contenido(u"Tipos"_s), esperado);
  EXPECT_EQ(contenido(u"Copia"_s), esperado);
  EXPECT_TRUE(esperado.contains(u"null"_s));
  EXPECT_TRUE(esperado.contains(u"integer"_s));
}

// Fields go to the columns their definitions name, matched without regard
// to letter case, the first field of a column taking it; value fields only.
TEST(Conexion, LosCamposSeEmparejanConSusColumnas) {
  QTemporaryDir dir;
  ConexionBD c;
  ASSERT_TRUE(c.booConectar(QDir(dir.path()).filePath(u"C.MDB"_s), ConexionBD::Acceso::Crear));
  ASSERT_TRUE(c.booEjecutar(u"CREATE TABLE Campos (clave TEXT, Importe TEXT, sobra TEXT, HIJO TEXT)"_s));
  ASSERT_TRUE(c.booEjecutar(u"CREATE TABLE Acentos (clave TEXT, Importe TEXT, \"Cé\" TEXT, sobra TEXT, HIJO TEXT)"_s));
  struct Campo {
    QString nombre;
    QString tipo;
    QString columna;
  };
  struct Caso {
    const char* nombre;
    QString tabla;
    std::vector<Campo> campos;
    QList<QPair<QString, int>> esperados;
  };
  const std::vector<Campo> ascii{{u"CLAVE"_s, u"TX"_s, {}},
                                 {u"IMP"_s, u"IM"_s, u"IMPORTE"_s},
                                 {u"OTRO"_s, u"IM"_s, u"importe"_s},
                                 {u"HIJO"_s, u"RG"_s, {}},
                                 {u"FALTA"_s, u"TX"_s, {}}};
  const std::vector<Caso> casos = {
      {"ASCII", u"campos"_s, ascii, {{u"clave"_s, 0}, {u"Importe"_s, 1}}},
      {"ASCII en una tabla con acentos", u"ACENTOS"_s, ascii, {{u"clave"_s, 0}, {u"Importe"_s, 1}}},
      {"la columna del primer campo", u"Campos"_s,
       {{u"OTRO"_s, u"IM"_s, u"importe"_s}, {u"IMP"_s, u"IM"_s, u"IMPORTE"_s}, {u"S"_s, u"TX"_s, u"SOBRA"_s}},
       {{u"Importe"_s, 0}, {u"sobra"_s, 2}}},
      {"con acentos", u"acentos"_s,
       {{u"CLAVE"_s, u"TX"_s, u"Clave"_s}, {u"CE"_s, u"TX"_s, u"CÉ"_s}, {u"IMP"_s, u"IM"_s, u"iMPORTE"_s},
        {u"HIJO"_s, u"LS"_s, {}}},
       {{u"clave"_s, 0}, {u"Importe"_s, 2}, {u"Cé"_s, 1}}},
      {"ninguno", u"Acentos"_s, {{u"HIJO"_s, u"RG"_s, {}}, {u"X"_s, u"TX"_s, {}}}, {}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    DefinicionRegistro def(u"CAMPOS"_s, u"Campos"_s, u"Eremuak"_s);
    for (const Campo& campo : caso.campos) {
      DefinicionCampo d(campo.nombre, TipoDato(campo.tipo));
      if (!campo.columna.isEmpty()) d.EstablecerColumna(campo.columna);
      def.AgregarCampo(d);
    }
    EXPECT_EQ(c.colCamposEnTabla(caso.tabla, def), caso.esperados);
  }
}

// A read transaction holds across readings, is begun only where none is
// open and is ended only by whoever began it; the connection closes with
// its statements, leaving no handle on the file.
TEST(Conexion, UnaLecturaEnBloqueYElCierreDelFichero) {
  QTemporaryDir dir;
  const QString ruta = QDir(dir.path()).filePath(u"L.MDB"_s);
  ConexionBD c;
  ASSERT_TRUE(c.booConectar(ruta, ConexionBD::Acceso::Crear));
  ASSERT_TRUE(c.booEjecutar(u"CREATE TABLE Uno (A)"_s));
  ASSERT_FALSE(c.booEjecutar(u"SELECT * FROM ninguna"_s));
  const QString anterior = c.strUltimoError();

  ASSERT_TRUE(c.booComenzarLectura());
  EXPECT_FALSE(c.booComenzarLectura());  // one at a time
  EXPECT_TRUE(c.booExisteTabla(u"uno"_s));
  c.TerminarLectura();
  c.TerminarLectura();  // nothing left to end
  EXPECT_EQ(c.strUltimoError(), anterior);
  ASSERT_TRUE(c.booComenzarLectura());
  // Inside it the connection's own transaction cannot begin.
  EXPECT_FALSE(c.booIniciarTransaccion());
  c.TerminarLectura();
  ASSERT_TRUE(c.booComenzarEscritura());
  EXPECT_FALSE(c.booComenzarLectura());  // the readings belong to the write
  c.TerminarLectura();
  ASSERT_TRUE(c.booEjecutar(u"INSERT INTO Uno VALUES (1)"_s));
  ASSERT_TRUE(c.booConfirmar());  // the write was still open
  ASSERT_TRUE(c.booComenzarLectura());
  c.Cerrar();
  EXPECT_FALSE(c.booComenzarLectura());

  // No descriptor of the process is left on the file once it is closed, even
  // after the schema has been asked for again and again.
  auto abiertos = [&] {
    int n = 0;
    QDirIterator it(u"/proc/self/fd"_s, QDir::Files | QDir::System);
    while (it.hasNext())
      if (QFileInfo(it.next()).symLinkTarget() == QFileInfo(ruta).canonicalFilePath()) ++n;
    return n;
  };
  ConexionBD d;
  d.strRuta(ruta);
  ASSERT_TRUE(d.booAbrir(true));
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(d.booExisteTabla(u"Uno"_s));
  if (QFileInfo(u"/proc/self/fd"_s).isDir()) {
    EXPECT_GT(abiertos(), 0);
    d.Cerrar();
    EXPECT_EQ(abiertos(), 0);
  }
  ConexionBD e;
  e.strRuta(ruta);
  EXPECT_TRUE(e.booAbrir(true)) << e.strUltimoError().toStdString();
}

}  // namespace

namespace {

// A reading whose statement is kept prepared reads what the same reading
// made afresh reads, value after value; it follows the table as it changes,
// fails as the fresh one fails, holds no lock between readings (another
// connection writes and commits meanwhile) and lets the file go on closing.
TEST(Conexion, UnaLecturaGuardadaLeeLoMismoQueUnaNueva) {
  QTemporaryDir dir;
  const QString ruta = QDir(dir.path()).filePath(u"G.MDB"_s);
  ConexionBD c;
  ASSERT_TRUE(c.booConectar(ruta, ConexionBD::Acceso::Crear));
  ASSERT_TRUE(c.booEjecutar(u"CREATE TABLE T (CLAVE TEXT, N INTEGER, R REAL, B BLOB)"_s));
  ASSERT_TRUE(c.booInsertarFilas(u"T"_s, {u"CLAVE"_s, u"N"_s, u"R"_s, u"B"_s},
                                 {{u"uno"_s, 1, 1.5, QByteArray("a")},
                                  {u"UNO"_s, 2, QVariant(), QVariant()},
                                  {u"dos"_s, 3, -2.25, QByteArray()},
                                  {QVariant(), 4, 0.0, QByteArray("z")}}));
  ConexionBD otra;
  ASSERT_TRUE(otra.booConectar(ruta, ConexionBD::Acceso::Escritura));
  auto leer = [&](const QString& clave, bool guardada, FilasBD& filas) {
    return c.booLeerTabla({.tabla = u"T"_s,
                           .filtros = {{u"CLAVE"_s, clave}},
                           .sinMayusculas = true,
                           .ordenEscritura = false,
                           .guardada = guardada},
                          filas);
  };
  struct Paso {
    const char* nombre;
    QString antes;  // a statement of the other connection first
    QString clave;
    bool bien;
  };
  const std::vector<Paso> pasos = {
      {"uno", {}, u"uno"_s, true},
      {"dos", {}, u"DOS"_s, true},
      {"ninguna", {}, u"tres"_s, true},
      {"otra escribe", u"INSERT INTO T VALUES ('tres', 5, 1e300, NULL)"_s, u"tres"_s, true},
      {"otra borra", u"DELETE FROM T WHERE N = 1"_s, u"uno"_s, true},
      {"columna nueva", u"ALTER TABLE T ADD COLUMN M TEXT DEFAULT 'm'"_s, u"uno"_s, true},
      {"tabla quitada", u"DROP TABLE T"_s, u"uno"_s, false},
      {"tabla de nuevo", u"CREATE TABLE T (X, CLAVE)"_s, u"uno"_s, true},
      {"con filas", u"INSERT INTO T VALUES (9, 'Uno')"_s, u"uno"_s, true},
  };
  for (const Paso& p : pasos) {
    SCOPED_TRACE(p.nombre);
    if (!p.antes.isEmpty()) {
      ASSERT_TRUE(otra.booEjecutar(p.antes)) << otra.strUltimoError().toStdString();
    }
    FilasBD nueva, guardada;
    EXPECT_EQ(leer(p.clave, false, nueva), p.bien);
    const QString errorNueva = c.strUltimoError();
    EXPECT_EQ(leer(p.clave, true, guardada), p.bien);
    EXPECT_EQ(c.strUltimoError(), errorNueva);
    EXPECT_EQ(guardada.columnas, nueva.columnas);
    EXPECT_EQ(guardada.filas, nueva.filas);
    EXPECT_EQ(guardada.interrumpida, nueva.interrumpida);
  }
  c.Cerrar();
  EXPECT_FALSE(c.booAbierta());
  ASSERT_TRUE(otra.booEjecutar(u"DROP TABLE T"_s));
  ASSERT_TRUE(c.booConectar(ruta, ConexionBD::Acceso::Escritura));
  FilasBD filas;
  EXPECT_FALSE(leer(u"uno"_s, true, filas));
}

}  // namespace
