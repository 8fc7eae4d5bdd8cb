#include "sibling/sentenciasqlite.h"

#include "sibling/conexionbd.h"
#include "sibling/valorbasedatos.h"

#include <sqlite3.h>

#include <utility>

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

// A value in database form bound from the byte buffer of its column, which
// is reused row after row and keeps the bytes until the statement has run:
// ASCII is narrowed by hand, any other text is QString::toUtf8's.
int enlazarTexto(sqlite3_stmt* s, int posicion, const std::optional<QString>& v, QByteArray& bytes) {
  if (!v || v->isNull()) return sqlite3_bind_null(s, posicion);
  const qsizetype n = v->size();
  const auto* origen = reinterpret_cast<const char16_t*>(v->constData());
  bytes.resize(n);
  char* destino = bytes.data();
  for (qsizetype i = 0; i < n; ++i) {
    if (origen[i] >= 0x80) {
      bytes = v->toUtf8();
      break;
    }
    destino[i] = static_cast<char>(origen[i]);
  }
  return sqlite3_bind_text(s, posicion, bytes.constData(), static_cast<int>(bytes.size()), SQLITE_STATIC);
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

// A text of the engine as Qt's: the texts of a declaration are nearly all
// ASCII, widened here one byte to one character; any other goes through
// Qt's decoder, so the result is always QString::fromUtf8's.
QString textoUtf8(const char* bytes, int n) {
  if (n <= 0) return QString::fromUtf8(bytes, 0);
  QString t(n, Qt::Uninitialized);
  char16_t* destino = reinterpret_cast<char16_t*>(t.data());
  for (int i = 0; i < n; ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (b >= 0x80) return QString::fromUtf8(bytes, n);
    destino[i] = b;
  }
  return t;
}

// A whole number in QString::number's form, without its locale machinery.
QString textoEntero(qint64 n) {
  char16_t cifras[20];
  int i = 20;
  quint64 resto = n < 0 ? 0 - static_cast<quint64>(n) : static_cast<quint64>(n);
  do {
    cifras[--i] = static_cast<char16_t>(u'0' + resto % 10);
    resto /= 10;
  } while (resto);
  if (n < 0) cifras[--i] = u'-';
  return QString(reinterpret_cast<const QChar*>(cifras + i), 20 - i);
}

std::optional<QString> texto(sqlite3_stmt* s, int c) {
  switch (sqlite3_column_type(s, c)) {
    case SQLITE_INTEGER: return textoEntero(static_cast<qint64>(sqlite3_column_int64(s, c)));
    case SQLITE_FLOAT: return numeroABaseDatos(sqlite3_column_double(s, c), 9);
    case SQLITE_NULL: return std::nullopt;
    case SQLITE_BLOB: {
      // Asked for first: the size of a blob is that of the blob itself.
      const auto* bytes = static_cast<const char*>(sqlite3_column_blob(s, c));
      return textoUtf8(bytes, sqlite3_column_bytes(s, c));
    }
    default: {
      const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(s, c));
      return textoUtf8(bytes, sqlite3_column_bytes(s, c));
    }
  }
}

// Binds every value of a statement; `textos` keeps the bytes of the texts
// bound until the statement has run.
bool enlazarValores(sqlite3* db, sqlite3_stmt* s, const QVariantList& valores, QList<QByteArray>& textos,
                    QString& error) {
  if (sqlite3_bind_parameter_count(s) != valores.size()) {
    error = u"Parameter count mismatch"_s;
    return false;
  }
  textos.resize(valores.size());
  for (int i = 0; i < valores.size(); ++i) {
    if (enlazar(s, i + 1, valores.at(i), textos[i]) != SQLITE_OK) {
      error = QString::fromUtf8(sqlite3_errmsg(db));
      return false;
    }
  }
  return true;
}

// The row a statement stands on, for a reader of booRecorrerTextos.
class FilaSqlite final : public FilaLeida {
 public:
  explicit FilaSqlite(sqlite3_stmt* s) : s_(s) {}
  std::optional<QString> texto(int columna) const override { return quelt::texto(s_, columna); }

