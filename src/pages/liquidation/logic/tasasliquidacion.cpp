/*
 * Looks tax rates up in the rules table by parameter name and gives them as stored text, as a
 * caption or as a whole number.
 */
#include "pages/liquidation/logic/tasasliquidacion.h"

#include "common/moneda.h"
#include "sibling/calculadorapantalla.h"
#include "sibling/motorreglas.h"
#include "sibling/valorbasedatos.h"

using namespace Qt::StringLiterals;

namespace quelt {

const QStringList TasasLiquidacion::kOtroGravamen = {u"TIPO_OTRO_GRAVAMEN_1"_s, u"TIPO_OTRO_GRAVAMEN_2"_s};
// Ordered by check box index, not by the number in the name: entry 0, for chk(0), is RECARGO_2.
const QStringList TasasLiquidacion::kRecargo = {u"RECARGO_2"_s, u"RECARGO_1"_s};

TasasLiquidacion::TasasLiquidacion(const CalculadoraPantalla* calculadora)
    : motor_(calculadora ? calculadora->objMotor() : nullptr) {}

QString TasasLiquidacion::strValor(const QString& parametro) const {
  const TablaReglas::Parametro* p = motor_ ? motor_->objTabla().objParametro(parametro) : nullptr;
  return p ? p->valor : QString();
}

QString TasasLiquidacion::strCaption(const QString& parametro) const {
  const QString valor = strValor(parametro);
  if (valor.isEmpty()) return {};
  QString texto = valor;
  texto.replace(u'.', u',');
  return texto + u'%';
}

qint32 TasasLiquidacion::lngEntero(const QString& parametro) const {
  const auto importe = importeDesdeBaseDatos(strValor(parametro));
  if (!importe) return 0;
  const qint64 c = importe->centimos();
  // Rounds half away from zero, since the division truncates: 32.50 is 3250 hundredths, plus 50 is
  // 3300, giving 33; -32.50 gives -33.
  return static_cast<qint32>((c >= 0 ? c + 50 : c - 50) / 100);
}

}  // namespace quelt
