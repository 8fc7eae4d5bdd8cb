#pragma once

#include <QString>

#include <memory>

namespace quelt {

class ConexionBD;
class DatosDeclaracion;
class iActividad;
class InformeValidacion;
class ServidorAplicaciones;

// What the controller of the open declaration asks of the control agent:
// the application server it works with, the open declaration with its
// connection and open flag, and the whole-declaration calculation of its
// calculation control.
class iAgenteControl {
 public:
  virtual ~iAgenteControl() = default;

  virtual ServidorAplicaciones* objServidor() const = 0;
  // Setting the server again makes the agent pick up its language.
  virtual void objServidor(ServidorAplicaciones* servidor) = 0;

  virtual ConexionBD* objBDDeclaracion() const = 0;
  virtual void objBDDeclaracion(ConexionBD* conexion) = 0;
  virtual std::shared_ptr<DatosDeclaracion> objDeclaracion() const = 0;
  virtual void objDeclaracion(std::shared_ptr<DatosDeclaracion> declaracion) = 0;
  virtual bool booDeclaracionAbierta() const = 0;
  virtual void booDeclaracionAbierta(bool abierta) = 0;

  // Recalculates and validates the whole open declaration; the report
  // receives its validation messages. The progress window is the
  // calculation's to show or not.
  virtual void CalcularDeclaracion(InformeValidacion& informe, iActividad& actividad,
                                   const QString& modo) = 0;
};

}  // namespace quelt
