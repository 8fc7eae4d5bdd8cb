#pragma once

#include "common/bloqueodeclaracion.h"

#include "common/resultado.h"
#include "sibling/punterosdatos.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>

struct sqlite3_stmt;

namespace quelt {

class ConsultaBD;
class DefinicionRegistro;
class ListaRegistros;
class RegistroDatos;
class TipoDato;

// Rows read at once: the column names in their order and each row's values
// in that order.
struct FilasBD {
  QStringList columnas;
  QList<QVariantList> filas;
  // The reading stopped part way (a damaged row): the rows before it are kept.
  bool interrumpida = false;

  // Position of a column, without regard to letter case; -1 when there is none.
  int columna(const QString& nombre) const;
  // A row by upper-cased column name.
  QHash<QString, QVariant> porNombre(qsizetype fila) const;
};

// Rows read at once as texts in database form, as textoDesdeSql makes them
// (nothing for NULL): what a declaration's tables are read as.
struct TextosBD {
  QStringList columnas;
  QList<QList<std::optional<QString>>> filas;

  // Position of a column, without regard to letter case; -1 when there is none.
  int columna(const QString& nombre) const;
};

// A row handed to its reader while it is read (ConexionBD::booRecorrerTextos):
// each column's value as the text TextosBD would hold, made when asked.
class FilaLeida {
 public:
  virtual ~FilaLeida() = default;
  virtual std::optional<QString> texto(int columna) const = 0;
};

// The one door to SQLite files: a connection to one database file (the
// definitions, work, lock or a declaration database). Each object has a
// connection name of its own, so any number may be open at once. Every value
// travels as a bound parameter; the only texts written into SQL are
// identifiers, quoted with strIdentificadorSql().
//
// No member shows anything: a false leaves its reason in strUltimoError(),
// and objUltimoFallo() gives it as the message to show, titled with the
// operation's name for booAbrir, CargarLista, GuardarRegistro, BorrarRegistros
// and the transactions.
class ConexionBD {
 public:
  // Modes of GuardarRegistro.
  enum Modo { Insertar = 1, Actualizar = 2, InsertarOActualizar = 3, Reemplazar = 4 };
  // How booConectar opens its file.
  enum class Acceso {
    Lectura,    // read-only; the file must exist
    Escritura,  // read and write; the file must exist
    Crear,      // read and write; a new file when there is none
  };
  // What booLeerTabla reads: every column (or the ones named) of the rows
  // whose columns hold the given values, compared exactly or without regard
  // to letter case, in the order they were written unless told otherwise.
  struct Lectura {
    QString tabla{};
    QStringList columnas{};
    QList<QPair<QString, QVariant>> filtros{};
    bool sinMayusculas = false;
    bool ordenEscritura = true;
    QString esquema = QStringLiteral("main");
    // Its statement is kept prepared, for a reading made again and again
    // with other values (closing the connection lets it go).
    bool guardada = false;
  };

  ConexionBD();
  ~ConexionBD();
  ConexionBD(const ConexionBD&) = delete;
  ConexionBD& operator=(const ConexionBD&) = delete;

  QString strNombre() const { return nombre_; }
  void strNombre(const QString& nombre) { nombre_ = nombre; }
  // Full path of the database file.
  QString strRuta() const { return ruta_; }
  void strRuta(const QString& ruta) { ruta_ = ruta; }
  QString strCarpeta() const { return carpeta_; }
  void strCarpeta(const QString& carpeta) { carpeta_ = carpeta; }
  // Kept for callers; SQLite files carry no password, so it is not used.
  QString strClave() const { return clave_; }
  void strClave(const QString& clave) { clave_ = clave; }
  bool booSoloLectura() const { return soloLectura_; }
  void booSoloLectura(bool valor) { soloLectura_ = valor; }

  // Opens the file named by strRuta. False when it does not
  // exist or is not an SQLite database; a missing file is never created.
  // With booExclusivo the connection also holds an advisory exclusive lock on
  // the file until it is closed, and fails when another holder has one.
  bool booAbrir(bool booExclusivo = false);
  // A program killed in the middle of a save leaves its rollback journal
  // beside the file; the data is intact, and one read-write open puts the
  // file back as its last complete save. For a caller that holds the file's
  // exclusive lock (read-only connections do it themselves, when the file
  // is free).
  static void RecuperarGuardadoInterrumpido(const QString& rutaNativa);
  // Opens a file given as native path, without a word; strRuta becomes
  // that path. A file that is missing (for Lectura and Escritura) or cannot
  // be opened is refused; whether it really is a database only shows at the
  // first statement.
  bool booConectar(const QString& rutaNativa, Acceso acceso);
  bool booAbierta() const;
  void Cerrar();

