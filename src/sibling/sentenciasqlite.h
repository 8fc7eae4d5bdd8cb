#pragma once

#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

struct sqlite3;
struct sqlite3_stmt;

namespace quelt {

class FilaLeida;
struct FilasBD;
struct TextosBD;

// One statement run straight through the engine's interface on the handle
// of an open connection, for ConexionBD: long reads go several times faster
// than through Qt's driver, which has the engine convert every text to
// UTF-16 and copies every row into a cache. Rows come as Qt's driver gives
// them: whole numbers as qint64, reals as double, blobs as QByteArray, NULL
// as a null QString, every other value as text.
class SentenciaSqlite {
 public:
  // Whether the values are bound here exactly as Qt's driver binds them:
  // NULL (a null QVariant or null QString), texts, whole numbers, marks and
  // reals.
  static bool booAdmite(const QVariantList& valores);

  // Makes a double-quoted name always a name on the connection: the engine
  // otherwise reads one that names no column as a text, and a filter or
  // order on a renamed or dropped column quietly matches nothing instead of
  // failing. Schemas already written keep loading as they are.
  static bool booSinTextosEntreComillasDobles(sqlite3* db);

  // Runs the statement with its values bound in order; false with the
  // engine's message in `error`. `filas` keeps the rows before a failure
  // (then marked interrupted); `cambios` is the engine's count of rows
  // changed, as Qt reports it.
  static bool booEjecutar(sqlite3* db, const QString& sql, const QVariantList& valores, FilasBD& filas,
                          int& cambios, QString& error);
  // The same with the statement kept prepared in `guardada` (prepared on its
  // first use, reset after each reading so that it holds no lock), for a
  // reading made again and again with other values.
  static bool booEjecutarGuardada(sqlite3* db, sqlite3_stmt*& guardada, const QString& sql,
                                  const QVariantList& valores, FilasBD& filas, int& cambios, QString& error);
  // The rows of a reading as texts, as textoDesdeSql makes them from Qt's
  // values: whole numbers and reals in their text forms, blobs read as
  // UTF-8, NULL as nothing.
  static bool booLeerTextos(sqlite3* db, const QString& sql, const QVariantList& valores, TextosBD& textos,
                            QString& error);
  // The same texts handed over row by row as they are read, without keeping
  // the rows: `cabecera` gets the column names first, then `fila` each row.
  // False when the statement fails (its message in `error`) or when a reader
  // answers false (`error` is then left empty): the reading stops there.
  static bool booRecorrerTextos(sqlite3* db, const QString& sql, const QVariantList& valores,
                                const std::function<bool(const QStringList&)>& cabecera,
                                const std::function<bool(const FilaLeida&)>& fila, QString& error);
  // The whole number of the first column of a statement kept prepared in
  // `preparada` (prepared on its first use; reset after each reading, so
  // that it holds no lock). For the questions a connection asks again and
  // again, such as its schema counter.
  static bool booEntero(sqlite3* db, sqlite3_stmt*& preparada, const char* sql, qint64& valor);
  // Finalises a statement kept prepared.
  static void Liberar(sqlite3_stmt*& preparada);
  // Runs one statement of `columnas` parameters once per row, prepared once,
  // each value asked of `valor(fila, columna)`; values of other kinds than
  // booAdmite's are bound as their text, as Qt's driver binds them.
  static bool booInsertar(sqlite3* db, const QString& sql, qsizetype filas, qsizetype columnas,
                          const std::function<QVariant(qsizetype, qsizetype)>& valor, QString& error);
  // The same for values in database form (ConexionBD::booInsertarRegistros):
  // nothing is bound as NULL, a text as its UTF-8, as Qt's driver binds it,
  // without a QVariant or a new byte array for every value.
  static bool booInsertarTextos(sqlite3* db, const QString& sql, qsizetype filas, qsizetype columnas,
                                const std::function<const std::optional<QString>&(qsizetype, qsizetype)>& valor,
                                QString& error);
};

}  // namespace quelt
