#pragma once

#include "common/bloqueodeclaracion.h"

#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace quelt {

class ConsultaBD;
class ListaRegistros;
class RegistroDatos;

// A connection to one SQLite database file (a definitions, work or
// declaration database). Each object has a connection name of its own, so any
// number may be open at once. Failures are shown through the user-interaction
// service, titled with the operation's name, and answered with false.
class ConexionBD {
 public:
  // Modes of GuardarRegistro.
  enum Modo { Insertar = 1, Actualizar = 2, InsertarOActualizar = 3, Reemplazar = 4 };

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

  // Opens the file named by strRuta. False (with a message) when it does not
  // exist or is not an SQLite database; a missing file is never created.
  // With booExclusivo the connection also holds an advisory exclusive lock on
  // the file until it is closed, and fails when another holder has one.
  bool booAbrir(bool booExclusivo = false);
  bool booAbierta() const;
  void Cerrar();

  // Appends to the list one row for each row that the query selects, in the
  // query's order. Columns are matched to the row definition's fields by
  // column name; fields without a column stay empty.
  bool CargarLista(ListaRegistros& lista, const ConsultaBD& consulta);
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

  // The underlying database, for statements of callers' own; invalid while
  // the connection is closed.
  QSqlDatabase objBaseDatos() const { return db_; }
  QString strNombreConexion() const { return nombreConexion_; }
  // Tables and views of the database, and the columns of one of them
  // (names as stored; looked up without regard to letter case).
  QStringList colTablas() const;
  bool booExisteTabla(const QString& tabla) const;
  QStringList colColumnas(const QString& tabla) const;
  // Forgets the columns read of the tables (after a change of their columns).
  void OlvidarColumnas() { columnas_.clear(); }
  QString strUltimoError() const { return ultimoError_; }

 private:
  bool fallo(const QString& operacion, const QString& texto) const;

  QString nombre_;
  QString ruta_;
  QString carpeta_;
  QString clave_;
  bool soloLectura_ = false;
  QString nombreConexion_;
  QSqlDatabase db_;
  BloqueoDeclaracion bloqueo_;  // held while the file is open exclusively
  mutable QHash<QString, QStringList> columnas_;
  mutable QString ultimoError_;
};

}  // namespace quelt
