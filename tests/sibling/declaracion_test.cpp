#include "fuentesprueba.h"
#include "interacciongrabadora.h"
#include "common/reloj.h"
#include "rutas.h"
#include "sibling/conexionbd.h"
#include "sibling/datosdeclaracion.h"
#include "sibling/definicionregistro.h"
#include "sibling/identificadorsql.h"
#include "sibling/listaregistros.h"
#include "sibling/registrodatos.h"
#include "sibling/servidoraplicaciones.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <functional>

using namespace quelt;
using namespace Qt::StringLiterals;

namespace {

// Declarations on the small definitions of FuentesPrueba: every box type,
// a list whose rows hold a list, and a list kept in a table whose name needs
// quoting.
class Declaracion : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(fuentes.generar(), QStringList());
    ASSERT_TRUE(pruebas::abrirServidor(servidor, fuentes.carpetaPrograma()));
    ruta = QDir(fuentes.carpetaPrograma()).filePath(u"2003PRUE.S03"_s);
    ASSERT_TRUE(pruebas::copiar(QDir(fuentes.carpetaPrograma()).filePath(u"_NEW/NEW.MDB"_s), ruta));
  }

  // A connection of its own on the declaration file.
  std::unique_ptr<ConexionBD> abrir() {
    auto c = std::make_unique<ConexionBD>();
    c->strNombre(u"BD-DECLARACION"_s);
    c->strRuta(ruta);
    c->booAbrir(false);
    return c;
  }

  void sql(const QString& sentencia) {
    auto c = abrir();
    QSqlQuery q(c->objBaseDatos());
    ASSERT_TRUE(q.exec(sentencia)) << sentencia.toStdString();
  }

  QMap<qint64, QString> partidas() {
    QMap<qint64, QString> filas;
    auto c = abrir();
    QSqlQuery q(c->objBaseDatos());
    q.exec(u"SELECT CONTADORPARTIDA, VALOR FROM PARTIDAS"_s);
    while (q.next()) filas.insert(q.value(0).toLongLong(), q.value(1).toString());
    return filas;
  }

  // Fills a declaration with a box of every type and two lists.
  static void rellenar(const RegistroPtr& raiz) {
    raiz->strValor(u"MODELO"_s, u"200"_s);
    RegistroPtr datos = raiz->objRegistro(u"DATOS"_s);
    datos->strValor(u"TEXTO"_s, u"O'Brien \"y\"; DROP TABLE PARTIDAS; --"_s);
    datos->strValor(u"EPIGRAFE"_s, u"6201"_s);
    datos->booValor(u"MARCA"_s, true);
    datos->curValor(u"IMPORTE"_s, Moneda::desdeCentimos(-123456));
    datos->lngValor(u"ENTERO"_s, 42);
    datos->lngValor(u"ENTERO_E"_s, -7);
    datos->dblValor(u"TRES"_s, 1.234);
    datos->strValor(u"PORCENTAJE"_s, u"12,5"_s);
    datos->datValor(u"FECHA"_s, QDate(2003, 12, 31));
    ListaPtr filas = raiz->objLista(u"FILAS"_s);
    RegistroPtr primera = filas->objAgregarNuevo();
    primera->strValor(u"CLAVE_INSERCION"_s, u"2003073109300001"_s);
    primera->strValor(u"NOMBRE"_s, u"Primera"_s);
    primera->curValor(u"CANTIDAD"_s, Moneda::desdeCentimos(150));
    for (const QString& texto : {u"sub a"_s, u"sub b"_s})
      primera->objLista(u"SUBFILAS"_s)->objAgregarNuevo()->strValor(u"TEXTO"_s, texto);
    RegistroPtr segunda = filas->objAgregarNuevo();  // no row key yet
    segunda->strValor(u"NOMBRE"_s, u"Segunda"_s);
    segunda->lngValor(u"VECES"_s, 3);
    RegistroPtr rara = raiz->objLista(u"RARAS"_s)->objAgregarNuevo();
    rara->strValor(u"CLAVE_INSERCION"_s, u"K_1"_s);
    rara->strValor(u"TEXTO"_s, u"it's \"quoted\""_s);
  }

  // Every value field of two records, and of their lists, row by row.
  static void comparar(const RegistroDatos& a, const RegistroDatos& b, const QString& donde) {
    const DefRegistroPtr& def = a.objDefinicion();
    for (int i = 1; i <= def->intNumCampos(); ++i) {
      const DefinicionCampo* c = def->objCampo(i);
      const QString lugar = donde + u'.' + c->strNombre();
      if (c->objTipo().booEscalar()) {
        EXPECT_EQ(a.strValor(c->strNombre()), b.strValor(c->strNombre())) << lugar.toStdString();
        EXPECT_EQ(a.booEsNulo(c->strNombre()), b.booEsNulo(c->strNombre())) << lugar.toStdString();
      } else if (c->objTipo().booRegistro()) {
        comparar(*a.objRegistro(c->strNombre()), *b.objRegistro(c->strNombre()), lugar);
      } else {
        const ListaPtr la = a.objLista(c->strNombre()), lb = b.objLista(c->strNombre());
        ASSERT_EQ(la->lngNumElementos(), lb->lngNumElementos()) << lugar.toStdString();
        for (int f = 1; f <= la->lngNumElementos(); ++f)
          comparar(*la->objElemento(f), *lb->objElemento(f), lugar + u'[' + QString::number(f) + u']');
      }
    }
  }

  // A declaration loaded from the file through a connection of its own.
  DatosDeclaracion& cargada(bool listas = true) {
    conexiones_.push_back(abrir());
    declaraciones_.push_back(std::make_unique<DatosDeclaracion>(servidor));
    EXPECT_TRUE(declaraciones_.back()->booCargar(*conexiones_.back(), listas));
    return *declaraciones_.back();
  }

  pruebas::InteraccionGrabadora grabadora;
  pruebas::FuentesPrueba fuentes;
  ServidorAplicaciones servidor;
  QString ruta;

 private:
  std::vector<std::unique_ptr<ConexionBD>> conexiones_;
  std::vector<std::unique_ptr<DatosDeclaracion>> declaraciones_;  // released before their connections
};

