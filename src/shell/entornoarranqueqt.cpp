#include "shell/entornoarranqueqt.h"

#include "pages/template/entornopaginasprograma.h"
#include "sibling/ui/agenteinterface.h"

namespace quelt {

void completarEntornoArranqueQt(Arranque::Entorno& entorno) {
  entorno.crearAgenteInterface = [](ServidorAplicaciones* servidor, const QString& idioma) {
    auto agente = std::make_shared<AgenteInterface>(servidor);
    agente->strIdioma(idioma);
    return agente;
  };
  entorno.crearEntornoPaginas = [](Aplicacion& app) -> std::unique_ptr<EntornoPaginas> {
    return std::make_unique<EntornoPaginasPrograma>(app);
  };
}

}  // namespace quelt
