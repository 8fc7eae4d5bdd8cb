#pragma once

#include "sibling/identificadorsql.h"  // strIdentificadorSql

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

namespace quelt {

// One Qt Sql connection to one SQLite file, under a name of its own, closed
// and removed from Qt's registry when the object ends. Declaration files,
// the work database and the definitions database are all reached this way.
//
// Every statement takes its values as bound parameters; the only texts
// written into SQL are identifiers, quoted with strIdentificadorSql().
class ConexionSqlite {
 public:
  enum class Acceso {
    Lectura,    // read-only; the file must exist
    Escritura,  // read and write; the file must exist
  };

  ConexionSqlite();
  ~ConexionSqlite();
  ConexionSqlite(const ConexionSqlite&) = delete;
  ConexionSqlite& operator=(const ConexionSqlite&) = delete;

  // Opens a file given as native path; a missing file is never created.
  // False (see error()) when it is missing or cannot be opened; whether it
  // really is a database only shows at the first statement.
  bool abrir(const QString& rutaNativa, Acceso acceso);
  void cerrar();
  bool abierta() const;
  QSqlDatabase bd() const;

  // Runs one statement with its values bound in order.
  bool ejecutar(const QString& sql, const QVariantList& valores = {});
  // Prepares and runs a query whose rows the caller reads; false leaves the
  // reason in error(). The query must end before the connection does.
  bool consultar(QSqlQuery& consulta, const QString& sql, const QVariantList& valores = {});

  // Attaches another file read-only under a schema name of the code's own.
  bool adjuntarLectura(const QString& rutaNativa, const QString& esquema);

  // An immediate transaction: the write lock is taken at its start.
  bool comenzar();
  bool confirmar();
  void deshacer();

  // Whether a table exists in a schema ("main" or an attached one).
  bool existeTabla(const QString& tabla, const QString& esquema = QStringLiteral("main"));
  // The columns of a table, in their order; empty when it does not exist.
  QStringList columnas(const QString& tabla, const QString& esquema = QStringLiteral("main"));

  QString error() const { return error_; }
  QString ruta() const { return ruta_; }

 private:
  bool fallar(const QString& descripcion);

  QString nombre_;
  QString ruta_;
  QString error_;
  bool abierta_ = false;
};

// The engine's own description of an error, else Qt's.
QString strErrorSql(const QSqlError& error);

}  // namespace quelt
