/*
 * Opens, reads and writes one SQLite database through a Qt connection, going straight to the
 * engine's handle where there is one and through QSqlQuery otherwise. booAbrir and booConectar set
 * the connection up, and Cerrar takes it down with its statements, caches and lock. Records and
 * table columns are matched by colCamposEnTabla, which relies on names cached under the file's
 * schema version. Methods that fail leave a text in ultimoError_ through fallo or error, while the
 * schema lookups report failure by their result alone.
 */
#include "sibling/conexionbd.h"

#include "common/clavetexto.h"
#include "common/textosprograma.h"
#include "sibling/consultabd.h"
#include "sibling/conversionsql.h"
#include "sibling/definicionregistro.h"
#include "sibling/identificadorsql.h"
#include "sibling/listaregistros.h"
#include "sibling/registrodatos.h"
#include "sibling/sentenciasqlite.h"

#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUrl>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

// Gives every connection of the process its own name, since Qt drops an open connection when
// another is added under the same name. Being atomic, it stays unique across threads.
std::atomic<int> contadorConexiones{0};

// A statement and its values, in the order of its question marks.
struct Sentencia {
  QString texto;
  QVariantList valores;
};

// The engine's own description of an error, else Qt's.
QString strErrorSql(const QSqlError& error) {
  const QString propia = error.databaseText().trimmed();
  return propia.isEmpty() ? error.text().trimmed() : propia;
}

// A file named by URI: the path percent-encoded, so that no character of it
// can be read as a URI parameter, and the mode, so that opening never makes
// a file it was not asked to.
QString uri(const QString& rutaNativa, const char* modo) {
  // A path ending in a?b.db opened with "ro" ends in a%3Fb.db?mode=ro, so the one real question
  // mark is the one that starts the parameters.
  return QUrl::fromLocalFile(QFileInfo(rutaNativa).absoluteFilePath()).toString(QUrl::FullyEncoded) +
         u"?mode="_s + QString::fromLatin1(modo);
}

// A read-only connection cannot roll back the journal of a save cut short
// (it fails with "attempt to write a readonly database"); it is done first,
// under the file's exclusive lock, so never behind the back of a program that
// has the file open (whose journal is its own, live one).
void recuperarSiLibre(const QString& rutaNativa) {
  // No journal means nothing to roll back, and the lock is not even tried.
  if (!QFileInfo::exists(rutaNativa + u"-journal"_s)) return;
  BloqueoDeclaracion bloqueo;
  // A lock that is refused is no failure here: the journal stays as it is and the caller goes on
  // to open the file.
  if (bloqueo.booBloquear(rutaNativa)) ConexionBD::RecuperarGuardadoInterrumpido(rutaNativa);
}

// The engine's own handle of an open connection; nullptr when the driver
// is not the one this build links.
sqlite3* manejador(const QSqlDatabase& db) {
  // The driver hands over its handle inside a variant. The type name is compared before the cast,
  // because a variant of another type would be read as an engine handle.
  const QVariant v = db.driver() ? db.driver()->handle() : QVariant();
  if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0) return nullptr;
  return *static_cast<sqlite3* const*>(v.constData());
}

// A connection just opened, made to refuse double-quoted texts; false with
// the engine's message when it cannot be.
bool sinComillasDobles(const QSqlDatabase& db, QString& error) {
  sqlite3* directo = manejador(db);
  // With no handle there is nothing to set, and the connection is accepted as it is.
  if (!directo || SentenciaSqlite::booSinTextosEntreComillasDobles(directo)) return true;
  error = QString::fromUtf8(sqlite3_errmsg(directo));
  return false;
}

// Prepares and runs a statement on q, which stays active on success so that the caller can ask how
// many rows it touched.
bool ejecutar(QSqlDatabase& db, const Sentencia& s, QSqlQuery& q, QString& error) {
  q = QSqlQuery(db);
  if (!q.prepare(s.texto)) {
    error = q.lastError().text();
    return false;
  }
  // Bound by position, so the values must follow the order of the marks in the text.
  for (const QVariant& v : s.valores) q.addBindValue(v);
  if (!q.exec()) {
    error = q.lastError().text();
    return false;
  }
  return true;
}

// A name as the engine compares names: only A-Z folded.
QString nombrePlegado(QString nombre) {
  // Letters outside a-z stay as they are: "año" becomes "AñO", as SQLite's NOCASE sees it.
  // QString::toUpper would also fold the ñ and make equal two names the engine keeps apart.
  for (QChar& c : nombre)
    if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - (u'a' - u'A'));
  return nombre;
}

// The statement that inserts one row of those columns, its values bound by
// position.
QString sqlInsercion(const QString& tabla, const QStringList& columnas) {
  // Two columns give two quoted names and VALUES (?, ?).
  QStringList nombres;
  for (const QString& c : columnas) nombres.append(strIdentificadorSql(c));
  return u"INSERT INTO %1 (%2) VALUES (%3)"_s.arg(strIdentificadorSql(tabla), nombres.join(u", "_s),
                                                 QStringList(nombres.size(), u"?"_s).join(u", "_s));
}

}  // namespace

// The first column that matches wins; -1 when none does.
int posicionColumna(const QStringList& columnas, const QString& nombre) {
  for (qsizetype c = 0; c < columnas.size(); ++c)
    if (columnas[c].compare(nombre, Qt::CaseInsensitive) == 0) return static_cast<int>(c);
  return -1;
}

int FilasBD::columna(const QString& nombre) const { return posicionColumna(columnas, nombre); }

int TextosBD::columna(const QString& nombre) const { return posicionColumna(columnas, nombre); }

