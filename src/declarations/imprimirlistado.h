#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace quelt {

class AgenteInterface;

// Prints a list window's rows (column titles and the texts shown) as a
// listing through the interface agent, in portrait at 7 points, as the
// declaration lists print theirs. False when it could not print.
bool booImprimirListado(AgenteInterface& agente, const QString& titulo, const QStringList& columnas,
                        const QList<QStringList>& filas);

}  // namespace quelt
