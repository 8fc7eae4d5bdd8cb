/*
 * Looks entries up by 1-based number; the pointers hold until the list changes.
 */
#include "sibling/informevalidacion.h"

namespace quelt {

const MensajeValidacion* InformeValidacion::objMensaje(qint32 i) const {
  if (i < 1 || i > lngNumMensajes()) return nullptr;
  return &mensajes_.at(i - 1);
}

}  // namespace quelt
