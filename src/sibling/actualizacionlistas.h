#pragma once

#include "sibling/punterosdatos.h"

#include <QList>
#include <QMultiHash>
#include <QString>

namespace quelt {

class ConexionBD;
class ServidorAplicaciones;

// Brings the list tables of a declaration file open for writing to what the
// definitions say, before its lists are read: a column that a table lacks is
// added, and the rows of a table that earlier versions of the program used
// for a list (TABLAS_ANTERIORES) are moved into the list's table (made when
// missing), those whose row key it already holds left out, and the earlier
// table dropped. Columns of an earlier table are matched
// by the column or by the field name of the list's rows. All in one
// transaction; a file that needs nothing is not written.
class ActualizacionListas {
 public:
  struct Tabla {
    QString nombre;       // the list's table
    DefRegistroPtr fila;  // the definition of its rows
  };

  // The earlier names of each list table, from the definitions; none when
  // the definitions have no such table.
  static QMultiHash<QString, QString> colAnteriores(ServidorAplicaciones& servidor);

  // False, with the reason, when a statement failed (the file is then left
  // as it was).
  static bool booActualizar(ConexionBD& conexion, const QList<Tabla>& tablas,
                            const QMultiHash<QString, QString>& anteriores, QString& error);
};

}  // namespace quelt
