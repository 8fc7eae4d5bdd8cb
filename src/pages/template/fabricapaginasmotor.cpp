/*
 * Decides how a window's page is made. A registered window class comes first; otherwise the layout
 * of the screen key is read, checked against the window and the known templates, and wrapped in an
 * engine page with its hook. Refusals end in a null page, some of them after a message to the
 * user. The layout reader is kept between calls and replaced when the definitions database
 * changes.
 */
#include "pages/template/fabricapaginasmotor.h"

#include "common/interaccionusuario.h"
#include "pages/template/ganchopagina.h"
#include "pages/template/logic/entornopaginas.h"
#include "pages/template/logic/lectordatosdetalle.h"
#include "pages/template/logic/reglaslista.h"
#include "pages/template/pantallaapartado.h"
#include "pages/template/pantalladetalle.h"
#include "pages/template/pantallalista.h"
#include "pages/template/registroganchos.h"
#include "sibling/servidoraplicaciones.h"
#include "sibling/textosprograma.h"

using namespace Qt::StringLiterals;

namespace quelt {

// The names are compared exactly, capitals included, so a layout whose template reads "Lista" is
// refused. A template added here also needs its branch in objNuevaPagina if it takes more than a
// plain hook.
QStringList FabricaPaginasMotor::colPlantillas() { return {u"APARTADO"_s, u"RESUMEN"_s, u"DETALLE"_s, u"LISTA"_s}; }

FabricaPaginasMotor::FabricaPaginasMotor(RegistroGanchos& registro, ConexionBD* definiciones)
    : registro_(registro), definiciones_(definiciones) {}

FabricaPaginasMotor::~FabricaPaginasMotor() = default;

// The database given at construction wins over the server's. The pointer returned is good until a
// later call finds another database and replaces the reader, so it is not to be stored.
LectorDisenos* FabricaPaginasMotor::lector() {
  ConexionBD* bd = definiciones_;
  if (!bd)
    if (ServidorAplicaciones* servidor = entornoPaginas().objServidorAplicaciones()) bd = &servidor->objBDLectura();
  if (!bd) return nullptr;
  // Another definitions database (a new server) means new layouts.
  if (bd != leida_ || !lector_) {
    // The new reader is in place before leida_ records its database; the two must change together,
    // or layouts of the former database would go on being served.
    lector_ = std::make_unique<LectorDisenos>(*bd);
    leida_ = bd;
  }
  return lector_.get();
}

// True means that a class or a layout exists, not that a page will come out: objNuevaPagina can
// still refuse the layout for its window, template or missing list profile.
bool FabricaPaginasMotor::booExiste(const QString& ventana, const QString& clave) {
  if (registro_.booTieneVentana(ventana)) return true;
  LectorDisenos* l = lector();
  return l && l->booExisteDiseno(clave);
}

// The caller owns the page and must accept null.
std::unique_ptr<PaginaSeccion> FabricaPaginasMotor::objNuevaPagina(const QString& ventana, const QString& clave) {
  if (registro_.booTieneVentana(ventana)) return registro_.objNuevaVentana(ventana, clave);
  LectorDisenos* l = lector();
  if (!l) return nullptr;
  const DisenoPagina diseno = l->objDiseno(clave);
  // A key without a layout gives null without a message, unlike the refusals below.
  if (diseno.booVacio()) return nullptr;
  const QString titulo = strTextoPrograma(u"PAGINAS"_s, 4);
  // A layout that names no window serves any window. One that names a window must match, ignoring
  // case: "FRMX" is accepted for "frmX".
  if (!diseno.strVentana().isEmpty() && diseno.strVentana().compare(ventana, Qt::CaseInsensitive) != 0) {
    informar(titulo, strTextoPrograma(u"PAGINAS"_s, 18).arg(clave, diseno.strVentana(),
                                                                                        ventana));
    return nullptr;
  }
  if (!colPlantillas().contains(diseno.strPlantilla())) {
    informar(titulo, strTextoPrograma(u"PAGINAS"_s, 5).arg(diseno.strPlantilla(),
                                                                                              clave));
    return nullptr;
  }
  if (diseno.strPlantilla() == u"LISTA") {
    // The list template: the page's profile, its own hook and its rules.
    ServidorAplicaciones* servidor = entornoPaginas().objServidorAplicaciones();
    // The profile is read from the application server, even when the layouts come from a database
    // given at construction; with no server the page is refused like one without a profile.
    const std::optional<PerfilLista> perfil = servidor ? PerfilLista::objLeer(*servidor, clave) : std::nullopt;
    if (!perfil) {
      informar(titulo, strTextoPrograma(u"PAGINAS"_s, 6).arg(clave));
      return nullptr;
    }
    // The list template takes the place of the page's hook and receives the window's own hook
    // inside it, so both can act on the same page.
    return std::make_unique<PantallaApartado>(
        diseno, ventana, clave,
        std::make_unique<PantallaLista>(*perfil, registro_.objNuevoGancho(ventana),
                                        registro_.objNuevasReglasLista(ventana)));
  }
  // A registered hook wins over detail settings, which are read only when there is none. For the
  // other templates a null hook is normal.
  std::unique_ptr<GanchoPagina> gancho = registro_.objNuevoGancho(ventana);
  // A detail page with settings of its own and no hook runs the detail
  // template's rules.
  if (!gancho && diseno.strPlantilla() == u"DETALLE")
    if (auto datos = LectorDatosDetalle::objDatos(l->objDefiniciones(), clave))
      gancho = std::make_unique<PantallaDetalle>(std::move(*datos));
  return std::make_unique<PantallaApartado>(diseno, ventana, clave, std::move(gancho));
}

}  // namespace quelt
