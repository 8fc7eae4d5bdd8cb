#pragma once

#include <QString>

namespace quelt {

class RegistroGanchos;

// The hooks of the identification pages and of the detail pages on the
// detail template.
void registrarPaginasIdentificacion(RegistroGanchos& registro);

// A row editor on the reduced detail template, for the list pages whose rows
// it edits.
void registrarDetalleReducido(RegistroGanchos& registro, const QString& clave, const QString& ventana,
                              const QString& registroFila, int indiceSinTexto = 1);

}  // namespace quelt