 private:
  sqlite3_stmt* s_;
};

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
  // The statement, no longer finalised here.
  sqlite3_stmt* soltar() { return std::exchange(s_, nullptr); }
  bool enlazar(const QVariantList& valores, QList<QByteArray>& textos, QString& error) const {
    return enlazarValores(db_, s_, valores, textos, error);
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

// Steps a statement bound and ready, its rows into `filas` as booEjecutar
// gives them.
bool leerFilas(sqlite3* db, sqlite3_stmt* s, FilasBD& filas, int& cambios, QString& error) {
  // The columns are asked for once the first step has made the statement
  // again for a schema that changed since it was prepared.
  int paso = sqlite3_step(s);
  const int columnas = sqlite3_column_count(s);
  for (int c = 0; c < columnas; ++c) filas.columnas.append(QString::fromUtf8(sqlite3_column_name(s, c)));
  for (; paso == SQLITE_ROW; paso = sqlite3_step(s)) {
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
    error = QString::fromUtf8(sqlite3_errmsg(db));
    return false;
  }
  return true;
}

// Inserts the rows one after another with one prepared statement; `enlazarCelda`
// binds one cell, with a buffer of its column that lives until the row is stepped.
template <typename Enlazar>
bool insertarFilas(sqlite3* db, const QString& sql, qsizetype filas, qsizetype columnas, Enlazar enlazarCelda,
                   QString& error) {
  const Preparada p(db, sql, error);
  if (p.fallida()) return false;
  if (!p.get() || sqlite3_bind_parameter_count(p.get()) != columnas) {
    error = u"Parameter count mismatch"_s;
    return false;
  }
  QList<QByteArray> textos(columnas);
  for (qsizetype f = 0; f < filas; ++f) {
    for (qsizetype c = 0; c < columnas; ++c)
      if (enlazarCelda(p.get(), static_cast<int>(c) + 1, f, c, textos[c]) != SQLITE_OK) return p.error(error);
    if (sqlite3_step(p.get()) != SQLITE_DONE) {
      p.error(error);
      sqlite3_reset(p.get());
      return false;
    }
    sqlite3_reset(p.get());
  }
  return true;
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
  return leerFilas(db, s, filas, cambios, error);
}

bool SentenciaSqlite::booEjecutarGuardada(sqlite3* db, sqlite3_stmt*& guardada, const QString& sql,
                                          const QVariantList& valores, FilasBD& filas, int& cambios,
                                          QString& error) {
  if (!guardada) {
    Preparada p(db, sql, error);
    if (p.fallida()) return false;
    if (!p.get()) return true;  // nothing but blanks or a comment
    guardada = p.soltar();
  }
  // Bound and stepped as a statement of its own, then reset so that it
  // holds no lock and no value until its next reading.
  QList<QByteArray> textos;
  const bool bien = enlazarValores(db, guardada, valores, textos, error) && leerFilas(db, guardada, filas, cambios, error);
  sqlite3_reset(guardada);
  sqlite3_clear_bindings(guardada);
  // One that failed is prepared afresh next time.
  if (!bien) Liberar(guardada);
  return bien;
}

bool SentenciaSqlite::booLeerTextos(sqlite3* db, const QString& sql, const QVariantList& valores, TextosBD& textos,
                                    QString& error) {
  int columnas = 0;
  return booRecorrerTextos(
      db, sql, valores,
      [&](const QStringList& nombres) {
        textos.columnas = nombres;
        columnas = static_cast<int>(nombres.size());
        return true;
      },
      [&](const FilaLeida& leida) {
        QList<std::optional<QString>> fila;
        fila.reserve(columnas);
        for (int c = 0; c < columnas; ++c) fila.append(leida.texto(c));
        textos.filas.append(std::move(fila));
        return true;
      },
      error);
}

bool SentenciaSqlite::booRecorrerTextos(sqlite3* db, const QString& sql, const QVariantList& valores,
                                        const std::function<bool(const QStringList&)>& cabecera,
                                        const std::function<bool(const FilaLeida&)>& fila, QString& error) {
  const Preparada p(db, sql, error);
  if (p.fallida()) return false;
  sqlite3_stmt* s = p.get();
  if (!s) return cabecera({});
  QList<QByteArray> enlazados;
  if (!p.enlazar(valores, enlazados, error)) return false;
  const int columnas = sqlite3_column_count(s);
  QStringList nombres;
  nombres.reserve(columnas);
  for (int c = 0; c < columnas; ++c) nombres.append(QString::fromUtf8(sqlite3_column_name(s, c)));
  if (!cabecera(nombres)) return false;
  const FilaSqlite leida(s);
  int paso = SQLITE_ROW;
  while ((paso = sqlite3_step(s)) == SQLITE_ROW)
    if (!fila(leida)) return false;
  return paso == SQLITE_DONE || p.error(error);
}

bool SentenciaSqlite::booInsertarTextos(
    sqlite3* db, const QString& sql, qsizetype filas, qsizetype columnas,
    const std::function<const std::optional<QString>&(qsizetype, qsizetype)>& valor, QString& error) {
  return insertarFilas(
      db, sql, filas, columnas,
      [&](sqlite3_stmt* st, int posicion, qsizetype f, qsizetype c, QByteArray& bytes) {
        return enlazarTexto(st, posicion, valor(f, c), bytes);
      },
      error);
}

bool SentenciaSqlite::booEntero(sqlite3* db, sqlite3_stmt*& preparada, const char* sql, qint64& valor) {
  if (!preparada && sqlite3_prepare_v2(db, sql, -1, &preparada, nullptr) != SQLITE_OK) {
    Liberar(preparada);
    return false;
  }
  const bool fila = sqlite3_step(preparada) == SQLITE_ROW;
  if (fila) valor = sqlite3_column_int64(preparada, 0);
  sqlite3_reset(preparada);
  return fila;
}

void SentenciaSqlite::Liberar(sqlite3_stmt*& preparada) {
  sqlite3_finalize(preparada);
  preparada = nullptr;
}

bool SentenciaSqlite::booInsertar(sqlite3* db, const QString& sql, qsizetype filas, qsizetype columnas,
                                  const std::function<QVariant(qsizetype, qsizetype)>& valor, QString& error) {
  return insertarFilas(
      db, sql, filas, columnas,
      [&](sqlite3_stmt* st, int posicion, qsizetype f, qsizetype c, QByteArray& texto) {
        return enlazar(st, posicion, valor(f, c), texto);
      },
      error);
}

}  // namespace quelt