TEST_F(Declaracion, LoGuardadoSeVuelveACargarIgualCampoACampo) {
  DatosDeclaracion& declaracion = cargada();
  rellenar(declaracion.objRegistroRaiz());
  ASSERT_TRUE(declaracion.booGuardar());
  // The row without a key got one, unique in its table.
  const QString clave = declaracion.objRegistroRaiz()->objLista(u"FILAS"_s)->strValor(2, u"CLAVE_INSERCION"_s);
  EXPECT_EQ(clave.size(), 16);

  DatosDeclaracion& leida = cargada();
  comparar(*declaracion.objRegistroRaiz(), *leida.objRegistroRaiz(), u"DECLARACION"_s);
  RegistroPtr datos = leida.objRegistroRaiz()->objRegistro(u"DATOS"_s);
  EXPECT_EQ(datos->curValor(u"IMPORTE"_s), Moneda::desdeCentimos(-123456));
  EXPECT_EQ(datos->datValor(u"FECHA"_s), QDate(2003, 12, 31));
  ListaPtr subfilas = leida.objRegistroRaiz()->objLista(u"FILAS"_s)->objListaElemento(1, u"SUBFILAS"_s);
  ASSERT_EQ(subfilas->lngNumElementos(), 2);
  EXPECT_EQ(subfilas->strValor(2, u"CLAVE_INSERCION2"_s), u"2003073109300001"_s);
  EXPECT_EQ(grabadora.mensajes().size(), 0);

  // Each filled box is one PARTIDAS row in database form, by counter.
  const QMap<qint64, QString> filas = partidas();
  const QMap<qint64, QString> esperadas{{1213, u"200"_s}, {10, u"O'Brien \"y\"; DROP TABLE PARTIDAS; --"_s},
                                        {11, u"6201"_s}, {12, u"1"_s}, {13, u"-1234.56"_s}, {14, u"42"_s},
                                        {15, u"-7"_s}, {16, u"1.234"_s}, {17, u"12.5"_s}, {18, u"20031231"_s}};
  EXPECT_EQ(filas, esperadas);
}

TEST_F(Declaracion, UnaCasillaVaciadaNoDejaFilaEnPartidas) {
  DatosDeclaracion& declaracion = cargada();
  rellenar(declaracion.objRegistroRaiz());
  ASSERT_TRUE(declaracion.booGuardar());
  RegistroPtr datos = declaracion.objRegistroRaiz()->objRegistro(u"DATOS"_s);
  datos->strValor(u"TEXTO"_s, u"  "_s);
  datos->datValor(u"FECHA"_s, QDate());
  declaracion.objRegistroRaiz()->objLista(u"FILAS"_s)->Eliminar(1);
  ASSERT_TRUE(declaracion.booGuardar());
  const QMap<qint64, QString> filas = partidas();
  EXPECT_FALSE(filas.contains(10));
  EXPECT_FALSE(filas.contains(18));
  EXPECT_TRUE(filas.contains(11));
  DatosDeclaracion& leida = cargada();
  EXPECT_TRUE(leida.objRegistroRaiz()->objRegistro(u"DATOS"_s)->booEsNulo(u"TEXTO"_s));
  ASSERT_EQ(leida.objRegistroRaiz()->objLista(u"FILAS"_s)->lngNumElementos(), 1);
  // The deleted row took its own rows with it.
  auto otra = abrir();
  QSqlQuery q(otra->objBaseDatos());
  q.exec(u"SELECT count(*) FROM SUBFILAS"_s);
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toInt(), 0);
}

