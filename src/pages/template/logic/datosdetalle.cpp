/*
 * Builds the settings of a reduced detail page from four values, with NIF as its identification
 * field and the remaining members at their defaults.
 */
#include "pages/template/logic/datosdetalle.h"

using namespace Qt::StringLiterals;

namespace quelt {

DatosDetalle DatosDetalle::Reducida(const QString& clave, const QString& ventana, const QString& registroFila,
                                    const QString& campoFJ) {
  DatosDetalle d;
  d.strClave = clave;
  d.strVentana = ventana;
  d.strRegistroFila = registroFila;
  d.booReducida = true;
  d.strCampoNif = u"NIF"_s;
  d.strCampoFJ = campoFJ;
  return d;
}

}  // namespace quelt
