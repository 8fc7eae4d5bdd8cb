/*
 * Keeps locks as rows of an SQLite table, where the primary key on object and value does the
 * excluding: whoever inserts the pair first holds it. The object stores only a connection name,
 * and each operation fetches the Qt connection by that name. Opening proves the file usable before
 * any lock is tried, and while nothing is open the operations do nothing or report failure.
 */
#include "shell/logic/basebloqueos.h"

#include "common/rutas.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QVariant>

namespace quelt {
namespace {

// Long enough for another program's statement to finish, short enough that a
// stuck database never freezes the program.
constexpr int kEsperaMs = 5000;

// The checks refuse an empty object or value, which the deletions below could not tell from "no
// value given".
const QString kTabla = QStringLiteral(
    "CREATE TABLE BLOQUEOS ("
    " OBJETO TEXT NOT NULL CHECK (OBJETO <> ''),"
    " VALOR TEXT NOT NULL CHECK (VALOR <> ''),"
    " USUARIO TEXT NOT NULL,"
    " CONSTRAINT PK_BLOQUEOS PRIMARY KEY (OBJETO, VALOR))");
const QString kIndice = QStringLiteral("CREATE INDEX IX_BLOQUEOS_USUARIO ON BLOQUEOS (USUARIO)");

// Qt registers connections by name, and adding a name already in use replaces the earlier
// connection, so each one gets a fresh number.
QString nuevoNombreConexion() {
  static int contador = 0;
  return QStringLiteral("quelt-bloqueos-%1").arg(++contador);
}

// The database is named by URI so that opening never creates a missing file.
QSqlDatabase conectar(const QString& nombre, const QString& rutaNativa, const char* modo) {
  // The options must be set before the connection is opened, since they are read at that moment.
  QSqlDatabase bd = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombre);
  bd.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1").arg(kEsperaMs));
  // Full encoding keeps a '?' or '#' in the path from being read as the start of the URI's query
  // or fragment. Mode "rw" fails on a missing file, while "rwc" creates it.
  bd.setDatabaseName(QUrl::fromLocalFile(rutaNativa).toString(QUrl::FullyEncoded) +
                     QStringLiteral("?mode=") + QString::fromLatin1(modo));
  return bd;
}

bool ejecutar(QSqlDatabase& bd, const QString& sql, const QVariantList& valores = {}) {
  QSqlQuery consulta(bd);
  if (!consulta.prepare(sql)) return false;
  // Values are bound by position, so the list must follow the order of the question marks.
  for (const QVariant& v : valores) consulta.addBindValue(v);
  return consulta.exec();
}

// A file without any write permission is read-only for every user, root
// included, as the read-only attribute is on the original platform.
bool soloLectura(const QFileInfo& info) {
  return !(info.permissions() & (QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther));
}

}  // namespace

bool crearBaseBloqueos(const QString& ruta, QString* error) {
  const QString nativa = rutaNativa(ruta);
  auto fallar = [&](const QString& texto) {
    if (error) *error = texto;
    return false;
  };
  // Refusing an existing file also means that the clean-up below can only remove what this call
  // began.
  if (QFileInfo::exists(nativa)) return fallar(QStringLiteral("El fichero ya existe: ") + nativa);
  const QString nombre = nuevoNombreConexion();
  bool bien = false;
  QString texto;
  {
    QSqlDatabase bd = conectar(nombre, nativa, "rwc");
    if (bd.open()) {
      bien = ejecutar(bd, kTabla) && ejecutar(bd, kIndice);
      if (!bien) texto = bd.lastError().text();
      bd.close();
    } else {
      texto = bd.lastError().text();
    }
  }
  // The inner block has ended by now, so no QSqlDatabase handle is left; Qt requires that before a
  // connection is removed.
  QSqlDatabase::removeDatabase(nombre);
  if (!bien) {
    // A half-built file would make the next call stop at the existence check, so it is removed.
    QFile::remove(nativa);
    return fallar(texto);
  }
  return true;
}

