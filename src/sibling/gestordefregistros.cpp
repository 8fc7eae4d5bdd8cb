/*
 * Answers for record definitions by handing each request to the application server, and remembers
 * whether the last load found an open connection and a sound root.
 */
#include "sibling/gestordefregistros.h"

#include "sibling/conexionbd.h"
#include "sibling/servidoraplicaciones.h"

namespace quelt {

bool GestorDefRegistros::booCargar(ConexionBD& definiciones) {
  cargado_ = servidor_ && definiciones.booAbierta() &&
             servidor_->booComprobarDefinicion(QStringLiteral("DECLARACION"));
  return cargado_;
}

DefRegistroPtr GestorDefRegistros::objDefRegistro(const QString& nombre) const {
  return servidor_ ? servidor_->objDefRegistro(nombre) : nullptr;
}

}  // namespace quelt
