#pragma once

#include "sibling/iventanaprincipal.h"
#include "store/iactividad.h"

#include <QString>

#include <memory>

namespace quelt {

class boundaryMain;

// The windows the application controller creates, so that the controller
// stays free of widgets and tests can record what would open.
class iVentanasAplicacion {
 public:
  virtual ~iVentanasAplicacion() = default;
  // The frame, created hidden.
  virtual std::unique_ptr<iVentanaPrincipal> crearVentanaPrincipal(boundaryMain& boundary) = 0;
  // The informative window about direct debit, modal ("C" or "E").
  virtual void mostrarVentanaInformativa(const QString& strIdioma) = 0;
  // The declaration list over this year's catalogue, inside the frame.
  virtual void mostrarListaDeclaraciones(iVentanaPrincipal& ventana) = 0;
  // The window of the open declaration, inside the frame.
  virtual void mostrarDeclaracion(iVentanaPrincipal& ventana) = 0;
  // A new progress window, not shown yet; none without windows.
  virtual std::unique_ptr<iActividad> crearActividad() { return nullptr; }
};

}  // namespace quelt
