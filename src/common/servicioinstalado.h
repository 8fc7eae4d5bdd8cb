#pragma once

#include <memory>

namespace quelt {

// A service of which one object is in force at a time: the program's, or
// the one a test installs. Without any installed, a `Defecto` answers.
template <class Servicio, class Defecto>
class ServicioInstalado {
 public:
  static Servicio& actual() { return *puntero(); }
  // Installs a service (nullptr: the default one) and returns the one it
  // replaces.
  static std::unique_ptr<Servicio> instalar(std::unique_ptr<Servicio> nuevo) {
    if (!nuevo) nuevo = std::make_unique<Defecto>();
    puntero().swap(nuevo);
    return nuevo;
  }

 private:
  static std::unique_ptr<Servicio>& puntero() {
    static std::unique_ptr<Servicio> servicio = std::make_unique<Defecto>();
    return servicio;
  }
};

}  // namespace quelt