QHash<QString, QVariant> FilasBD::porNombre(qsizetype fila) const {
  QHash<QString, QVariant> r;
  const QVariantList& valores = filas.at(fila);
  // The keys are upper case, so callers must ask in upper case. Of two columns that differ only in
  // case, the later one stays.
  for (qsizetype c = 0; c < columnas.size(); ++c) r.insert(columnas[c].toUpper(), valores.value(c));
  return r;
}

// Opens the file for writing under a connection of its own, just so that the engine rolls the
// journal back. It takes no lock: callers are expected to hold the file's.
void ConexionBD::RecuperarGuardadoInterrumpido(const QString& rutaNativa) {
  if (!QFileInfo::exists(rutaNativa + u"-journal"_s)) return;
  const QString nombre = u"quelt-recuperacion-%1"_s.arg(++contadorConexiones);
  {
    // The connection and its query live in an inner block because removeDatabase needs every
    // object that uses the connection to be gone by then.
    QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, nombre);
    db.setDatabaseName(uri(rutaNativa, "rw"));
    db.setConnectOptions(u"QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=5000"_s);
    // The first read rolls the journal back.
    if (db.open()) {
      QSqlQuery q(db);
      q.exec(u"SELECT count(*) FROM sqlite_master"_s);
    }
    db.close();
  }
  QSqlDatabase::removeDatabase(nombre);
}

ConexionBD::ConexionBD()
    : nombreConexion_(u"quelt-conexion-%1"_s.arg(++contadorConexiones)) {}

ConexionBD::~ConexionBD() { Cerrar(); }

// Returns false whatever happens, so that a caller can note the error and leave in one statement.
bool ConexionBD::fallo(const QString& operacion, const QString& texto) const {
  ultimoError_ = texto;
  operacionFallida_ = operacion;
  return false;
}

// Opens the file already named in ruta_, in the mode soloLectura_ gives. The exclusive lock is
// taken before the journal is touched and before the database is opened, so no other holder of
// that lock is at work on the file meanwhile.
bool ConexionBD::booAbrir(bool booExclusivo) {
  Cerrar();
  ultimoError_.clear();
  const QFileInfo info(ruta_);
  if (ruta_.trimmed().isEmpty() || !info.isFile())
    return fallo(u"booAbrir"_s, strTextoPrograma(u"BASE_DATOS"_s, 1).arg(ruta_));
  if (booExclusivo) {
    if (!bloqueo_.booBloquear(ruta_))
      return fallo(u"booAbrir"_s, strTextoPrograma(u"BASE_DATOS"_s, 2).arg(ruta_));
  }
  // Must come before the opening: the read-only connection made below could not roll a journal
  // back itself.
  if (soloLectura_) {
    if (booExclusivo) RecuperarGuardadoInterrumpido(ruta_);  // the lock is ours already
    else recuperarSiLibre(ruta_);
  }
  db_ = QSqlDatabase::addDatabase(u"QSQLITE"_s, nombreConexion_);
  db_.setDatabaseName(ruta_);
  db_.setConnectOptions(soloLectura_ ? u"QSQLITE_OPEN_READONLY"_s : u"QSQLITE_BUSY_TIMEOUT=5000"_s);
  QString error;
  if (!db_.open()) {
    error = db_.lastError().text();
  } else if (sinComillasDobles(db_, error)) {
    // Opening is lazy: the first read tells whether the file is a database.
    QSqlQuery q(db_);
    if (!q.exec(u"SELECT count(*) FROM sqlite_master"_s) || !q.next()) error = q.lastError().text();
  }
  if (!error.isEmpty()) {
    // The message was copied into error beforehand, because closing drops the connection it came
    // from. Cerrar also gives back the lock taken above.
    Cerrar();
    return fallo(u"booAbrir"_s,
                 strTextoPrograma(u"BASE_DATOS"_s, 3).arg(ruta_, error));
  }
  return true;
}

bool ConexionBD::booAbierta() const { return db_.isValid() && db_.isOpen(); }

// Each cache is emptied together with its version. A version left behind would make an empty cache
// pass for an up-to-date one, and every table would seem missing.
void ConexionBD::OlvidarColumnas() {
  columnas_.clear();
  versionTablas_.reset();
  sueltas_.clear();
  versionSueltas_.reset();
  nombresTablas_.clear();
  versionNombres_.reset();
}

// The order matters: the engine's statements are released first, then the connection is closed and
// its name removed, and the lock goes last, so that it covers the file for as long as it is open.
// Calling it on a closed connection does no harm, and both opening methods start with it.
void ConexionBD::Cerrar() {
  OlvidarColumnas();
  // Qt's driver cannot close a handle that still has a statement of its own.
  SentenciaSqlite::Liberar(versionEsquema_);
  for (sqlite3_stmt*& s : guardadas_) SentenciaSqlite::Liberar(s);
  guardadas_.clear();
  lecturaPropia_ = false;
  if (db_.isValid()) {
    db_.close();
    // The member must let go of the connection before its name can be removed from Qt's list.
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(nombreConexion_);
  }
  bloqueo_.Liberar();
}

// Like fallo, but for calls that name no operation: it clears the name so that one from an earlier
// failure is not taken for this one's.
bool ConexionBD::error(const QString& texto) const {
  ultimoError_ = texto;
  operacionFallida_.clear();
  return false;
}

