#pragma once

#include "pages/template/logic/fabricapaginas.h"
#include "pages/template/logic/lectordisenos.h"

#include <memory>

namespace quelt {

class ConexionBD;
class RegistroGanchos;

// The page engine's factory: a window with a class of its own is made by its
// class; any other is an engine page built from the layout of its screen
// key, with the hook registered for the window when there is one (a detail
// page without one and with settings in DefPantallas_Detalle gets the detail
// template's rules).
class FabricaPaginasMotor final : public FabricaPaginas {
 public:
  // The templates the engine builds.
  static QStringList colPlantillas();

  // Layouts are read from the application server's definitions database of
  // the environment in force, or from `definiciones` when one is given.
  explicit FabricaPaginasMotor(RegistroGanchos& registro, ConexionBD* definiciones = nullptr);
  ~FabricaPaginasMotor() override;

  bool booExiste(const QString& ventana, const QString& clave) override;
  std::unique_ptr<PaginaSeccion> objNuevaPagina(const QString& ventana, const QString& clave) override;

 private:
  LectorDisenos* lector();

  RegistroGanchos& registro_;
  ConexionBD* definiciones_ = nullptr;
  ConexionBD* leida_ = nullptr;
  std::unique_ptr<LectorDisenos> lector_;
};

}  // namespace quelt
