/*
 * Holds the page factory in force behind two functions that share one ServicioInstalado holder.
 * The empty factory denies that any window exists and makes none, so its two answers agree.
 */
#include "pages/template/logic/fabricapaginas.h"

#include "common/servicioinstalado.h"

namespace quelt {
namespace {

class FabricaVacia final : public FabricaPaginas {
 public:
  bool booExiste(const QString&, const QString&) override { return false; }
  std::unique_ptr<PaginaSeccion> objNuevaPagina(const QString&, const QString&) override { return nullptr; }
};

using FabricaInstalada = ServicioInstalado<FabricaPaginas, FabricaVacia>;

}  // namespace

FabricaPaginas& fabricaPaginas() { return FabricaInstalada::actual(); }

// Takes ownership of the new factory and gives up the old one.
std::unique_ptr<FabricaPaginas> instalarFabricaPaginas(std::unique_ptr<FabricaPaginas> fabrica) {
  return FabricaInstalada::instalar(std::move(fabrica));
}

}  // namespace quelt
