/*
 * Forwards the store's view of the control agent to the real one, keeping no copy of server,
 * connection or declaration, so both sides see the same state at all times.
 */
#include "program/agentecontrolprograma.h"

#include "sibling/agentecontrol.h"
#include "sibling/controlcalculos.h"
#include "store/iactividad.h"

namespace quelt {

ServidorAplicaciones* AgenteControlPrograma::objServidor() const { return agente_.objServidor(); }

void AgenteControlPrograma::objServidor(ServidorAplicaciones* servidor) { agente_.objServidor(servidor); }

ConexionBD* AgenteControlPrograma::objBDDeclaracion() const { return agente_.objBDDeclaracion(); }

void AgenteControlPrograma::objBDDeclaracion(ConexionBD* conexion) { agente_.objBDDeclaracion(conexion); }

std::shared_ptr<DatosDeclaracion> AgenteControlPrograma::objDeclaracion() const { return agente_.objDeclaracion(); }

void AgenteControlPrograma::objDeclaracion(std::shared_ptr<DatosDeclaracion> declaracion) {
  // Moved on rather than copied, so this call leaves no extra owner of the declaration's data
  // behind.
  agente_.objDeclaracion(std::move(declaracion));
}

bool AgenteControlPrograma::booDeclaracionAbierta() const { return agente_.booDeclaracionAbierta(); }

void AgenteControlPrograma::booDeclaracionAbierta(bool abierta) { agente_.booDeclaracionAbierta(abierta); }

void AgenteControlPrograma::CalcularDeclaracion(InformeValidacion& informe, iActividad& actividad,
                                                const QString& modo) {
  // The calculation belongs to the agent's calculation control, not to the agent. It takes a
  // pointer, which is never null on this route because the interface asks for a reference.
  agente_.objControlCalculos().CalcularDeclaracion(informe, &actividad, modo);
}

}  // namespace quelt
