#pragma once

#include "common/resultado.h"
#include "sibling/punterosdatos.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

namespace quelt {

class ConexionBD;
class ServidorAplicaciones;

// The data of one declaration, read from and written to its declaration
// file: every record is reached by name from the root record (definition
// "DECLARACION"). In the file, each filled box of a record is one row of
// PARTIDAS (CONTADORPARTIDA = the field's counter, VALOR = its database form)
// and each list is a table of its own, one row per list row, keyed by
// CLAVE_INSERCION (a row of a list held by another list's row carries that
// row's key in CLAVE_INSERCION2).
//
// Loading builds a new set of records and only replaces the current one when
// the whole file has been read; saving is one transaction, so a failure
// leaves the file as it was. A failure is answered with false and its
// message kept in objUltimoFallo, for the caller to show.
class DatosDeclaracion {
 public:
  explicit DatosDeclaracion(ServidorAplicaciones& servidor, const QString& raiz = QStringLiteral("DECLARACION"));

  // Reads every box and, with booCargarListas, every list of the declaration
  // file open on `conexion`, which is kept for booGuardar and must outlive
  // this object's use of it. A file without table PARTIDAS or without one of
  // the list tables, or with a value that does not fit its field (a number box
  // holding letters, a date box holding no date), is refused. Rows of
  // PARTIDAS whose counter no field has are kept and written back unchanged.
  // List columns are matched by the column each field is stored in. A file
  // open for writing first has its list tables brought up to date
  // (ActualizacionListas): rows that earlier versions kept under other table
  // names are read as the list's.
  bool booCargar(ConexionBD& conexion, bool booCargarListas = true);
  // Writes every record into the file of the last booCargar (or into
  // `conexion`). Boxes without a value leave no PARTIDAS row. A list row
  // without a row key is given a new one. When the lists were not loaded,
  // the list tables are left as they are.
  bool booGuardar();
  bool booGuardar(ConexionBD& conexion);

  // The root record; an empty declaration until a file has been loaded.
  RegistroPtr objRegistroRaiz() const { return raiz_; }
  ConexionBD* objConexion() const { return conexion_; }
  // Why the last booCargar or booGuardar failed, titled with its name.
  const Resultado& objUltimoFallo() const { return fallo_; }

  // States of the declaration that the calculation sets and the windows
  // read; false until the calculation sets them.
  bool booEstado14() const { return estado14_; }
  void booEstado14(bool valor) { estado14_ = valor; }
  bool booEstado15() const { return estado15_; }
  void booEstado15(bool valor) { estado15_ = valor; }
  bool booEstado17() const { return estado17_; }
  void booEstado17(bool valor) { estado17_ = valor; }
  bool booEstado18() const { return estado18_; }
  void booEstado18(bool valor) { estado18_ = valor; }

  // The people and companies the declaration already names (built by the
  // calculation, see ListaPersonas); nullptr until it has been built.
  ListaPtr objListaPersonas() const { return personas_; }
  void objListaPersonas(ListaPtr lista) { personas_ = std::move(lista); }

 private:
  ServidorAplicaciones& servidor_;
  QString nombreRaiz_;
  RegistroPtr raiz_;
  ConexionBD* conexion_ = nullptr;
  bool listasCargadas_ = false;
  QList<QPair<QVariant, QVariant>> partidasAjenas_;
  Resultado fallo_;
  bool estado14_ = false;
  bool estado15_ = false;
  bool estado17_ = false;
  bool estado18_ = false;
  ListaPtr personas_;
};

}  // namespace quelt
