#pragma once

#include "sibling/mensajevalidacion.h"

#include <QList>

namespace quelt {

// A validation report: the entries that a validation produced, in order.
// Any entry means that the validated records have errors.
class InformeValidacion {
 public:
  qint32 lngNumMensajes() const { return static_cast<qint32>(mensajes_.size()); }
  // Entry i, counted from 1; nullptr outside 1..lngNumMensajes.
  const MensajeValidacion* objMensaje(qint32 i) const;

  void Agregar(const MensajeValidacion& mensaje) { mensajes_.append(mensaje); }
  void Agregar(const InformeValidacion& otro) { mensajes_.append(otro.mensajes_); }
  void Vaciar() { mensajes_.clear(); }

  const QList<MensajeValidacion>& colMensajes() const { return mensajes_; }

 private:
  QList<MensajeValidacion> mensajes_;
};

}  // namespace quelt
