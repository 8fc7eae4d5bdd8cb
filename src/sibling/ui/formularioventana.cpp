/*
 * Presents a QWidget window through the page interface, finding controls through the index and
 * passing focus, events and cursor to Qt. The window is held by a QPointer, so once it is
 * destroyed its name and title are empty and closing it does nothing. A flag remembers whether the
 * hourglass is on.
 */
#include "sibling/ui/formularioventana.h"

#include "controls/edtext.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

namespace quelt {

QString FormularioVentana::strNombre() const { return ventana_ ? ventana_->objectName() : QString(); }

QString FormularioVentana::strTitulo() const {
  if (!ventana_) return {};
  if (const auto* titulo = qobject_cast<const QLabel*>(indice_->objControl(QStringLiteral("lblTitulo"), 0)))
    return titulo->text();
  return ventana_->windowTitle();
}

QObject* FormularioVentana::objControl(const QString& nombre, int indice) const {
  if (QObject* c = indice_->objControl(nombre, indice)) return c;
  // A control outside an array answers to its name alone.
  return indice == 0 ? indice_->objControl(nombre) : nullptr;
}

QObject* FormularioVentana::controlSinIndice(const QString& nombre) const { return indice_->objControl(nombre); }

bool FormularioVentana::booEnfocar(const QString& nombre, int indice) {
  auto* control = qobject_cast<QWidget*>(objControl(nombre, indice));
  if (!control) return false;
  // In an edText it is the inner text box that takes the focus.
  if (auto* caja = qobject_cast<edText*>(control)) control = caja->cajaTexto();
  control->setFocus(Qt::OtherFocusReason);
  return true;
}

void FormularioVentana::ProcesarEventos() { QCoreApplication::processEvents(); }

void FormularioVentana::CursorEspera(bool espera) {
  // Qt stacks override cursors, so a second set without its own restore would leave the hourglass
  // on; a repeated state is ignored.
  if (espera == espera_) return;
  espera_ = espera;
  if (espera) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QApplication::restoreOverrideCursor();
  }
}

void FormularioVentana::Descargar() {
  // The override cursor belongs to the application and would outlast the window.
  CursorEspera(false);
  if (ventana_) ventana_->close();
}

}  // namespace quelt
