/*
 * Turns the in-memory tables into SQLite files, one per base, in spite of their MDB extension. For
 * each base a temporary file is opened, every table of that base is created, filled and indexed
 * inside one transaction, and the finished file is renamed over the target. An error text passed
 * up from the table writer decides whether to commit and rename or to discard. Columns,
 * placeholders and bound values all follow the order of colColumnas, so that order is also the
 * column order in the file.
 */
#include "escritorbases.h"

#include "sibling/identificadorsql.h"
#include "sibling/valorbasedatos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <filesystem>

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

// TEXTO and TIPODATO both end up as TEXT.
QString tipoSql(const QString& tipo) {
  if (tipo == u"ENTERO") return u"INTEGER"_s;
  if (tipo == u"REAL") return u"REAL"_s;
  return u"TEXT"_s;
}

QVariant valorSql(const QString& valor, const QString& tipo) {
  // An empty cell is stored as NULL, not as an empty string or a zero, whatever the type of its
  // column.
  if (valor.isEmpty()) return QVariant(QMetaType::fromType<QString>());
  if (tipo == u"ENTERO") return enteroDesdeBaseDatos(valor).value_or(0);
  if (tipo == u"REAL") return numeroDesdeBaseDatos(valor).value_or(0.0);
  return valor;
}

// Stops at the first failure with error set; the caller abandons the whole transaction, so a
// half-written table never reaches the target file.
bool escribirTabla(QSqlDatabase& db, const TablaDefiniciones& t, QString& error) {
  QSqlQuery q(db);
  QStringList columnas, marcadores, unicas;
  for (const ColumnaEsquema& c : t.colColumnas) {
    columnas.append(strIdentificadorSql(c.nombre) + u' ' + tipoSql(c.tipo));
    marcadores.append(u"?"_s);
    if (c.clave) unicas.append(strIdentificadorSql(c.nombre));
  }
  if (!q.exec(u"CREATE TABLE %1 (%2)"_s.arg(strIdentificadorSql(t.strNombre), columnas.join(u", "_s)))) {
    error = u"table %1: %2"_s.arg(t.strNombre, q.lastError().text());
    return false;
  }
  if (!t.colFilas.isEmpty()) {
    // The statement names no columns, so it relies on the placeholders being in the same order as
    // in the CREATE TABLE above.
    if (!q.prepare(u"INSERT INTO %1 VALUES (%2)"_s.arg(strIdentificadorSql(t.strNombre), marcadores.join(u", "_s)))) {
      error = u"table %1: %2"_s.arg(t.strNombre, q.lastError().text());
      return false;
    }
    // Prepared once and executed per row. A failure here is reported with the source file and line
    // of the row, while the other failures can name only the table.
    for (int f = 0; f < t.colFilas.size(); ++f) {
      for (int c = 0; c < t.colColumnas.size(); ++c)
        q.bindValue(c, valorSql(t.colFilas[f].value(c), t.colColumnas[c].tipo));
      if (!q.exec()) {
        error = u"%1: %2"_s.arg(t.colOrigenes.value(f), q.lastError().text());
        return false;
      }
    }
  }
  // Numbers the plain indexes, counting only the columns marked for one: ix_TABLE_1, ix_TABLE_2
  // and so on. Index names share one namespace across an SQLite database, which is why they carry
  // the table name.
  int n = 0;
  // One index covers all key columns together, so a single column may repeat while the combination
  // may not. SQLite treats NULLs as distinct, so rows with an empty key cell do not collide here.
  if (!unicas.isEmpty() &&
      !q.exec(u"CREATE UNIQUE INDEX %1 ON %2 (%3)"_s.arg(strIdentificadorSql(u"ux_"_s + t.strNombre),
                                                         strIdentificadorSql(t.strNombre), unicas.join(u", "_s)))) {
    error = u"table %1: %2"_s.arg(t.strNombre, q.lastError().text());
    return false;
  }
  // The program looks definitions up by the first column of their key
  // without regard to letter case, which the unique index cannot serve.
  const auto primera = std::find_if(t.colColumnas.cbegin(), t.colColumnas.cend(),
                                    [](const ColumnaEsquema& c) { return c.clave; });
  // Limited to text keys of the definitions database; letter case means nothing for a numeric key.
  if (t.strBase == u"QUELTR03" && primera != t.colColumnas.cend() && primera->tipo == u"TEXTO" &&
      !q.exec(u"CREATE INDEX %1 ON %2 (%3 COLLATE NOCASE)"_s.arg(strIdentificadorSql(u"nx_"_s + t.strNombre),
                                                                 strIdentificadorSql(t.strNombre),
                                                                 strIdentificadorSql(primera->nombre)))) {
    error = u"table %1: %2"_s.arg(t.strNombre, q.lastError().text());
    return false;
  }
  for (const ColumnaEsquema& c : t.colColumnas)
    if (c.indice && !q.exec(u"CREATE INDEX %1 ON %2 (%3)"_s.arg(
                        strIdentificadorSql(u"ix_%1_%2"_s.arg(t.strNombre).arg(++n)),
                        strIdentificadorSql(t.strNombre), strIdentificadorSql(c.nombre)))) {
      error = u"table %1: %2"_s.arg(t.strNombre, q.lastError().text());
      return false;
    }
  return true;
}

}  // namespace

