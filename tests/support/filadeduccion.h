#pragma once

#include "sibling/punterosdatos.h"

#include <QString>

namespace quelt::pruebas {

// A row of a deduction kind's list, as the row editor leaves it: rule,
// concept, year (and first year of a deferral), generated amount and, when
// applied by hand, the applied one; for double taxation its type ("I"
// internal, "N" international).
struct FilaDeduccion {
  QString normativa;
  QString concepto;
  qint32 ejercicio = 0;
  QString generado;
  QString aplicado = {};
  QString tipo = {};
  qint32 primerEjercicio = 0;
};

// Appends the row to the list of that name of the declaration (found from
// its root record) with a row key of its own; nullptr, after a test
// failure, when the declaration has no such list.
RegistroPtr agregarFilaDeduccion(const RegistroPtr& raiz, const QString& lista, const FilaDeduccion& fila);

}  // namespace quelt::pruebas
