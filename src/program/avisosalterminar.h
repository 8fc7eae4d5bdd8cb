#pragma once

#include <QObject>

namespace quelt {

class ServidorAplicaciones;

// While it lives, a notice of the application server that the code which
// acted did not take and show is shown once that action is over: the event
// loop shows what is still kept after the handler returns. So no message of
// the core is lost, and none is shown from inside it.
class AvisosAlTerminar : public QObject {
 public:
  explicit AvisosAlTerminar(ServidorAplicaciones& servidor);
  ~AvisosAlTerminar() override;

 private:
  ServidorAplicaciones& servidor_;
};

}  // namespace quelt
