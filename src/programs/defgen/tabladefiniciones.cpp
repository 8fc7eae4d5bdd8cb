/*
 * Finds columns by name without regard to letter case, and appends each row together with its
 * origin, so that both share the same index.
 */
#include "tabladefiniciones.h"

namespace quelt {

int TablaDefiniciones::intColumna(const QString& columna) const {
  for (int i = 0; i < colColumnas.size(); ++i)
    if (colColumnas[i].nombre.compare(columna, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

QString TablaDefiniciones::strValor(int fila, const QString& columna) const {
  const int c = intColumna(columna);
  // An unknown column reads as empty, just like a row that is out of range.
  if (c < 0 || fila < 0 || fila >= colFilas.size() || c >= colFilas[fila].size()) return {};
  return colFilas[fila][c];
}

void TablaDefiniciones::AgregarFila(const QStringList& valores, const QString& origen) {
  QStringList fila = valores;
  while (fila.size() < colColumnas.size()) fila.append(QString());
  colFilas.append(fila);
  colOrigenes.append(origen);
}

void TablaDefiniciones::AgregarFila(const QList<QPair<QString, QString>>& valores, const QString& origen) {
  QStringList fila(colColumnas.size());
  for (const auto& [columna, valor] : valores) {
    const int c = intColumna(columna);
    // A name that the table lacks is dropped without an error.
    if (c >= 0) fila[c] = valor;
  }
  AgregarFila(fila, origen);
}

}  // namespace quelt
