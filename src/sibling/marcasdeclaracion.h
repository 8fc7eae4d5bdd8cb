#pragma once

#include "sibling/punterosdatos.h"

#include <QString>

namespace quelt {

class DatosDeclaracion;

// What the pages decide from when they load: the declaration's model, the
// marks of its regimes record REG_FIS and the states the calculation sets
// (DatosDeclaracion.booEstadoN). Every page reads the marks of REG_FIS
// through here, so a mark the regimes record does not define (yet) reads as
// unticked everywhere alike.
class MarcasDeclaracion {
 public:
  // The open declaration: its root record and, when given, its states
  // (without them every state reads as false).
  MarcasDeclaracion(RegistroPtr raiz, const DatosDeclaracion* declaracion);

  static const QString kRegistroRegimenes;

  // MODELO of the root record, trimmed and upper-cased ("" without one).
  QString strModelo() const;
  // Whether the mark `campo` of REG_FIS is ticked; false when the record or
  // the field is missing.
  bool booRegimen(const QString& campo) const;
  // The same on the regimes record itself (a page's copy of REG_FIS, say).
  static bool booMarca(const RegistroPtr& regimenes, const QString& campo) { return booMarca(regimenes.get(), campo); }
  static bool booMarca(const RegistroDatos* regimenes, const QString& campo);
  // The first letter of the declarant's identification number
  // (DAT_IDEN_EMP_G.CIF), upper case; "" when there is none.
  QString strLetraNIF() const;
  // Whether state `numero` (14, 15, 17, 18) holds; false for any other.
  bool booEstado(int numero) const;

 private:
  RegistroPtr raiz_;
  const DatosDeclaracion* declaracion_;
};

}  // namespace quelt
