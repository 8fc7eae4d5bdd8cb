#pragma once

#include "shell/logic/clsgestorred.h"

#include <QString>

#include <functional>
#include <memory>

namespace quelt {

// A text of the message table by group and number (the application server's
// strMensaje in the current language); empty when there is none.
using TextoMensaje = std::function<QString(const QString& grupo, int numero)>;

// The network step of start-up: creates the network manager, registers this
// run as a user of the work folder's "_Usuarios" and connects it, shared, to
// the work folder's lock database. A failed registration says why and that
// the program runs without locks between workstations (message 1 of group
// "RED"); a refused connection shows "El programa está bloqueado por otro
// usuario."; both under message 00100 of group "GENERAL" (the application's
// title when the table has none). The start goes on either way.
std::unique_ptr<clsGestorRed> ConfigurarRed(const QString& strCarpetaTrabajo, const TextoMensaje& mensaje);

}  // namespace quelt
