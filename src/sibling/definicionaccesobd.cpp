/*
 * Builds queries on one access definition and maps field names to columns through its record
 * definition.
 */
#include "sibling/definicionaccesobd.h"

#include "sibling/consultabd.h"
#include "sibling/definicionregistro.h"

namespace quelt {

DefinicionAccesoBD::DefinicionAccesoBD(const QString& nombre, const QString& tabla, DefRegistroPtr registro)
    : nombre_(nombre.trimmed()), tabla_(tabla.trimmed()), registro_(std::move(registro)) {}

// shared_from_this throws std::bad_weak_ptr unless a shared_ptr already owns this object.
ConsultaBD DefinicionAccesoBD::objConsulta() const { return ConsultaBD(shared_from_this()); }

QString DefinicionAccesoBD::strColumna(const QString& campo) const {
  const DefinicionCampo* c = registro_ ? registro_->objCampo(campo) : nullptr;
  return c ? c->strColumna() : campo.trimmed();
}

}  // namespace quelt
