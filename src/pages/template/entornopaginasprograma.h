#pragma once

#include "pages/template/logic/entornopaginas.h"

namespace quelt {

struct Aplicacion;

// The pages' environment in the running program: the objects the start-up
// built (application server, control agent, interface agent, application
// controller and, through it, the controller of the open declaration),
// looked up afresh on every call, so that whatever is missing answers with
// nothing instead of failing.
class EntornoPaginasPrograma final : public EntornoPaginas {
 public:
  explicit EntornoPaginasPrograma(Aplicacion& app) : app_(app) {}

  ServidorAplicaciones* objServidorAplicaciones() override;
  RegistroPtr objRegistroRaiz() override;
  QString strClaveDeduccion(const QString& deduccion, bool diferimiento) override;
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
  void Ejecutar(const QString& accion, qint32 tipoAccion, qint16 indice, const QString& parametros,
                const QString& deduccion, bool diferimiento,
                const std::shared_ptr<ColeccionRegistros>& registros) override;

 private:
  Aplicacion& app_;
};

}  // namespace quelt
