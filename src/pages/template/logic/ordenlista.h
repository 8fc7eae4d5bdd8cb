#pragma once

#include <QString>

namespace quelt {

class ColeccionRegistros;
class DefinicionPantalla;
class ServidorAplicaciones;

// Sorting the rows a list view shows: for every list field of the screen
// bound to the list view `vista` with index `indice` (control "lsv0", or
// "lsv" with index 0), the list it names is reordered by the row field of
// its column `columna` (from 1, among the columns shown), ascending or the
// other way. Numbers and dates sort by value (ListaRegistros.Ordenar).
void OrdenarListaVista(DefinicionPantalla& definicion, ColeccionRegistros& registros, ServidorAplicaciones& servidor,
                       const QString& vista, int indice, int columna, bool descendente);

// A click on column `columna` of a list view's header: the column sorted last
// turns the other way; another column becomes the one sorted, ascending.
void AlternarOrden(int columna, int& columnaOrden, bool& descendente);

}  // namespace quelt
