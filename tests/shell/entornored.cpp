/*
 * Sets up a program folder beside a shared work folder and gives tests direct SQL access to the
 * lock table kept there. SetUp must put the program folder in force and create the lock database
 * before a test runs. Reading, adding and clearing rows all go through consultar, which opens a
 * short-lived connection for each statement, so nothing stays open between calls to disturb the
 * code under test.
 */
#include "entornored.h"

#include "common/rutas.h"
#include "store/basebloqueos.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

namespace quelt::pruebas {

void EntornoRed::SetUp() {
  ASSERT_TRUE(temporal_.isValid());
  QDir raiz(temporal_.path());
  ASSERT_TRUE(raiz.mkpath(QStringLiteral("Programa")));
  // The users folder is not created here, only the work folder that would hold it.
  ASSERT_TRUE(raiz.mkpath(QStringLiteral("Compartida/Trabajo")));
  programa_ = rutaPrograma(raiz.filePath(QStringLiteral("Programa")));
  trabajo_ = rutaPrograma(raiz.filePath(QStringLiteral("Compartida/Trabajo")));
  establecerCarpetaPrograma(programa_);
  QString error;
  ASSERT_TRUE(crearBaseBloqueos(baseBloqueos(), &error)) << error.toStdString();
}

void EntornoRed::TearDown() { establecerCarpetaPrograma(QString()); }

QString EntornoRed::usuarios() const { return strComponerRuta(trabajo_, QStringLiteral("_Usuarios")); }

QString EntornoRed::baseBloqueos() const { return strComponerRuta(trabajo_, QStringLiteral("QV03RED.mdb")); }

QString EntornoRed::nativa(const QString& ruta) const { return rutaNativa(ruta); }

void EntornoRed::escribirIni(const QString& nombre, const QString& contenido) const {
  QFile f(nativa(strComponerRuta(programa_, nombre)));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(contenido.toUtf8());
}

namespace {

// Runs one statement on the lock database through a connection of the test's own.
QStringList consultar(const QString& rutaNativa, const QString& sql, const QVariantList& valores) {
  // Declared outside the inner block so that the rows outlive the connection they were read from.
  QStringList resultado;
  {
    // The block makes bd and the query go away before removeDatabase, which Qt requires: removing
    // a connection still in use leaves its queries broken. Removing it also frees the fixed name
    // for the next call.
    QSqlDatabase bd = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("pruebas-bloqueos"));
    bd.setDatabaseName(rutaNativa);
    // Waits up to five seconds for a lock held by another connection instead of failing at once.
    bd.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    if (bd.open()) {
      QSqlQuery q(bd);
      q.prepare(sql);
      // Values are bound by position, so their order must match the question marks in the
      // statement.
      for (const QVariant& v : valores) q.addBindValue(v);
      q.exec();
      // INSERT and DELETE give no rows, so their result is an empty list. A SELECT must supply
      // three columns: DECLARACION, A.S03 and U1 become "DECLARACION|A.S03|U1".
      while (q.next())
        resultado << q.value(0).toString() + u'|' + q.value(1).toString() + u'|' + q.value(2).toString();
    }
    bd.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("pruebas-bloqueos"));
  return resultado;
}

}  // namespace

QStringList EntornoRed::filas() const {
  // The full ordering makes the list independent of the order of insertion, so tests can compare
  // it whole.
  return consultar(nativa(baseBloqueos()),
                   QStringLiteral("SELECT OBJETO, VALOR, USUARIO FROM BLOQUEOS ORDER BY OBJETO, VALOR, USUARIO"), {});
}

void EntornoRed::insertarFila(const QString& objeto, const QString& valor, const QString& usuario) const {
  consultar(nativa(baseBloqueos()), QStringLiteral("INSERT INTO BLOQUEOS (OBJETO, VALOR, USUARIO) VALUES (?, ?, ?)"),
            {objeto, valor, usuario});
}

void EntornoRed::vaciarBloqueos() const {
  consultar(nativa(baseBloqueos()), QStringLiteral("DELETE FROM BLOQUEOS"), {});
}

QStringList EntornoRed::puestos() const {
  // A users folder that does not exist yet gives an empty list.
  return QDir(nativa(usuarios())).entryList({QStringLiteral("Usuario_*")}, QDir::Files, QDir::Name);
}

}  // namespace quelt::pruebas
