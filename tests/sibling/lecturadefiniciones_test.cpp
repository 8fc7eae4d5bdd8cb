/*
 * Checks how a ServidorAplicaciones reads its messages and its record and access definitions from
 * a definitions database. The fixture copies the database to a temporary folder and opens it for
 * writing; a test changes the copy with SQL and then calls abrir, which closes that connection and
 * opens a server on the folder. After that the tests work through the server's answers and its
 * notices, and check that the recorder has no message. For the definitions, everything reachable
 * is flattened into lines of text, so that two servers can be compared line by line.
 */
#include "fuentesprueba.h"
#include "interacciongrabadora.h"
#include "rutas.h"

#include "sibling/conexionbd.h"
#include "sibling/definicionaccesobd.h"
#include "sibling/definicioncampo.h"
#include "sibling/definicionregistro.h"
#include "sibling/identificadorsql.h"
#include "sibling/servidoraplicaciones.h"

#include <QDir>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

// A copy of the build's definitions database, changed on purpose by each
// test before a server reads it.
class LecturaDefiniciones : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    ASSERT_TRUE(pruebas::copiar(QDir(pruebas::carpetaPrograma()).filePath(u"QUELTR03.MDB"_s), ruta()));
    ASSERT_TRUE(bd_.booConectar(ruta(), ConexionBD::Acceso::Escritura)) << bd_.strUltimoError().toStdString();
  }
  // Tests that called abrir have closed the connection already, so this second closing matters to
  // those that stop before it.
  void TearDown() override { bd_.Cerrar(); }

  QString ruta() const { return QDir(dir_.path()).filePath(u"QUELTR03.MDB"_s); }
  void ejecutar(const QString& sql, const QVariantList& valores = {}) {
    // A fatal failure leaves only this helper, not the test that called it, so the statement and
    // the database's error are printed here, where they are known.
    ASSERT_TRUE(bd_.booEjecutar(sql, valores)) << sql.toStdString() << ": " << bd_.strUltimoError().toStdString();
  }
  // The table again with its columns in the opposite order and their names
  // in lower case.
  void invertirColumnas(const QString& tabla) {
    // Putting each column in front of the earlier ones reverses them: GRUPO, NUMERO becomes NUMERO
    // AS numero, GRUPO AS grupo.
    QStringList columnas;
    for (const QString& c : bd_.colColumnas(tabla))
      columnas.prepend(strIdentificadorSql(c) + u" AS "_s + strIdentificadorSql(c.toLower()));
    // The rows are copied in their old order, so that only the columns differ from the table as
    // built.
    ejecutar(u"CREATE TABLE invertida AS SELECT %1 FROM %2 ORDER BY rowid"_s.arg(columnas.join(u", "_s),
                                                                              strIdentificadorSql(tabla)));
    // The old table has to go before the rename can take its name. The rename also frees the name
    // invertida for the next table.
    ejecutar(u"DROP TABLE %1"_s.arg(strIdentificadorSql(tabla)));
    ejecutar(u"ALTER TABLE invertida RENAME TO %1"_s.arg(strIdentificadorSql(tabla)));
    // The table now has other columns under the same name, so the connection must not go on using
    // those it knew.
    bd_.OlvidarColumnas();
  }
  bool abrir(ServidorAplicaciones& servidor) {
    // The changes are finished and the writing connection closed before the server opens the same
    // file.
    bd_.Cerrar();
    return pruebas::abrirServidor(servidor, dir_.path());
  }

  // Declared before the connection so that it is destroyed after it: the folder is removed once
  // nothing holds the file open.
  QTemporaryDir dir_;
  ConexionBD bd_;
  pruebas::InteraccionGrabadora grabadora_;
};