TEST_F(Declaracion, LasCasillasQueNoConoceSeConservan) {
  sql(u"INSERT INTO PARTIDAS (CONTADORPARTIDA, VALOR) VALUES (777777, 'de otra versión')"_s);
  DatosDeclaracion& declaracion = cargada();
  declaracion.objRegistroRaiz()->strValor(u"MODELO"_s, u"201"_s);
  ASSERT_TRUE(declaracion.booGuardar());
  EXPECT_EQ(partidas().value(777777), u"de otra versión"_s);
  EXPECT_EQ(partidas().value(1213), u"201"_s);
}

// A damaged or foreign file is refused with a message; nothing is written and
// the data already loaded stays.
struct CasoMalo {
  const char* nombre;
  std::function<void(const QString& ruta, const std::function<void(const QString&)>& sql)> estropear;
  bool abre;  // the connection opens; the load is what refuses it
};

class FicheroMalo : public Declaracion, public ::testing::WithParamInterface<CasoMalo> {};

TEST_P(FicheroMalo, SeRechazaConUnMensajeSinTocarElFichero) {
  auto buena = abrir();
  DatosDeclaracion declaracion(servidor);
  ASSERT_TRUE(declaracion.booCargar(*buena));
  declaracion.objRegistroRaiz()->strValor(u"MODELO"_s, u"200A"_s);
  const RegistroPtr antes = declaracion.objRegistroRaiz();
  buena.reset();  // closed before the file is damaged

  GetParam().estropear(ruta, [this](const QString& s) { sql(s); });
  const QByteArray original = pruebas::bytes(ruta);
  grabadora.limpiar();
  ConexionBD conexion;
  conexion.strRuta(ruta);
  const bool abre = conexion.booAbrir(false);
  EXPECT_EQ(abre, GetParam().abre);
  if (abre) {
    EXPECT_FALSE(declaracion.booCargar(conexion));
  }
  // The data layer shows nothing: its caller gets the message to show.
  const Resultado fallo = abre ? declaracion.objUltimoFallo() : conexion.objUltimoFallo();
  conexion.Cerrar();
  EXPECT_TRUE(grabadora.mensajes().isEmpty());
  EXPECT_FALSE(fallo.booCorrecto());
  EXPECT_EQ(fallo.strTitulo(), abre ? u"booCargar"_s : u"booAbrir"_s);
  EXPECT_FALSE(fallo.strMensaje().isEmpty());
  EXPECT_EQ(pruebas::bytes(ruta), original);
  EXPECT_EQ(declaracion.objRegistroRaiz(), antes);
  EXPECT_EQ(antes->strValor(u"MODELO"_s), u"200A"_s);
}

INSTANTIATE_TEST_SUITE_P(
    Declaracion, FicheroMalo,
    ::testing::Values(
        CasoMalo{"NoEsSqlite",
                 [](const QString& ruta, const auto&) {
                   QFile f(ruta);
                   f.open(QIODevice::WriteOnly | QIODevice::Truncate);
                   f.write(QByteArray("Standard Jet DB\0\0\0 no es SQLite", 32).repeated(64));
                 },
                 false},
        CasoMalo{"FaltaUnaTablaDeLista", [](const QString&, const auto& sql) { sql(u"DROP TABLE SUBFILAS"_s); }, true},
        CasoMalo{"FaltaPartidas", [](const QString&, const auto& sql) { sql(u"DROP TABLE PARTIDAS"_s); }, true},
        CasoMalo{"NumeroQueNoEsNumero",
                 [](const QString&, const auto& sql) {
                   sql(u"INSERT INTO PARTIDAS (CONTADORPARTIDA, VALOR) VALUES (13, 'doce euros')"_s);
                 },
                 true},
        CasoMalo{"FechaQueNoEsFecha",
                 [](const QString&, const auto& sql) {
                   sql(u"INSERT INTO PARTIDAS (CONTADORPARTIDA, VALOR) VALUES (18, '31/02/2003')"_s);
                 },
                 true},
        CasoMalo{"FilaConNumeroQueNoEsNumero",
                 [](const QString&, const auto& sql) {
                   sql(u"INSERT INTO FILAS (CLAVE_INSERCION, VECES) VALUES ('K', 'tres')"_s);
                 },
                 true}),
    [](const ::testing::TestParamInfo<CasoMalo>& info) { return std::string(info.param.nombre); });

