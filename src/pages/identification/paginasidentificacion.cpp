/*
 * Ties window names to factories, so that the registry can make the hook of a page by its window.
 * The two identification pages have classes of their own; reduced row editors share
 * `PantallaDetalle` and differ only in their settings.
 */
#include "pages/identification/paginasidentificacion.h"

#include "pages/identification/ganchodatidendec.h"
#include "pages/identification/ganchodatidenemp.h"
#include "pages/template/pantalladetalle.h"
#include "pages/template/registroganchos.h"

using namespace Qt::StringLiterals;

namespace quelt {

void registrarPaginasIdentificacion(RegistroGanchos& registro) {
  registro.RegistrarGancho(u"frmDAT_IDEN_EMP_G"_s, [] { return std::make_unique<GanchoDatIdenEmp>(); });
  registro.RegistrarGancho(u"frmDAT_IDEN_DEC_G"_s, [] { return std::make_unique<GanchoDatIdenDec>(); });
}

void registrarDetalleReducido(RegistroGanchos& registro, const QString& clave, const QString& ventana,
                              const QString& registroFila, const QString& campoFJ) {
  const DatosDetalle datos = DatosDetalle::Reducida(clave, ventana, registroFila, campoFJ);
  // The settings are captured by value because the factory may run after this function, and the
  // arguments it was given, are gone.
  registro.RegistrarGancho(ventana, [datos] { return std::make_unique<PantallaDetalle>(datos); });
}

}  // namespace quelt
