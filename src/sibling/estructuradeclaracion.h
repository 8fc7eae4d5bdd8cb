#pragma once

#include "sibling/punterosdatos.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

namespace quelt {

// Where the records and rows of a declaration are, as the rules look for
// them: the rows of every list by their row definition's name and the
// record each name stands for. Worked out on first use and shared by the
// passes of one whole calculation (the formulas, the deductions, the states,
// the checks), which change values but never add or take away a record or
// a row.
class EstructuraDeclaracion {
 public:
  explicit EstructuraDeclaracion(RegistroPtr raiz) : raiz_(std::move(raiz)) {}

  // The rows of every list whose row definition has that name (upper
  // case), depth first in field order.
  const QList<RegistroPtr>* colFilas(const QString& nombreMayusculas) const;
  // The declaration's record of that name, as RegistroDatos::
  // objRegistroDeclaracion finds it; nullptr when there is none.
  RegistroPtr objRegistro(const QString& nombre) const;

  // The rows of every list below the record, each under its row
  // definition's name (upper case), depth first in field order.
  static void ReunirFilas(const RegistroPtr& registro, QHash<QString, QList<RegistroPtr>>& filas);

 private:
  RegistroPtr raiz_;
  mutable std::optional<QHash<QString, QList<RegistroPtr>>> filas_;
  mutable std::optional<QHash<QString, RegistroPtr>> registros_;  // by upper-cased name
};

}  // namespace quelt
