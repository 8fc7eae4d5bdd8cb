#pragma once

#include <QList>
#include <QString>
#include <optional>

class QObject;
class QWidget;

namespace quelt {

// The controls of a window as the layout tables name them. A control is a
// widget, action or timer below the window with an object name (Qt's own
// "qt_" names aside); a member of a control array such as cmd(0) shares its
// object name with the other members and carries its index in the property
// "Index". Names are matched without regard to case.

std::optional<int> indiceControl(const QObject* control);
void ponerIndiceControl(QObject* control, int indice);

// Names a control as the screen definitions do: `nombre`, and with an index
// of 0 or more, that member of the array.
template <class T>
T* nombrado(T* control, const QString& nombre, int indice = -1) {
  control->setObjectName(nombre);
  if (indice >= 0) ponerIndiceControl(control, indice);
  return control;
}

// The window's controls, in the window's own order (creation order, depth
// first).
QList<QObject*> controlesVentana(const QWidget* ventana);

// The control of that name: with an index, the member of the array with
// that index; without one, a control outside any array. nullptr when none.
QObject* buscarControl(const QWidget* ventana, const QString& nombre,
                       std::optional<int> indice = std::nullopt);

// The control's own enabled state (a timer's is whether it runs), nothing
// for a control without one.
std::optional<bool> estadoHabilitado(const QObject* control);
// False when the control has no enabled state.
bool ponerHabilitado(QObject* control, bool habilitado);

}  // namespace quelt
