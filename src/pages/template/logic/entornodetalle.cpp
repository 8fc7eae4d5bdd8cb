#include "pages/template/logic/entornodetalle.h"

namespace quelt {
namespace {

class EntornoDetalleInerte final : public EntornoDetalle {
 public:
  AgenteControl* objAgenteControl() override { return nullptr; }
  bool SeleccionarValor(FormularioPagina&, DefinicionPantalla&, const RegistroPtr&, const QString&, int,
                        bool) override {
    return false;
  }
  void MostrarCaracterControl(FormularioPagina&) override {}
};

std::unique_ptr<EntornoDetalle>& actual() {
  static std::unique_ptr<EntornoDetalle> entorno = std::make_unique<EntornoDetalleInerte>();
  return entorno;
}

}  // namespace

EntornoDetalle& entornoDetalle() { return *actual(); }

std::unique_ptr<EntornoDetalle> instalarEntornoDetalle(std::unique_ptr<EntornoDetalle> entorno) {
  if (!entorno) entorno = std::make_unique<EntornoDetalleInerte>();
  std::swap(actual(), entorno);
  return entorno;
}

}  // namespace quelt
