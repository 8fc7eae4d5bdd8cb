/*
 * Brings list tables into line with their row definitions and moves in the rows of their earlier
 * tables. The caller reads the earlier names with colAnteriores and hands them to booActualizar,
 * which takes each table in turn: booTabla makes or widens it, then booTraer copies and drops each
 * earlier table. Every change goes through one Actualizacion object, whose first statement opens
 * the transaction and whose booTerminar commits it. Leaving before that rolls everything back.
 */
#include "sibling/actualizacionlistas.h"

#include "sibling/conexionbd.h"
#include "sibling/definicionregistro.h"
#include "sibling/identificadorsql.h"
#include "sibling/servidoraplicaciones.h"

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

const QString kClave = u"CLAVE_INSERCION"_s;
const QString kTablaAnteriores = u"TABLAS_ANTERIORES"_s;

// A column of a list table as the definitions make it: whole numbers as
// INTEGER, everything else as TEXT.
QString columnaSql(const DefinicionCampo& campo) {
  return strIdentificadorSql(campo.strColumna()) + (campo.objTipo().booEntero() ? u" INTEGER"_s : u" TEXT"_s);
}

// The column of the list's table that a column of an earlier table fills:
// the same column, or the column of the field named like it.
int campoDeColumnaAnterior(const DefinicionRegistro& fila, const QString& columna) {
  // The result counts from 0, while objCampo counts from 1, hence the + 1 here and in the caller.
  // A column match wins over a field-name match, and a field found by name counts only when it is
  // scalar, since other fields get no column.
  if (const int i = fila.intIndiceColumna(columna); i >= 0) return i;
  const int i = fila.intIndiceCampo(columna);
  return i >= 0 && fila.objCampo(i + 1)->objTipo().booEscalar() ? i : -1;
}

class Actualizacion {
 public:
  Actualizacion(ConexionBD& conexion, QString& error) : conexion_(conexion), error_(error) {}
  // Still open here means that a statement failed or booTerminar was not reached, so the changes
  // made so far are undone.
  ~Actualizacion() {
    if (abierta_) conexion_.Deshacer();
  }

  bool booEjecutar(const QString& sentencia) {
    // The write transaction starts with the first statement, so a run that finds nothing to change
    // never opens one.
    if (!abierta_) {
      if (!conexion_.booComenzarEscritura()) return fallo(conexion_.strUltimoError());
      abierta_ = true;
    }
    if (!conexion_.booEjecutar(sentencia)) return fallo(conexion_.strUltimoError());
    return true;
  }

  bool booTerminar() {
    if (!abierta_) return true;
    // Cleared before the commit so that the destructor does not roll back a second time when the
    // commit fails and is undone below.
    abierta_ = false;
    conexion_.OlvidarColumnas();
    if (conexion_.booConfirmar()) return true;
    conexion_.Deshacer();
    return fallo(conexion_.strUltimoError());
  }

  // A table that is missing is made only to take an earlier table's rows
  // (`anteriores`); without them the file lacks a list and is refused.
  bool booTabla(const ActualizacionListas::Tabla& t, const QStringList& anteriores) {
    const DefinicionRegistro& fila = *t.fila;
    const QString tabla = strIdentificadorSql(t.nombre);
    if (!conexion_.booExisteTabla(t.nombre)) {
      bool conFilas = false;
      for (const QString& anterior : anteriores) conFilas = conFilas || conexion_.booExisteTabla(anterior);
      if (!conFilas) return true;
      QStringList columnas;
      for (int i = 1; i <= fila.intNumCampos(); ++i)
        if (fila.objCampo(i)->objTipo().booEscalar()) columnas.append(columnaSql(*fila.objCampo(i)));
      if (columnas.isEmpty()) return true;
      if (!booEjecutar(u"CREATE TABLE %1 (%2)"_s.arg(tabla, columnas.join(u", "_s)))) return false;
      // Only lists whose rows carry the key column get the index; a table LISTA would get
      // ix_LISTA_1.
      if (fila.intIndiceColumna(kClave) >= 0 &&
          !booEjecutar(u"CREATE INDEX %1 ON %2 (%3)"_s.arg(strIdentificadorSql(u"ix_"_s + t.nombre + u"_1"_s), tabla,
                                                          strIdentificadorSql(kClave))))
        return false;
      return true;
    }
    // The table exists, so only the missing scalar columns are added; rows already there hold null
    // in them. Names are compared without letter case, as SQLite does, or adding a column that
    // differs only in case would fail.
    const QStringList existentes = conexion_.colColumnas(t.nombre);
    for (int i = 1; i <= fila.intNumCampos(); ++i) {
      const DefinicionCampo& campo = *fila.objCampo(i);
      if (!campo.objTipo().booEscalar() || existentes.contains(campo.strColumna(), Qt::CaseInsensitive)) continue;
      if (!booEjecutar(u"ALTER TABLE %1 ADD COLUMN %2"_s.arg(tabla, columnaSql(campo)))) return false;
    }
    return true;
  }

