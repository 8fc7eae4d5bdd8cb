/*
 * Compares two records field by field, going down into child records and lists, and stops at the
 * first difference. The record and list comparisons call each other, so the whole tree below both
 * records is covered.
 */
#include "pages/template/logic/registrosiguales.h"

#include "sibling/definicioncampo.h"
#include "sibling/definicionregistro.h"
#include "sibling/listaregistros.h"
#include "sibling/registrodatos.h"
#include "sibling/tipodato.h"

namespace quelt {
namespace {

bool listasIguales(const ListaPtr& a, const ListaPtr& b) {
  // The same list, or two null ones, is equal without looking at the rows; one null alone is a
  // difference.
  if (a == b) return true;
  if (!a || !b || a->lngNumElementos() != b->lngNumElementos()) return false;
  for (qint32 i = 1; i <= a->lngNumElementos(); ++i)
    if (!booRegistrosIguales(*a->objElemento(i), *b->objElemento(i))) return false;
  return true;
}

}  // namespace

bool booRegistrosIguales(const RegistroDatos& a, const RegistroDatos& b) {
  const DefRegistroPtr& definicion = a.objDefinicion();
  // Records without a definition are never equal, not even to themselves.
  if (!definicion || !b.objDefinicion() || definicion->strNombre() != b.objDefinicion()->strNombre()) return false;
  for (int i = 0; i < definicion->intNumCampos(); ++i) {
    // Definitions count fields from 1, while the value getters below take the index from 0.
    const TipoDato& tipo = definicion->objCampo(i + 1)->objTipo();
    if (tipo.booRegistro()) {
      const RegistroPtr ra = a.objRegistroIndice(i);
      const RegistroPtr rb = b.objRegistroIndice(i);
      if (ra != rb && (!ra || !rb || !booRegistrosIguales(*ra, *rb))) return false;
    } else if (tipo.booLista()) {
      if (!listasIguales(a.objListaIndice(i), b.objListaIndice(i))) return false;
    } else if (a.valorBaseDatos(i) != b.valorBaseDatos(i)) {
      return false;
    }
  }
  return true;
}

}  // namespace quelt