// Opens a given file with a given access. Unlike booAbrir it takes no lasting lock and keeps the
// path and the read-only mark for later.
bool ConexionBD::booConectar(const QString& rutaNativa, Acceso acceso) {
  Cerrar();
  ultimoError_.clear();
  ruta_ = rutaNativa;
  soloLectura_ = acceso == Acceso::Lectura;
  // Only Crear may name a file that does not exist yet.
  if (acceso != Acceso::Crear && !QFileInfo(rutaNativa).isFile())
    return error(strTextoPrograma(u"BASE_DATOS"_s, 4).arg(rutaNativa));
  if (soloLectura_) recuperarSiLibre(rutaNativa);
  db_ = QSqlDatabase::addDatabase(u"QSQLITE"_s, nombreConexion_);
  // Lectura, Escritura and Crear become ro, rw and rwc; only rwc lets the engine make the file.
  db_.setDatabaseName(uri(rutaNativa, acceso == Acceso::Lectura ? "ro" : acceso == Acceso::Escritura ? "rw" : "rwc"));
  QString opciones = u"QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=5000"_s;
  if (soloLectura_) opciones += u";QSQLITE_OPEN_READONLY"_s;
  db_.setConnectOptions(opciones);
  QString motivo;
  if (!db_.open() || !sinComillasDobles(db_, motivo)) {
    // Taken before Cerrar, which discards the connection and its last error. The reason given for
    // double-quoted texts comes first, since in that case the opening itself went well.
    const QString e = motivo.isEmpty() ? strErrorSql(db_.lastError()) : motivo;
    Cerrar();
    return error(e.isEmpty() ? strTextoPrograma(u"BASE_DATOS"_s, 5).arg(rutaNativa) : e);
  }
  return true;
}

bool ConexionBD::booConsultar(const QString& sql, const QVariantList& valores, FilasBD& filas) {
  return consultar(sql, valores, filas, nullptr);
}

// Runs any statement and gathers its rows. Values the direct path admits go to the engine's
// handle, and the rest go through QSqlQuery. When guardada is given, it points to the slot of a
// statement kept from one call to the next; the Qt path does not use it.
bool ConexionBD::consultar(const QString& sql, const QVariantList& valores, FilasBD& filas, sqlite3_stmt** guardada) {
  // Cleared before anything can fail, so a caller never finds the rows or the count of an earlier
  // statement.
  filas = FilasBD();
  filasAfectadas_ = 0;
  if (!booAbierta()) return error(strTextoPrograma(u"BASE_DATOS"_s, 6));
  if (sqlite3* directo = manejador(db_); directo && SentenciaSqlite::booAdmite(valores)) {
    QString motivo;
    const bool bien =
        guardada ? SentenciaSqlite::booEjecutarGuardada(directo, *guardada, sql, valores, filas, filasAfectadas_, motivo)
                 : SentenciaSqlite::booEjecutar(directo, sql, valores, filas, filasAfectadas_, motivo);
    return bien || error(motivo);
  }
  QSqlQuery q(db_);
  // The rows are walked once from first to last, so Qt need not keep them for going back.
  q.setForwardOnly(true);
  if (!q.prepare(sql)) return error(strErrorSql(q.lastError()));
  for (const QVariant& v : valores) q.addBindValue(v);
  if (!q.exec()) return error(strErrorSql(q.lastError()));
  filasAfectadas_ = q.numRowsAffected();
  const QSqlRecord columnas = q.record();
  for (int c = 0; c < columnas.count(); ++c) filas.columnas.append(columnas.fieldName(c));
  while (q.next()) {
    QVariantList fila;
    fila.reserve(columnas.count());
    for (int c = 0; c < columnas.count(); ++c) fila.append(q.value(c));
    filas.filas.append(fila);
  }
  // next() returns false both at the end and on an error, and the last error tells the two apart.
  // The rows read so far stay in filas, marked as interrupted.
  if (q.lastError().isValid()) {
    filas.interrumpida = true;
    return error(strErrorSql(q.lastError()));
  }
  return true;
}

bool ConexionBD::booEjecutar(const QString& sql, const QVariantList& valores) {
  FilasBD filas;
  return booConsultar(sql, valores, filas);
}

// Builds the SELECT and appends its values in the order of the marks. Names are written into the
// text as quoted identifiers, while values are bound. Filters on A and B give a WHERE with two "=
// ?" joined by AND, then the values of A and B.
QString ConexionBD::sqlLectura(const Lectura& lectura, QVariantList& valores) {
  QStringList columnas;
  for (const QString& c : lectura.columnas) columnas.append(strIdentificadorSql(c));
  QString sql = u"SELECT %1 FROM %2.%3"_s.arg(columnas.isEmpty() ? u"*"_s : columnas.join(u", "_s),
                                             strIdentificadorSql(lectura.esquema),
                                             strIdentificadorSql(lectura.tabla));
  QStringList condiciones;
  for (const auto& [columna, valor] : lectura.filtros) {
    condiciones.append(strIdentificadorSql(columna) + (lectura.sinMayusculas ? u" = ? COLLATE NOCASE"_s : u" = ?"_s));
    valores.append(valor);
  }
  if (!condiciones.isEmpty()) sql += u" WHERE "_s + condiciones.join(u" AND "_s);
  // Without an ORDER BY the engine promises no order of rows.
  if (lectura.ordenEscritura) sql += u" ORDER BY rowid"_s;
  return sql;
}

bool ConexionBD::booLeerTabla(const Lectura& lectura, FilasBD& filas) {
  QVariantList valores;
  const QString sql = sqlLectura(lectura, valores);
  // Statements are kept by their text. Filter values are bound and not written in it, so the same
  // read with other values finds the same statement. The first read of a text creates an empty
  // slot, and Cerrar frees them all.
  return consultar(sql, valores, filas, lectura.guardada ? &guardadas_[sql] : nullptr);
}

