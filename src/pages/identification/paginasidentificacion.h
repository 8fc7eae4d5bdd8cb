#pragma once

#include <QString>

namespace quelt {

class RegistroGanchos;

// The hooks of the identification pages. Their detail pages run the detail
// template by their settings in the definitions (DefPantallas_Detalle).
void registrarPaginasIdentificacion(RegistroGanchos& registro);

// A row editor on the reduced detail template, for the list pages whose rows
// it edits: `campoFJ` is the box whose picker writes the list's code.
void registrarDetalleReducido(RegistroGanchos& registro, const QString& clave, const QString& ventana,
                              const QString& registroFila, const QString& campoFJ = QStringLiteral("FJ"));

}  // namespace quelt
