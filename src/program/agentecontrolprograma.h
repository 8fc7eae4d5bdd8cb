/*
 * Lets code written against the store's agent interface work with the concrete control agent,
 * through a thin object that holds a reference and forwards to it.
 */
#pragma once

#include "store/iagentecontrol.h"

namespace quelt {

class AgenteControl;

// The program's control agent as the controller of the open declaration
// sees it.
class AgenteControlPrograma final : public iAgenteControl {
 public:
  explicit AgenteControlPrograma(AgenteControl& agente) : agente_(agente) {}

  ServidorAplicaciones* objServidor() const override;
  void objServidor(ServidorAplicaciones* servidor) override;
  ConexionBD* objBDDeclaracion() const override;
  void objBDDeclaracion(ConexionBD* conexion) override;
  std::shared_ptr<DatosDeclaracion> objDeclaracion() const override;
  void objDeclaracion(std::shared_ptr<DatosDeclaracion> declaracion) override;
  bool booDeclaracionAbierta() const override;
  void booDeclaracionAbierta(bool abierta) override;
  void CalcularDeclaracion(InformeValidacion& informe, iActividad& actividad, const QString& modo) override;

 private:
  // Borrowed, not owned: the agent must outlive each adapter made over it, also those held through
  // shared pointers.
  AgenteControl& agente_;
};

}  // namespace quelt
