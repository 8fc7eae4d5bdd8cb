/*
 * Gives the start-up environment a factory that makes a shared interface agent for a server and
 * sets its language before handing it over.
 */
#include "shell/entornoarranqueqt.h"

#include "sibling/ui/agenteinterface.h"

namespace quelt {

void completarEntornoArranqueQt(Arranque::Entorno& entorno) {
  entorno.crearAgenteInterface = [](ServidorAplicaciones* servidor, const QString& idioma) {
    auto agente = std::make_shared<AgenteInterface>(servidor);
    agente->strIdioma(idioma);
    return agente;
  };
}

}  // namespace quelt