  // Runs one statement with its values bound in order.
  bool booEjecutar(const QString& sql, const QVariantList& valores = {});
  // The rows a statement selects.
  bool booConsultar(const QString& sql, const QVariantList& valores, FilasBD& filas);
  bool booConsultar(const QString& sql, FilasBD& filas) { return booConsultar(sql, {}, filas); }
  // Rows the last booEjecutar changed.
  int intFilasAfectadas() const { return filasAfectadas_; }
  // The rows of a table, as the reading says (a statement made from it).
  bool booLeerTabla(const Lectura& lectura, FilasBD& filas);
  // The same rows as texts: long tables are read so without a QVariant for
  // every value.
  bool booLeerTextos(const Lectura& lectura, TextosBD& textos);
  // The same texts handed to a reader row by row, without keeping the rows:
  // `cabecera` gets the column names, then `fila` each row. False when the
  // reading fails (strUltimoError says why) or a reader answers false (the
  // reading stops there and strUltimoError is left as it was).
  bool booRecorrerTextos(const Lectura& lectura, const std::function<bool(const QStringList&)>& cabecera,
                         const std::function<bool(const FilaLeida&)>& fila);

  // The columns of a table that hold value fields of a record definition
  // (the field's column, without regard to letter case), in the table's
  // order, each with its field's position from 0.
  QList<QPair<QString, int>> colCamposEnTabla(const QString& tabla, const DefinicionRegistro& definicion) const;
  // Where each of those fields stands among the columns a reading gave:
  // column position, field position and the field's type, worked out once
  // for all the rows.
  struct Destino {
    int columna;
    int campo;
    const TipoDato* tipo;
  };
  QList<Destino> colDestinos(const QString& tabla, const DefinicionRegistro& definicion,
                             const QStringList& columnasLeidas) const;
  // Deletes every row of a table; with filters, the rows whose columns hold
  // those values (without regard to letter case).
  bool booVaciarTabla(const QString& tabla, const QList<QPair<QString, QVariant>>& filtros = {});
  // Inserts rows of values, each in the order of the columns named.
  bool booInsertarFilas(const QString& tabla, const QStringList& columnas, const QList<QVariantList>& filas);
  // Inserts one row per record, each value field into its column
  // (colCamposEnTabla of the records' definition).
  bool booInsertarRegistros(const QString& tabla, const QList<RegistroPtr>& registros);

  // Attaches another file (native path) read-only under a schema name of the
  // code's own.
  bool booAdjuntarLectura(const QString& rutaNativa, const QString& esquema);

  // Appends to the list one row for each row that the query selects, in the
  // query's order. Columns are matched to the row definition's fields by
  // column name; fields without a column stay empty.
  bool CargarLista(ListaRegistros& lista, const ConsultaBD& consulta);
  // Whether CargarLista could read the query's rows (its table and the
  // columns it filters and orders on are there), without reading any; it
  // fails as CargarLista would, with the same message.
  bool booListaLegible(const ConsultaBD& consulta);
  // Writes the record's value fields into the query's table (only the
  // columns the table has). The rows concerned are those of the query's
  // filters, or, without filters, those whose key fields (the key given to
  // Inicializar) hold the record's values. Modes: 1 insert; 2 update those
  // rows; 3 update them, or insert when there is none; 4 delete them, then
  // insert.
  bool GuardarRegistro(const RegistroDatos& registro, const ConsultaBD& consulta, int modo);
  // Deletes the rows the query's filters select (all rows without filters).
  bool BorrarRegistros(const ConsultaBD& consulta);

  bool booIniciarTransaccion();
  bool booConfirmarTransaccion();
  bool booDeshacerTransaccion();
  // A write transaction whose lock is taken at its start, its commit and
  // its rollback (which keeps the reason of the failure before it).
  bool booComenzarEscritura();
  bool booConfirmar();
  void Deshacer();
  // One read transaction over several readings: they see one state of the
  // file and the engine takes its lock once instead of at every statement.
  // Nothing is begun inside a transaction already open (the readings belong
  // to it); TerminarLectura ends only what booComenzarLectura began. Neither
  // changes strUltimoError.
  bool booComenzarLectura();
  void TerminarLectura();

