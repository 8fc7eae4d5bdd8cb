#pragma once

#include "sibling/punterosdatos.h"

#include <QString>

namespace quelt {

class CamposPersona;
class RegistroDatos;

// The list of people and companies a declaration already names, so that a
// page can offer to copy one of them when its number is typed again. Each
// record or list row of the declaration gives the persons that the mapping
// `CamposPersona` names for its record definition; a person counts when its
// number (datum NIF) is not empty. One row per number (compared as
// identification numbers are, without blanks and letter case), in the order
// of the declaration's records: the first record that names it gives its
// data, later ones fill only the data still empty. The rows are records of
// definition PERSONA, one field per datum (marks as marks).
class ListaPersonas {
 public:
  static ListaPtr objConstruir(const RegistroPtr& raiz, const CamposPersona& campos);
  // Writes every datum of the person into the field where the target's
  // record keeps it (its first person in the mapping); the person's empty
  // data leave the target's values as they are. False when either is
  // missing or the target's record names no person.
  static bool booCopiar(const RegistroDatos& persona, RegistroDatos& destino, const CamposPersona& campos);
};

}  // namespace quelt
