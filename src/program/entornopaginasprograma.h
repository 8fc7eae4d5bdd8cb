#pragma once

#include "pages/template/logic/entornopaginas.h"
#include "sibling/ui/agenteinterface.h"

#include <memory>

namespace quelt {

// The pages' environment in the running program: the application server,
// the control agent and the application controller of the program's
// objects (aplicacion()), the program's interface agent (one of its own on
// that server while the program has none), the layout service of the windows and the open declaration's dispatcher. Each
// object is asked for when it is needed, so the environment can be installed
// before start-up has made them; while one is missing its part answers with
// nothing.
class EntornoPaginasPrograma final : public EntornoPaginas {
 public:
  ServidorAplicaciones* objServidorAplicaciones() override;
  RegistroPtr objRegistroRaiz() override;
  const DatosDeclaracion* objDeclaracion() override;
  QString strClaveDeduccion(const QString& deduccion, bool diferimiento) override;
  GestorDeducciones* objGestorDeducciones() override;
  AgenteInterface* objAgenteListas() override;
  void Inicializar(FormularioPagina& formulario, DefinicionPantalla& definicion, int modo) override;
  void Mem_Pan(FormularioPagina& formulario, DefinicionPantalla& definicion, const RegistroPtr& registro, int modo,
               const RegistroPtr& raiz, ColeccionRegistros& registros) override;
  void Pan_Mem(FormularioPagina& formulario, DefinicionPantalla& definicion, const RegistroPtr& registro,
               ColeccionRegistros& registros) override;
  void EsperarFormulario(iFormEsperaActiva& formulario, qint32 estado) override;
  std::unique_ptr<CalculadoraPantalla> objNuevaCalculadora(const QString& clave) override;
  void MostrarMensajeValidacion(FormularioPagina& formulario, const DefinicionPantalla* definicion,
                                const InformeValidacion& informe, QString& titulo) override;
  void CentrarFormulario(FormularioPagina& formulario, const QString& panel, bool bloquear) override;
  bool ImprimirListView(FormularioPagina& formulario, const QString& control, int indice, const QString& titulo,
                        const QString& lista, bool horizontal, int tamano) override;
  void Ejecutar(const QString& accion, TipoAccion tipoAccion, qint16 indice, const QString& parametros,
                const QString& deduccion, bool diferimiento,
                const std::shared_ptr<ColeccionRegistros>& registros) override;

 private:
  AgenteInterface& agente();

  AgenteInterface agente_;
  // The second agent, made on first use; it prints on the program's server.
  std::unique_ptr<AgenteInterface> agenteListas_;
};

}  // namespace quelt
