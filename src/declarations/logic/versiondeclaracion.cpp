/*
 * Inspects SQLite files to tell whether they are declarations, of which version, and which tables
 * they hold. Each inspection opens its own short-lived connection, which loads the table names at
 * once and is unregistered at the end. The table list of a template file can then decide which
 * tables may be transferred.
 */
#include "declarations/logic/versiondeclaracion.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <atomic>

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

// Qt replaces a connection registered under a name already in use, so each reader takes a new
// number; being atomic, it stays unique across threads.
std::atomic<int> contador{0};

// Expects an upper-cased name, as the comparison is case-sensitive.
bool booTablaSistema(const QString& n) {
  return n.startsWith(u"MSYS"_s) || n.startsWith(u"SQLITE_"_s);
}

// A read-only connection of its own to one file, removed when it ends.
class LecturaSqlite {
 public:
  explicit LecturaSqlite(const QString& rutaNativa)
      : nombre_(u"quelt-revision-%1"_s.arg(++contador)) {
    if (!QFileInfo(rutaNativa).isFile()) return;
    // This handle is local, but the connection stays registered under nombre_, where bd() and the
    // destructor find it again.
    QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, nombre_);
    db.setDatabaseName(rutaNativa);
    db.setConnectOptions(u"QSQLITE_OPEN_READONLY"_s);
    if (!db.open()) return;
    // Opening is lazy: the first read tells whether the file is a database.
    QSqlQuery q(db);
    abierta_ = q.exec(u"SELECT name FROM sqlite_master WHERE type = 'table'"_s);
    while (abierta_ && q.next()) tablas_.append(q.value(0).toString());
  }
  // The inner block ends the temporary handle before removeDatabase, which warns when a connection
  // is still in use.
  ~LecturaSqlite() {
    { QSqlDatabase::database(nombre_, false).close(); }
    QSqlDatabase::removeDatabase(nombre_);
  }
  bool abierta() const { return abierta_; }
  const QStringList& tablas() const { return tablas_; }
  QSqlDatabase bd() const { return QSqlDatabase::database(nombre_, false); }

 private:
  QString nombre_;
  bool abierta_ = false;
  QStringList tablas_;
};

}  // namespace

RevisionFichero revisarFichero(const QString& rutaNativa, int versionActual) {
  RevisionFichero r;
  LecturaSqlite lectura(rutaNativa);
  if (!lectura.abierta()) return r;
  auto tiene = [&](const QString& t) { return lectura.tablas().contains(t, Qt::CaseInsensitive); };
  if (!tiene(u"PARTIDAS"_s) || !tiene(u"VERSION"_s)) {
    r.estado = EstadoFichero::NoDeclaracion;
    return r;
  }
  {
    QSqlQuery q(lectura.bd());
    q.setForwardOnly(true);
    // The highest number counts: rows 6 and 8 give 8. If the table has no rows, r.version keeps
    // its initial value.
    if (!q.exec(u"SELECT NUMERO FROM VERSION ORDER BY NUMERO DESC"_s)) {
      r.estado = EstadoFichero::NoDeclaracion;
      return r;
    }
    if (q.next()) r.version = q.value(0).toInt();
  }
  // Against a current version of 8, a 9 is a later version, while 8 and 7 are both accepted.
  r.estado = r.version > versionActual ? EstadoFichero::VersionPosterior : EstadoFichero::Declaracion;
  return r;
}

std::optional<QStringList> colTablas(const QString& rutaNativa) {
  LecturaSqlite lectura(rutaNativa);
  // No value means the file could not be read; an empty list means it was read but held no table
  // to report.
  if (!lectura.abierta()) return std::nullopt;
  QStringList tablas;
  for (const QString& t : lectura.tablas()) {
    const QString n = t.trimmed().toUpper();
    if (booTablaSistema(n) || n == u"VERSION"_s || tablas.contains(n)) continue;
    tablas.append(n);
  }
  return tablas;
}

// Pass the name trimmed and upper-cased, the form colTablas answers. Without a template list only
// system tables are refused; with an empty one every table is.
bool booTablaTraspasable(const QString& tabla, const std::optional<QStringList>& tablasPlantilla) {
  if (booTablaSistema(tabla)) return false;
  return !tablasPlantilla || tablasPlantilla->contains(tabla);
}

}  // namespace quelt
