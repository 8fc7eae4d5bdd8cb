#pragma once

#include "pages/template/logic/entornodetalle.h"
#include "sibling/ui/agenteinterface.h"

#include <functional>

class QWidget;

namespace quelt {

// The detail pages' environment over the control agent and an interface
// agent on the pages' application server; the control-character dialog
// frmCAR_NIF (or the function given in its place) is shown over the page's
// window. Without an agent given, the program's (aplicacion()) is asked for
// when it is needed, so the environment can be installed before start-up
// has made it.
class EntornoDetallePrograma final : public EntornoDetalle {
 public:
  using Dialogo = std::function<void(QWidget* padre)>;

  explicit EntornoDetallePrograma(AgenteControl* agenteControl = nullptr, Dialogo caracterControl = {})
      : control_(agenteControl), dialogo_(std::move(caracterControl)) {}

  AgenteControl* objAgenteControl() override;
  bool SeleccionarValor(FormularioPagina& formulario, DefinicionPantalla& definicion, const RegistroPtr& registro,
                        const QString& control, int indice, bool marca) override;
  void MostrarCaracterControl(FormularioPagina& formulario) override;

 private:
  AgenteControl* control_;
  AgenteInterface interfaz_;
  Dialogo dialogo_;
};

}  // namespace quelt
