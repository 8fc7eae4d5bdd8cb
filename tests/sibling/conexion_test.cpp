#include "fuentesprueba.h"
#include "interacciongrabadora.h"
#include "rutas.h"
#include "sibling/conexionbd.h"
#include "sibling/consultabd.h"
#include "sibling/definicionaccesobd.h"
#include "sibling/definicionregistro.h"
#include "sibling/listaregistros.h"
#include "sibling/registrodatos.h"
#include "sibling/servidoraplicaciones.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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

}  // namespace
