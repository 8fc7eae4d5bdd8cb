#pragma once

#include "store/cabeceradeclaracion.h"
#include "store/conexionsqlite.h"

#include <QList>
#include <QSqlQuery>
#include <QString>

#include <memory>

namespace quelt {

// The catalogue table T_CABECERAS_DECLARACION of the work database: one row
// per declaration file, keyed by FICHERO and TIPO_FICHERO. Both catalogues
// (this year's and last year's) keep their rows here. Writes are prepared
// once and meant to run in one transaction per synchronisation.
class TablaCabeceras {
 public:
  static const QString kNombre;  // "T_CABECERAS_DECLARACION"

  // Opens an existing work database (native path) whose table the
  // definitions generator made; false when the file or the table is missing.
  bool abrir(const QString& rutaNativa);
  bool abierta() const { return conexion_.abierta(); }

  // The rows of one file kind, ordered by file name.
  bool cargar(const QString& tipoFichero, QList<CabeceraDeclaracion>& filas);

  bool comenzar() { return conexion_.comenzar(); }
  bool confirmar() { return conexion_.confirmar(); }
  void deshacer() { conexion_.deshacer(); }

  // Insert or update by key; delete by key.
  bool guardar(const CabeceraDeclaracion& fila);
  bool borrar(const QString& fichero, const QString& tipoFichero);

  QString error() const { return error_.isEmpty() ? conexion_.error() : error_; }

 private:
  bool preparar(std::unique_ptr<QSqlQuery>& consulta, const QString& sql);

  ConexionSqlite conexion_;  // declared first: it outlives the queries
  std::unique_ptr<QSqlQuery> actualizar_;
  std::unique_ptr<QSqlQuery> insertar_;
  std::unique_ptr<QSqlQuery> borrar_;
  QString error_;
};

}  // namespace quelt
