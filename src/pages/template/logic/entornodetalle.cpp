/*
 * Gives access to the detail environment in force and lets it be replaced, both through the same
 * ServicioInstalado holder. The inert class answers with no agent and a false pick, so callers
 * must allow for both.
 */
#include "pages/template/logic/entornodetalle.h"

#include "common/servicioinstalado.h"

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

using DetalleInstalado = ServicioInstalado<EntornoDetalle, EntornoDetalleInerte>;

}  // namespace

EntornoDetalle& entornoDetalle() { return DetalleInstalado::actual(); }

// Ownership of the new environment moves in, and that of the replaced one goes to the caller.
std::unique_ptr<EntornoDetalle> instalarEntornoDetalle(std::unique_ptr<EntornoDetalle> entorno) {
  return DetalleInstalado::instalar(std::move(entorno));
}

}  // namespace quelt
