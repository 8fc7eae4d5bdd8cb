#pragma once

#include "common/moneda.h"
#include "common/resultado.h"
#include "store/serviciosalmacen.h"

#include <QList>
#include <QString>

namespace quelt {

// Brings last year's pending amounts (negative tax bases, double-taxation
// deductions, deductions with and without limit and their deferrals) into
// the deduction rows DETALLE_DEDUCCION of a new declaration, translated by
// this year's rules. Rows the rules do not know go to the log DEDUCCIONES.TXT
// of the program folder instead.
class ImportacionDeducciones {
 public:
  explicit ImportacionDeducciones(ServiciosAlmacen& servicios) : servicios_(servicios) {}

  // One import (program paths). lngContadorAplicacion, when above 0, is the
  // box set to "A" (automatic application) first. lngTipo: 1 negative tax
  // bases, 2 double taxation, 3 deductions (booDiferimiento: their
  // deferrals). curBaseAnterior below 0 adds, for kind 1, the row of last
  // year's own negative base. An error gives false; its message, titled
  // "booImportarTablaDeduccion", goes to colAvisos, as does that of a
  // damaged row that ends the reading of the rows (the rows before it are
  // still imported).
  bool booImportarTablaDeduccion(const QString& strFicheroOrigen, const QString& strFicheroDestino,
                                 qint32 lngContadorAplicacion, qint32 lngTipo, bool booDiferimiento,
                                 Moneda curBaseAnterior, const QString& strClaveImportacion);
  // The messages the imports left, in their order, for the caller to show.
  const QList<Resultado>& colAvisos() const { return avisos_; }

  // The log of rows not imported: emptied before the imports, one line per
  // row ("DEDUCCION - CONCEPTO - EJERCICIO"). Errors are ignored.
  static QString strRutaRegistro();
  static void vaciarRegistro();
  static void anotarRegistro(const QString& deduccion, const QString& concepto,
                             const QString& ejercicio);

 private:
  ServiciosAlmacen& servicios_;
  QList<Resultado> avisos_;
};

}  // namespace quelt
