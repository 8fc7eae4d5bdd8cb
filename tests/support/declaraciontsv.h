#pragma once

#include "sibling/punterosdatos.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace quelt::pruebas {

// A declaration written as text, as the golden cases keep it
// (tests/golden/<case>/declaracion.tsv): columns REGISTRO, FILA, CAMPO,
// VALOR; a field of a record when FILA is empty, else of row FILA of the
// list REGISTRO; values in database form.
class DeclaracionTsv {
 public:
  // False, with the reasons in errores(), when the file cannot be read.
  bool booLeer(const QString& ruta);
  // The model code the file gives (DECLARACION.MODELO).
  QString strModelo() const;
  // Puts every value into a declaration of that model (lists get the rows
  // they need); false, with the rows it refused in errores().
  bool booLlenar(const RegistroPtr& declaracion);
  const QStringList& errores() const { return errores_; }

 private:
  struct Fila {
    QString registro, fila, campo, valor;
    int linea = 0;
  };
  QString ruta_;
  QList<Fila> filas_;
  QStringList errores_;
};

// The folder of a golden case, in the sources.
QString carpetaGolden(const QString& caso);

}  // namespace quelt::pruebas
