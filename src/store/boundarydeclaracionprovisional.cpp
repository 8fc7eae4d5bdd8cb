/*
 * Answers each request to open a section page with an information notice naming the screen asked
 * for, and opens nothing. The page methods differ only in the parameters they ignore: all pass the
 * screen definition to SinAcceso and return normally, so a caller gets no sign of failure.
 */
#include "store/boundarydeclaracionprovisional.h"

#include "common/interaccionusuario.h"

namespace quelt {

// The name is appended as received; an empty one leaves the sentence ending at the colon.
void BoundaryDeclaracionProvisional::SinAcceso(const QString& p_strDefPantalla) {
  informar(QStringLiteral("Mantener Pantalla"),
           QStringLiteral("Falta por definir el acceso a: ") + p_strDefPantalla);
}

void BoundaryDeclaracionProvisional::PanMantenimiento(const QString& p_strDefPantalla, ColeccionRegistros*) {
  SinAcceso(p_strDefPantalla);
}

void BoundaryDeclaracionProvisional::PanMantenimientoLista(const QString& p_strDefPantalla, qint16,
                                                           const QString&) {
  SinAcceso(p_strDefPantalla);
}

void BoundaryDeclaracionProvisional::PanDeduccion(const QString& p_strDefPantalla, const QString&,
                                                  const QString&, ColeccionRegistros*) {
  SinAcceso(p_strDefPantalla);
}

void BoundaryDeclaracionProvisional::PanDeduccionMNT(const QString& p_strDefPantalla, const QString&, bool,
                                                     qint16, const QString&) {
  SinAcceso(p_strDefPantalla);
}

void BoundaryDeclaracionProvisional::PanPyGPatrimoniales(const QString& p_strDefPantalla) {
  SinAcceso(p_strDefPantalla);
}

}  // namespace quelt
