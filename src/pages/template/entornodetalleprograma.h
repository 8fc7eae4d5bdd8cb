#pragma once

#include "pages/template/logic/entornodetalle.h"

#include <functional>

class QWidget;

namespace quelt {

class AgenteInterface;

// The detail pages' environment over the program's control and interface
// agents; the control-character dialog frmCAR_NIF (or the function given in
// its place) is shown over the page's window.
class EntornoDetallePrograma final : public EntornoDetalle {
 public:
  using Dialogo = std::function<void(QWidget* padre)>;

  EntornoDetallePrograma(AgenteControl* agenteControl, AgenteInterface* agenteInterface, Dialogo caracterControl = {})
      : control_(agenteControl), interfaz_(agenteInterface), dialogo_(std::move(caracterControl)) {}

  AgenteControl* objAgenteControl() override { return control_; }
  bool SeleccionarValor(FormularioPagina& formulario, DefinicionPantalla& definicion, const RegistroPtr& registro,
                        const QString& control, int indice, bool marca) override;
  void MostrarCaracterControl(FormularioPagina& formulario) override;

 private:
  AgenteControl* control_;
  AgenteInterface* interfaz_;
  Dialogo dialogo_;
};

}  // namespace quelt
