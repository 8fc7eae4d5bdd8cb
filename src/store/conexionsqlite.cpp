/*
 * Runs SQL on one SQLite file through a Qt connection that is looked up by its registered name
 * each time, so the object keeps no handle. abrir registers the connection and cerrar removes it;
 * in between, every statement, transactions and schema lookups included, goes through consultar,
 * which refuses to run while nothing is open. Failures leave their text in error_. A later success
 * does not clear it, only a new abrir does, so error() has meaning just after a failure.
 */
#include "store/conexionsqlite.h"

#include <QFileInfo>
#include <QSqlError>
#include <QUrl>

#include <atomic>

namespace quelt {
namespace {

const QString kDriver = QStringLiteral("QSQLITE");

// Qt's registry is shared by the whole process, and adding a name already in it replaces that
// connection; the atomic counter gives each object its own, starting at quelt_sqlite_1.
QString nombreNuevo() {
  static std::atomic<quint64> siguiente{0};
  return QStringLiteral("quelt_sqlite_%1").arg(++siguiente);
}

// A read-only URI for ATTACH: the path percent-encoded, so that no
// character of it can be read as a URI parameter.
QString uriLectura(const QString& rutaNativa) {
  return QUrl::fromLocalFile(QFileInfo(rutaNativa).absoluteFilePath()).toString(QUrl::FullyEncoded) +
         QStringLiteral("?mode=ro");
}

}  // namespace

ConexionSqlite::ConexionSqlite() : nombre_(nombreNuevo()) {}

ConexionSqlite::~ConexionSqlite() { cerrar(); }

bool ConexionSqlite::fallar(const QString& descripcion) {
  error_ = descripcion;
  return false;
}

bool ConexionSqlite::abrir(const QString& rutaNativa, Acceso acceso) {
  cerrar();
  error_.clear();
  ruta_ = rutaNativa;
  // Qt's driver creates an absent file when it opens for writing, so existence is checked first.
  if (!QFileInfo(rutaNativa).isFile()) {
    return fallar(QStringLiteral("No existe el fichero '%1'.").arg(rutaNativa));
  }
  QSqlDatabase bd = QSqlDatabase::addDatabase(kDriver, nombre_);
  bd.setDatabaseName(rutaNativa);
  QString opciones = QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=5000");
  if (acceso == Acceso::Lectura) opciones += QStringLiteral(";QSQLITE_OPEN_READONLY");
  bd.setConnectOptions(opciones);
  if (!bd.open()) {
    const QString e = strErrorSql(bd.lastError());
    // The local handle must let go of the connection before its name is removed, or Qt warns that
    // it is still in use.
    bd = QSqlDatabase();
    QSqlDatabase::removeDatabase(nombre_);
    return fallar(e.isEmpty() ? QStringLiteral("No se puede abrir '%1'.").arg(rutaNativa) : e);
  }
  abierta_ = true;
  return true;
}

void ConexionSqlite::cerrar() {
  if (!QSqlDatabase::contains(nombre_)) return;
  {
    // The inner block destroys this copy before removeDatabase runs; passing false keeps the
    // lookup from opening the file.
    QSqlDatabase bd = QSqlDatabase::database(nombre_, false);
    bd.close();
  }
  QSqlDatabase::removeDatabase(nombre_);
  abierta_ = false;
}

bool ConexionSqlite::abierta() const { return abierta_; }

QSqlDatabase ConexionSqlite::bd() const { return QSqlDatabase::database(nombre_, false); }

bool ConexionSqlite::consultar(QSqlQuery& consulta, const QString& sql, const QVariantList& valores) {
  if (!abierta_) return fallar(QStringLiteral("La base de datos no está abierta."));
  consulta = QSqlQuery(bd());
  consulta.setForwardOnly(true);
  if (!consulta.prepare(sql)) return fallar(strErrorSql(consulta.lastError()));
  for (const QVariant& v : valores) consulta.addBindValue(v);
  if (!consulta.exec()) return fallar(strErrorSql(consulta.lastError()));
  return true;
}

bool ConexionSqlite::ejecutar(const QString& sql, const QVariantList& valores) {
  QSqlQuery consulta;
  return consultar(consulta, sql, valores);
}

bool ConexionSqlite::adjuntarLectura(const QString& rutaNativa, const QString& esquema) {
  if (!QFileInfo(rutaNativa).isFile()) {
    return fallar(QStringLiteral("No existe el fichero '%1'.").arg(rutaNativa));
  }
  if (!ejecutar(QStringLiteral("ATTACH DATABASE ? AS ") + strIdentificadorSql(esquema),
                {uriLectura(rutaNativa)})) {
    return false;
  }
  // ATTACH opens lazily: reading the schema shows at once a file that is
  // not a database.
  QSqlQuery prueba;
  return consultar(prueba, QStringLiteral("SELECT count(*) FROM ") + strIdentificadorSql(esquema) +
                               QStringLiteral(".sqlite_master"));
}

bool ConexionSqlite::comenzar() { return ejecutar(QStringLiteral("BEGIN IMMEDIATE")); }

bool ConexionSqlite::confirmar() { return ejecutar(QStringLiteral("COMMIT")); }

void ConexionSqlite::deshacer() {
  // ROLLBACK may itself fail and overwrite error_, while the caller still needs the reason that
  // led to undoing.
  const QString anterior = error_;
  ejecutar(QStringLiteral("ROLLBACK"));
  error_ = anterior;
}

bool ConexionSqlite::existeTabla(const QString& tabla, const QString& esquema) {
  QSqlQuery q;
  // A failed query also gives false, with error_ set. NOCASE is there because SQLite ignores case
  // in table names.
  if (!consultar(q,
                 QStringLiteral("SELECT 1 FROM ") + strIdentificadorSql(esquema) +
                     QStringLiteral(".sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"),
                 {tabla})) {
    return false;
  }
  return q.next();
}

QStringList ConexionSqlite::columnas(const QString& tabla, const QString& esquema) {
  QStringList r;
  QSqlQuery q;
  if (!consultar(q, QStringLiteral("SELECT name FROM pragma_table_info(?, ?) ORDER BY cid"),
                 {tabla, esquema})) {
    return r;
  }
  while (q.next()) r << q.value(0).toString();
  return r;
}

QString strErrorSql(const QSqlError& error) {
  const QString propia = error.databaseText().trimmed();
  return propia.isEmpty() ? error.text().trimmed() : propia;
}

}  // namespace quelt
