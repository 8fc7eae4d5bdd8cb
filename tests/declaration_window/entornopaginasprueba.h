#pragma once

#include "pages/template/logic/entornopaginas.h"
#include "pages/template/logic/fabricapaginas.h"

#include <memory>

namespace quelt {
class DatosDeclaracion;
}

namespace quelt::pruebas {

// The rest of the program as the page opener sees it: a server, the
// declaration loaded from its file, and a wait that lets the windows run
// (for at most 20 seconds, so that no test can hang). The boxes are bound to
// no record: the pages of these tests have none.
class EntornoPaginasPrueba final : public EntornoPaginas {
 public:
  EntornoPaginasPrueba(ServidorAplicaciones& servidor, DatosDeclaracion& declaracion)
      : servidor_(servidor), declaracion_(&declaracion) {}
  void objDeclaracion(DatosDeclaracion& declaracion) { declaracion_ = &declaracion; }

  ServidorAplicaciones* objServidorAplicaciones() override { return &servidor_; }
  RegistroPtr objRegistroRaiz() override;
  QString strClaveDeduccion(const QString&, bool) override { return {}; }
  void Inicializar(FormularioPagina&, DefinicionPantalla&, int) override {}
  void Mem_Pan(FormularioPagina&, DefinicionPantalla&, const RegistroPtr&, int, const RegistroPtr&,
               ColeccionRegistros&) override {}
  void Pan_Mem(FormularioPagina&, DefinicionPantalla&, const RegistroPtr&, ColeccionRegistros&) override {}
  void EsperarFormulario(iFormEsperaActiva& formulario, qint32 estado) override;
  std::unique_ptr<CalculadoraPantalla> objNuevaCalculadora(const QString&) override;
  void MostrarMensajeValidacion(FormularioPagina&, const DefinicionPantalla*, const InformeValidacion&,
                                QString&) override {}
  void CentrarFormulario(FormularioPagina&, const QString&, bool) override {}
  void Ejecutar(const QString&, TipoAccion, qint16, const QString&, const QString&, bool,
                const std::shared_ptr<ColeccionRegistros>&) override {}

 private:
  ServidorAplicaciones& servidor_;
  DatosDeclaracion* declaracion_;
};

// The environment and the program's own page factory (with its registry of
// window classes) installed for the life of the object.
class PaginasVentanasInstaladas {
 public:
  PaginasVentanasInstaladas(ServidorAplicaciones& servidor, DatosDeclaracion& declaracion);
  ~PaginasVentanasInstaladas();
  PaginasVentanasInstaladas(const PaginasVentanasInstaladas&) = delete;
  PaginasVentanasInstaladas& operator=(const PaginasVentanasInstaladas&) = delete;
  EntornoPaginasPrueba& entorno() { return *entorno_; }

 private:
  EntornoPaginasPrueba* entorno_;
  std::unique_ptr<EntornoPaginas> entornoAnterior_;
  std::unique_ptr<FabricaPaginas> fabricaAnterior_;
};

}  // namespace quelt::pruebas
