#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <functional>

namespace quelt::pruebas {

// Runs f on the next modal dialog once it is shown (the caller then blocks
// in its exec(), or waits for the dialog to close).
inline void cuandoModal(std::function<void(QDialog*)> f) {
  auto* t = new QTimer;
  t->setInterval(10);
  QObject::connect(t, &QTimer::timeout, [t, f] {
    if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      t->stop();
      t->deleteLater();
      f(d);
    }
  });
  t->start();
}

}  // namespace quelt::pruebas