// Messages are found by the key of their group (trimmed, in upper case)
// and their number, whatever the way the table writes them; of two rows of
// the same key the later one counts.
TEST_F(LecturaDefiniciones, LosMensajesSeBuscanPorLaClaveDeSuGrupoYSuNumero) {
  const QString insertar = u"INSERT INTO Mensajes (GRUPO, NUMERO, TEXTO_CAS, TEXTO_EUS) VALUES (?, ?, ?, ?)"_s;
  // The same group is written in several ways, number 3 appears twice in it and once in another
  // group, one number is the text 0004, one group is the number 77, and some texts are null. The
  // second row for number 3 comes later and must win, without touching number 3 of ZZ_OTRO.
  const QVariantList filas[] = {
      {u"zz_prueba"_s, 1, u"uno"_s, u"bat"_s},
      {u"  ZZ_PRUEBA "_s, 2, u"dos"_s, u"bi"_s},
      {u"ZZ_PRUEBA"_s, 3, u"tres primero"_s, u"hiru lehena"_s},
      {u"ZZ_OTRO"_s, 3, u"otro"_s, u"beste"_s},
      {u"zz_Prueba"_s, 3, u"tres después"_s, u"hiru gero"_s},
      {u"ZZ_PRUEBA"_s, u"0004"_s, u"cuatro"_s, QVariant()},
      {u"zz_año"_s, 1, u"año"_s, u"urtea"_s},
      {77, 1, u"número"_s, u"zenbakia"_s},
      {u"ZZ_OTRO"_s, 4, QVariant(), u"beste lau"_s},
  };
  for (const QVariantList& f : filas) ejecutar(insertar, f);

  struct Caso {
    const char* grupo;
    const char* numero;
    const char* cas;
    const char* eus;
  };
  // The keys asked for are also written in other ways than the table's, such as 00001 for 1. A
  // null text, a number not in the group and an unknown group all give an empty text. The MDI
  // message is not inserted above: it comes with the database.
  const Caso casos[] = {
      {"ZZ_PRUEBA", "1", "uno", "bat"},
      {" zz_prueba ", "00001", "uno", "bat"},
      {"ZZ_PRUEBA", "2", "dos", "bi"},
      {"ZZ_PRUEBA", "3", "tres después", "hiru gero"},
      {"ZZ_OTRO", "3", "otro", "beste"},
      {"ZZ_PRUEBA", "4", "cuatro", ""},
      {"ZZ_AÑO", "1", "año", "urtea"},
      {"77", "1", "número", "zenbakia"},
      {"ZZ_OTRO", "4", "", "beste lau"},
      {"ZZ_PRUEBA", "5", "", ""},
      {"ZZ_NINGUNO", "1", "", ""},
      {"MDI", "2", "Impuesto sobre Sociedades 2003", "Sozietateen gaineko Zerga 2003"},
  };
  ServidorAplicaciones servidor;
  ASSERT_TRUE(abrir(servidor));
  // The whole table is run under each current language, to show that a call naming its language
  // does not depend on it.
  for (const QString& actual : {u"CAS"_s, u"EUS"_s}) {
    servidor.strIdioma(actual);
    for (const Caso& c : casos) {
      SCOPED_TRACE(std::string(c.grupo) + ' ' + c.numero + ' ' + actual.toStdString());
      const QString grupo = QString::fromUtf8(c.grupo), numero = QString::fromUtf8(c.numero);
      EXPECT_EQ(servidor.strMensaje(grupo, numero, u"CAS"_s), QString::fromUtf8(c.cas));
      EXPECT_EQ(servidor.strMensaje(grupo, numero, u"EUS"_s), QString::fromUtf8(c.eus));
      // With no language given the answer follows the current one. This call also passes the
      // number as an integer, so 00001 is asked for as 1.
      EXPECT_EQ(servidor.strMensaje(grupo, numero.toInt()), QString::fromUtf8(actual == u"EUS" ? c.eus : c.cas));
    }
  }
  servidor.strIdioma(u"CAS"_s);
  // A message that does not exist is not a fault: the empty answers above raised no notice.
  EXPECT_FALSE(servidor.booHayAvisos());
  EXPECT_TRUE(grabadora_.mensajes().isEmpty());
}

// A table of messages that cannot be read gives no message and says so
// once, titled with the member's name; the other tables still answer.
TEST_F(LecturaDefiniciones, UnaTablaDeMensajesQueFaltaSeAvisaUnaVez) {
  // Dropped before the server opens, so the failure appears at the first question to that table.
  ejecutar(u"DROP TABLE MENSAJESLARGOS"_s);
  ServidorAplicaciones servidor;
  ASSERT_TRUE(abrir(servidor));
  EXPECT_EQ(servidor.strMensaje(u"ATENCI"_s, u"12"_s, {}, u"MENSAJESLARGOS"_s), QString());
  // Taking the notices also empties the list, so the check further down sees only what later
  // questions add.
  QList<Resultado> avisos = servidor.colTomarAvisos();
  ASSERT_EQ(avisos.size(), 1);
  EXPECT_EQ(avisos[0].strTitulo(), u"strMensaje"_s);
  // Only the beginning is compared, since the text after the line break is left open.
  EXPECT_TRUE(avisos[0].strMensaje().startsWith(u"No se puede leer la tabla de definiciones 'MENSAJESLARGOS'.\n"_s))
      << avisos[0].strMensaje().toStdString();
  // Another number, another group and the table's name in lower case must all count as the same
  // table, already reported.
  EXPECT_EQ(servidor.strMensaje(u"ATENCI"_s, u"13"_s, {}, u"mensajeslargos"_s), QString());
  EXPECT_EQ(servidor.strMensaje(u"OTRO"_s, 1, {}, u"MENSAJESLARGOS"_s), QString());
  EXPECT_FALSE(servidor.booHayAvisos());
  EXPECT_EQ(servidor.strMensaje(u"MDI"_s, 2, u"CAS"_s), u"Impuesto sobre Sociedades 2003"_s);
  EXPECT_TRUE(grabadora_.mensajes().isEmpty());
}

