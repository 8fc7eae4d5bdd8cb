#pragma once

#include "sibling/punterosdatos.h"

#include <QString>

#include <memory>

namespace quelt {

class ColeccionRegistros;
class InformeValidacion;
class MotorReglas;

// The calculator of a page: the rule engine applied to the records the page
// was handed. Every page has its own object; pages differ only in the
// records they hold, so one class serves them all.
class CalculadoraPantalla {
 public:
  CalculadoraPantalla(const QString& pantalla, std::shared_ptr<const MotorReglas> motor);

  QString strPantalla() const { return pantalla_; }
  // The rules the calculator applies (their tables are read by the page for
  // the lines that apply, see LineasAplicables); nullptr without rules.
  const MotorReglas* objMotor() const { return motor_.get(); }

  // Recomputes, in place, the computed fields of the page's records; other
  // records are read through the root record and never written. `opcion` is
  // kept for callers that pass one.
  void Calcular(ColeccionRegistros& registros, const RegistroPtr& raiz, int opcion = 0) const;
  // The same, handing back the page's notice: a message number of the page's
  // group of Mensajes to show on acceptance, 0 for none.
  void Calcular(ColeccionRegistros& registros, const RegistroPtr& raiz, qint16& mensaje) const;
  // Checks the page's records: true when they are valid; otherwise false with
  // the messages filed in the report.
  bool Validar(const ColeccionRegistros& registros, const RegistroPtr& raiz, InformeValidacion& informe,
               int opcion = 0) const;

 private:
  QString pantalla_;
  std::shared_ptr<const MotorReglas> motor_;
};

}  // namespace quelt
