/*
 * Runs the version check on real declaration files on disk and looks at what becomes of them. A
 * current file is opened untouched, an older one is rebuilt from the template while its old bytes
 * stay in a .BAK copy, and one that cannot be upgraded is refused with a message. The fixture
 * prepares the folder and makes the call, and the messages are recorded. Comparing the bytes
 * before and after shows whether the declaration was touched.
 */
#include "common/rutas.h"
#include "declarations/logic/actualizaciondeclaracion.h"
#include "common/bloqueodeclaracion.h"
#include "store/versiondeclaracion.h"
#include "fixturedeclaraciones.h"
#include "interacciongrabadora.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace quelt;
using namespace quelt::pruebas;
using namespace Qt::StringLiterals;

namespace {

// A file that cannot be opened reads as empty.
QByteArray contenido(const QString& nativa) {
  QFile f(nativa);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class Actualizacion : public ::testing::Test {
 protected:
  // A declarations folder whose name may carry a quote.
  void preparar(const QString& carpeta = u"DATOS"_s) {
    datos_ = esc_.nativa(u"trabajo/"_s + carpeta);
    QDir().mkpath(datos_);
    ruta_ = datos_ + u"/2003ABCD.S03"_s;
  }
  bool comprobar() {
    // The check receives the folder in the program's own path form and the file name apart, while
    // the tests reach the same file through its native path. 8 is the version taken as current.
    return booComprobarVersion(rutaPrograma(datos_), u"2003ABCD.S03"_s, esc_.entorno.strPlantilla(), 8);
  }
  // Works on a copy, so ruta_ keeps its value: 2003ABCD.S03 gives 2003ABCD.BAK or 2003ABCD.TMP in
  // the same folder.
  QString hermano(const QString& ext) const { return QString(ruta_).replace(u".S03"_s, ext); }

  EscenarioDeclaraciones esc_;
  InteraccionGrabadora ui_;
  QString datos_;
  QString ruta_;
};

TEST_F(Actualizacion, UnFicheroDeLaVersionActualSeAbreSinTocarlo) {
  preparar();
  crearDeclaracion(ruta_, 8, u"B01"_s, u"Actual"_s);
  const QByteArray antes = contenido(ruta_);
  EXPECT_TRUE(comprobar());
  EXPECT_TRUE(ui_.mensajes().isEmpty());
  EXPECT_EQ(contenido(ruta_), antes);
  EXPECT_FALSE(QFileInfo::exists(hermano(u".BAK"_s)));
  EXPECT_FALSE(QFileInfo::exists(hermano(u".TMP"_s)));
}

// Older files of every kind are rebuilt from the template with their data,
// columns matched by name, in a folder whose path may hold a quote.
TEST_F(Actualizacion, UnFicheroAnteriorSeReconstruyeConservandoCadaValor) {
  struct Caso {
    const char* nombre;
    int version;
    QString carpeta;
  };
  const Caso casos[] = {{"version 7", 7, u"DATOS"_s},
                        {"VERSION vacía", 0, u"DATOS"_s},
                        {"carpeta con comilla", 5, u"DA'TOS"_s}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    ui_.limpiar();
    preparar(c.carpeta);
    // The first two cases share the DATOS folder, so the declaration and the copy left by the
    // previous one are removed before a new file is created.
    QFile::remove(ruta_);
    QFile::remove(hermano(u".BAK"_s));
    crearDeclaracion(ruta_, c.version, u"B01"_s, u"O'Brien S.L."_s);
    const QByteArray antes = contenido(ruta_);

    ASSERT_TRUE(comprobar());
    ASSERT_EQ(ui_.mensajes().size(), 1);
    EXPECT_EQ(ui_.mensajes()[0].titulo, u"Actualizar Declaración"_s);
    EXPECT_TRUE(ui_.mensajes()[0].texto.startsWith(u"Esta declaración fue confeccionada con una versión anterior"_s));

    // Highest number and row count together: both must be 8, so a version row missing or added
    // twice would show.
    EXPECT_EQ(filasSql(ruta_, u"SELECT max(NUMERO), count(*) FROM VERSION"_s), QStringList{u"8|8"_s});
    EXPECT_EQ(filasSql(ruta_, u"SELECT CONTADORPARTIDA, VALOR FROM PARTIDAS ORDER BY 1"_s),
              (QStringList{u"1|B01"_s, u"2|O'Brien S.L."_s, u"1213|200"_s}));
    EXPECT_EQ(filasSql(ruta_, u"SELECT CLAVE_INSERCION, NIF, NOMBRE, CARGO FROM ADMINISTRADORES ORDER BY 1"_s),
              (QStringList{u"2003010112000001|11111111H|Ane|A"_s, u"2003010112000002|22222222J|Jon|A"_s}));
    EXPECT_EQ(filasSql(ruta_, u"SELECT TEXTO FROM OBSERVACIONES"_s), QStringList{u"plantilla"_s});
    // The copy has to match the old file byte for byte, taken before the upgrade.
    EXPECT_EQ(contenido(hermano(u".BAK"_s)), antes);
    EXPECT_FALSE(QFileInfo::exists(hermano(u".TMP"_s)));
    // Once rebuilt it opens without a further upgrade.
    ui_.limpiar();
    EXPECT_TRUE(comprobar());
    EXPECT_TRUE(ui_.mensajes().isEmpty());
  }
}

TEST_F(Actualizacion, UnaTablaQueLaPlantillaNoTieneQuedaSoloEnLaCopiaBak) {
  preparar();
  crearDeclaracion(ruta_, 6, u"B01"_s, u"Extra"_s);
  // The table name itself contains a double quote, doubled here as SQL asks, so the upgrade also
  // has to cope with a name that needs quoting.
  ejecutarSql(ruta_, {u"CREATE TABLE \"RARA\"\"X\" (A TEXT)"_s, u"INSERT INTO \"RARA\"\"X\" VALUES ('dato')"_s});
  ASSERT_TRUE(comprobar());
  EXPECT_TRUE(filasSql(ruta_, u"SELECT name FROM sqlite_master WHERE name LIKE 'RARA%'"_s).isEmpty());
  EXPECT_EQ(filasSql(hermano(u".BAK"_s), u"SELECT A FROM \"RARA\"\"X\""_s), QStringList{u"dato"_s});
  EXPECT_EQ(filasSql(ruta_, u"SELECT VALOR FROM PARTIDAS WHERE CONTADORPARTIDA = 2"_s), QStringList{u"Extra"_s});
}

// Every refusal says why and leaves the declaration exactly as it was.
TEST_F(Actualizacion, LoQueNoSePuedeActualizarSeRechazaSinTocarLaDeclaracion) {
  struct Caso {
    const char* nombre;
    // Builds the faulty file once the folder exists, and may also put obstacles around it.
    std::function<void(const QString& ruta)> preparar;
    QString titulo;
    QString comienzo;
  };
  const Caso casos[] = {
      {"columna que la plantilla no tiene",
       [](const QString& r) {
         crearDeclaracion(r, 7, u"B01"_s, u"Col"_s);
         ejecutarSql(r, {u"ALTER TABLE ADMINISTRADORES ADD COLUMN SUELDO TEXT"_s});
       },
       u"Actualizar Declaración"_s, u"No se pudo traspasar los datos de la tabla 'ADMINISTRADORES'."_s},
      {"versión posterior", [](const QString& r) { crearDeclaracion(r, 9, u"B01"_s, u"Nueva"_s); },
       u"Actualizar Declaración"_s, u"Esta declaración fue confeccionada con una versión posterior"_s},
      {"sin tabla VERSION", [](const QString& r) { crearDeclaracion(r, 0, u"B01"_s, u"Sin"_s, true); },
       u"Comprobar BD"_s, u"El archivo no es una declaración"_s},
      {"no es una base de datos", [](const QString& r) { escribirFichero(r, "no soy una base de datos"); },
       u"Comprobar BD"_s, u"El archivo no es una declaración"_s},
      {"carpeta en la que no se puede escribir",
       [](const QString& r) {
         crearDeclaracion(r, 7, u"B01"_s, u"RO"_s);
         // What stands in the way of the new copy (root writes anywhere).
         QDir().mkpath(QString(r).replace(u".S03"_s, u".TMP/x"_s));
         QFile::setPermissions(QFileInfo(r).path(), QFile::ReadOwner | QFile::ExeOwner);
       },
       u"KGZ_COMUN:booCopiarFichero"_s, u"Origen: "_s},
      {"copia BAK imposible",
       [](const QString& r) {
         crearDeclaracion(r, 7, u"B01"_s, u"Bak"_s);
         // The same obstacle, this time in the place of the .BAK copy.
         QDir().mkpath(QString(r).replace(u".S03"_s, u".BAK/x"_s));
       },
       u"KGZ_COMUN:booCopiarFichero"_s, u"Origen: "_s},
  };
  int i = 0;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    ui_.limpiar();
    // A folder of its own for each case, DATOS1, DATOS2 and so on, keeps the blocking folders and
    // permissions from reaching the next one.
    preparar(u"DATOS%1"_s.arg(++i));
    c.preparar(ruta_);
    const QByteArray antes = contenido(ruta_);
    EXPECT_FALSE(comprobar());
    ASSERT_FALSE(ui_.mensajes().isEmpty());
    // The last message is the one that explains the refusal; others may come before it.
    EXPECT_EQ(ui_.mensajes().last().titulo, c.titulo);
    EXPECT_TRUE(ui_.mensajes().last().texto.startsWith(c.comienzo)) << ui_.mensajes().last().texto.toStdString();
    // One case took away the write permission, so it is given back before the pass ends.
    QFile::setPermissions(datos_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(contenido(ruta_), antes);
    // Asks for a file and not for mere existence, because one case leaves a folder with that very
    // name.
    EXPECT_FALSE(QFileInfo(hermano(u".TMP"_s)).isFile());
  }
}

TEST_F(Actualizacion, UnaDeclaracionAbiertaEnOtroSitioNoSeToca) {
  preparar();
  crearDeclaracion(ruta_, 7, u"B01"_s, u"Abierta"_s);
  // Holds the lock until the end of the test, standing for another place where the declaration is
  // open.
  BloqueoDeclaracion otro;
  ASSERT_TRUE(otro.booBloquear(ruta_));
  const QByteArray antes = contenido(ruta_);
  EXPECT_FALSE(comprobar());
  // The file is of version 7, yet there is a single message: the refusal comes without the notice
  // about an older version.
  ASSERT_EQ(ui_.mensajes().size(), 1);
  EXPECT_EQ(ui_.mensajes()[0].titulo, u"Comprobar BD"_s);
  EXPECT_EQ(ui_.mensajes()[0].texto, u"No se puede acceder de forma exclusiva al archivo de la declaración: \r\n"_s +
                                         rutaPrograma(datos_) + u"\\2003ABCD.S03"_s);
  EXPECT_EQ(contenido(ruta_), antes);
}

TEST_F(Actualizacion, ListaDeTablasYTablasTraspasables) {
  const QString plantilla = esc_.nativa(u"programa/_NEW/NEW.MDB"_s);
  const auto tablas = colTablas(plantilla);
  ASSERT_TRUE(tablas.has_value());
  EXPECT_EQ(*tablas, (QStringList{u"PARTIDAS"_s, u"ADMINISTRADORES"_s, u"OBSERVACIONES"_s}));
  // A file that is not there gives no list at all, which differs from a list without tables.
  EXPECT_FALSE(colTablas(esc_.nativa(u"no-existe.mdb"_s)).has_value());

  struct Caso {
    QString tabla;
    bool conLista;
    bool esperado;
  };
  // With a list, a table must be in it to be carried over. Without one, RARA passes, but the
  // system names MSYSOBJECTS and SQLITE_SEQUENCE are still refused.
  const Caso casos[] = {{u"PARTIDAS"_s, true, true},   {u"RARA"_s, true, false},
                        {u"RARA"_s, false, true},      {u"MSYSOBJECTS"_s, false, false},
                        {u"SQLITE_SEQUENCE"_s, false, false}};
  for (const Caso& c : casos)
    EXPECT_EQ(booTablaTraspasable(c.tabla, c.conLista ? tablas : std::nullopt), c.esperado) << c.tabla.toStdString();
}

}  // namespace
