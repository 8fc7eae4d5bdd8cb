#pragma once

#include <QDateTime>

#include <memory>

namespace quelt {

// The clock and the random source are injectable so that row keys and
// declaration file names can be reproduced in tests.
class Reloj {
 public:
  virtual ~Reloj() = default;
  virtual QDateTime ahora() const = 0;
};

class Aleatorio {
 public:
  virtual ~Aleatorio() = default;
  // A whole number from minimo to maximo, both included.
  virtual int entero(int minimo, int maximo) = 0;
};

Reloj& reloj();
Aleatorio& aleatorio();

std::unique_ptr<Reloj> instalarReloj(std::unique_ptr<Reloj> nuevo);
std::unique_ptr<Aleatorio> instalarAleatorio(std::unique_ptr<Aleatorio> nuevo);

}  // namespace quelt
