#pragma once

#include "common/interaccionusuario.h"

namespace quelt {

// The user-interaction service of the running program: real message boxes
// and file and folder dialogs.
class InteraccionQt final : public InteraccionUsuario {
 public:
  Respuesta mostrarMensaje(const PeticionMensaje& peticion) override;
  QString elegirFichero(const PeticionFichero& peticion) override;
  QString elegirCarpeta(const PeticionCarpeta& peticion) override;
  QString pedirTexto(const PeticionTexto& peticion) override;
  void pitar() override;
};

}  // namespace quelt
