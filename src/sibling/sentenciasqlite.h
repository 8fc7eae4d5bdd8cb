#pragma once

#include <QString>
#include <QVariant>

#include <functional>

struct sqlite3;

namespace quelt {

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
  // The rows of a reading as texts, as textoDesdeSql makes them from Qt's
  // values: whole numbers and reals in their text forms, blobs read as
  // UTF-8, NULL as nothing.
  static bool booLeerTextos(sqlite3* db, const QString& sql, const QVariantList& valores, TextosBD& textos,
                            QString& error);
  // Runs one statement of `columnas` parameters once per row, prepared once,
  // each value asked of `valor(fila, columna)`; values of other kinds than
  // booAdmite's are bound as their text, as Qt's driver binds them.
  static bool booInsertar(sqlite3* db, const QString& sql, qsizetype filas, qsizetype columnas,
                          const std::function<QVariant(qsizetype, qsizetype)>& valor, QString& error);
};

}  // namespace quelt
