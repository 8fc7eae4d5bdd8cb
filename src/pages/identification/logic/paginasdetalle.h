#pragma once

#include "pages/template/logic/datosdetalle.h"

#include <QList>

namespace quelt {

// The detail pages of the identification family, as rows of the detail
// template.
const QList<DatosDetalle>& colPaginasDetalle();

// A row editor on the reduced template: its key (the list's, "<KEY>_LST"),
// window, row record and the box whose picker writes the list's code.
DatosDetalle datosDetalleReducido(const QString& clave, const QString& ventana, const QString& registroFila,
                                  int indiceSinTexto = 1);

}  // namespace quelt
