#pragma once

#include <QtGlobal>

namespace quelt {

// The kinds of request on the open declaration (boundaryMainDeclaracion::
// Ejecutar), by the numbers the definitions tables give them (the layout
// rows' TIPO_ACCION, the section catalogue's openings). A number outside
// the list is a request that does nothing.
enum class TipoAccion : qint32 {
  PanMantenimiento = 1,              // the page, with the caller's records
  PanMantenimientoSinRegistros = 2,  // the page alone
  PanMantenimientoLista = 3,         // the detail page of one list row
  Guardar = 4,                       // "GUARDAR" saves the declaration
  PanDeduccion = 5,                  // the deductions page of one kind
  PanDeduccionMNT = 6,               // the editor of one deduction row
  PanPyGPatrimoniales = 7,           // gains and losses of a patrimonial company
  Ayuda = 8,                         // the help of the action
};

}  // namespace quelt
