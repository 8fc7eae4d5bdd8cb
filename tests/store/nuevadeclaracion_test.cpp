/*
 * Exercises booNuevaDeclaracion and booGrabarPartida on a temporary installation. A new
 * declaration starts from the template (mode 0) or from a base file (modes 1 and 2); the tests
 * look at the name and model handed back, at the files left in DATOS and at the box contents. The
 * catalogue keeps its messages until colTomarAvisos takes them, so a test passes them to mostrar
 * before it reads their texts from grabadora.
 */
#include "common/rutas.h"
#include "doblesalmacen.h"
#include "entornoalmacen.h"
#include "rutas.h"
#include "interacciongrabadora.h"
#include "store/clsgestordeclaraciones.h"
#include "sibling/conexionbd.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace quelt::pruebas {
namespace {

using namespace Qt::StringLiterals;

class NuevaDeclaracion : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(entorno.valido());
    ASSERT_TRUE(catalogo.booInicializar(2003));
  }

  // Hidden files count too, so a leftover under a hidden name would also make a test fail. The
  // order by name lets the result be compared with a sorted list.
  QStringList ficherosDatos() const {
    return QDir(entorno.datos()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
  }

  EntornoAlmacen entorno{carpetaPrograma()};
  InteraccionGrabadora grabadora;
  clsGestorDeclaraciones catalogo{entorno.carpetaTrabajoPrograma()};
};

TEST_F(NuevaDeclaracion, DesdeLaPlantillaConCadaModelo) {
  const QList<std::pair<qint32, QString>> casos = {
      {0, u"201"_s}, {1, u"200"_s}, {2, u"200B"_s}, {3, u"200A"_s}};
  const QByteArray plantilla = contenido(entorno.plantilla());
  ASSERT_FALSE(plantilla.isEmpty());
  QStringList creados;
  for (const auto& [clave, modelo] : casos) {
    // Starts with a text of its own to show that the call replaces it.
    QString fichero = u"sin tocar"_s;
    QString modeloNuevo;
    ASSERT_TRUE(catalogo.booNuevaDeclaracion(0, clave, {}, fichero, modeloNuevo, nullptr)) << clave;
    EXPECT_EQ(modeloNuevo, modelo);
    EXPECT_TRUE(QRegularExpression(u"^2003[A-Z]{4}\\.S03$"_s).match(fichero).hasMatch()) << qPrintable(fichero);
    // In this mode the model is only handed back: the file stays byte for byte the template,
    // whichever key was given.
    EXPECT_EQ(contenido(QDir(entorno.datos()).filePath(fichero)), plantilla) << qPrintable(fichero);
    creados << fichero;
  }
  creados.sort();
  EXPECT_EQ(ficherosDatos(), creados);
  EXPECT_TRUE(catalogo.colTomarAvisos().isEmpty());
  EXPECT_TRUE(grabadora.mensajes().isEmpty()) << qPrintable(grabadora.textos().join(u'\n'));
}

TEST_F(NuevaDeclaracion, UnModoOModeloIncorrectoSeExplicaYNoDejaFichero) {
  struct Caso {
    qint32 modo;
    qint32 modelo;
    QString texto;
  };
  // Model keys run from 0 to 3 and modes from 0 to 2, so the cases take the first value outside at
  // both ends. The wrong modes come with the valid key 0, so the message can only be about the
  // mode.
  const QList<Caso> casos = {
      {0, 4, u"No se puede crear la declaración, clave de modelo incorrecta: '4'."_s},
      {0, -1, u"No se puede crear la declaración, clave de modelo incorrecta: '-1'."_s},
      {3, 0, u"No se puede crear la declaración, modo incorrecto: '3'."_s},
      {-1, 0, u"No se puede crear la declaración, modo incorrecto: '-1'."_s},
  };
  for (const Caso& caso : casos) {
    grabadora.limpiar();
    QString fichero = u"antes"_s;
    QString modelo;
    EXPECT_FALSE(catalogo.booNuevaDeclaracion(caso.modo, caso.modelo, {}, fichero, modelo, nullptr));
    EXPECT_TRUE(fichero.isEmpty());
    // The catalogue shows nothing; its caller shows what it left.
    EXPECT_TRUE(grabadora.mensajes().isEmpty());
    mostrar(catalogo.colTomarAvisos());
    EXPECT_EQ(grabadora.textos(), QStringList({caso.texto}));
    EXPECT_EQ(grabadora.mensajes().at(0).icono, Icono::Informacion);
    EXPECT_TRUE(grabadora.titulos().at(0).isEmpty());
  }
  EXPECT_TRUE(ficherosDatos().isEmpty());
}

TEST_F(NuevaDeclaracion, SinPlantillaAvisaDelErrorDeInstalacion) {
  ASSERT_TRUE(QFile::remove(entorno.plantilla()));
  QString fichero, modelo;
  EXPECT_FALSE(catalogo.booNuevaDeclaracion(0, 1, {}, fichero, modelo, nullptr));
  mostrar(catalogo.colTomarAvisos());
  const QString ruta = strComponerRuta(strCarpetaPrograma(), u"_NEW\\NEW.MDB"_s);
  EXPECT_EQ(grabadora.textos(),
            QStringList({u"Error de instalación del programa, no se encuentra el archivo '"_s + ruta +
                         u"'.\nEste archivo es necesario para realizar una nueva declaración"_s}));
  EXPECT_TRUE(ficherosDatos().isEmpty());
}

