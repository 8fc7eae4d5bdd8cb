#pragma once

#include <QList>
#include <QString>

namespace quelt {

class clsImpresion;
class DatosImpresion;

// The boxes of the annual accounts of a declaration and of last year's, box
// by box: the balance sheet first, then the profit and loss account, each in
// the order of this year's print data, then the boxes only last year had.
struct CuentaRegistro {
  QString strEstado;  // "B" balance sheet, "P" profit and loss account
  qint32 lngPartida = 0;
  qint32 intFila = -1;          // this year's box in the print data, -1 none
  qint32 intFilaAnterior = -1;  // last year's, -1 none
  qint64 lngImporte = 0;        // cents, with sign
  qint64 lngImporteAnterior = 0;
};

QList<CuentaRegistro> colCuentasRegistro(clsImpresion& impresion, const DatosImpresion& actual,
                                         const DatosImpresion* anterior);

}  // namespace quelt
