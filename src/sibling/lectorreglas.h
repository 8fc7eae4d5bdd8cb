#pragma once

#include "sibling/tablareglas.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace quelt {

// Reads rule rows into a TablaReglas: from the text files of definitions/rules
// (one row a line, columns separated by "|") or from the rows of the
// definitions tables that hold the same columns. Every faulty row is left out
// and named in colErrores with its origin ("file:line").
class LectorReglas {
 public:
  enum class Clase { Formulas, Validaciones, Estados, Parametros };

  explicit LectorReglas(TablaReglas& tabla) : tabla_(tabla) {}

  // The kind of a rule file by its name: "formulas_*.txt",
  // "validaciones_*.txt", "estados*.txt", "parametros*.txt" (without regard
  // to case).
  static std::optional<Clase> claseDeFichero(const QString& nombreFichero);

  // A whole text; blank lines and lines starting with "#" are skipped.
  bool booLeerTexto(Clase clase, const QString& texto, const QString& origen);
  // Every rule file of a folder, in the order of their names.
  bool booLeerCarpeta(const QString& carpeta);
  // One row given as its columns.
  bool booAgregarFila(Clase clase, const QStringList& columnas, const QString& origen);

  const QStringList& colErrores() const { return errores_; }

 private:
  bool fallo(const QString& origen, const QString& texto);

  TablaReglas& tabla_;
  QStringList errores_;
};

}  // namespace quelt
