/*
 * Takes the server's notices into one local list, shows it and answers from it; a null pointer
 * gives true before any dereference.
 */
#include "controls/logic/avisosservidor.h"

#include "common/interaccionusuario.h"
#include "sibling/servidoraplicaciones.h"

namespace quelt {

bool mostrarAvisos(ServidorAplicaciones& servidor) {
  const QList<Resultado> avisos = servidor.colTomarAvisos();
  mostrar(avisos);
  return avisos.isEmpty();
}

bool mostrarAvisos(ServidorAplicaciones* servidor) { return !servidor || mostrarAvisos(*servidor); }

}  // namespace quelt