bool ConexionBD::booLeerTextos(const Lectura& lectura, TextosBD& textos) {
  QVariantList valores;
  const QString sql = sqlLectura(lectura, valores);
  return leerTextos(sql, valores, textos);
}

// Hands over the column names once and then row after row, without gathering them when the direct
// path is used. Either callback ends the walk by returning false, and the result is then false
// too.
bool ConexionBD::booRecorrerTextos(const Lectura& lectura, const std::function<bool(const QStringList&)>& cabecera,
                                   const std::function<bool(const FilaLeida&)>& fila) {
  QVariantList valores;
  const QString sql = sqlLectura(lectura, valores);
  if (!booAbierta()) return error(strTextoPrograma(u"BASE_DATOS"_s, 6));
  if (sqlite3* directo = manejador(db_); directo && SentenciaSqlite::booAdmite(valores)) {
    QString motivo;
    // No reason given means that no error is to be noted, as when a callback ended the walk;
    // ultimoError_ keeps what it had.
    return SentenciaSqlite::booRecorrerTextos(directo, sql, valores, cabecera, fila, motivo) ||
           (!motivo.isEmpty() && error(motivo));
  }
  // This path reads the whole result before the first callback, so a read that fails midway hands
  // over no row at all.
  TextosBD textos;
  if (!leerTextos(sql, valores, textos)) return false;
  if (!cabecera(textos.columnas)) return false;
  // The rows already read, handed over one by one.
  class Guardada final : public FilaLeida {
   public:
    const QList<std::optional<QString>>* valores = nullptr;
    std::optional<QString> texto(int columna) const override { return valores->value(columna); }
  } guardada;
  for (const QList<std::optional<QString>>& f : std::as_const(textos.filas)) {
    // One object serves every row by pointing at the next, so a callback must not keep it after it
    // returns.
    guardada.valores = &f;
    if (!fila(guardada)) return false;
  }
  return true;
}

// Reads a result as texts. The fallback goes through booConsultar and converts each value, and it
// leaves textos empty when that read fails.
bool ConexionBD::leerTextos(const QString& sql, const QVariantList& valores, TextosBD& textos) {
  textos = TextosBD();
  if (!booAbierta()) return error(strTextoPrograma(u"BASE_DATOS"_s, 6));
  if (sqlite3* directo = manejador(db_); directo && SentenciaSqlite::booAdmite(valores)) {
    QString motivo;
    return SentenciaSqlite::booLeerTextos(directo, sql, valores, textos, motivo) || error(motivo);
  }
  FilasBD filas;
  if (!booConsultar(sql, valores, filas)) return false;
  textos.columnas = filas.columnas;
  for (const QVariantList& fila : std::as_const(filas.filas)) {
    QList<std::optional<QString>> t;
    for (const QVariant& v : fila) t.append(textoDesdeSql(v));
    textos.filas.append(t);
  }
  return true;
}

// Pairs each column of the table with the first scalar field stored under that name, in the order
// of the table. Columns without a field and fields without a column are left out. Definitions
// count fields from 1 but the result counts from 0: field 3 comes back as 2.
QList<QPair<QString, int>> ConexionBD::colCamposEnTabla(const QString& tabla,
                                                        const DefinicionRegistro& definicion) const {
  QList<QPair<QString, int>> campos;
  const QStringList columnas = colColumnas(tabla);
  // Names in ASCII, as every table of the program has them, are matched
  // through one table of folded names; any other name by Qt's comparison,
  // field by field, which folds more than A-Z.
  QHash<QString, int> porColumna;
  // One name outside ASCII, in a column or in a scalar field, sends every column to the slower
  // comparison below.
  bool ascii = std::all_of(columnas.begin(), columnas.end(), [](const QString& c) { return booAscii(c); });
  for (int f = 1; ascii && f <= definicion.intNumCampos(); ++f) {
    const DefinicionCampo* c = definicion.objCampo(f);
    if (!c->objTipo().booEscalar()) continue;
    ascii = booAscii(c->strColumna());
    const QString clave = nombrePlegado(c->strColumna());
    // Keeping the first field agrees with the slower loop, which stops at its first match.
    if (ascii && !porColumna.contains(clave)) porColumna.insert(clave, f - 1);  // the first field of a column
  }
  for (const QString& columna : columnas) {
    if (ascii) {
      if (const auto it = porColumna.constFind(nombrePlegado(columna)); it != porColumna.constEnd())
        campos.append({columna, *it});
      continue;
    }
    for (int f = 1; f <= definicion.intNumCampos(); ++f) {
      const DefinicionCampo* c = definicion.objCampo(f);
      if (c->objTipo().booEscalar() && c->strColumna().compare(columna, Qt::CaseInsensitive) == 0) {
        campos.append({columna, f - 1});
        break;
      }
    }
  }
  return campos;
}

bool ConexionBD::booVaciarTabla(const QString& tabla, const QList<QPair<QString, QVariant>>& filtros) {
  QStringList condiciones;
  QVariantList valores;
  for (const auto& [columna, valor] : filtros) {
    condiciones.append(strIdentificadorSql(columna) + u" = ? COLLATE NOCASE"_s);
    valores.append(valor);
  }
  QString sql = u"DELETE FROM %1"_s.arg(strIdentificadorSql(tabla));
  // With no filters there is no WHERE, and the table is emptied whole.
  if (!condiciones.isEmpty()) sql += u" WHERE "_s + condiciones.join(u" AND "_s);
  return booEjecutar(sql, valores);
}

