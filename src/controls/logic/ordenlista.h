#pragma once

#include <QString>

namespace quelt {

// How the rows of a list compare by one column: amounts as numbers, dates as
// dates, anything else as text without regard to case. A column is of a
// kind when every text in it that is not empty is of that kind.

enum class ClaseColumna { Texto, Numero, Fecha };

class ClasificadorColumna {
 public:
  void agregar(const QString& texto);
  void limpiar() { *this = ClasificadorColumna(); }
  ClaseColumna clase() const;

 private:
  int numeros_ = 0;
  int fechas_ = 0;
  int textos_ = 0;
};

// Negative, zero or positive as a sorts before, with or after b; empty
// texts come first.
int compararCeldas(ClaseColumna clase, const QString& a, const QString& b);

}  // namespace quelt