TEST_F(Declaracion, UnGuardadoQueFallaDejaElFicheroComoEstaba) {
  DatosDeclaracion& declaracion = cargada();
  rellenar(declaracion.objRegistroRaiz());
  ASSERT_TRUE(declaracion.booGuardar());
  // The last table written refuses rows: PARTIDAS and the lists before it were
  // already rewritten inside the transaction.
  sql(u"CREATE TRIGGER rechazo BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, 'no'); END"_s.arg(
      strIdentificadorSql(pruebas::FuentesPrueba::tablaRara())));
  const QByteArray antes = pruebas::bytes(ruta);
  declaracion.objRegistroRaiz()->strValor(u"MODELO"_s, u"201"_s);
  declaracion.objRegistroRaiz()->objRegistro(u"DATOS"_s)->EstablecerNulo(u"TEXTO"_s);
  EXPECT_FALSE(declaracion.booGuardar());
  EXPECT_TRUE(grabadora.mensajes().isEmpty());
  EXPECT_EQ(declaracion.objUltimoFallo().strTitulo(), u"booGuardar"_s);
  EXPECT_TRUE(declaracion.objUltimoFallo().strMensaje().startsWith(u"No se puede guardar la declaración"_s));
  EXPECT_EQ(pruebas::bytes(ruta), antes);
  EXPECT_EQ(partidas().value(1213), u"200"_s);
}

TEST_F(Declaracion, SinListasCargadasNoSeTocanLasTablasDeLista) {
  DatosDeclaracion& completa = cargada();
  rellenar(completa.objRegistroRaiz());
  ASSERT_TRUE(completa.booGuardar());
  DatosDeclaracion& cabecera = cargada(false);
  EXPECT_EQ(cabecera.objRegistroRaiz()->objLista(u"FILAS"_s)->lngNumElementos(), 0);
  cabecera.objRegistroRaiz()->strValor(u"MODELO"_s, u"201"_s);
  ASSERT_TRUE(cabecera.booGuardar());
  DatosDeclaracion& leida = cargada();
  EXPECT_EQ(leida.objRegistroRaiz()->objLista(u"FILAS"_s)->lngNumElementos(), 2);
  EXPECT_EQ(leida.objRegistroRaiz()->strValor(u"MODELO"_s), u"201"_s);
}

// A load reads the file in one read transaction of its own and leaves none
// behind, whether it succeeds or fails; inside a reading the caller began,
// it reads in that one and leaves it to the caller.
TEST_F(Declaracion, UnaCargaNoDejaTransaccionesAbiertas) {
  {
    DatosDeclaracion& d = cargada();
    rellenar(d.objRegistroRaiz());
    ASSERT_TRUE(d.booGuardar());
  }
  struct Caso {
    const char* nombre;
    bool soloLectura;
    bool listas;
    bool bien;
  };
  const std::vector<Caso> casos{{"completa", false, true, true},
                                {"sin listas", false, false, true},
                                {"de solo lectura", true, true, true},
                                {"fallida", false, true, false}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    if (!caso.bien) sql(u"INSERT INTO FILAS (CLAVE_INSERCION, VECES) VALUES ('K_MALA', 'tres')"_s);
    ConexionBD c;
    c.strRuta(ruta);
    c.booSoloLectura(caso.soloLectura);
    ASSERT_TRUE(c.booAbrir(false));
    DatosDeclaracion d(servidor);
    EXPECT_EQ(d.booCargar(c, caso.listas), caso.bien);
    if (caso.bien) {
      EXPECT_EQ(d.objRegistroRaiz()->objLista(u"FILAS"_s)->lngNumElementos(), caso.listas ? 2 : 0);
    }
    EXPECT_TRUE(c.booComenzarLectura());  // none was left open
    c.TerminarLectura();
    if (!caso.bien) sql(u"DELETE FROM FILAS WHERE CLAVE_INSERCION = 'K_MALA'"_s);
  }
  ConexionBD c;
  c.strRuta(ruta);
  c.booSoloLectura(true);
  ASSERT_TRUE(c.booAbrir(false));
  ASSERT_TRUE(c.booComenzarLectura());
  DatosDeclaracion d(servidor);
  ASSERT_TRUE(d.booCargar(c));
  EXPECT_EQ(d.objRegistroRaiz()->objLista(u"FILAS"_s)->lngNumElementos(), 2);
  EXPECT_FALSE(c.booComenzarLectura());  // the caller's is still open
  c.TerminarLectura();
  EXPECT_TRUE(c.booComenzarLectura());
  c.TerminarLectura();
}

