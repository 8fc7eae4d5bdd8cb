/*
 * Supplies the current time and random numbers through two replaceable services, each with a
 * default backed by the system; replacing one leaves the other as it was.
 */
#include "common/reloj.h"

#include "common/servicioinstalado.h"

#include <QRandomGenerator>

namespace quelt {
namespace {

class RelojSistema final : public Reloj {
 public:
  QDateTime ahora() const override { return QDateTime::currentDateTime(); }
};

class AleatorioSistema final : public Aleatorio {
 public:
  int entero(int minimo, int maximo) override {
    // An empty or reversed range draws nothing: (5, 5) and (5, 2) both give 5.
    if (maximo <= minimo) return minimo;
    // bounded() leaves out its upper limit, hence the + 1: entero(1, 6) asks for bounded(1, 7) and
    // gives 1 to 6.
    return static_cast<int>(QRandomGenerator::global()->bounded(minimo, maximo + 1));
  }
};

using RelojInstalado = ServicioInstalado<Reloj, RelojSistema>;
using AleatorioInstalado = ServicioInstalado<Aleatorio, AleatorioSistema>;

}  // namespace

Reloj& reloj() { return RelojInstalado::actual(); }
Aleatorio& aleatorio() { return AleatorioInstalado::actual(); }

std::unique_ptr<Reloj> instalarReloj(std::unique_ptr<Reloj> nuevo) {
  return RelojInstalado::instalar(std::move(nuevo));
}

std::unique_ptr<Aleatorio> instalarAleatorio(std::unique_ptr<Aleatorio> nuevo) {
  return AleatorioInstalado::instalar(std::move(nuevo));
}

}  // namespace quelt
