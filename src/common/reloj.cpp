#include "common/reloj.h"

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
    if (maximo <= minimo) return minimo;
    return static_cast<int>(QRandomGenerator::global()->bounded(minimo, maximo + 1));
  }
};

std::unique_ptr<Reloj>& relojActual() {
  static std::unique_ptr<Reloj> r = std::make_unique<RelojSistema>();
  return r;
}

std::unique_ptr<Aleatorio>& aleatorioActual() {
  static std::unique_ptr<Aleatorio> a = std::make_unique<AleatorioSistema>();
  return a;
}

}  // namespace

Reloj& reloj() { return *relojActual(); }
Aleatorio& aleatorio() { return *aleatorioActual(); }

std::unique_ptr<Reloj> instalarReloj(std::unique_ptr<Reloj> nuevo) {
  if (!nuevo) nuevo = std::make_unique<RelojSistema>();
  relojActual().swap(nuevo);
  return nuevo;
}

std::unique_ptr<Aleatorio> instalarAleatorio(std::unique_ptr<Aleatorio> nuevo) {
  if (!nuevo) nuevo = std::make_unique<AleatorioSistema>();
  aleatorioActual().swap(nuevo);
  return nuevo;
}

}  // namespace quelt
