#pragma once

#include "sibling/conexionbd.h"
#include "store/cabeceradeclaracion.h"

#include <QList>
#include <QString>

namespace quelt {

// The catalogue table T_CABECERAS_DECLARACION of the work database: one row
// per declaration file, keyed by FICHERO and TIPO_FICHERO. Both catalogues
// (this year's and last year's) keep their rows here. Writes are meant to
// run in one transaction per synchronisation.
class TablaCabeceras {
 public:
  static const QString kNombre;  // "T_CABECERAS_DECLARACION"

  // Opens an existing work database (native path) whose table the
  // definitions generator made; false when the file or the table is missing.
  bool abrir(const QString& rutaNativa);
  bool abierta() const { return conexion_.booAbierta(); }

  // The rows of one file kind, ordered by file name.
  bool cargar(const QString& tipoFichero, QList<CabeceraDeclaracion>& filas);

  bool comenzar() { return conexion_.booComenzarEscritura(); }
  bool confirmar() { return conexion_.booConfirmar(); }
  void deshacer() { conexion_.Deshacer(); }

  // Insert or update by key; delete by key.
  bool guardar(const CabeceraDeclaracion& fila);
  bool borrar(const QString& fichero, const QString& tipoFichero);

  QString strUltimoError() const { return error_.isEmpty() ? conexion_.strUltimoError() : error_; }

 private:
  ConexionBD conexion_;
  // The statements of guardar and borrar, made when the table opens.
  QString actualizar_;
  QString insertar_;
  QString borrar_;
  QString error_;
};

}  // namespace quelt
