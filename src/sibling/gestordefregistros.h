#pragma once

#include "sibling/punterosdatos.h"

#include <QString>

namespace quelt {

class ConexionBD;
class ServidorAplicaciones;

// The record-definition manager of the calculation library: the record
// definitions of the declaration, read through the application server from
// the definitions database.
class GestorDefRegistros {
 public:
  void objServidor(ServidorAplicaciones* servidor) { servidor_ = servidor; }

  // Checks the definitions of the declaration (root "DECLARACION"; those it
  // reaches are read when first asked for); false when the connection is
  // not open or the root cannot be read.
  bool booCargar(ConexionBD& definiciones);
  bool booCargado() const { return cargado_; }
  // A record definition by name; nullptr when there is none.
  DefRegistroPtr objDefRegistro(const QString& nombre) const;

 private:
  ServidorAplicaciones* servidor_ = nullptr;
  bool cargado_ = false;
};

}  // namespace quelt
