#pragma once

#include "common/resultado.h"
#include "sibling/gestordefregistros.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace quelt {

class AgenteControl;
class CalculadoraPantalla;
class DatosDeclaracion;
class IndicadorProgreso;
class InformeValidacion;
class MotorReglas;
class TablaReglas;

// The calculation control: loads the rule tables once and calculates and
// validates whole declarations with them (the pages' calculators use the
// same rules, see CalculadoraPantalla).
class ControlCalculos {
 public:
  explicit ControlCalculos(AgenteControl& agente);
  ~ControlCalculos();
  ControlCalculos(const ControlCalculos&) = delete;
  ControlCalculos& operator=(const ControlCalculos&) = delete;

  // Reads the rule tables of the definitions database of the agent's
  // application server. A missing table or a faulty row answers false, with
  // the message to show (titled "Control de Cálculos") in objUltimoFallo;
  // the rows that were right are kept.
  bool booCargar();
  // The same from a table in hand.
  bool booCargar(const TablaReglas& tabla);
  // What start-up does: checks that the definitions database holds every
  // rule table and leaves the reading of their rows to the first use of the
  // rules (objMotor, objCalculadora, CalcularDeclaracion), once. With the
  // database closed or a table missing the tables are read at once, and the
  // answer and its message are booCargar's.
  bool booPreparar();
  // Whether the rows are still to be read.
  bool booPendiente() const { return pendiente_; }
  const Resultado& objUltimoFallo() const { return fallo_; }

  GestorDefRegistros& objGestorDefRegistros() { return gestorDefRegistros_; }
  std::shared_ptr<const MotorReglas> objMotor() const;
  std::unique_ptr<CalculadoraPantalla> objCalculadora(const QString& pantalla) const;

  // Recalculates and validates the agent's open declaration (nothing when
  // none is open). Modes: "0" calculates only, "2" validates only, any other
  // ("1", "6") calculates and then validates. The report gets the messages;
  // the progress window, when given, a line per step; `hayErrores`, when
  // given, whether the report holds any message or the rules read for it
  // were faulty. The calculation also sets
  // the declaration's states and its list of persons.
  void CalcularDeclaracion(InformeValidacion& informe, IndicadorProgreso* progreso, const QString& modo,
                           bool* hayErrores = nullptr);
  // The same on any declaration (a declaration opened aside, for instance).
  void CalcularDeclaracion(DatosDeclaracion& declaracion, InformeValidacion& informe,
                           IndicadorProgreso* progreso, const QString& modo, bool* hayErrores = nullptr);

 private:
  // `conDeducciones`: the deductions manager takes the deduction rows too.
  bool instalar(const TablaReglas& tabla, QStringList errores, bool conDeducciones = true) const;
  // The reading booPreparar left: a fault is kept in objUltimoFallo and also
  // goes to the application server's notices, so that the user is told.
  void cargarPendiente() const;
  // Reads every rule table of the server's definitions and installs them.
  bool leer(bool conDeducciones) const;

  AgenteControl& agente_;
  GestorDefRegistros gestorDefRegistros_;
  // Read when first needed: the rules are the same whenever they are read.
  mutable std::shared_ptr<const MotorReglas> motor_;
  mutable Resultado fallo_;
  mutable bool pendiente_ = false;
  mutable bool falloPendiente_ = false;  // the deferred reading found faults
};

}  // namespace quelt
