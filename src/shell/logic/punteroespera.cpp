/*
 * Both classes push a cursor on Qt's override stack and pop it on destruction, so objects must end
 * in reverse order of creation.
 */
#include "shell/logic/punteroespera.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>

namespace quelt {

PunteroEspera::PunteroEspera()
    : activo_(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
  if (activo_) QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

PunteroEspera::~PunteroEspera() {
  if (activo_) QGuiApplication::restoreOverrideCursor();
}

// Without an hourglass nothing is pushed; activo_ keeps that decision, so the destructor pops only
// its own cursor.
PunteroNormal::PunteroNormal()
    : activo_(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr &&
              QGuiApplication::overrideCursor() != nullptr) {
  if (activo_) QGuiApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
}

PunteroNormal::~PunteroNormal() {
  if (activo_) QGuiApplication::restoreOverrideCursor();
}

}  // namespace quelt
