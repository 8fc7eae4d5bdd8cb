/*
 * Walks the QObject descendants of a window, keeps those that count as controls, and finds one by
 * name and index. The index travels as a dynamic property on the object, so no separate table has
 * to be kept in step. One pair of functions reads and sets the enabled state of widgets, actions
 * and timers alike.
 */
#include "controls/controlesventana.h"

#include <QAction>
#include <QTimer>
#include <QVariant>
#include <QWidget>

namespace quelt {
namespace {

constexpr const char* kPropiedadIndice = "Index";

bool esControl(const QObject* objeto) {
  const QString nombre = objeto->objectName();
  if (nombre.isEmpty() || nombre.startsWith(QStringLiteral("qt_"))) return false;
  return objeto->isWidgetType() || qobject_cast<const QAction*>(objeto) ||
         qobject_cast<const QTimer*>(objeto);
}

}  // namespace

std::optional<int> indiceControl(const QObject* control) {
  if (!control) return std::nullopt;
  const QVariant indice = control->property(kPropiedadIndice);
  bool ok = false;
  const int valor = indice.toInt(&ok);
  // A property that is missing or does not convert to a number counts as no index.
  if (!indice.isValid() || !ok) return std::nullopt;
  return valor;
}

void ponerIndiceControl(QObject* control, int indice) {
  if (control) control->setProperty(kPropiedadIndice, indice);
}

QList<QObject*> controlesVentana(const QWidget* ventana) {
  QList<QObject*> controles;
  if (!ventana) return controles;
  const QList<QObject*> todos = ventana->findChildren<QObject*>();
  for (QObject* objeto : todos)
    if (esControl(objeto)) controles.append(objeto);
  return controles;
}

QObject* buscarControl(const QWidget* ventana, const QString& nombre, std::optional<int> indice) {
  if (!ventana) return nullptr;
  const QList<QObject*> todos = ventana->findChildren<QObject*>();
  for (QObject* objeto : todos) {
    if (!esControl(objeto) || objeto->objectName().compare(nombre, Qt::CaseInsensitive) != 0)
      continue;
    // Compares two optionals, and an empty one equals just another empty one: asking for cmd
    // without an index skips cmd(0).
    if (indiceControl(objeto) == indice) return objeto;
  }
  return nullptr;
}

std::optional<bool> estadoHabilitado(const QObject* control) {
  if (!control) return std::nullopt;
  // isEnabled would also be false under a disabled parent. This attribute marks the widget's own
  // setting, so restoring a snapshot does not disable it for good.
  if (control->isWidgetType())
    return !static_cast<const QWidget*>(control)->testAttribute(Qt::WA_ForceDisabled);
  if (auto* accion = qobject_cast<const QAction*>(control)) return accion->isEnabled();
  if (auto* temporizador = qobject_cast<const QTimer*>(control)) return temporizador->isActive();
  return std::nullopt;
}

bool ponerHabilitado(QObject* control, bool habilitado) {
  if (!control) return false;
  if (control->isWidgetType()) {
    static_cast<QWidget*>(control)->setEnabled(habilitado);
    return true;
  }
  if (auto* accion = qobject_cast<QAction*>(control)) {
    accion->setEnabled(habilitado);
    return true;
  }
  if (auto* temporizador = qobject_cast<QTimer*>(control)) {
    // start without an argument uses the interval the timer already has, which stop leaves in
    // place.
    if (habilitado)
      temporizador->start();
    else
      temporizador->stop();
    return true;
  }
  return false;
}

}  // namespace quelt