bool ConexionBD::booInsertarFilas(const QString& tabla, const QStringList& columnas,
                                  const QList<QVariantList>& filas) {
  // A row shorter than the columns gives an invalid variant for those it lacks, instead of being
  // read past its end.
  return insertar(tabla, columnas, filas.size(), [&](qsizetype f, qsizetype k) { return filas.at(f).value(k); });
}

// Inserts as many rows as told, asking valor for each value by row and column, both from 0. The Qt
// path opens no transaction, so a caller that needs all rows or none must open one first.
bool ConexionBD::insertar(const QString& tabla, const QStringList& columnas, qsizetype filas,
                          const std::function<QVariant(qsizetype, qsizetype)>& valor) {
  // No rows is a success, even on a closed connection.
  if (filas == 0) return true;
  if (!booAbierta()) return error(strTextoPrograma(u"BASE_DATOS"_s, 6));
  if (sqlite3* directo = manejador(db_)) {
    QString motivo;
    return SentenciaSqlite::booInsertar(directo, sqlInsercion(tabla, columnas), filas, columnas.size(), valor,
                                        motivo) ||
           error(motivo);
  }
  QStringList nombres;
  for (const QString& c : columnas) nombres.append(strIdentificadorSql(c));
  // Named parameters: Qt makes up a name for every positional value it
  // binds, which costs more than the insert itself on long lists.
  QStringList marcas;
  // Two columns give :v0 and :v1. The statement is prepared once, and each row only binds its
  // values again under the same names.
  for (qsizetype k = 0; k < columnas.size(); ++k) marcas.append(u":v"_s + QString::number(k));
  QSqlQuery q(db_);
  if (!q.prepare(u"INSERT INTO %1 (%2) VALUES (%3)"_s.arg(strIdentificadorSql(tabla), nombres.join(u", "_s),
                                                        marcas.join(u", "_s))))
    return error(strErrorSql(q.lastError()));
  for (qsizetype f = 0; f < filas; ++f) {
    for (qsizetype k = 0; k < marcas.size(); ++k) q.bindValue(marcas.at(k), valor(f, k));
    if (!q.exec()) return error(strErrorSql(q.lastError()));
  }
  return true;
}

bool ConexionBD::booInsertarRegistros(const QString& tabla, const QList<RegistroPtr>& registros) {
  if (registros.isEmpty()) return true;
  // The columns and field positions come from the first record's definition and serve for all of
  // them, so every record in the list must share that definition.
  const QList<QPair<QString, int>> campos = colCamposEnTabla(tabla, *registros.first()->objDefinicion());
  // No column in common: the table is missing or unreadable, or none of its columns belongs to the
  // definition.
  if (campos.isEmpty()) return error(strTextoPrograma(u"BASE_DATOS"_s, 7).arg(tabla));
  QStringList columnas;
  for (const auto& [columna, campo] : campos) columnas.append(columna);
  if (sqlite3* directo = booAbierta() ? manejador(db_) : nullptr) {
    QString motivo;
    // The return type is spelled out so that each value is passed by reference, not copied; the
    // records must stay unchanged until the insert ends.
    return SentenciaSqlite::booInsertarTextos(
               directo, sqlInsercion(tabla, columnas), registros.size(), columnas.size(),
               [&](qsizetype f, qsizetype k) -> const std::optional<QString>& {
                 return registros.at(f)->valorBaseDatos(campos.at(k).second);
               },
               motivo) ||
           error(motivo);
  }
  return insertar(tabla, columnas, registros.size(), [&](qsizetype f, qsizetype k) {
    return valorParaSql(registros.at(f)->valorBaseDatos(campos.at(k).second));
  });
}

bool ConexionBD::booAdjuntarLectura(const QString& rutaNativa, const QString& esquema) {
  if (!QFileInfo(rutaNativa).isFile()) return error(strTextoPrograma(u"BASE_DATOS"_s, 4).arg(rutaNativa));
  // The path is bound and the schema name quoted. The mode keeps the attached file read-only even
  // when the main one can be written. The engine reads the path as a URI when the connection has
  // URI names enabled, as booConectar does.
  if (!booEjecutar(u"ATTACH DATABASE ? AS "_s + strIdentificadorSql(esquema), {uri(rutaNativa, "ro")})) return false;
  // ATTACH opens lazily: reading the schema shows at once a file that is
  // not a database.
  FilasBD prueba;
  return booConsultar(u"SELECT count(*) FROM "_s + strIdentificadorSql(esquema) + u".sqlite_master"_s, prueba);
}

// IMMEDIATE asks for the write lock at once, so a file busy with another writer is noticed here
// and not halfway through the changes.
bool ConexionBD::booComenzarEscritura() { return booEjecutar(u"BEGIN IMMEDIATE"_s); }

