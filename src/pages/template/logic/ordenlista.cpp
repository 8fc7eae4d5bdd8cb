/*
 * Reorders the lists behind a list view and keeps the state of its sorted column. The sort acts on
 * the records' own lists, not on the view, so the view has to be filled again to show the new
 * order.
 */
#include "pages/template/logic/ordenlista.h"

#include "sibling/campopantalla.h"
#include "sibling/coleccionregistros.h"
#include "sibling/definicioncolumna.h"
#include "sibling/definicionpantalla.h"
#include "sibling/listaregistros.h"
#include "sibling/registrodatos.h"
#include "sibling/servidoraplicaciones.h"

namespace quelt {
namespace {

bool esLaVista(const CampoPantalla& campo, const QString& vista, int indice) {
  const QString control = campo.strControl().trimmed();
  return campo.booEsLista() && (control.compare(vista + QString::number(indice), Qt::CaseInsensitive) == 0 ||
                                (control.compare(vista, Qt::CaseInsensitive) == 0 && campo.intIndex() == indice));
}

}  // namespace

void OrdenarListaVista(DefinicionPantalla& definicion, ColeccionRegistros& registros, ServidorAplicaciones& servidor,
                       const QString& vista, int indice, int columna, bool descendente) {
  if (columna <= 0) return;
  for (int i = 1; i <= definicion.intNumCampos(); ++i) {
    const CampoPantalla& campo = *definicion.objCampo(i);
    if (!esLaVista(campo, vista, indice)) continue;
    const RegistroPtr registro = registros.objElemento(campo.strRegistro());
    const ListaPtr lista = registro ? registro->objLista(campo.strCampo().trimmed()) : nullptr;
    QList<DefinicionColumna> columnas;
    // Hidden columns are dropped before counting: with the second of three hidden, `columna` 2
    // means the third definition.
    for (const DefinicionColumna& c : servidor.colDefLista(campo.strDefLista()))
      if (c.booVisible) columnas.append(c);
    // A missing record or list, or a column past the visible ones, leaves the order as it was.
    if (lista && columna <= columnas.size()) lista->Ordenar(columnas.at(columna - 1).strOrigenDato, descendente);
  }
}

// From column 0, clicks on 2, 2 and 3 give 2 ascending, 2 descending and 3 ascending.
void AlternarOrden(int columna, int& columnaOrden, bool& descendente) {
  if (columna == columnaOrden) {
    descendente = !descendente;
  } else {
    columnaOrden = columna;
    descendente = false;
  }
}

}  // namespace quelt