TEST_F(NuevaDeclaracion, UnNombreOcupadoHaceSacarOtroYNoSeSustituye) {
  const QString ocupado = QDir(entorno.datos()).filePath(u"2003QUEL.S03"_s);
  {
    QFile f(ocupado);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("de otro programa");
  }
  // The letters are used in fours: QUEL is taken by the file above, QUEM becomes the first name,
  // AQUE the second and LTQU the third. The last two letters stay unused.
  AleatorioFijo azar(letrasDe(u"QUELQUEMAQUELTQUEL"_s));
  QStringList nombres;
  for (int i = 0; i < 3; ++i) {
    QString fichero, modelo;
    ASSERT_TRUE(catalogo.booNuevaDeclaracion(0, 1, {}, fichero, modelo, nullptr));
    nombres << fichero;
  }
  // Each draw takes the next four letters; taken names are drawn again.
  EXPECT_EQ(nombres, QStringList({u"2003QUEM.S03"_s, u"2003AQUE.S03"_s, u"2003LTQU.S03"_s}));
  EXPECT_EQ(contenido(ocupado), QByteArray("de otro programa"));
}

TEST_F(NuevaDeclaracion, ElModeloDeUnaDeclaracionBase) {
  struct Caso {
    QString modelo;
    QString tipoModelo;
    QString esperado;
  };
  // Type A or B is added only to model 200: 200 with B gives 200B, while 201 with A stays 201. An
  // empty model and 200A with no type both come out as 200.
  const QList<Caso> casos = {
      {u"201"_s, u"A"_s, u"201"_s}, {u"200"_s, u"A"_s, u"200A"_s}, {u"200"_s, u"B"_s, u"200B"_s},
      {u"200"_s, u"N"_s, u"200"_s}, {u""_s, u"Z"_s, u"200"_s},     {u"200A"_s, u""_s, u"200"_s},
  };
  const QString base = QDir(entorno.datos()).filePath(u"BASE.BIN"_s);
  // Mode 1 reads last year's tables of pending deductions, hence the true; without them it fails.
  ASSERT_TRUE(entorno.crearDeclaracion(base, {{1, u"B1"_s}}, true));
  for (const Caso& caso : casos) {
    for (const qint32 modo : {1, 2}) {
      CabeceraDeclaracion entrada;
      entrada.strModelo = caso.modelo;
      entrada.strTipoModelo = caso.tipoModelo;
      QString fichero, modelo;
      ASSERT_TRUE(catalogo.booNuevaDeclaracion(modo, 0, rutaPrograma(base), fichero, modelo, &entrada))
          << qPrintable(grabadora.textos().join(u'\n'));
      EXPECT_EQ(modelo, caso.esperado) << qPrintable(caso.modelo) << " " << qPrintable(caso.tipoModelo);
      EXPECT_EQ(leerPartidas(QDir(entorno.datos()).filePath(fichero)).value(1213), caso.esperado);
    }
  }
}

TEST_F(NuevaDeclaracion, GrabarUnaCasillaGuardaElTextoTalCual) {
  const QString fichero = QDir(entorno.datos()).filePath(u"CASILLAS.BIN"_s);
  ASSERT_TRUE(entorno.crearDeclaracion(fichero, {{5, u"cinco"_s}, {6, u"seis"_s}}));
  struct Caso {
    qint32 contador;
    QString valor;
    Partidas esperado;
  };
  const QString malicioso = u"x'); DELETE FROM PARTIDAS; --"_s;
  // The cases build on one another, each map being the whole table after that step. Blanks around
  // a text are cut, a text of blanks deletes the box, and numbers of 0 or less write nothing and
  // still return true. Quotes and SQL inside a value are stored as text.
  const QList<Caso> casos = {
      {5, u"  nuevo  "_s, {{5, u"nuevo"_s}, {6, u"seis"_s}}},
      {6, u"   "_s, {{5, u"nuevo"_s}}},
      {0, u"nada"_s, {{5, u"nuevo"_s}}},
      {-3, u"nada"_s, {{5, u"nuevo"_s}}},
      {7, u"D'Artagnan S.L."_s, {{5, u"nuevo"_s}, {7, u"D'Artagnan S.L."_s}}},
      {8, malicioso, {{5, u"nuevo"_s}, {7, u"D'Artagnan S.L."_s}, {8, malicioso}}},
  };
  ConexionBD conexion;
  ASSERT_TRUE(conexion.booConectar(fichero, ConexionBD::Acceso::Escritura));
  for (const Caso& caso : casos) {
    EXPECT_TRUE(catalogo.booGrabarPartida(conexion, caso.contador, caso.valor));
    // leerPartidas reads through a second connection, so a change must be committed by the time
    // booGrabarPartida returns.
    EXPECT_EQ(leerPartidas(fichero), caso.esperado) << caso.contador;
  }
  EXPECT_TRUE(catalogo.colTomarAvisos().isEmpty());
  EXPECT_TRUE(grabadora.mensajes().isEmpty());

  // A database without PARTIDAS reports the failure under its own title.
  const QString otra = QDir(entorno.datos()).filePath(u"OTRA.BIN"_s);
  // Opening a path with no file creates the database, so this leaves one whose sole table is X.
  ASSERT_TRUE(ejecutarEn(otra, u"CREATE TABLE X (A TEXT)"_s));
  ConexionBD sinPartidas;
  ASSERT_TRUE(sinPartidas.booConectar(otra, ConexionBD::Acceso::Escritura));
  EXPECT_FALSE(catalogo.booGrabarPartida(sinPartidas, 1, u"x"_s));
  mostrar(catalogo.colTomarAvisos());
  EXPECT_EQ(grabadora.titulos(), QStringList({u"GestorDeclaraciones:booGrabarPartida"_s}));
}

}  // namespace
}  // namespace quelt::pruebas
