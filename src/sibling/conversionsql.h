#pragma once

#include "sibling/tipodato.h"

#include <QString>
#include <QVariant>

#include <optional>

namespace quelt {

// Values between a table and a record. A record keeps every value as text in
// its database form; a table may hold numbers as numbers.

// The text of a column value; nothing for NULL.
std::optional<QString> textoDesdeSql(const QVariant& valor);

// A stored text checked against a field type: `valido` is false when a
// number or date field holds something else; `valor` is then the text as read.
struct ValorLeido {
  bool valido = true;
  std::optional<QString> valor;
};
ValorLeido normalizarValorLeido(std::optional<QString> texto, const TipoDato& tipo);

// The parameter that writes a database-form value (NULL for nothing).
QVariant valorParaSql(const std::optional<QString>& valor);

}  // namespace quelt