// Rows without a key get one when they are saved, unique in their table even
// when the clock and the random source give the same key over and over.
TEST_F(Declaracion, LasFilasSinClaveRecibenUnaClaveUnicaAlGuardar) {
  struct RelojFijo : Reloj {
    QDateTime ahora() const override { return QDateTime(QDate(2003, 7, 25), QTime(9, 30, 0)); }
  };
  struct AzarFijo : Aleatorio {
    int entero(int minimo, int) override { return minimo; }
  };
  auto reloj = instalarReloj(std::make_unique<RelojFijo>());
  auto azar = instalarAleatorio(std::make_unique<AzarFijo>());
  DatosDeclaracion& declaracion = cargada();
  ListaPtr filas = declaracion.objRegistroRaiz()->objLista(u"FILAS"_s);
  for (int i = 0; i < 4; ++i) filas->objAgregarNuevo()->lngValor(u"VECES"_s, i);
  const bool guardado = declaracion.booGuardar();
  instalarReloj(std::move(reloj));
  instalarAleatorio(std::move(azar));
  ASSERT_TRUE(guardado);
  QSet<QString> claves;
  for (int i = 1; i <= filas->lngNumElementos(); ++i) claves.insert(filas->strValor(i, u"CLAVE_INSERCION"_s));
  EXPECT_EQ(claves.size(), 4);
  EXPECT_TRUE(claves.contains(u"2003072509300001"_s));
  DatosDeclaracion& leida = cargada();
  EXPECT_EQ(leida.objRegistroRaiz()->objLista(u"FILAS"_s)->strValor(4, u"CLAVE_INSERCION"_s), filas->strValor(4, u"CLAVE_INSERCION"_s));
}

// The real definitions and a copy of the real template, open.
struct PlantillaReal {
  pruebas::InteraccionGrabadora grabadora;
  ServidorAplicaciones servidor;
  QTemporaryDir dir;
  ConexionBD conexion;

  QString ruta;

  // The server open and the template copied under that name, the copy not
  // yet open.
  bool copiar(const QString& nombre) {
    ruta = QDir(dir.path()).filePath(nombre);
    conexion.strRuta(ruta);
    return pruebas::abrirServidor(servidor) &&
           pruebas::copiar(QDir(pruebas::carpetaPrograma()).filePath(u"_NEW/NEW.MDB"_s), ruta);
  }
  bool abrir(const QString& nombre) { return copiar(nombre) && conexion.booAbrir(); }
};

// A long list saved for the first time: every row gets a key of its own, of
// the usual form (the second's date and time, its number, and past the 99
// numbers of a second "_" and a counter), and reads back as it was saved.
TEST(DeclaracionReal, CincoMilFilasSinClaveRecibenClavesDistintasDeLaFormaDeSiempre) {
  struct RelojFijo : Reloj {
    QDateTime ahora() const override { return QDateTime(QDate(2004, 6, 30), QTime(18, 5, 9)); }
  };
  constexpr int kFilas = 5000;
  PlantillaReal plantilla;
  ASSERT_TRUE(plantilla.abrir(u"2003LARG.S03"_s));
  ServidorAplicaciones& servidor = plantilla.servidor;
  ConexionBD& conexion = plantilla.conexion;
  DatosDeclaracion declaracion(servidor);
  ASSERT_TRUE(declaracion.booCargar(conexion));
  const ListaPtr filas = RegistroDatos::objListaDeclaracion(declaracion.objRegistroRaiz(), u"SOCIOS_LST"_s);
  ASSERT_TRUE(filas);
  for (int i = 0; i < kFilas; ++i) filas->objAgregarNuevo()->strValor(u"APEL_NOM"_s, u"Socio %1"_s.arg(i));
  auto reloj = instalarReloj(std::make_unique<RelojFijo>());
  const bool guardado = declaracion.booGuardar();
  instalarReloj(std::move(reloj));
  ASSERT_TRUE(guardado) << declaracion.objUltimoFallo().strMensaje().toStdString();

  const QRegularExpression forma(u"^20040630180509(0[1-9]|[1-9][0-9])(_[1-9][0-9]*)?$"_s);
  QSet<QString> claves;
  int cortas = 0;
  for (int i = 1; i <= kFilas; ++i) {
    const QString clave = filas->strValor(i, u"CLAVE_INSERCION"_s);
    ASSERT_TRUE(forma.match(clave).hasMatch()) << clave.toStdString();
    claves.insert(clave);
    if (clave.size() == 16) ++cortas;
  }
  EXPECT_EQ(claves.size(), kFilas);
  EXPECT_EQ(cortas, 99);

  DatosDeclaracion leida(servidor);
  ASSERT_TRUE(leida.booCargar(conexion));
  const ListaPtr leidas = RegistroDatos::objListaDeclaracion(leida.objRegistroRaiz(), u"SOCIOS_LST"_s);
  ASSERT_EQ(leidas->lngNumElementos(), kFilas);
  for (int i = 1; i <= kFilas; ++i) {
    ASSERT_EQ(leidas->strValor(i, u"CLAVE_INSERCION"_s), filas->strValor(i, u"CLAVE_INSERCION"_s));
    ASSERT_EQ(leidas->strValor(i, u"APEL_NOM"_s), u"Socio %1"_s.arg(i - 1));
  }
  EXPECT_TRUE(plantilla.grabadora.mensajes().isEmpty());
}