BaseBloqueos::~BaseBloqueos() { Cerrar(); }

// Any earlier connection is closed first, even if the new file then proves unusable, so a failed
// call leaves the object closed.
bool BaseBloqueos::booAbrir(const QString& rutaNativa) {
  Cerrar();
  const QFileInfo info(rutaNativa);
  if (!info.isFile() || soloLectura(info)) return false;
  conexion_ = nuevoNombreConexion();
  bool valida = false;
  {
    QSqlDatabase bd = conectar(conexion_, rutaNativa, "rw");
    // A write transaction proves the file can be written; the query proves
    // it is a lock database.
    valida = bd.open() && ejecutar(bd, QStringLiteral("BEGIN IMMEDIATE")) &&
             ejecutar(bd, QStringLiteral("ROLLBACK")) &&
             ejecutar(bd, QStringLiteral("SELECT OBJETO, VALOR, USUARIO FROM BLOQUEOS LIMIT 0"));
  }
  // The connection name was set before the tests, so closing here is what makes the object count
  // as not open again.
  if (!valida) Cerrar();
  return valida;
}

void BaseBloqueos::Cerrar() {
  if (conexion_.isEmpty()) return;
  {
    // The false argument fetches the connection without trying to open it.
    QSqlDatabase bd = QSqlDatabase::database(conexion_, false);
    bd.close();
  }
  QSqlDatabase::removeDatabase(conexion_);
  conexion_.clear();
}

// False means the pair is already taken, by this user or another, or that the statement failed;
// strTitular tells who holds it.
bool BaseBloqueos::booInsertar(const QString& objeto, const QString& valor, const QString& usuario) {
  if (!booAbierta()) return false;
  QSqlDatabase bd = QSqlDatabase::database(conexion_, false);
  return ejecutar(bd, QStringLiteral("INSERT INTO BLOQUEOS (OBJETO, VALOR, USUARIO) VALUES (?, ?, ?)"),
                  {objeto, valor, usuario});
}

// An empty result stands both for a free pair and for a query that failed.
QString BaseBloqueos::strTitular(const QString& objeto, const QString& valor) {
  if (!booAbierta()) return {};
  QSqlQuery consulta(QSqlDatabase::database(conexion_, false));
  consulta.setForwardOnly(true);
  if (!consulta.prepare(QStringLiteral("SELECT USUARIO FROM BLOQUEOS WHERE OBJETO = ? AND VALOR = ?")))
    return {};
  consulta.addBindValue(objeto);
  consulta.addBindValue(valor);
  if (!consulta.exec() || !consulta.next()) return {};
  return consulta.value(0).toString();
}

void BaseBloqueos::BorrarDeUsuario(const QString& usuario) {
  if (!booAbierta()) return;
  QSqlDatabase bd = QSqlDatabase::database(conexion_, false);
  // An empty user clears the locks of every user, so callers must pass one to limit the deletion.
  if (usuario.isEmpty()) {
    ejecutar(bd, QStringLiteral("DELETE FROM BLOQUEOS"));
  } else {
    ejecutar(bd, QStringLiteral("DELETE FROM BLOQUEOS WHERE USUARIO = ?"), {usuario});
  }
}

void BaseBloqueos::BorrarDeObjeto(const QString& objeto, const QString& valor, const QString& usuario) {
  if (!booAbierta()) return;
  QSqlDatabase bd = QSqlDatabase::database(conexion_, false);
  // An empty value drops all the user's locks on the object; the user condition stays in both
  // forms, so other holders keep theirs.
  if (valor.isEmpty()) {
    ejecutar(bd, QStringLiteral("DELETE FROM BLOQUEOS WHERE OBJETO = ? AND USUARIO = ?"), {objeto, usuario});
  } else {
    ejecutar(bd, QStringLiteral("DELETE FROM BLOQUEOS WHERE OBJETO = ? AND VALOR = ? AND USUARIO = ?"),
             {objeto, valor, usuario});
  }
}

}  // namespace quelt
