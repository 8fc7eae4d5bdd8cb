/*
 * Passes a page's records to the shared rule engine; without an engine nothing is computed and
 * every check passes.
 */
#include "sibling/calculadorapantalla.h"

#include "sibling/motorreglas.h"

namespace quelt {

CalculadoraPantalla::CalculadoraPantalla(const QString& pantalla, std::shared_ptr<const MotorReglas> motor)
    : pantalla_(pantalla.trimmed()), motor_(std::move(motor)) {}

void CalculadoraPantalla::Calcular(ColeccionRegistros& registros, const RegistroPtr& raiz, int) const {
  if (motor_) motor_->Calcular(registros, raiz);
}

void CalculadoraPantalla::Calcular(ColeccionRegistros& registros, const RegistroPtr& raiz, qint16& mensaje) const {
  mensaje = 0;
  if (!motor_) return;
  motor_->Calcular(registros, raiz);
  // Asked for after the calculation, so the notice is based on the recomputed fields. The engine's
  // number is narrowed to 16 bits.
  mensaje = static_cast<qint16>(motor_->intAviso(pantalla_, registros, raiz));
}

bool CalculadoraPantalla::Validar(const ColeccionRegistros& registros, const RegistroPtr& raiz,
                                  InformeValidacion& informe, int) const {
  return !motor_ || motor_->Validar(registros, raiz, informe);
}

}  // namespace quelt
