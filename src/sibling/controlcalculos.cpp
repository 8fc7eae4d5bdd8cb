/*
 * Keeps one rule engine for the whole program, built from the rule tables, and runs it over
 * declarations. Both booCargar forms and the deferred reading end in instalar, which replaces the
 * engine and clears the pending and fault flags. The deferred reading happens inside const
 * methods, so that state is mutable. Code that uses motor_ directly must call cargarPendiente
 * first, as objMotor and CalcularDeclaracion do.
 */
#include "sibling/controlcalculos.h"

#include "common/textosprograma.h"
#include "sibling/agentecontrol.h"
#include "sibling/calculadorapantalla.h"
#include "sibling/datosdeclaracion.h"
#include "sibling/estructuradeclaracion.h"
#include "sibling/gestordeducciones.h"
#include "sibling/indicadorprogreso.h"
#include "sibling/informevalidacion.h"
#include "sibling/lectorreglas.h"
#include "sibling/listapersonas.h"
#include "sibling/motorreglas.h"
#include "sibling/servidoraplicaciones.h"

using namespace Qt::StringLiterals;

namespace quelt {

namespace {

void avisar(IndicadorProgreso* progreso, const QString& texto) {
  if (progreso) progreso->strMensaje(texto);
}

}  // namespace

// Starting from an engine without a table keeps motor_ non-null before anything has been loaded.
ControlCalculos::ControlCalculos(AgenteControl& agente)
    : agente_(agente), motor_(std::make_shared<MotorReglas>()) {}

ControlCalculos::~ControlCalculos() = default;

// Replaces the engine even when there are errors, so the rules in use are then those the new
// engine accepted. The caller's reading errors come first in the message, followed by the engine's
// and the deductions manager's.
bool ControlCalculos::instalar(const TablaReglas& tabla, QStringList errores, bool conDeducciones) const {
  auto motor = std::make_shared<MotorReglas>(tabla);
  errores.append(motor->colErrores());
  GestorDeducciones& deducciones = agente_.objGestorDeducciones();
  if (conDeducciones && !deducciones.booCargar(tabla)) errores.append(deducciones.colErrores());
  motor_ = std::move(motor);
  fallo_ = {};
  pendiente_ = false;
  falloPendiente_ = false;
  if (errores.isEmpty()) return true;
  // The message lists at most 20 errors: with 23, it shows the first 20 and then a line of dots.
  constexpr int kMostrados = 20;
  QString texto = strTextoPrograma(u"REGLAS"_s, 47);
  for (int i = 0; i < errores.size() && i < kMostrados; ++i) texto += u"\n"_s + errores.at(i);
  if (errores.size() > kMostrados) texto += u"\n..."_s;
  fallo_ = Resultado::Fallo(strTextoPrograma(u"REGLAS"_s, 46), texto);
  return false;
}

bool ControlCalculos::booCargar() { return leer(true); }

bool ControlCalculos::leer(bool conDeducciones) const {
  TablaReglas tabla;
  LectorReglas lector(tabla);
  ServidorAplicaciones* servidor = agente_.objServidor();
  // Without an open database the empty table is still installed, so the previous rules do not stay
  // in use.
  if (!servidor || !servidor->objBDLectura().booAbierta())
    return instalar(tabla, {strTextoPrograma(u"REGLAS"_s, 48)}, conDeducciones);
  lector.booLeerBaseDatos(servidor->objBDLectura());
  return instalar(tabla, lector.colErrores(), conDeducciones);
}

bool ControlCalculos::booCargar(const TablaReglas& tabla) { return instalar(tabla, {}); }

bool ControlCalculos::booPreparar() {
  ServidorAplicaciones* servidor = agente_.objServidor();
  if (!servidor || !LectorReglas::booTablasPresentes(servidor->objBDLectura())) return booCargar();
  pendiente_ = true;
  return true;
}

void ControlCalculos::cargarPendiente() const {
  if (!pendiente_) return;
  // Cleared before reading, so that a call arriving here again during the reading returns at once
  // instead of starting another.
  pendiente_ = false;
  // The deductions manager reads its own tables from the same database, at
  // its own first question; it is left as it is, also when this comes from
  // inside it.
  if (leer(false)) return;
  // Set only after leer, because instalar resets this flag on its way.
  falloPendiente_ = true;
  if (ServidorAplicaciones* servidor = agente_.objServidor()) servidor->anotarAviso(fallo_);
}

std::shared_ptr<const MotorReglas> ControlCalculos::objMotor() const {
  cargarPendiente();
  // The caller shares ownership: an engine already handed out stays alive and unchanged when a
  // later load replaces motor_.
  return motor_;
}

std::unique_ptr<CalculadoraPantalla> ControlCalculos::objCalculadora(const QString& pantalla) const {
  return std::make_unique<CalculadoraPantalla>(pantalla, objMotor());
}

void ControlCalculos::CalcularDeclaracion(InformeValidacion& informe, IndicadorProgreso* progreso,
                                          const QString& modo, bool* hayErrores) {
  // Gives the caller a definite answer even when no declaration is open and nothing runs.
  if (hayErrores) *hayErrores = false;
  if (DatosDeclaracion* declaracion = agente_.objDeclaracion().get())
    CalcularDeclaracion(*declaracion, informe, progreso, modo, hayErrores);
}

void ControlCalculos::CalcularDeclaracion(DatosDeclaracion& declaracion, InformeValidacion& informe,
                                          IndicadorProgreso* progreso, const QString& modo, bool* hayErrores) {
  cargarPendiente();
  const RegistroPtr raiz = declaracion.objRegistroRaiz();
  const QString m = modo.trimmed();
  // Where its records and rows are, found once for every pass.
  const EstructuraDeclaracion estructura(raiz);
  // Any mode but "2" calculates and any but "0" validates, so "1" or an empty mode does both, in
  // that order.
  if (raiz && m != u"2"_s) {
    avisar(progreso, strTextoPrograma(u"REGLAS"_s, 49));
    // The automatic application of deductions reads totals the rules compute
    // and gives amounts that other totals read: the deductions manager runs
    // the rules around each kind it applies.
    agente_.objGestorDeducciones().CalcularDeclaracion(raiz, *motor_, estructura);
    // The states come back in the order asked for, so position 0 is state 14 and position 3 is
    // state 18. They are asked for after the deductions, whose amounts feed other totals.
    const QList<bool> estados = motor_->colEstados({14, 15, 17, 18}, raiz, &estructura);
    declaracion.booEstado14(estados.at(0));
    declaracion.booEstado15(estados.at(1));
    declaracion.booEstado17(estados.at(2));
    declaracion.booEstado18(estados.at(3));
    declaracion.objListaPersonas(ListaPersonas::objConstruir(raiz, agente_.camposPersona()));
  }
  if (raiz && m != u"0"_s) {
    avisar(progreso, strTextoPrograma(u"REGLAS"_s, 50));
    motor_->ValidarDeclaracion(raiz, informe, &estructura);
  }
  // Messages already in the report before this call count too, and a faulty deferred reading keeps
  // the answer true until rules are installed again.
  if (hayErrores) *hayErrores = informe.lngNumMensajes() > 0 || falloPendiente_;
}

}  // namespace quelt
