#include "declarations/imprimirlistado.h"

#include "sibling/ui/agenteinterface.h"

#include <QTreeWidget>

namespace quelt {

bool booImprimirListado(AgenteInterface& agente, const QString& titulo, const QStringList& columnas,
                        const QList<QStringList>& filas) {
  // The agent prints what a list view shows, so the rows are laid into one
  // that is never displayed.
  QTreeWidget vista;
  vista.setColumnCount(static_cast<int>(columnas.size()));
  vista.setHeaderLabels(columnas);
  for (const QStringList& fila : filas) vista.addTopLevelItem(new QTreeWidgetItem(fila));
  return agente.ImprimirListView(titulo, QString(), &vista, {}, false, 7);
}

}  // namespace quelt
