#pragma once

#include "sibling/punterosdatos.h"

#include <QString>

#include <memory>

namespace quelt {

class AgenteControl;
class DefinicionPantalla;
class FormularioPagina;

// What the detail and identification pages use beyond the page cycle: the
// control agent (lists, persons, tax numbers), the value picker of the
// interface agent and the control-character dialog. Start-up installs the
// program's own; tests install theirs.
class EntornoDetalle {
 public:
  virtual ~EntornoDetalle() = default;

  // objAgenteControl; nullptr when there is none.
  virtual AgenteControl* objAgenteControl() = 0;
  // AgenteInterface.SeleccionarValor(window, definition, record, control,
  // index, objServidorAplicaciones, flag, Nothing).
  virtual bool SeleccionarValor(FormularioPagina& formulario, DefinicionPantalla& definicion,
                                const RegistroPtr& registro, const QString& control, int indice, bool marca) = 0;
  // frmCAR_NIF shown modally over the window; it reads and writes nothing
  // of the page.
  virtual void MostrarCaracterControl(FormularioPagina& formulario) = 0;
};

// The environment in force; without one, an inert one that has no agent,
// picks nothing and shows nothing.
EntornoDetalle& entornoDetalle();
// Installs an environment and returns the one it replaces.
std::unique_ptr<EntornoDetalle> instalarEntornoDetalle(std::unique_ptr<EntornoDetalle> entorno);

}  // namespace quelt
