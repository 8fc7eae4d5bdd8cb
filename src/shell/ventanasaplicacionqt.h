#pragma once

#include "shell/logic/iventanasaplicacion.h"

namespace quelt {

// The windows of the running program, as the application controller opens
// them.
class VentanasAplicacionQt final : public iVentanasAplicacion {
 public:
  std::unique_ptr<iVentanaPrincipal> crearVentanaPrincipal(boundaryMain& boundary) override;
  void mostrarVentanaInformativa(const QString& strIdioma) override;
  void mostrarListaDeclaraciones(iVentanaPrincipal& ventana) override;
  void mostrarDeclaracion(iVentanaPrincipal& ventana) override;
};

}  // namespace quelt