// The real template and definitions: the boxes the catalogue reads by
// counter land where it looks for them, in the forms it expects.
TEST(DeclaracionReal, LasCasillasDeCabeceraSeGuardanConSusContadores) {
  pruebas::InteraccionGrabadora grabadora;
  ServidorAplicaciones servidor;
  ASSERT_TRUE(pruebas::abrirServidor(servidor));
  QTemporaryDir dir;
  const QString ruta = QDir(dir.path()).filePath(u"2003ABCD.S03"_s);
  ASSERT_TRUE(pruebas::copiar(QDir(pruebas::carpetaPrograma()).filePath(u"_NEW/NEW.MDB"_s), ruta));
  ConexionBD conexion;
  conexion.strRuta(ruta);
  ASSERT_TRUE(conexion.booAbrir());
  {
    QSqlQuery q(conexion.objBaseDatos());
    ASSERT_TRUE(q.exec(u"SELECT max(NUMERO) FROM VERSION"_s) && q.next());
    EXPECT_EQ(q.value(0).toInt(), 8);
  }
  DatosDeclaracion declaracion(servidor);
  ASSERT_TRUE(declaracion.booCargar(conexion));
  const RegistroPtr raiz = declaracion.objRegistroRaiz();
  raiz->strValor(u"MODELO"_s, u"200B"_s);
  raiz->strValor(u"FICHERO_ANTERIOR"_s, u"2002WXYZ.MDB"_s);
  RegistroDatos::objRegistroDeclaracion(raiz, u"DAT_IDEN_EMP_G"_s)->strValor(u"CIF"_s, u"A01234567"_s);
  RegistroDatos::objRegistroDeclaracion(raiz, u"DAT_IDEN_EMP_G"_s)->strValor(u"APEL_NOM"_s, u"Talleres Ibarra, S.A."_s);
  RegistroDatos::objRegistroDeclaracion(raiz, u"REG_FIS"_s)->booValor(u"BANCO"_s, true);
  RegistroDatos::objRegistroDeclaracion(raiz, u"DAT_IDEN_DEC_G"_s)->datValor(u"FECHA_INI"_s, QDate(2003, 1, 1));
  RegistroDatos::objRegistroDeclaracion(raiz, u"DAT_IDEN_DEC_G"_s)->datValor(u"FECHA_FIN"_s, QDate(2003, 12, 31));
  RegistroPtr linea = raiz->objLista(u"OBSERVACIONES"_s)->objAgregarNuevo();
  linea->strValor(u"CLAVE"_s, u"OBS"_s);
  linea->strValor(u"CLAVE_INSERCION"_s, u"K_1"_s);
  linea->strValor(u"TEXTO"_s, u"Primera línea"_s);
  ASSERT_TRUE(declaracion.booGuardar());
  QMap<qint64, QString> filas;
  QSqlQuery q(conexion.objBaseDatos());
  q.exec(u"SELECT CONTADORPARTIDA, VALOR FROM PARTIDAS"_s);
  while (q.next()) filas.insert(q.value(0).toLongLong(), q.value(1).toString());
  const QMap<qint64, QString> esperadas{{1, u"A01234567"_s},   {2, u"Talleres Ibarra, S.A."_s}, {37, u"1"_s},
                                        {482, u"20030101"_s}, {483, u"20031231"_s},           {1213, u"200B"_s},
                                        {1229, u"2002WXYZ.MDB"_s}};
  EXPECT_EQ(filas, esperadas);
  q.exec(u"SELECT CLAVE, CLAVE_INSERCION, TEXTO FROM OBSERVACIONES"_s);
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(2).toString(), u"Primera línea"_s);
  EXPECT_TRUE(grabadora.mensajes().isEmpty());
}

