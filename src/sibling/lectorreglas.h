#pragma once

#include "sibling/tablareglas.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>

namespace quelt {

class ConexionBD;

// Reads rule rows into a TablaReglas: the rows of the rule tables of the
// definitions database (definitions/rules/README.md), column by column.
// Every faulty row is left out and named in colErrores with its origin.
class LectorReglas {
 public:
  enum class Clase {
    Formulas,
    Validaciones,
    Estados,
    Lineas,
    Parametros,
    DeduccionesConfiguracion,
    DeduccionesNormativas,
    DeduccionesConceptos,
    Avisos,
    Compatibilidad,
  };
  static QList<Clase> colClases();

  explicit LectorReglas(TablaReglas& tabla) : tabla_(tabla) {}

  // The table that holds the rows of a kind, and its columns.
  static QString strTabla(Clase clase);
  static QStringList colColumnas(Clase clase);
  // Whether an open definitions database holds a table for each of those
  // kinds: what start-up checks before leaving their rows to the first use.
  static bool booTablasPresentes(const ConexionBD& baseDatos, const QList<Clase>& clases = colClases());

  // The rule tables of a definitions database (of those kinds; all by
  // default), each in the order of its rows; a missing table is a fault.
  // The origin of a row is the table's name and the row's number.
  bool booLeerBaseDatos(ConexionBD& baseDatos, const QList<Clase>& clases = colClases());
  // One row given as its columns (in the order of colColumnas).
  bool booAgregarFila(Clase clase, const QStringList& columnas, const QString& origen);

  const QStringList& colErrores() const { return errores_; }

 private:
  bool fallo(const QString& origen, const QString& texto);

  TablaReglas& tabla_;
  QStringList errores_;
};

}  // namespace quelt
