#pragma once

#include "sibling/tablareglas.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>

class QSqlDatabase;

namespace quelt {

// Reads rule rows into a TablaReglas: from the text files of definitions/rules
// (one row a line, columns separated by "|") or from the rows of the
// definitions tables that hold the same columns. Every faulty row is left out
// and named in colErrores with its origin ("file:line").
class LectorReglas {
 public:
  enum class Clase {
    Formulas,
    Validaciones,
    Estados,
    Parametros,
    DeduccionesConfiguracion,
    DeduccionesNormativas,
    DeduccionesConceptos,
  };
  static QList<Clase> colClases();

  explicit LectorReglas(TablaReglas& tabla) : tabla_(tabla) {}

  // The kind of a rule file by its name: "formulas_*.txt",
  // "validaciones_*.txt", "estados*.txt", "parametros*.txt",
  // "deducciones_configuracion*.txt", "deducciones_normativas*.txt",
  // "deducciones_conceptos*.txt" (without regard to case).
  static std::optional<Clase> claseDeFichero(const QString& nombreFichero);

  // The table of the definitions database that holds the rows of a kind, and
  // its columns in the order of the text files (every table also has ORDEN,
  // the row's place, and ORIGEN, "file:line").
  static QString strTabla(Clase clase);
  static QStringList colColumnas(Clase clase);

  // The rows of a text: their origin ("origen:line") and columns; blank
  // lines and lines starting with "#" are skipped.
  static QList<QPair<QString, QStringList>> colFilasTexto(const QString& texto, const QString& origen);
  // The rule files of a folder in the order of their names, with their kind.
  static QList<QPair<QString, Clase>> colFicheros(const QString& carpeta);

  // A whole text.
  bool booLeerTexto(Clase clase, const QString& texto, const QString& origen);
  // Every rule file of a folder, in the order of their names.
  bool booLeerCarpeta(const QString& carpeta);
  // The rule tables of a definitions database (of those kinds; all by
  // default); a missing table is a fault.
  bool booLeerBaseDatos(const QSqlDatabase& baseDatos, const QList<Clase>& clases = colClases());
  // One row given as its columns.
  bool booAgregarFila(Clase clase, const QStringList& columnas, const QString& origen);

  const QStringList& colErrores() const { return errores_; }

 private:
  bool fallo(const QString& origen, const QString& texto);

  TablaReglas& tabla_;
  QStringList errores_;
};

}  // namespace quelt
