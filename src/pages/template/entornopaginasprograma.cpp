#include "pages/template/entornopaginasprograma.h"

#include "controls/ayudasventana.h"
#include "pages/template/logic/formulariopagina.h"
#include "shell/logic/aplicacion.h"
#include "shell/logic/boundarymain.h"
#include "sibling/agentecontrol.h"
#include "sibling/calculadorapantalla.h"
#include "sibling/gestordeducciones.h"
#include "sibling/informevalidacion.h"
#include "sibling/mensajevalidacion.h"
#include "sibling/servidoraplicaciones.h"
#include "sibling/ui/agenteinterface.h"
#include "store/boundarymaindeclaracion.h"

#include <QWidget>

namespace quelt {

ServidorAplicaciones* EntornoPaginasPrograma::objServidorAplicaciones() { return app_.objServidorAplicaciones.get(); }

RegistroPtr EntornoPaginasPrograma::objRegistroRaiz() {
  return app_.objAgenteControl ? app_.objAgenteControl->objRegistroRaiz() : nullptr;
}

QString EntornoPaginasPrograma::strClaveDeduccion(const QString& deduccion, bool diferimiento) {
  return app_.objAgenteControl ? app_.objAgenteControl->objGestorDeducciones().strClave(deduccion, diferimiento)
                               : QString();
}

void EntornoPaginasPrograma::Inicializar(FormularioPagina& formulario, DefinicionPantalla& definicion, int modo) {
  if (app_.objAgenteInterface) app_.objAgenteInterface->Inicializar(formulario, definicion, modo);
}

void EntornoPaginasPrograma::Mem_Pan(FormularioPagina& formulario, DefinicionPantalla& definicion,
                                     const RegistroPtr& registro, int modo, const RegistroPtr& raiz,
                                     ColeccionRegistros& registros) {
  if (app_.objAgenteInterface)
    app_.objAgenteInterface->Mem_Pan(formulario, definicion, registro, modo, raiz, registros);
}

void EntornoPaginasPrograma::Pan_Mem(FormularioPagina& formulario, DefinicionPantalla& definicion,
                                     const RegistroPtr& registro, ColeccionRegistros& registros) {
  // A box that holds a text its field does not take keeps the field's value;
  // the page's own validation tells the user.
  if (app_.objAgenteInterface) app_.objAgenteInterface->Pan_Mem(formulario, definicion, registro, registros);
}

void EntornoPaginasPrograma::EsperarFormulario(iFormEsperaActiva& formulario, qint32 estado) {
  if (app_.objAgenteInterface) app_.objAgenteInterface->EsperarFormulario(formulario, estado);
}

std::unique_ptr<CalculadoraPantalla> EntornoPaginasPrograma::objNuevaCalculadora(const QString& clave) {
  return app_.objAgenteControl ? app_.objAgenteControl->objCalculadora(clave) : nullptr;
}

void EntornoPaginasPrograma::MostrarMensajeValidacion(FormularioPagina& formulario,
                                                      const DefinicionPantalla* definicion,
                                                      const InformeValidacion& informe, QString& titulo) {
  if (!app_.objBoundaryMain) return;
  app_.objBoundaryMain->MostrarMensajeValidacion(dynamic_cast<QObject*>(&formulario), definicion, informe, titulo);
  const MensajeValidacion* mensaje = informe.lngNumMensajes() > 0 ? informe.objMensaje(1) : nullptr;
  if (mensaje && definicion && app_.objAgenteInterface && !mensaje->strCampo().isEmpty())
    app_.objAgenteInterface->EnfocarCampo(formulario, const_cast<DefinicionPantalla&>(*definicion),
                                          mensaje->strCampo());
}

void EntornoPaginasPrograma::CentrarFormulario(FormularioPagina& formulario, const QString& panel, bool bloquear) {
  quelt::CentrarFormulario(dynamic_cast<QWidget*>(&formulario), panel, bloquear);
}

void EntornoPaginasPrograma::Ejecutar(const QString& accion, qint32 tipoAccion, qint16 indice,
                                      const QString& parametros, const QString& deduccion, bool diferimiento,
                                      const std::shared_ptr<ColeccionRegistros>& registros) {
  auto* declaracion =
      app_.objBoundaryMain ? dynamic_cast<boundaryMainDeclaracion*>(app_.objBoundaryMain->bouMainDeclaracion())
                           : nullptr;
  if (declaracion) declaracion->Ejecutar(accion, tipoAccion, indice, parametros, deduccion, diferimiento, registros);
}

}  // namespace quelt
