#pragma once

#include <QString>

namespace quelt {

// The name of an administrator of a foreign company: blanks alone are no
// name; a name is handed back as typed, blanks around it included.
class NombreAdministrador {
 public:
  static bool booValido(const QString& nombre) { return !nombre.trimmed().isEmpty(); }
};

}  // namespace quelt
