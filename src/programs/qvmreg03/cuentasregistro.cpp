#include "cuentasregistro.h"

#include "datosimpresion.h"
#include "programaregistro.h"

#include "output/print_engine/clsimpresion.h"
#include "sibling/registrodatos.h"

#include <QHash>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

qint64 lngConSigno(const CasillaImpresa& c) { return c.booNegativa ? -c.lngNumero : c.lngNumero; }

}  // namespace

QList<CuentaRegistro> colCuentasRegistro(clsImpresion& impresion, const DatosImpresion& actual,
                                         const DatosImpresion* anterior) {
  const QString modelo = actual.objIdentificacion().strModelo;
  const clsImpresion::ClaveModelo clave = clsImpresion::objClaveModelo(modelo);
  QList<CuentaRegistro> cuentas;
  QHash<qint32, qsizetype> porPartida;
  auto anotar = [&](const DatosImpresion& datos, bool esAnterior) {
    for (qint32 i = 0; i < datos.colCasillas().size(); ++i) {
      const CasillaImpresa& c = datos.colCasillas()[i];
      if (c.strTipo != u"IM") continue;
      const RegistroPtr maestro = impresion.objDatoMaestro_PorPartida(modelo, c.lngPartida);
      const QString estado = maestro ? ProgramaRegistro::strEstado(clsImpresion::strApartadoImpreso(clave, *maestro)) : QString();
      if (estado.isEmpty()) continue;
      qsizetype n = porPartida.value(c.lngPartida, -1);
      if (n < 0) {
        n = cuentas.size();
        porPartida.insert(c.lngPartida, n);
        cuentas.append({estado, c.lngPartida});
      }
      CuentaRegistro& cuenta = cuentas[n];
      (esAnterior ? cuenta.intFilaAnterior : cuenta.intFila) = i;
      (esAnterior ? cuenta.lngImporteAnterior : cuenta.lngImporte) = lngConSigno(c);
    }
  };
  anotar(actual, false);
  if (anterior) anotar(*anterior, true);
  // The balance sheet before the profit and loss account, each keeping its order.
  std::stable_sort(cuentas.begin(), cuentas.end(),
                   [](const CuentaRegistro& a, const CuentaRegistro& b) { return a.strEstado < b.strEstado; });
  return cuentas;
}

}  // namespace quelt
