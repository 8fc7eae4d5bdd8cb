#include "sibling/sentenciasqlite.h"

#include "sibling/conexionbd.h"

#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

bool nulo(const QVariant& v) {
  if (v.isNull()) return true;
  return v.typeId() == QMetaType::QString && static_cast<const QString*>(v.constData())->isNull();
}

int enlazar(sqlite3_stmt* s, int posicion, const QVariant& v) {
  if (nulo(v)) return sqlite3_bind_null(s, posicion);
  switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::Bool: return sqlite3_bind_int(s, posicion, v.toInt());
    case QMetaType::UInt:
    case QMetaType::LongLong: return sqlite3_bind_int64(s, posicion, v.toLongLong());
    case QMetaType::Double: return sqlite3_bind_double(s, posicion, v.toDouble());
    default: {
      const QByteArray texto = static_cast<const QString*>(v.constData())->toUtf8();
      return sqlite3_bind_text(s, posicion, texto.constData(), static_cast<int>(texto.size()), SQLITE_TRANSIENT);
    }
  }
}

QVariant valor(sqlite3_stmt* s, int c) {
  switch (sqlite3_column_type(s, c)) {
    case SQLITE_INTEGER: return QVariant(static_cast<qint64>(sqlite3_column_int64(s, c)));
    case SQLITE_FLOAT: return QVariant(sqlite3_column_double(s, c));
    case SQLITE_NULL: return QVariant(QMetaType::fromType<QString>());
    case SQLITE_BLOB:
      return QByteArray(static_cast<const char*>(sqlite3_column_blob(s, c)), sqlite3_column_bytes(s, c));
    default:
      return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, c)), sqlite3_column_bytes(s, c));
  }
}

}  // namespace

bool SentenciaSqlite::booAdmite(const QVariantList& valores) {
  for (const QVariant& v : valores) {
    if (nulo(v)) continue;
    switch (v.typeId()) {
      case QMetaType::QString:
      case QMetaType::Int:
      case QMetaType::Bool:
      case QMetaType::UInt:
      case QMetaType::LongLong:
      case QMetaType::Double: continue;
      default: return false;
    }
  }
  return true;
}

bool SentenciaSqlite::booEjecutar(sqlite3* db, const QString& sql, const QVariantList& valores, FilasBD& filas,
                                  int& cambios, QString& error) {
  const QByteArray texto = sql.toUtf8();
  sqlite3_stmt* s = nullptr;
  const char* resto = nullptr;
  if (sqlite3_prepare_v2(db, texto.constData(), static_cast<int>(texto.size()), &s, &resto) != SQLITE_OK) {
    error = QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_finalize(s);
    return false;
  }
  // One statement at a time, as Qt's driver refuses more.
  if (resto && !QByteArray(resto).trimmed().isEmpty()) {
    sqlite3_finalize(s);
    error = u"Unable to execute multiple statements at a time"_s;
    return false;
  }
  if (!s) return true;  // nothing but blanks or a comment
  if (sqlite3_bind_parameter_count(s) != valores.size()) {
    sqlite3_finalize(s);
    error = u"Parameter count mismatch"_s;
    return false;
  }
  for (int i = 0; i < valores.size(); ++i) {
    if (enlazar(s, i + 1, valores.at(i)) != SQLITE_OK) {
      error = QString::fromUtf8(sqlite3_errmsg(db));
      sqlite3_finalize(s);
      return false;
    }
  }
  const int columnas = sqlite3_column_count(s);
  for (int c = 0; c < columnas; ++c) filas.columnas.append(QString::fromUtf8(sqlite3_column_name(s, c)));
  int paso = SQLITE_ROW;
  while ((paso = sqlite3_step(s)) == SQLITE_ROW) {
    QVariantList fila;
    fila.reserve(columnas);
    for (int c = 0; c < columnas; ++c) fila.append(valor(s, c));
    filas.filas.append(std::move(fila));
  }
  cambios = sqlite3_changes(db);
  if (paso != SQLITE_DONE) {
    error = QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_finalize(s);
    // A statement that fails at once gives nothing; one that fails part way
    // keeps the rows before it.
    filas.interrumpida = !filas.filas.isEmpty();
    if (!filas.interrumpida) filas.columnas.clear();
    return false;
  }
  sqlite3_finalize(s);
  return true;
}

}  // namespace quelt
