#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <deque>
#include <functional>

class QWidget;

namespace quelt::pruebas {

// Plays the user in front of modal dialogs: each modal dialog that opens gets
// the next step of the script, and so does the online filing prompt, which
// asks without being modal. A dialog nobody scripted, or any dialog once
// the time is up, is closed as with its close box and noted, so no test waits
// for ever.
class GuionModal : public QObject {
 public:
  using Paso = std::function<void(QWidget* dialogo)>;

  explicit GuionModal(std::deque<Paso> pasos, int plazoMs = 10000);

  int pasosSinUsar() const { return int(pasos_.size()); }
  QStringList incidencias() const { return incidencias_; }

 private:
  void revisar();

  std::deque<Paso> pasos_;
  QStringList incidencias_;
  QTimer temporizador_;
  QElapsedTimer transcurrido_;
  int plazoMs_;
};

}  // namespace quelt::pruebas
