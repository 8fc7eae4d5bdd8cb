#pragma once

#include "store/iagentecontrol.h"

namespace quelt {

// Stand-in for the control agent until the calculation library is part of
// the program: it holds the open declaration, its connection and its open
// flag, and its whole-declaration calculation finds nothing to report.
class AgenteControlProvisional final : public iAgenteControl {
 public:
  explicit AgenteControlProvisional(ServidorAplicaciones* servidor = nullptr) : servidor_(servidor) {}

  ServidorAplicaciones* objServidor() const override { return servidor_; }
  void objServidor(ServidorAplicaciones* servidor) override { servidor_ = servidor; }
  ConexionBD* objBDDeclaracion() const override { return conexion_; }
  void objBDDeclaracion(ConexionBD* conexion) override { conexion_ = conexion; }
  std::shared_ptr<DatosDeclaracion> objDeclaracion() const override { return declaracion_; }
  void objDeclaracion(std::shared_ptr<DatosDeclaracion> declaracion) override {
    declaracion_ = std::move(declaracion);
  }
  bool booDeclaracionAbierta() const override { return abierta_; }
  void booDeclaracionAbierta(bool abierta) override { abierta_ = abierta; }
  void CalcularDeclaracion(InformeValidacion&, iActividad&, const QString&) override {}

 private:
  ServidorAplicaciones* servidor_ = nullptr;
  ConexionBD* conexion_ = nullptr;
  std::shared_ptr<DatosDeclaracion> declaracion_;
  bool abierta_ = false;
};

}  // namespace quelt
