#pragma once

#include "common/abridorprogramas.h"

#include <QList>

#include <memory>
#include <optional>

namespace quelt::pruebas {

// A desktop opener for tests: records what the program would open and
// answers with `respuesta`.
class AbridorGrabador final : public AbridorProgramas {
 public:
  bool abrir(const PeticionAbrir& peticion) override {
    peticiones.append(peticion);
    return respuesta;
  }
  ResultadoAbrir abrirDocumento(const PeticionAbrir& peticion) override {
    if (!resultadoDocumento) return AbridorProgramas::abrirDocumento(peticion);
    peticiones.append(peticion);
    return *resultadoDocumento;
  }
  QList<PeticionAbrir> peticiones;
  bool respuesta = true;
  // The answer to abrirDocumento; without one, that of abrir.
  std::optional<ResultadoAbrir> resultadoDocumento;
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
