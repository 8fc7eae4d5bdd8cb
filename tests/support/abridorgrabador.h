#pragma once

#include "common/abridorprogramas.h"

#include <QList>

#include <memory>

namespace quelt::pruebas {

// A desktop opener for tests: records what the program would open and
// answers with `respuesta`.
class AbridorGrabador final : public AbridorProgramas {
 public:
  bool abrir(const PeticionAbrir& peticion) override {
    peticiones.append(peticion);
    return respuesta;
  }
  QList<PeticionAbrir> peticiones;
  bool respuesta = true;
};

// Installs a recording opener for the life of the object.
class ConAbridor {
 public:
  ConAbridor() {
    auto propio = std::make_unique<AbridorGrabador>();
    abridor = propio.get();
    anterior_ = instalarAbridorProgramas(std::move(propio));
  }
  ~ConAbridor() { instalarAbridorProgramas(std::move(anterior_)); }
  ConAbridor(const ConAbridor&) = delete;
  ConAbridor& operator=(const ConAbridor&) = delete;

  AbridorGrabador* abridor = nullptr;

 private:
  std::unique_ptr<AbridorProgramas> anterior_;
};

}  // namespace quelt::pruebas
