/*
 * Fills in the two start-up hooks that need concrete window classes: one makes the interface agent
 * with its language already set, the other moves the focus to a field's box.
 */
#include "program/entornoarranqueqt.h"

#include "sibling/definicionpantalla.h"
#include "sibling/ui/agenteinterface.h"

#include <QWidget>

namespace quelt {

void completarEntornoArranqueQt(Arranque::Entorno& entorno) {
  entorno.crearAgenteInterface = [](ServidorAplicaciones* servidor, const QString& idioma) {
    auto agente = std::make_shared<AgenteInterface>(servidor);
    agente->strIdioma(idioma);
    return agente;
  };
  entorno.enfocarCampo = [](AgenteInterface& agente, QObject* ventana, const DefinicionPantalla* definicion,
                            const QString& campo) {
    // The cast gives null for a null object or one that is not a widget, and the request is then
    // ignored.
    auto* widget = qobject_cast<QWidget*>(ventana);
    // The agent only reads the definition to find the bound box.
    if (widget && definicion) agente.EnfocarCampo(widget, const_cast<DefinicionPantalla&>(*definicion), campo);
  };
}

}  // namespace quelt
