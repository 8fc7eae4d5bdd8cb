#pragma once

#include "pages/template/logic/paginaseccion.h"

#include <QString>

#include <memory>

namespace quelt {

// Makes the page windows that the openers ask for by window name.
class FabricaPaginas {
 public:
  virtual ~FabricaPaginas() = default;
  // Whether the window can be made for the page key: it has a class of its
  // own, or the key has a layout.
  virtual bool booExiste(const QString& ventana, const QString& clave) = 0;
  // A new, not yet loaded page of that window for the page key; nullptr
  // (after a message) when it cannot be made.
  virtual std::unique_ptr<PaginaSeccion> objNuevaPagina(const QString& ventana, const QString& clave) = 0;
};

// The factory in force: the page engine's once the windows are set up; until
// then one that can make no window.
FabricaPaginas& fabricaPaginas();
// Installs a factory and returns the one it replaces.
std::unique_ptr<FabricaPaginas> instalarFabricaPaginas(std::unique_ptr<FabricaPaginas> fabrica);

}  // namespace quelt