// A row field kept in a column named otherwise (the establishment's
// non-resident lessor mark, column ARR_EXTRANJERO) is written to its column
// and read back from it.
TEST(DeclaracionReal, UnCampoDeFilaGuardadoEnOtraColumnaVuelveACargarse) {
  pruebas::InteraccionGrabadora grabadora;
  ServidorAplicaciones servidor;
  ASSERT_TRUE(pruebas::abrirServidor(servidor));
  QTemporaryDir dir;
  const QString ruta = QDir(dir.path()).filePath(u"2003ABCD.S03"_s);
  ASSERT_TRUE(pruebas::copiar(QDir(pruebas::carpetaPrograma()).filePath(u"_NEW/NEW.MDB"_s), ruta));
  {
    ConexionBD conexion;
    conexion.strRuta(ruta);
    ASSERT_TRUE(conexion.booAbrir());
    DatosDeclaracion declaracion(servidor);
    ASSERT_TRUE(declaracion.booCargar(conexion));
    const RegistroPtr relacion = RegistroDatos::objRegistroDeclaracion(declaracion.objRegistroRaiz(), u"REL_EST_G"_s);
    ASSERT_TRUE(relacion && relacion->objLista(u"REL_EST_LST"_s));
    for (const bool marca : {true, false}) {
      RegistroPtr fila = relacion->objLista(u"REL_EST_LST"_s)->objAgregarNuevo();
      fila->strValor(u"CLAVE_INSERCION"_s, marca ? u"K_1"_s : u"K_2"_s);
      fila->booValor(u"MARCA"_s, marca);
    }
    ASSERT_TRUE(declaracion.booGuardar());
    QSqlQuery q(conexion.objBaseDatos());
    ASSERT_TRUE(q.exec(u"SELECT CLAVE_INSERCION, ARR_EXTRANJERO FROM ESTABLECIMIENTOS ORDER BY CLAVE_INSERCION"_s));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(1).toString(), u"1"_s);
    ASSERT_TRUE(q.next());
    EXPECT_NE(q.value(1).toString(), u"1"_s);
  }
  ConexionBD conexion;
  conexion.strRuta(ruta);
  ASSERT_TRUE(conexion.booAbrir());
  DatosDeclaracion leida(servidor);
  ASSERT_TRUE(leida.booCargar(conexion));
  const RegistroPtr relacion = RegistroDatos::objRegistroDeclaracion(leida.objRegistroRaiz(), u"REL_EST_G"_s);
  ASSERT_TRUE(relacion);
  const ListaPtr filas = relacion->objLista(u"REL_EST_LST"_s);
  ASSERT_TRUE(filas);
  ASSERT_EQ(filas->lngNumElementos(), 2);
  for (int i = 1; i <= 2; ++i)
    EXPECT_EQ(filas->objElemento(i)->booValor(u"MARCA"_s), filas->objElemento(i)->strValor(u"CLAVE_INSERCION"_s) == u"K_1"_s);
  EXPECT_TRUE(grabadora.mensajes().isEmpty());
}

// A declaration file opened for reading whose table of several lists lost
// the column that tells their rows apart is refused with a message naming
// the table and the column, instead of showing those lists empty. (Opened
// for writing, the load first gives the table the columns it lacks.)
TEST(DeclaracionReal, SinLaColumnaQueSeparaSusListasNoSeLee) {
  PlantillaReal plantilla;
  ASSERT_TRUE(plantilla.copiar(u"2003COLU.S03"_s));
  {
    ConexionBD conexion;
    ASSERT_TRUE(conexion.booConectar(plantilla.ruta, ConexionBD::Acceso::Escritura));
    ASSERT_TRUE(conexion.booEjecutar(
        u"INSERT INTO DETALLE_DEDUCCION (CLAVE_INSERCION, CLAVE, CONCEPTO) VALUES ('K_1', 'COMP_BAS', 'BF01')"_s));
    ASSERT_TRUE(conexion.booEjecutar(u"ALTER TABLE DETALLE_DEDUCCION RENAME COLUMN CLAVE TO CLAVE_ANTES"_s));
  }
  const QByteArray original = pruebas::bytes(plantilla.ruta);
  plantilla.conexion.booSoloLectura(true);
  ASSERT_TRUE(plantilla.conexion.booAbrir());
  DatosDeclaracion declaracion(plantilla.servidor);
  EXPECT_FALSE(declaracion.booCargar(plantilla.conexion));
  const Resultado fallo = declaracion.objUltimoFallo();
  EXPECT_EQ(fallo.strTitulo(), u"booCargar"_s);
  EXPECT_TRUE(fallo.strMensaje().contains(u"DETALLE_DEDUCCION"_s)) << fallo.strMensaje().toStdString();
  EXPECT_TRUE(fallo.strMensaje().contains(u"no such column: CLAVE"_s)) << fallo.strMensaje().toStdString();
  plantilla.conexion.Cerrar();
  EXPECT_EQ(pruebas::bytes(plantilla.ruta), original);
  EXPECT_TRUE(plantilla.grabadora.mensajes().isEmpty());
}

