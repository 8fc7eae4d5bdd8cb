#pragma once

#include "shell/logic/iventanasaplicacion.h"

#include <memory>

namespace quelt {

class CatalogoGestor;
class clsGestorDeclaraciones;

// The windows of the running program, as the application controller opens
// them over the program-wide objects of the start-up.
class VentanasAplicacionQt final : public iVentanasAplicacion {
 public:
  VentanasAplicacionQt();
  ~VentanasAplicacionQt() override;

  std::unique_ptr<iVentanaPrincipal> crearVentanaPrincipal(boundaryMain& boundary) override;
  void mostrarVentanaInformativa(const QString& strIdioma) override;
  void mostrarListaDeclaraciones(iVentanaPrincipal& ventana) override;
  void mostrarDeclaracion(iVentanaPrincipal& ventana) override;
  std::unique_ptr<iActividad> crearActividad() override;

 private:
  // The declaration windows' view of a catalogue, kept for as long as
  // windows may hold it (the same catalogue gets the same view).
  CatalogoGestor* vista(std::unique_ptr<CatalogoGestor>& vista, clsGestorDeclaraciones* catalogo,
                        clsGestorDeclaraciones*& visto);

  std::unique_ptr<CatalogoGestor> vistaActual_;
  std::unique_ptr<CatalogoGestor> vistaAnterior_;
  clsGestorDeclaraciones* actual_ = nullptr;
  clsGestorDeclaraciones* anterior_ = nullptr;
};

}  // namespace quelt