// Opens a transaction so that several reads see one state of the file. It does nothing inside a
// transaction already open, and false then means that there is none of its own to end.
bool ConexionBD::booComenzarLectura() {
  sqlite3* directo = booAbierta() && !lecturaPropia_ ? manejador(db_) : nullptr;
  // Autocommit is on exactly while no transaction is open.
  if (!directo || !sqlite3_get_autocommit(directo)) return false;
  lecturaPropia_ = sqlite3_exec(directo, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
  return lecturaPropia_;
}

// Ends only a transaction begun by booComenzarLectura, so it may be called without knowing whether
// that one succeeded.
void ConexionBD::TerminarLectura() {
  if (!lecturaPropia_) return;
  lecturaPropia_ = false;
  sqlite3* directo = booAbierta() ? manejador(db_) : nullptr;
  // Reads alone: a commit that fails leaves nothing but the lock to undo.
  if (directo && !sqlite3_get_autocommit(directo) &&
      sqlite3_exec(directo, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
    sqlite3_exec(directo, "ROLLBACK", nullptr, nullptr, nullptr);
}

bool ConexionBD::booConfirmar() { return booEjecutar(u"COMMIT"_s); }

void ConexionBD::Deshacer() {
  // The error that led here is put back, because a ROLLBACK that fails would write its own over
  // it.
  const QString anterior = ultimoError_;
  booEjecutar(u"ROLLBACK"_s);
  ultimoError_ = anterior;
}

// Tables and views by name; an empty list when the connection is closed.
QStringList ConexionBD::colTablas(const QString& esquema) const {
  QStringList tablas;
  if (!booAbierta()) return tablas;
  QSqlQuery q(db_);
  q.exec(u"SELECT name FROM %1.sqlite_master WHERE type IN ('table', 'view') ORDER BY name"_s.arg(
      strIdentificadorSql(esquema)));
  while (q.next()) tablas.append(q.value(0).toString());
  return tablas;
}

// Appends the first column of each row to primeras. Failure is told by the result alone, and
// ultimoError_ stays as it was, so a lookup does not cover an error noted before.
bool ConexionBD::leerEsquema(const QString& sql, const QVariantList& valores, QStringList& primeras) const {
  if (!booAbierta()) return false;
  if (sqlite3* directo = manejador(db_)) {
    FilasBD filas;
    int cambios = 0;
    QString motivo;
    if (!SentenciaSqlite::booEjecutar(directo, sql, valores, filas, cambios, motivo)) return false;
    for (const QVariantList& f : std::as_const(filas.filas)) primeras.append(f.value(0).toString());
    return true;
  }
  QSqlQuery q(db_);
  q.prepare(sql);
  for (const QVariant& v : valores) q.addBindValue(v);
  if (!q.exec()) return false;
  while (q.next()) primeras.append(q.value(0).toString());
  return true;
}

std::optional<qint64> ConexionBD::leerVersionEsquema() const {
  sqlite3* directo = booAbierta() ? manejador(db_) : nullptr;
  if (!directo) return std::nullopt;
  // The file's schema counter moves with every change of its tables, made
  // through this connection or any other, and comes back with a rollback.
  qint64 version = 0;
  // The prepared statement is kept in versionEsquema_ because every lookup asks for the version;
  // Cerrar releases it.
  if (!SentenciaSqlite::booEntero(directo, versionEsquema_, "PRAGMA main.schema_version", version)) return std::nullopt;
  return version;
}

// Whether a table or view is in the main schema, its name already folded by nombrePlegado. No
// value means that it could not be found out, which is not the same as a missing table.
std::optional<bool> ConexionBD::existeEnPrincipal(const QString& plegado) const {
  const std::optional<qint64> version = leerVersionEsquema();
  if (!version) return std::nullopt;
  // The full column cache has an entry for each table it read, so it can answer without reading
  // the names. The version holds a value here, so a cache never filled cannot match it.
  if (versionTablas_ == version) return columnas_.contains(plegado);
  if (versionNombres_ != version) {
    QStringList nombres;
    if (!leerEsquema(u"SELECT name FROM main.sqlite_master WHERE type IN ('table', 'view')"_s, {}, nombres))
      return std::nullopt;
    // Replaced only after the read went well, so the names and their version stay in step.
    nombresTablas_.clear();
    for (const QString& n : std::as_const(nombres)) nombresTablas_.insert(nombrePlegado(n));
    versionNombres_ = version;
  }
  return nombresTablas_.contains(plegado);
}

// Reads the columns of every table and view of the main schema in one statement and keeps them
// until the schema version moves. False leaves the earlier cache untouched.
bool ConexionBD::leerTablas() const {
  const std::optional<qint64> leida = leerVersionEsquema();
  if (!leida) return false;
  const qint64 version = *leida;
  if (versionTablas_ == version) return true;
  // Cannot be null: the version just read came through this same handle.
  sqlite3* directo = manejador(db_);
  FilasBD filas;
  int cambios = 0;
  QString motivo;
  // A view that cannot be read fails the whole statement: each table is then
  // looked at on its own.
  if (!SentenciaSqlite::booEjecutar(directo,
                                    u"SELECT m.name, p.name FROM main.sqlite_master AS m, pragma_table_info(m.name) AS p "
                                    u"WHERE m.type IN ('table', 'view') ORDER BY m.name, p.cid"_s,
                                    {}, filas, cambios, motivo))
    return false;
  columnas_.clear();
  for (const QVariantList& f : std::as_const(filas.filas))
    columnas_[nombrePlegado(f.value(0).toString())].append(f.value(1).toString());
  versionTablas_ = version;
  return true;
}

bool ConexionBD::booExisteTabla(const QString& tabla, const QString& esquema) const {
  if (esquema.compare(u"main"_s, Qt::CaseInsensitive) == 0)
    if (const std::optional<bool> existe = existeEnPrincipal(nombrePlegado(tabla))) return *existe;
  // Reached for attached schemas, and for main when the cached way gave no answer. A read that
  // fails counts as no table.
  QStringList encontradas;
  return leerEsquema(u"SELECT 1 FROM %1.sqlite_master WHERE type IN ('table', 'view') AND name = ? COLLATE NOCASE"_s.arg(
                         strIdentificadorSql(esquema)),
                     {tabla}, encontradas) &&
         !encontradas.isEmpty();
}

// Serves the first few tables asked for one by one, which spares a program that touches few of
// them the reading of all. No value sends colColumnas on to the full cache: when that one is
// already current, when kMaximoSueltas tables have been read, or when reading fails.
std::optional<QStringList> ConexionBD::columnasSueltas(const QString& tabla, const QString& plegado) const {
  const std::optional<qint64> version = leerVersionEsquema();
  if (!version || versionTablas_ == version) return std::nullopt;
  if (versionSueltas_ != version) {
    sueltas_.clear();
    versionSueltas_ = version;
  }
  if (const auto it = sueltas_.constFind(plegado); it != sueltas_.constEnd()) return *it;
  if (sueltas_.size() >= kMaximoSueltas) return std::nullopt;
  QStringList columnas;
  if (!leerEsquema(u"SELECT name FROM pragma_table_info(?, 'main') ORDER BY cid"_s, {tabla}, columnas))
    return std::nullopt;
  // A table that does not exist gives no columns and is kept as well, so asking for it again costs
  // no new read.
  sueltas_.insert(plegado, columnas);
  return columnas;
}

// Columns in table order, from the cheapest source that can answer: the tables read singly, then
// the full cache, then a question about this one table. A missing table gives an empty list. Other
// schemas go straight to the last step and are not cached.
QStringList ConexionBD::colColumnas(const QString& tabla, const QString& esquema) const {
  const bool principal = esquema.compare(u"main"_s, Qt::CaseInsensitive) == 0;
  const QString clave = nombrePlegado(tabla);
  if (principal)
    if (const std::optional<QStringList> sueltas = columnasSueltas(tabla, clave)) return *sueltas;
  if (principal && leerTablas()) return columnas_.value(clave);
  if (principal)
    if (auto it = columnas_.constFind(clave); it != columnas_.constEnd()) return *it;
  QStringList columnas;
  if (!booAbierta()) return columnas;
  if (!leerEsquema(u"SELECT name FROM pragma_table_info(?, ?) ORDER BY cid"_s, {tabla, esquema}, columnas))
    columnas.clear();
  if (principal) columnas_.insert(clave, columnas);
  return columnas;
}

// Builds and runs the SELECT of a query. limite is added to the text as it stands, so it must
// start with a blank or be empty.
bool ConexionBD::leerLista(const ConsultaBD& consulta, const QString& limite, TextosBD& leidas) {
  if (!booAbierta()) return fallo(u"CargarLista"_s, strTextoPrograma(u"BASE_DATOS"_s, 6));
  if (consulta.strTabla().isEmpty()) return fallo(u"CargarLista"_s, strTextoPrograma(u"BASE_DATOS"_s, 8));
  Sentencia s;
  const QString condicion = consulta.strCondicion(s.valores);
  s.texto = u"SELECT * FROM %1"_s.arg(strIdentificadorSql(consulta.strTabla()));
  if (!condicion.isEmpty()) s.texto += u" WHERE "_s + condicion;
  s.texto += u" ORDER BY "_s + consulta.strOrden() + limite;
  if (!leerTextos(s.texto, s.valores, leidas))
    return fallo(u"CargarLista"_s, strTextoPrograma(u"BASE_DATOS"_s, 9).arg(consulta.strTabla(), ultimoError_));
  return true;
}

bool ConexionBD::booListaLegible(const ConsultaBD& consulta) {
  // SQLite stops a statement limited to no row before it reads one.
  TextosBD leidas;
  // The text is otherwise that of CargarLista, so a missing table or a bad condition shows up here
  // too.
  return leerLista(consulta, u" LIMIT 0"_s, leidas);
}

bool ConexionBD::CargarLista(ListaRegistros& lista, const ConsultaBD& consulta) {
  const DefRegistroPtr& def = lista.objDefinicion();
  if (!booAbierta()) return fallo(u"CargarLista"_s, strTextoPrograma(u"BASE_DATOS"_s, 6));
  if (!def) return fallo(u"CargarLista"_s, strTextoPrograma(u"BASE_DATOS"_s, 8));
  TextosBD leidas;
  // Everything is read before the first row goes into the list, so a failed read leaves the list
  // as it was.
  if (!leerLista(consulta, QString(), leidas)) return false;
  // Worked out once for the whole result, so the rows do not compare names again.
  const QList<Destino> mapa = colDestinos(consulta.strTabla(), *def, leidas.columnas);
  for (const QList<std::optional<QString>>& valores : std::as_const(leidas.filas)) {
    RegistroPtr fila = def->objNuevoRegistro();
    for (const Destino& d : std::as_const(mapa))
      fila->EstablecerValorBaseDatos(d.campo, normalizarValorLeido(valores.at(d.columna), *d.tipo).valor);
    lista.Insertar(0, fila);
  }
  return true;
}

// Tells, for each column read, which field takes it and with what type. The types are pointers
// into the definition, which must outlive the map. Fields count from 0 here and from 1 in
// objCampo, hence the campo + 1.
QList<ConexionBD::Destino> ConexionBD::colDestinos(const QString& tabla, const DefinicionRegistro& definicion,
                                                   const QStringList& columnasLeidas) const {
  QList<Destino> mapa;
  for (const auto& [columna, campo] : colCamposEnTabla(tabla, definicion))
    if (const int c = posicionColumna(columnasLeidas, columna); c >= 0)
      mapa.append({c, campo, &definicion.objCampo(campo + 1)->objTipo()});
  return mapa;
}

// Writes one record, by inserting, updating, updating or else inserting, or deleting and inserting
// again, as modo says. Only fields with a column in the table are written. A failure undoes the
// whole step.
bool ConexionBD::GuardarRegistro(const RegistroDatos& registro, const ConsultaBD& consulta, int modo) {
  const QString operacion = u"GuardarRegistro"_s;
  if (!booAbierta()) return fallo(operacion, strTextoPrograma(u"BASE_DATOS"_s, 6));
  const QString tabla = consulta.strTabla();
  const DefRegistroPtr& def = registro.objDefinicion();
  if (tabla.isEmpty() || !def) return fallo(operacion, strTextoPrograma(u"BASE_DATOS"_s, 10));
  if (modo < Insertar || modo > Reemplazar)
    return fallo(operacion, strTextoPrograma(u"BASE_DATOS"_s, 11).arg(modo));

  QStringList columnas;
  QVariantList valores;
  for (const auto& [columna, campo] : colCamposEnTabla(tabla, *def)) {
    columnas.append(columna);
    valores.append(valorParaSql(registro.valorBaseDatos(campo)));
  }
  if (columnas.isEmpty())
    return fallo(operacion, strTextoPrograma(u"BASE_DATOS"_s, 12).arg(tabla, def->strNombre()));

  Sentencia donde;
  QString condicion = consulta.strCondicion(donde.valores);
  // The query's own condition comes first; the record's key is used when the query has none.
  if (condicion.isEmpty()) condicion = consulta.strCondicionClave(registro, donde.valores);
  // Updating and deleting need to know which rows they mean, so without a condition only a plain
  // insert goes on.
  if (modo != Insertar && condicion.isEmpty())
    return fallo(operacion, strTextoPrograma(u"BASE_DATOS"_s, 13).arg(tabla));

  QStringList quoted;
  for (const QString& c : columnas) quoted.append(strIdentificadorSql(c));
  const Sentencia insertar{sqlInsercion(tabla, columnas), valores};
  QStringList asignaciones;
  for (const QString& c : quoted) asignaciones.append(c + u" = ?"_s);
  // The marks of SET come before those of WHERE, so the record's values go first: with three
  // columns and one condition, the fourth value is the condition's.
  const Sentencia actualizar{u"UPDATE %1 SET %2 WHERE %3"_s.arg(strIdentificadorSql(tabla),
                                                                asignaciones.join(u", "_s), condicion),
                             valores + donde.valores};
  const Sentencia borrar{u"DELETE FROM %1 WHERE %2"_s.arg(strIdentificadorSql(tabla), condicion), donde.valores};

  QSqlQuery q;
  QString error;
  // A savepoint works both inside a transaction of the caller's and without one. If the insert of
  // Reemplazar fails, its delete is undone, and the caller's earlier changes stay.
  QSqlQuery(db_).exec(u"SAVEPOINT guardar_registro"_s);
  bool ok = true;
  switch (modo) {
    case Insertar: ok = ejecutar(db_, insertar, q, error); break;
    case Actualizar: ok = ejecutar(db_, actualizar, q, error); break;
    case InsertarOActualizar:
      ok = ejecutar(db_, actualizar, q, error);
      // SQLite counts the rows that matched, even if their values did not change, so 0 means that
      // the record is not there yet.
      if (ok && q.numRowsAffected() == 0) ok = ejecutar(db_, insertar, q, error);
      break;
    case Reemplazar:
      ok = ejecutar(db_, borrar, q, error) && ejecutar(db_, insertar, q, error);
      break;
  }
  // Lets go of the last statement before the savepoint is ended.
  q = QSqlQuery();
  if (!ok) {
    // ROLLBACK TO undoes the changes but leaves the savepoint open, so RELEASE is needed as well.
    QSqlQuery(db_).exec(u"ROLLBACK TO guardar_registro"_s);
    QSqlQuery(db_).exec(u"RELEASE guardar_registro"_s);
    return fallo(operacion, strTextoPrograma(u"BASE_DATOS"_s, 14).arg(tabla, error));
  }
  QSqlQuery(db_).exec(u"RELEASE guardar_registro"_s);
  return true;
}

bool ConexionBD::BorrarRegistros(const ConsultaBD& consulta) {
  if (!booAbierta()) return fallo(u"BorrarRegistros"_s, strTextoPrograma(u"BASE_DATOS"_s, 6));
  Sentencia s;
  const QString condicion = consulta.strCondicion(s.valores);
  s.texto = u"DELETE FROM %1"_s.arg(strIdentificadorSql(consulta.strTabla()));
  // A query without a condition deletes every row of its table.
  if (!condicion.isEmpty()) s.texto += u" WHERE "_s + condicion;
  QSqlQuery q;
  QString error;
  if (!ejecutar(db_, s, q, error))
    return fallo(u"BorrarRegistros"_s, strTextoPrograma(u"BASE_DATOS"_s, 15).arg(consulta.strTabla(), error));
  return true;
}

// SQLite does not nest transactions, so this fails while another is open.
bool ConexionBD::booIniciarTransaccion() {
  if (!booAbierta() || !db_.transaction())
    return fallo(u"booIniciarTransaccion"_s, db_.lastError().text());
  return true;
}

bool ConexionBD::booConfirmarTransaccion() {
  if (!booAbierta() || !db_.commit()) return fallo(u"booConfirmarTransaccion"_s, db_.lastError().text());
  return true;
}

bool ConexionBD::booDeshacerTransaccion() {
  if (!booAbierta() || !db_.rollback()) return fallo(u"booDeshacerTransaccion"_s, db_.lastError().text());
  return true;
}

}  // namespace quelt
