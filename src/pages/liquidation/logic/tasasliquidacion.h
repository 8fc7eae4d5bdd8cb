#pragma once

#include <QString>
#include <QStringList>

namespace quelt {

class CalculadoraPantalla;
class MotorReglas;

// The rates the liquidation pages show in the captions of their options and
// check boxes: tax parameters of the rules, never read out of a caption.
class TasasLiquidacion {
 public:
  // The parameters of the other-tax-rate options Opb(0) "25%" and Opb(1)
  // "20%" of the effective-quota page (options 0 and 1 of its dialog).
  static const QStringList kOtroGravamen;
  // Those of the surcharge check boxes chk(0) "10%" and chk(1) "5%" of the
  // liquidation result page.
  static const QStringList kRecargo;

  explicit TasasLiquidacion(const MotorReglas* motor) : motor_(motor) {}
  // The rules of a page's calculator (none before the page has loaded).
  explicit TasasLiquidacion(const CalculadoraPantalla* calculadora);

  // A parameter's value in database form ("25", "32.5"); empty when the
  // rules lack it.
  QString strValor(const QString& parametro) const;
  // As a caption: "25%", "32,5%"; empty when the rules lack it.
  QString strCaption(const QString& parametro) const;
  // As a whole number, as the pages store a rate they choose (25); 0 when
  // the rules lack it.
  qint32 lngEntero(const QString& parametro) const;

 private:
  const MotorReglas* motor_;
};

}  // namespace quelt
