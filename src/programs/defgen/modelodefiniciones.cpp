/*
 * Holds the tables in a list, finds them by name, and can rebuild them from SQLite database files.
 * booLeerCarpetaPrograma calls booLeerBase for one file after another, and each call appends its
 * tables to those already in the model. Lookups go through the list in order, so the first of two
 * tables with the same name is the one found.
 */
#include "modelodefiniciones.h"

#include "sibling/conversionsql.h"
#include "sibling/identificadorsql.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

using namespace Qt::StringLiterals;

namespace quelt {

TablaDefiniciones* ModeloDefiniciones::objTabla(const QString& nombre) {
  for (TablaDefiniciones& t : colTablas)
    if (t.strNombre.compare(nombre, Qt::CaseInsensitive) == 0) return &t;
  return nullptr;
}

const TablaDefiniciones* ModeloDefiniciones::objTabla(const QString& nombre) const {
  for (const TablaDefiniciones& t : colTablas)
    if (t.strNombre.compare(nombre, Qt::CaseInsensitive) == 0) return &t;
  return nullptr;
}

// The reference points into the list, so adding another table may invalidate it.
TablaDefiniciones& ModeloDefiniciones::AgregarTabla(const TablaDefiniciones& tabla) {
  colTablas.append(tabla);
  return colTablas.last();
}

bool ModeloDefiniciones::booLeerBase(const QString& ruta, const QString& base, QString& error) {
  if (!QFileInfo(ruta).isFile()) {
    error = u"%1 does not exist"_s.arg(ruta);
    return false;
  }
  const QString conexion = u"quelt-lectura-definiciones-"_s + base;
  bool ok = true;
  {
    // The connection and its queries live in this inner block because they must be gone before
    // removeDatabase is called.
    QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, conexion);
    db.setDatabaseName(ruta);
    db.setConnectOptions(u"QSQLITE_OPEN_READONLY"_s);
    QSqlQuery tablas(db);
    if (!db.open() || !tablas.exec(u"SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"_s)) {
      error = u"%1 cannot be read: %2"_s.arg(ruta, tablas.lastError().text());
      ok = false;
    }
    const QString fichero = QFileInfo(ruta).fileName();
    while (ok && tablas.next()) {
      TablaDefiniciones t;
      t.strNombre = tablas.value(0).toString();
      t.strBase = base;
      QSqlQuery filas(db);
      if (!filas.exec(u"SELECT * FROM %1 ORDER BY rowid"_s.arg(strIdentificadorSql(t.strNombre)))) {
        error = u"%1: table %2 cannot be read: %3"_s.arg(ruta, t.strNombre, filas.lastError().text());
        ok = false;
        break;
      }
      const QSqlRecord r = filas.record();
      // Only the name is taken from the database; the type and the key flags keep their defaults.
      for (int c = 0; c < r.count(); ++c) t.colColumnas.append({r.fieldName(c)});
      int n = 0;
      while (filas.next()) {
        QStringList valores;
        for (int c = 0; c < r.count(); ++c) valores.append(textoDesdeSql(filas.value(c)).value_or(QString()));
        t.AgregarFila(valores, u"%1:%2 row %3"_s.arg(fichero, t.strNombre).arg(++n));
      }
      // Reached only when the table's query ran; after a failure, the tables added earlier stay in
      // the model.
      AgregarTabla(t);
    }
    db.close();
  }
  QSqlDatabase::removeDatabase(conexion);
  return ok;
}

bool ModeloDefiniciones::booLeerCarpetaPrograma(const QString& carpeta, QString& error) {
  const QDir dir(carpeta);
  // Stops at the first file that fails, so the error is about that one.
  return booLeerBase(dir.filePath(u"QUELTR03.MDB"_s), u"QUELTR03"_s, error) &&
         booLeerBase(dir.filePath(u"QUELTW03.MDB"_s), u"QUELTW03"_s, error) &&
         booLeerBase(dir.filePath(u"_NEW/NEW.MDB"_s), u"NEW"_s, error);
}

}  // namespace quelt
