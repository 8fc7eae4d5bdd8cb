/*
 * Gives the pages their environment in force and lets start-up or tests replace it; both functions
 * use the same ServicioInstalado holder. The inert class overrides just the pure virtual methods,
 * and the remaining ones keep the interface's defaults of nullptr or false.
 */
#include "pages/template/logic/entornopaginas.h"

#include "common/servicioinstalado.h"
#include "sibling/calculadorapantalla.h"

namespace quelt {
namespace {

class EntornoInerte final : public EntornoPaginas {
 public:
  // Callers must check this pointer, the root record and the new calculator, as all three are null
  // here.
  ServidorAplicaciones* objServidorAplicaciones() override { return nullptr; }
  RegistroPtr objRegistroRaiz() override { return nullptr; }
  QString strClaveDeduccion(const QString&, bool) override { return {}; }
  void Inicializar(FormularioPagina&, DefinicionPantalla&, int) override {}
  // Neither direction copies anything: boxes and records stay as they were.
  void Mem_Pan(FormularioPagina&, DefinicionPantalla&, const RegistroPtr&, int, const RegistroPtr&,
               ColeccionRegistros&) override {}
  void Pan_Mem(FormularioPagina&, DefinicionPantalla&, const RegistroPtr&, ColeccionRegistros&) override {}
  void EsperarFormulario(iFormEsperaActiva&, qint32) override {}
  std::unique_ptr<CalculadoraPantalla> objNuevaCalculadora(const QString&) override { return nullptr; }
  void MostrarMensajeValidacion(FormularioPagina&, const DefinicionPantalla*, const InformeValidacion&,
                                QString&) override {}
  void CentrarFormulario(FormularioPagina&, const QString&, bool) override {}
  void Ejecutar(const QString&, TipoAccion, qint16, const QString&, const QString&, bool,
                const std::shared_ptr<ColeccionRegistros>&) override {}
};

using EntornoInstalado = ServicioInstalado<EntornoPaginas, EntornoInerte>;

}  // namespace

EntornoPaginas& entornoPaginas() { return EntornoInstalado::actual(); }

// The caller becomes owner of the returned environment and can install it again later.
std::unique_ptr<EntornoPaginas> instalarEntornoPaginas(std::unique_ptr<EntornoPaginas> entorno) {
  return EntornoInstalado::instalar(std::move(entorno));
}

}  // namespace quelt
