#pragma once

#include "sibling/punterosdatos.h"
#include "store/tipoaccion.h"

#include <QString>

#include <memory>

namespace quelt {

class AgenteInterface;
class CalculadoraPantalla;
class ColeccionRegistros;
class DatosDeclaracion;
class DefinicionPantalla;
class FormularioPagina;
class GestorDeducciones;
class InformeValidacion;
class ServidorAplicaciones;
class iFormEsperaActiva;

// Everything the pages and their openers use of the rest of the program,
// under the names the callers know: the application server, the open
// declaration, the interface agent, the page calculators, the layout
// service and the declaration's command dispatcher. Start-up installs the
// program's own; tests install theirs.
class EntornoPaginas {
 public:
  virtual ~EntornoPaginas() = default;

  // objServidorAplicaciones; nullptr when there is none.
  virtual ServidorAplicaciones* objServidorAplicaciones() = 0;
  // AgenteControl.objDeclaracion, then DatosDeclaracion.objRegistroRaiz:
  // the open declaration's root record, fetched afresh on every call;
  // nullptr when no declaration is open.
  virtual RegistroPtr objRegistroRaiz() = 0;
  // AgenteControl.objDeclaracion: the open declaration, whose states the
  // pages read at loading; nullptr when none is open (its states then read
  // as false).
  virtual const DatosDeclaracion* objDeclaracion() { return nullptr; }
  // AgenteControl.objGestorDeducciones, then GestorDeducciones.strClave:
  // the name of the declaration's list that holds the rows of a deduction
  // kind.
  virtual QString strClaveDeduccion(const QString& deduccion, bool diferimiento) = 0;
  // AgenteControl.objGestorDeducciones: the deductions manager; nullptr
  // when there is none.
  virtual GestorDeducciones* objGestorDeducciones() { return nullptr; }
  // objAgenteListas: the interface agent that prints the list views of the
  // pages; nullptr when there is none.
  virtual AgenteInterface* objAgenteListas() { return nullptr; }

  // AgenteInterface.Inicializar(window, definition, mode).
  virtual void Inicializar(FormularioPagina& formulario, DefinicionPantalla& definicion, int modo) = 0;
  // AgenteInterface.Mem_Pan(window, definition, record, mode, root, records):
  // the records' values into the boxes.
  virtual void Mem_Pan(FormularioPagina& formulario, DefinicionPantalla& definicion, const RegistroPtr& registro,
                       int modo, const RegistroPtr& raiz, ColeccionRegistros& registros) = 0;
  // AgenteInterface.Pan_Mem(window, definition, record, records): the boxes
  // into the records.
  virtual void Pan_Mem(FormularioPagina& formulario, DefinicionPantalla& definicion, const RegistroPtr& registro,
                       ColeccionRegistros& registros) = 0;
  // AgenteInterface.EsperarFormulario(window, state): returns when the
  // window's state is no longer `estado`, keeping the windows responsive.
  virtual void EsperarFormulario(iFormEsperaActiva& formulario, qint32 estado) = 0;

  // A new calculator of the page key: AgenteControl.objCalculadora.
  virtual std::unique_ptr<CalculadoraPantalla> objNuevaCalculadora(const QString& clave) = 0;
  // boundaryMain.MostrarMensajeValidacion(window, definition, report,
  // title): the report's first message under the title, and the focus on
  // the box of its field.
  virtual void MostrarMensajeValidacion(FormularioPagina& formulario, const DefinicionPantalla* definicion,
                                        const InformeValidacion& informe, QString& titulo) = 0;

  // CentrarFormulario(window, panel name, lock flag).
  virtual void CentrarFormulario(FormularioPagina& formulario, const QString& panel, bool bloquear) = 0;

  // AgenteInterface.ImprimirListView(title, "", list view, column
  // definitions, flag, number): the rows the window's list view (control and
  // index) shows, printed as a listing under the title with the columns of
  // the DefListas key `lista`, in landscape when `horizontal`, `tamano`
  // points. False when nothing was printed (an environment without an
  // interface agent prints nothing).
  virtual bool ImprimirListView(FormularioPagina& formulario, const QString& control, int indice,
                                const QString& titulo, const QString& lista, bool horizontal, int tamano) {
    return false;
  }

  // boundaryMainDeclaracion.Ejecutar, reached through boundaryMain.
  virtual void Ejecutar(const QString& accion, TipoAccion tipoAccion, qint16 indice, const QString& parametros,
                        const QString& deduccion, bool diferimiento,
                        const std::shared_ptr<ColeccionRegistros>& registros) = 0;
};

// The environment in force. Without one installed, an inert one answers
// with nothing and does nothing.
EntornoPaginas& entornoPaginas();
// Installs an environment and returns the one it replaces.
std::unique_ptr<EntornoPaginas> instalarEntornoPaginas(std::unique_ptr<EntornoPaginas> entorno);

}  // namespace quelt
