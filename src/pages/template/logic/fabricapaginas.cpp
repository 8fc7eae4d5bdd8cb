#include "pages/template/logic/fabricapaginas.h"

namespace quelt {
namespace {

class FabricaVacia final : public FabricaPaginas {
 public:
  bool booExiste(const QString&, const QString&) override { return false; }
  std::unique_ptr<PaginaSeccion> objNuevaPagina(const QString&, const QString&) override { return nullptr; }
};

std::unique_ptr<FabricaPaginas>& actual() {
  static std::unique_ptr<FabricaPaginas> fabrica = std::make_unique<FabricaVacia>();
  return fabrica;
}

}  // namespace

FabricaPaginas& fabricaPaginas() { return *actual(); }

std::unique_ptr<FabricaPaginas> instalarFabricaPaginas(std::unique_ptr<FabricaPaginas> fabrica) {
  if (!fabrica) fabrica = std::make_unique<FabricaVacia>();
  actual().swap(fabrica);
  return fabrica;
}

}  // namespace quelt
