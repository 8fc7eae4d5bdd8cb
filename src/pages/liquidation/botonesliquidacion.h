#pragma once

#include <QString>

namespace quelt {

class PantallaApartado;

// What the buttons of the liquidation pages open besides their layout's own
// detail pages.
namespace botones_liquidacion {

// The deduction list of a kind (action "DEDUCCIONES", type 5), working on
// the page's own records.
void AbrirDeducciones(PantallaApartado& pagina, const QString& deduccion, int boton, bool enfocar = true);
// A page (type 1) handed the page's record `registro` under its name, in a
// collection of its own.
void AbrirConRegistro(PantallaApartado& pagina, const QString& clave, const QString& registro, int boton);

}  // namespace botones_liquidacion
}  // namespace quelt
