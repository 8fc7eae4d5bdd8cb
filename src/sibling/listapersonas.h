#pragma once

#include "sibling/punterosdatos.h"

#include <QString>

namespace quelt {

class RegistroDatos;

// The list of people and companies a declaration already names, so that a
// page can offer to copy one of them when its number is typed again: one row
// for each record or list row of the declaration whose field NIF holds a
// number, the first one of each number (compared as identification numbers
// are, without blanks and letter case), in the order of the declaration's
// records. The rows are records of definition PERSONA, whose fields are the
// value fields of every record that gave a person (row keys left out); each
// row holds the values of its source.
class ListaPersonas {
 public:
  static ListaPtr objConstruir(const RegistroPtr& raiz);
  // Writes every value of the person into the target's fields of the same
  // name (row keys excepted); the person's empty fields leave the target's
  // values as they are. The name, which records keep as APEL_NOM, NOMBRE or
  // SOC_PAR, reaches the target's name field whichever it is. False when
  // either is missing.
  static bool booCopiar(const RegistroDatos& persona, RegistroDatos& destino);
};

}  // namespace quelt