bool EscritorBases::booEscribirBase(const ModeloDefiniciones& modelo, const QString& base, const QString& ruta,
                                    QStringList& errores) {
  // Kept beside the target, so that the rename stays within one file system.
  const QString temporal = ruta + u".tmp"_s;
  // A leftover from an interrupted run would already contain the tables and make CREATE TABLE
  // fail.
  QFile::remove(temporal);
  QDir().mkpath(QFileInfo(ruta).absolutePath());
  const QString conexion = u"quelt-escritura-definiciones-"_s + base;
  QString error;
  {
    // The handle and its queries live only in this block: Qt requires them to be gone before
    // removeDatabase is called on the connection.
    QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, conexion);
    db.setDatabaseName(temporal);
    // With one transaction for everything, SQLite does not have to commit after each inserted row.
    if (!db.open() || !db.transaction()) {
      error = db.lastError().text();
    } else {
      for (const TablaDefiniciones& t : modelo.colTablas)
        if (t.strBase == base && !escribirTabla(db, t, error)) break;
      // The box master is also read under the name with a blank.
      if (error.isEmpty() && base == u"QUELTR03" && modelo.objTabla(u"PARTIDAS_MAESTRO"_s)) {
        QSqlQuery q(db);
        if (!q.exec(u"CREATE VIEW \"PARTIDAS MAESTRO\" AS SELECT * FROM PARTIDAS_MAESTRO"_s))
          error = q.lastError().text();
      }
      // Skipped after an error, so closing the connection drops the work done so far.
      if (error.isEmpty() && !db.commit()) error = db.lastError().text();
    }
    db.close();
  }
  QSqlDatabase::removeDatabase(conexion);
  if (error.isEmpty()) {
    std::error_code ec;
    // This replaces an existing target, which QFile::rename refuses to do. The error_code overload
    // reports failure without throwing.
    std::filesystem::rename(QFile::encodeName(temporal).toStdString(), QFile::encodeName(ruta).toStdString(), ec);
    if (ec) error = QString::fromStdString(ec.message());
  }
  if (!error.isEmpty()) {
    QFile::remove(temporal);
    errores.append(u"%1: %2"_s.arg(ruta, error));
    return false;
  }
  return true;
}

// The bases are written in turn and the first failure stops the rest: if QUELTW03 fails, the new
// QUELTR03 is already in place and NEW is not attempted.
bool EscritorBases::booEscribir(const ModeloDefiniciones& modelo, const QString& carpetaPrograma, QStringList& errores) {
  const QDir dir(carpetaPrograma);
  return booEscribirBase(modelo, u"QUELTR03"_s, dir.filePath(u"QUELTR03.MDB"_s), errores) &&
         booEscribirBase(modelo, u"QUELTW03"_s, dir.filePath(u"QUELTW03.MDB"_s), errores) &&
         booEscribirBase(modelo, u"NEW"_s, dir.filePath(u"_NEW/NEW.MDB"_s), errores);
}

}  // namespace quelt
