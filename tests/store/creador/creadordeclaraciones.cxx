// A second program sharing a work folder: it waits for a signal file, then
// makes new declarations from the template as fast as it can and writes each
// new file name on its own line. Every copy of it draws the same "random"
// letters, so that copies started together compete for the same names.
//
// creadordeclaraciones <program folder> <work folder> <signal file> <count>

#include "common/reloj.h"
#include "common/rutas.h"
#include "store/clsgestordeclaraciones.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>

#include <cstdio>
#include <random>

namespace {

class AzarRepetible final : public quelt::Aleatorio {
 public:
  int entero(int minimo, int maximo) override {
    return std::uniform_int_distribution<int>(minimo, maximo)(generador_);
  }

 private:
  std::mt19937 generador_{20031231u};
};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() != 5) return 2;
  quelt::establecerCarpetaPrograma(args.at(1));
  quelt::instalarAleatorio(std::make_unique<AzarRepetible>());

  QElapsedTimer espera;
  espera.start();
  while (!QFileInfo::exists(args.at(3))) {
    if (espera.elapsed() > 30000) return 3;
    QThread::usleep(200);
  }

  quelt::clsGestorDeclaraciones catalogo(quelt::rutaPrograma(args.at(2)));
  if (!catalogo.booInicializar(2003)) return 4;
  const int cuantas = args.at(4).toInt();
  for (int i = 0; i < cuantas; ++i) {
    QString fichero, modelo;
    if (!catalogo.booNuevaDeclaracion(0, 1, {}, fichero, modelo, nullptr)) return 5;
    std::printf("%s\n", fichero.toUtf8().constData());
    std::fflush(stdout);
  }
  return 0;
}
