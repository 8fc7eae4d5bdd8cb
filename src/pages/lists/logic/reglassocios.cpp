/*
 * Keeps the first check box of the partners page cleared and disabled while the regimes record
 * marks the declarant as one of three kinds of entity, tested anew at each refresh.
 */
#include "pages/lists/logic/reglassocios.h"

#include "pages/template/logic/ciclolista.h"
#include "pages/template/logic/entornopaginas.h"
#include "pages/template/logic/vistalista.h"
#include "sibling/marcasdeclaracion.h"
#include "sibling/registrodatos.h"

using namespace Qt::StringLiterals;

namespace quelt {

const QString ReglasSocios::kVentana = u"frmSOCIOS"_s;

bool ReglasSocios::booEntidadConjunta(const RegistroPtr& regimenes) {
  // One mark is enough, and the search stops at the first one set.
  for (const QString& campo : {u"UTE"_s, u"AEIE"_s, u"AIE"_s})
    if (MarcasDeclaracion::booMarca(regimenes, campo)) return true;
  return false;
}

void ReglasSocios::Refrescado(CicloLista& lista) {
  const RegistroPtr raiz = entornoPaginas().objRegistroRaiz();
  if (!booEntidadConjunta(raiz ? RegistroDatos::objRegistroDeclaracion(raiz, MarcasDeclaracion::kRegistroRegimenes)
                               : nullptr))
    return;
  // The cleared mark reaches the record at the next reading of the screen.
  lista.objVista().Marcar(0, false);
  // Follows the clearing, so the box is never left disabled with its old mark.
  lista.objVista().Habilitar(u"chk"_s, 0, false);
}

}  // namespace quelt