  // The underlying database, for the tests' own statements; the program
  // goes through the members above. Invalid while the connection is closed.
  QSqlDatabase objBaseDatos() const { return db_; }
  QString strNombreConexion() const { return nombreConexion_; }
  // Tables and views of the database (or of an attached schema), and the
  // columns of one of them in their order (names as stored; looked up
  // without regard to letter case).
  QStringList colTablas(const QString& esquema = QStringLiteral("main")) const;
  bool booExisteTabla(const QString& tabla, const QString& esquema = QStringLiteral("main")) const;
  QStringList colColumnas(const QString& tabla, const QString& esquema = QStringLiteral("main")) const;
  // Forgets the tables and columns read so far, after statements that
  // changed the tables (a change of the file's tables is also seen by itself
  // on the next look-up).
  void OlvidarColumnas();
  QString strUltimoError() const { return ultimoError_; }
  Resultado objUltimoFallo() const { return Resultado::Fallo(operacionFallida_, ultimoError_); }

 private:
  bool fallo(const QString& operacion, const QString& texto) const;
  // The first column of the rows of a statement on the schema; false when it
  // fails.
  // The statement of a reading, its values in `valores`.
  // booConsultar, over the statement kept in `guardada` when given.
  bool consultar(const QString& sql, const QVariantList& valores, FilasBD& filas, sqlite3_stmt** guardada);
  static QString sqlLectura(const Lectura& lectura, QVariantList& valores);
  // The rows of a query's statement (CargarLista), with `limite` after it.
  bool leerLista(const ConsultaBD& consulta, const QString& limite, TextosBD& leidas);
  // The rows of a statement as texts (booLeerTextos).
  bool leerTextos(const QString& sql, const QVariantList& valores, TextosBD& textos);
  bool leerEsquema(const QString& sql, const QVariantList& valores, QStringList& primeras) const;
  // Inserts `filas` rows, asking `valor(fila, columna)` for each value.
  bool insertar(const QString& tabla, const QStringList& columnas, qsizetype filas,
                const std::function<QVariant(qsizetype, qsizetype)>& valor);
  bool error(const QString& texto) const;

  QString nombre_;
  QString ruta_;
  QString carpeta_;
  QString clave_;
  bool soloLectura_ = false;
  QString nombreConexion_;
  QSqlDatabase db_;
  BloqueoDeclaracion bloqueo_;  // held while the file is open exclusively
  // Every table and view of the main schema with its columns, read in one
  // statement (schema look-ups come dozens at a time on opening) and again
  // once the file's tables have changed; false when they cannot be read so.
  bool leerTablas() const;
  mutable QHash<QString, QStringList> columnas_;  // folded name -> columns
  // The schema counter at which columnas_ was read with every table.
  mutable std::optional<qint64> versionTablas_;
  // The columns of one table of the main schema read on their own, while
  // the whole schema has not been read at this counter and few tables have
  // been asked for (a start-up needs a handful of a large database's
  // tables); nullopt when the whole schema is to answer.
  std::optional<QStringList> columnasSueltas(const QString& tabla, const QString& plegado) const;
  static constexpr qsizetype kMaximoSueltas = 8;
  mutable QHash<QString, QStringList> sueltas_;  // folded name -> columns
  mutable std::optional<qint64> versionSueltas_;
  // The schema counter; nullopt when the file cannot say it.
  std::optional<qint64> leerVersionEsquema() const;
  // Whether the main schema has a table or view of that folded name: the
  // columns read answer when they are current, else the names alone are
  // read (a start-up looks up a few tables of a large database and needs
  // none of their columns); nullopt when neither can be read.
  std::optional<bool> existeEnPrincipal(const QString& plegado) const;
  mutable QSet<QString> nombresTablas_;  // folded names of the main schema
  mutable std::optional<qint64> versionNombres_;
  mutable QString ultimoError_;
  mutable QString operacionFallida_;
  int filasAfectadas_ = 0;
  // The schema counter's statement, kept prepared on the open handle: it is
  // asked before every look-up of a table.
  mutable sqlite3_stmt* versionEsquema_ = nullptr;
  QHash<QString, sqlite3_stmt*> guardadas_;  // statement -> kept prepared (Lectura::guardada)
  bool lecturaPropia_ = false;  // booComenzarLectura began a transaction
};

}  // namespace quelt
