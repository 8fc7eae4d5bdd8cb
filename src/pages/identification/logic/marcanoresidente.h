#pragma once

#include <QString>

namespace quelt {

// The partner's non-resident mark, kept as text: "X" non-resident, "R"
// resident. Only an exact "X" counts as non-resident.
class MarcaNoResidente {
 public:
  static QString strDeCasilla(bool marcada) { return marcada ? QStringLiteral("X") : QStringLiteral("R"); }
  static bool booNoResidente(const QString& marca) { return marca == QStringLiteral("X"); }
};

}  // namespace quelt
