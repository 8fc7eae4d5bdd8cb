#include "sibling/ui/indicecontroles.h"

#include "controls/controlesventana.h"

#include <QDynamicPropertyChangeEvent>
#include <QEvent>
#include <QWidget>

#include <limits>

namespace quelt {

namespace {

// The key of a control outside any array: no index takes it.
constexpr qint64 kSinIndice = std::numeric_limits<qint64>::min();

}  // namespace

IndiceControles::IndiceControles(QWidget* ventana) : ventana_(ventana) {}

IndiceControles::Clave IndiceControles::clave(const QString& nombre, std::optional<int> indice) {
  return {nombre.toCaseFolded(), indice ? qint64{*indice} : kSinIndice};
}

QObject* IndiceControles::objControl(const QString& nombre, std::optional<int> indice) {
  if (!ventana_) return nullptr;
  if (!vigente_) construir();
  return controles_.value(clave(nombre, indice)).data();
}

void IndiceControles::construir() {
  controles_.clear();
  // Every object below the window is watched, controls or not: any of them
  // may receive a control later.
  ventana_->installEventFilter(this);
  for (QObject* objeto : ventana_->findChildren<QObject*>()) {
    objeto->installEventFilter(this);
    connect(objeto, &QObject::objectNameChanged, this, &IndiceControles::caducar, Qt::UniqueConnection);
  }
  for (QObject* control : controlesVentana(ventana_)) {
    // The first of a name and index in the window's order answers for it.
    const Clave k = clave(control->objectName(), indiceControl(control));
    if (!controles_.contains(k)) controles_.insert(k, control);
  }
  vigente_ = true;
}

bool IndiceControles::eventFilter(QObject* objeto, QEvent* evento) {
  switch (evento->type()) {
    case QEvent::ChildAdded:
    case QEvent::ChildRemoved:
      vigente_ = false;
      break;
    case QEvent::DynamicPropertyChange:
      if (static_cast<QDynamicPropertyChangeEvent*>(evento)->propertyName() == "Index") vigente_ = false;
      break;
    default:
      break;
  }
  return QObject::eventFilter(objeto, evento);
}

}  // namespace quelt