// The rows of every kind of deduction share the file's table
// DETALLE_DEDUCCION, each list under its CLAVE: a save writes each list's rows
// with their CLAVE, a load gives each list its own rows, and rows of a CLAVE
// that no list has (an earlier program's) stay in the file. A file made
// before a field of the rows existed gets its column when it is opened.
TEST(DeclaracionReal, LasDeduccionesDeCadaClaseCompartenSuTabla) {
  pruebas::InteraccionGrabadora grabadora;
  ServidorAplicaciones servidor;
  ASSERT_TRUE(pruebas::abrirServidor(servidor));
  QTemporaryDir dir;
  const QString ruta = QDir(dir.path()).filePath(u"2003DEDU.S03"_s);
  ASSERT_TRUE(pruebas::copiar(QDir(pruebas::carpetaPrograma()).filePath(u"_NEW/NEW.MDB"_s), ruta));
  ConexionBD conexion;
  conexion.strRuta(ruta);
  ASSERT_TRUE(conexion.booAbrir());
  {
    // An older file: no column APLICADO, and a row of a list of its own.
    QSqlQuery q(conexion.objBaseDatos());
    ASSERT_TRUE(q.exec(u"ALTER TABLE DETALLE_DEDUCCION DROP COLUMN APLICADO"_s));
    ASSERT_TRUE(q.exec(u"INSERT INTO DETALLE_DEDUCCION (CLAVE_INSERCION, CLAVE, CONCEPTO) VALUES ('K_OTRA', 'OTRA', 'X')"_s));
  }
  DatosDeclaracion declaracion(servidor);
  ASSERT_TRUE(declaracion.booCargar(conexion));
  const RegistroPtr raiz = declaracion.objRegistroRaiz();
  auto fila = [&](const QString& lista, const QString& clave, const QString& concepto, const QString& aplicado) {
    RegistroPtr f = RegistroDatos::objListaDeclaracion(raiz, lista)->objAgregarNuevo();
    f->strValor(u"CLAVE_INSERCION"_s, clave);
    f->strValor(u"CONCEPTO"_s, concepto);
    f->strValor(u"APLICADO"_s, aplicado);
  };
  fila(u"DED_COMP_BAS_LST"_s, u"K_1"_s, u"BF01"_s, u"100"_s);
  fila(u"DED_COMP_BAS_LST"_s, u"K_2"_s, u"BE01"_s, QString());
  fila(u"DED_DOB_IMP_LST"_s, u"K_3"_s, u"DF01"_s, u"25.5"_s);
  ASSERT_TRUE(declaracion.booGuardar()) << grabadora.textos().join(u'\n').toStdString();
  {
    QSqlQuery q(conexion.objBaseDatos());
    ASSERT_TRUE(q.exec(u"SELECT CLAVE_INSERCION, CLAVE, APLICADO FROM DETALLE_DEDUCCION ORDER BY CLAVE_INSERCION"_s));
    QStringList filas;
    while (q.next()) filas.append(q.value(0).toString() + u' ' + q.value(1).toString() + u' ' + q.value(2).toString());
    EXPECT_EQ(filas, (QStringList{u"K_1 COMP_BAS 100"_s, u"K_2 COMP_BAS "_s, u"K_3 DOB_IMP 25.5"_s, u"K_OTRA OTRA "_s}));
  }
  DatosDeclaracion leida(servidor);
  ASSERT_TRUE(leida.booCargar(conexion));
  const ListaPtr compensacion = RegistroDatos::objListaDeclaracion(leida.objRegistroRaiz(), u"DED_COMP_BAS_LST"_s);
  const ListaPtr doble = RegistroDatos::objListaDeclaracion(leida.objRegistroRaiz(), u"DED_DOB_IMP_LST"_s);
  ASSERT_EQ(compensacion->lngNumElementos(), 2);
  EXPECT_EQ(compensacion->strValor(1, u"APLICADO"_s), u"100"_s);
  EXPECT_EQ(compensacion->strValor(2, u"CONCEPTO"_s), u"BE01"_s);
  ASSERT_EQ(doble->lngNumElementos(), 1);
  EXPECT_EQ(doble->strValor(1, u"APLICADO"_s), u"25.5"_s);
  EXPECT_EQ(RegistroDatos::objListaDeclaracion(leida.objRegistroRaiz(), u"DED_CON_LIM_LST"_s)->lngNumElementos(), 0);
  EXPECT_TRUE(grabadora.mensajes().isEmpty()) << grabadora.textos().join(u'\n').toStdString();
}

}  // namespace
