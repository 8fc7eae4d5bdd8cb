/*
 * Keeps the one pointer through which the program reaches its shared objects and composes the path
 * of the program INI, whose name here comes out as QUELT_2003.INI. Registering stores the address
 * alone, so the object must outlive its registration.
 */
#include "shell/logic/aplicacion.h"

#include "common/rutas.h"
#include "declaration_window/logic/clsgestorerrores.h"
#include "shell/logic/boundarymain.h"
#include "shell/logic/clsgestorred.h"
#include "shell/logic/instanciaunica.h"
#include "shell/logic/iservidorshell.h"
#include "sibling/agentecontrol.h"
#include "sibling/conexionbd.h"
#include "store/clsgestordeclaraciones.h"
#include "sibling/servidoraplicaciones.h"

namespace quelt {
namespace {

Aplicacion*& actual() {
  static Aplicacion* app = nullptr;
  return app;
}

}  // namespace

// Defined here because the header only forward-declares the member types, which unique_ptr needs
// complete to delete.
Aplicacion::Aplicacion() = default;
Aplicacion::~Aplicacion() = default;

QString strRutaIniPrograma() {
  return strComponerRuta(strCarpetaPrograma(),
                         QStringLiteral("QUELT_") + QString::number(2003) + QStringLiteral(".INI"));
}

Aplicacion* aplicacion() { return actual(); }
void establecerAplicacion(Aplicacion* app) { actual() = app; }

}  // namespace quelt
