/*
 * Gives the answers used where an implementation overrides nothing. Callers cope with the empty
 * ones: strMensajeTraspaso falls back to the bare values, and the import of deductions writes no
 * row without its rules.
 */
#include "store/serviciosalmacen.h"

namespace quelt {

QString ServiciosAlmacen::strMensaje(const QString&, qint32) { return {}; }

std::optional<QString> ServiciosAlmacen::strBuscarValorLista(const QString&, const QString&,
                                                             const QString&) {
  return std::nullopt;
}

std::optional<ConfiguracionDeduccion> ServiciosAlmacen::objConfiguracion(const QString&, bool, bool) {
  return std::nullopt;
}

std::optional<NormativaDeduccion> ServiciosAlmacen::objNormativa(const QString&, bool,
                                                                 const QString&, bool) {
  return std::nullopt;
}

std::optional<ConceptoDeduccion> ServiciosAlmacen::objConcepto(const QString&, bool, const QString&,
                                                               qint32, qint32, bool) {
  return std::nullopt;
}

// Unlike the other defaults, this one hands its input back, so the list name itself serves as key.
QString ServiciosAlmacen::strConvertirCodigo(const QString& objLista) { return objLista; }

ConexionBD* ServiciosAlmacen::objBDDefiniciones() { return nullptr; }

}  // namespace quelt
