/*
 * Puts off showing the server's notices until control is back in the event loop, using a
 * zero-delay timer.
 */
#include "program/avisosalterminar.h"

#include "controls/logic/avisosservidor.h"
#include "sibling/servidoraplicaciones.h"

#include <QTimer>

namespace quelt {

AvisosAlTerminar::AvisosAlTerminar(ServidorAplicaciones& servidor) : servidor_(servidor) {
  // This object is the timer's context, so a timer still pending when it is destroyed never fires.
  servidor_.alAvisar([this] { QTimer::singleShot(0, this, [this] { mostrarAvisos(servidor_); }); });
}

// The stored callback captures this and must not outlive it.
AvisosAlTerminar::~AvisosAlTerminar() { servidor_.alAvisar({}); }

}  // namespace quelt