  // The rows of an earlier table into the list's table; then the earlier
  // table goes.
  bool booTraer(const ActualizacionListas::Tabla& t, const QString& anterior) {
    // A list named as its own earlier table would otherwise be copied into itself and dropped. An
    // earlier table that is already gone needs no work, so later runs pass through here.
    if (anterior.compare(t.nombre, Qt::CaseInsensitive) == 0 || !conexion_.booExisteTabla(anterior)) return true;
    const DefinicionRegistro& fila = *t.fila;
    QStringList origen;
    QStringList destino;
    QStringList usados;
    bool conClave = false;
    for (const QString& columna : conexion_.colColumnas(anterior)) {
      const int i = campoDeColumnaAnterior(fila, columna);
      if (i < 0) continue;
      const QString nueva = fila.objCampo(i + 1)->strColumna();
      // Two earlier columns can lead to the same new one, one by column and one by field name. The
      // first is kept, because an INSERT may not name a column twice.
      if (usados.contains(nueva, Qt::CaseInsensitive)) continue;
      usados.append(nueva);
      origen.append(strIdentificadorSql(columna));
      destino.append(strIdentificadorSql(nueva));
      if (nueva.compare(kClave, Qt::CaseInsensitive) == 0) {
        conClave = true;
        // The key's name in the earlier table, which may differ from the new one; it is used only
        // when conClave is set.
        clave_ = strIdentificadorSql(columna);
      }
    }
    const QString tabla = strIdentificadorSql(t.nombre);
    if (!origen.isEmpty()) {
      // With earlier keys 1, 2 and null and a list table holding 2, the rows with 1 and null are
      // brought. The subquery leaves nulls out because NOT IN over a set with a null is never
      // true, which would block every keyed row. Ordering by rowid keeps the rows in their earlier
      // order.
      QString sentencia = u"INSERT INTO %1 (%2) SELECT %3 FROM %4"_s.arg(tabla, destino.join(u", "_s),
                                                                          origen.join(u", "_s),
                                                                          strIdentificadorSql(anterior));
      // A row the list's table already holds is not brought twice.
      if (conClave)
        sentencia += u" WHERE %1 IS NULL OR %1 NOT IN (SELECT %2 FROM %3 WHERE %2 IS NOT NULL) ORDER BY rowid"_s.arg(
            clave_, strIdentificadorSql(kClave), tabla);
      else
        sentencia += u" ORDER BY rowid"_s;
      if (!booEjecutar(sentencia)) return false;
    }
    return booEjecutar(u"DROP TABLE %1"_s.arg(strIdentificadorSql(anterior)));
  }

 private:
  bool fallo(const QString& texto) {
    error_ = texto;
    return false;
  }

  ConexionBD& conexion_;
  QString& error_;
  QString clave_;
  bool abierta_ = false;
};

}  // namespace

// Keys are stored trimmed and in upper case, and booActualizar folds the table name the same way
// to find them. A failed read gives an empty result, like a missing table.
QMultiHash<QString, QString> ActualizacionListas::colAnteriores(ServidorAplicaciones& servidor) {
  QMultiHash<QString, QString> anteriores;
  ConexionBD& definiciones = servidor.objBDLectura();
  if (!definiciones.booExisteTabla(kTablaAnteriores)) return anteriores;
  FilasBD filas;
  if (!definiciones.booLeerTabla(
          {.tabla = kTablaAnteriores, .columnas = {u"TABLA"_s, u"ANTERIOR"_s}, .ordenEscritura = false}, filas))
    return anteriores;
  for (const QVariantList& fila : std::as_const(filas.filas))
    anteriores.insert(fila.value(0).toString().trimmed().toUpper(), fila.value(1).toString().trimmed());
  return anteriores;
}

bool ActualizacionListas::booActualizar(ConexionBD& conexion, const QList<Tabla>& tablas,
                                        const QMultiHash<QString, QString>& anteriores, QString& error) {
  Actualizacion a(conexion, error);
  for (const Tabla& t : tablas) {
    // QMultiHash returns the values of a key with the last inserted first, so when two earlier
    // tables share a row key, the row of the one read later from the definitions is kept.
    const QStringList previas = anteriores.values(t.nombre.trimmed().toUpper());
    if (!t.fila || !a.booTabla(t, previas)) return false;
    for (const QString& anterior : previas)
      if (!a.booTraer(t, anterior)) return false;
  }
  return a.booTerminar();
}

}  // namespace quelt