// What a record definition says of each of its fields, and of the records
// it reaches.
void describir(const DefRegistroPtr& d, QStringList& lineas, QSet<QString>& vistos) {
  // A field without a child definition passes null and ends here. The set of names seen, in upper
  // case, keeps a record reached by several paths from being described twice and stops the
  // recursion if definitions refer back to each other, which is why the name is inserted before
  // going down.
  if (!d || vistos.contains(d->strNombre().toUpper())) return;
  vistos.insert(d->strNombre().toUpper());
  lineas.append(d->strNombre() + u'|' + d->strDescripcion(u"CAS"_s) + u'|' + d->strDescripcion(u"EUS"_s));
  // Fields are numbered from 1, up to and including their count.
  for (int i = 1; i <= d->intNumCampos(); ++i) {
    const DefinicionCampo* c = d->objCampo(i);
    lineas.append(QStringList{d->strNombre(), c->strNombre(), c->objTipo().strCodigo(), c->strDescripcion(u"CAS"_s),
                              c->strDescripcion(u"EUS"_s), QString::number(c->lngContador()),
                              QString::number(c->lngPartida()), QString::number(c->intLongitud()),
                              QString::number(c->intDecimales()), c->strColumna(), c->strDefinicion(), c->strTabla(),
                              c->strFiltroCampo(), c->strFiltroValor()}
                      .join(u'|'));
    // The child's lines follow the line of the field that leads to it, so the order of the fields
    // shows in the result too.
    describir(c->objDefinicionHija(), lineas, vistos);
  }
}

// Every access definition and every record definition it reaches.
QStringList describirTodo(ServidorAplicaciones& servidor, const QStringList& accesos) {
  QStringList lineas;
  // Shared by the declaration and all the accesses: a record is described where it is first
  // reached and skipped later.
  QSet<QString> vistos;
  describir(servidor.objDefRegistro(u"DECLARACION"_s), lineas, vistos);
  for (const QString& nombre : accesos) {
    const DefAccesoPtr a = servidor.objDefAccesoBD(nombre);
    if (!a) {
      // A missing access becomes a line of its own, so it shows as a difference in the comparison
      // instead of stopping the walk.
      lineas.append(nombre + u" missing"_s);
      continue;
    }
    QStringList claves;
    // Keys are asked for by number from 0 to 9, and those with no fields are left out, so each
    // remaining one carries its number.
    for (int k = 0; k <= 9; ++k)
      if (!a->colCamposClave(k).isEmpty()) claves.append(QString::number(k) + u'=' + a->colCamposClave(k).join(u','));
    lineas.append(QStringList{a->strNombre(), a->strTabla(), a->strBase(), a->objDefinicionRegistro()->strNombre(),
                              a->colOrdenDefecto().join(u','), claves.join(u';')}
                      .join(u'|'));
    describir(a->objDefinicionRegistro(), lineas, vistos);
  }
  return lineas;
}

// Definitions are read by the names of their columns, not by where the
// table has them.
TEST_F(LecturaDefiniciones, LasDefinicionesSeLeenPorElNombreDeSusColumnas) {
  FilasBD filas;
  // The names are read through the test's own connection, which abrir closes later, and both
  // servers are asked for the same list.
  ASSERT_TRUE(bd_.booLeerTabla({.tabla = u"DefAccesoBD"_s, .columnas = {u"ACCESO"_s}}, filas));
  QStringList accesos;
  for (const QVariantList& f : filas.filas) accesos.append(f.value(0).toString());
  // The lower limits here and on the lines below keep the comparison from passing because little
  // or nothing was read.
  ASSERT_GT(accesos.size(), 10);

  ServidorAplicaciones original;
  // Opened without giving the test's folder, so its answers do not come from the copy changed
  // below.
  ASSERT_TRUE(pruebas::abrirServidor(original));
  const QStringList esperado = describirTodo(original, accesos);
  ASSERT_GT(esperado.size(), 1000);
  EXPECT_FALSE(original.booHayAvisos());

  for (const QString& t : {u"DefRegistros"_s, u"DefRegistros_Campos"_s, u"DefAccesoBD"_s, u"DefAccesoBD_Claves"_s})
    invertirColumnas(t);
  ServidorAplicaciones invertido;
  ASSERT_TRUE(abrir(invertido));
  const QStringList leido = describirTodo(invertido, accesos);
  EXPECT_FALSE(invertido.booHayAvisos());
  // The sizes must match before the loop, which uses one index for both lists. Comparing line by
  // line then shows which field or record differs.
  ASSERT_EQ(leido.size(), esperado.size());
  for (qsizetype i = 0; i < leido.size(); ++i) EXPECT_EQ(leido[i], esperado[i]);
  EXPECT_TRUE(grabadora_.mensajes().isEmpty());
}

}  // namespace
}  // namespace quelt
