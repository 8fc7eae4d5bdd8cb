#include "sibling/sentenciasqlite.h"

#include "sibling/conexionbd.h"
#include "sibling/valorbasedatos.h"

#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

bool nulo(const QVariant& v) {
  if (v.isNull()) return true;
  return v.typeId() == QMetaType::QString && static_cast<const QString*>(v.constData())->isNull();
}

// Texts are bound without a copy: `texto` keeps the bytes until the
// statement has run.
int enlazar(sqlite3_stmt* s, int posicion, const QVariant& v, QByteArray& texto) {
  if (nulo(v)) return sqlite3_bind_null(s, posicion);
  switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::Bool: return sqlite3_bind_int(s, posicion, v.toInt());
    case QMetaType::UInt:
    case QMetaType::LongLong: return sqlite3_bind_int64(s, posicion, v.toLongLong());
    case QMetaType::Double: return sqlite3_bind_double(s, posicion, v.toDouble());
    default:
      texto = v.toString().toUtf8();
      return sqlite3_bind_text(s, posicion, texto.constData(), static_cast<int>(texto.size()), SQLITE_STATIC);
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

std::optional<QString> texto(sqlite3_stmt* s, int c) {
  switch (sqlite3_column_type(s, c)) {
    case SQLITE_INTEGER: return QString::number(static_cast<qint64>(sqlite3_column_int64(s, c)));
    case SQLITE_FLOAT: return numeroABaseDatos(sqlite3_column_double(s, c), 9);
    case SQLITE_NULL: return std::nullopt;
    case SQLITE_BLOB:
      return QString::fromUtf8(static_cast<const char*>(sqlite3_column_blob(s, c)), sqlite3_column_bytes(s, c));
    default:
      return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, c)), sqlite3_column_bytes(s, c));
  }
}

// A statement prepared on its own, finalised when it goes.
class Preparada {
 public:
  Preparada(sqlite3* db, const QString& sql, QString& error) : db_(db) {
    const QByteArray texto = sql.toUtf8();
    const char* resto = nullptr;
    if (sqlite3_prepare_v2(db, texto.constData(), static_cast<int>(texto.size()), &s_, &resto) != SQLITE_OK) {
      error = QString::fromUtf8(sqlite3_errmsg(db));
    } else if (resto && !QByteArray(resto).trimmed().isEmpty()) {
      // One statement at a time, as Qt's driver refuses more.
      error = u"Unable to execute multiple statements at a time"_s;
    } else {
      return;
    }
    sqlite3_finalize(s_);
    s_ = nullptr;
    fallida_ = true;
  }
  ~Preparada() { sqlite3_finalize(s_); }
  Preparada(const Preparada&) = delete;
  Preparada& operator=(const Preparada&) = delete;

  bool fallida() const { return fallida_; }
  sqlite3_stmt* get() const { return s_; }
  bool enlazar(const QVariantList& valores, QList<QByteArray>& textos, QString& error) const {
    if (sqlite3_bind_parameter_count(s_) != valores.size()) {
      error = u"Parameter count mismatch"_s;
      return false;
    }
    textos.resize(valores.size());
    for (int i = 0; i < valores.size(); ++i)
      if (quelt::enlazar(s_, i + 1, valores.at(i), textos[i]) != SQLITE_OK) return this->error(error);
    return true;
  }
  bool error(QString& error) const {
    error = QString::fromUtf8(sqlite3_errmsg(db_));
    return false;
  }

 private:
  sqlite3* db_;
  sqlite3_stmt* s_ = nullptr;
  bool fallida_ = false;
};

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

bool SentenciaSqlite::booSinTextosEntreComillasDobles(sqlite3* db) {
  return sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr) == SQLITE_OK &&
         sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr) == SQLITE_OK;
}

bool SentenciaSqlite::booEjecutar(sqlite3* db, const QString& sql, const QVariantList& valores, FilasBD& filas,
                                  int& cambios, QString& error) {
  const Preparada p(db, sql, error);
  if (p.fallida()) return false;
  sqlite3_stmt* s = p.get();
  if (!s) return true;  // nothing but blanks or a comment
  QList<QByteArray> textos;
  if (!p.enlazar(valores, textos, error)) return false;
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
    // A statement that fails at once gives nothing; one that fails part way
    // keeps the rows before it.
    filas.interrumpida = !filas.filas.isEmpty();
    if (!filas.interrumpida) filas.columnas.clear();
    return p.error(error);
  }
  return true;
}

bool SentenciaSqlite::booLeerTextos(sqlite3* db, const QString& sql, const QVariantList& valores, TextosBD& textos,
                                    QString& error) {
  const Preparada p(db, sql, error);
  if (p.fallida()) return false;
  sqlite3_stmt* s = p.get();
  if (!s) return true;
  QList<QByteArray> enlazados;
  if (!p.enlazar(valores, enlazados, error)) return false;
  const int columnas = sqlite3_column_count(s);
  for (int c = 0; c < columnas; ++c) textos.columnas.append(QString::fromUtf8(sqlite3_column_name(s, c)));
  int paso = SQLITE_ROW;
  while ((paso = sqlite3_step(s)) == SQLITE_ROW) {
    QList<std::optional<QString>> fila;
    fila.reserve(columnas);
    for (int c = 0; c < columnas; ++c) fila.append(texto(s, c));
    textos.filas.append(std::move(fila));
  }
  return paso == SQLITE_DONE || p.error(error);
}

bool SentenciaSqlite::booInsertar(sqlite3* db, const QString& sql, qsizetype filas, qsizetype columnas,
                                  const std::function<QVariant(qsizetype, qsizetype)>& valor, QString& error) {
  const Preparada p(db, sql, error);
  if (p.fallida()) return false;
  if (!p.get() || sqlite3_bind_parameter_count(p.get()) != columnas) {
    error = u"Parameter count mismatch"_s;
    return false;
  }
  QList<QByteArray> textos(columnas);
  for (qsizetype f = 0; f < filas; ++f) {
    for (qsizetype c = 0; c < columnas; ++c)
      if (enlazar(p.get(), static_cast<int>(c) + 1, valor(f, c), textos[c]) != SQLITE_OK) return p.error(error);
    if (sqlite3_step(p.get()) != SQLITE_DONE) {
      p.error(error);
      sqlite3_reset(p.get());
      return false;
    }
    sqlite3_reset(p.get());
  }
  return true;
}

}  // namespace quelt
