/*
 * Drives dialogs from a 10 ms timer, which keeps firing inside the event loop a modal dialog runs.
 * A tick looks for the window that is asking, applies the deadline, then hands it the next step
 * once, marking it with a property.
 */
#include "guionmodal.h"

#include "output/ui/f_valdomira.h"

#include <QApplication>
#include <QDialog>
#include <QWidget>

namespace quelt::pruebas {
namespace {
const char* const kAtendido = "guionModalAtendido";

void cerrar(QWidget* w) {
  if (auto* d = qobject_cast<QDialog*>(w)) {
    d->reject();
  } else {
    w->close();
  }
}
}  // namespace

GuionModal::GuionModal(std::deque<Paso> pasos, int plazoMs) : pasos_(std::move(pasos)), plazoMs_(plazoMs) {
  transcurrido_.start();
  temporizador_.setInterval(10);
  connect(&temporizador_, &QTimer::timeout, this, &GuionModal::revisar);
  temporizador_.start();
}

// The online filing prompt asks without being modal: the program waits for
// its answer all the same.
static QWidget* ventanaQuePregunta() {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (qobject_cast<F_VALDOMIRA*>(w) && w->isVisible() && !w->property(kAtendido).toBool()) return w;
  return nullptr;
}

void GuionModal::revisar() {
  QWidget* dialogo = ventanaQuePregunta();
  if (!dialogo) return;
  // Counted from construction and tested before the mark, so a modal dialog whose step left it
  // open is closed too.
  if (transcurrido_.elapsed() > plazoMs_) {
    incidencias_ << QStringLiteral("fuera de plazo: ") + dialogo->windowTitle();
    cerrar(dialogo);
    return;
  }
  if (dialogo->property(kAtendido).toBool()) return;
  // Marked before the step runs: a step that runs the event loop lets the timer fire again, and
  // the same dialog would use up another step.
  dialogo->setProperty(kAtendido, true);
  if (pasos_.empty()) {
    incidencias_ << QStringLiteral("no previsto: ") + dialogo->windowTitle();
    cerrar(dialogo);
    return;
  }
  Paso paso = std::move(pasos_.front());
  pasos_.pop_front();
  paso(dialogo);
}

}  // namespace quelt::pruebas
