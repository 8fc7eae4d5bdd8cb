/*
 * Flattens a record tree into text lines by depth-first recursion, in field order, so that two
 * trees can be compared as lists.
 */
#include "valoresregistro.h"

#include "sibling/definicionregistro.h"
#include "sibling/listaregistros.h"

using namespace Qt::StringLiterals;

namespace quelt::pruebas {

void escribirValores(const RegistroPtr& registro, const QString& ruta, QStringList& lineas) {
  const DefinicionRegistro& def = *registro->objDefinicion();
  for (int i = 0; i < def.intNumCampos(); ++i) {
    // Values are indexed from 0 but field definitions from 1. A row's value gets a path such as
    // "R/LISTA[2]/CAMPO = 5"; a field without value, record or list adds no line.
    const QString camino = ruta + u'/' + def.objCampo(i + 1)->strNombre();
    if (const auto& valor = registro->valorBaseDatos(i)) {
      lineas << camino + u" = "_s + *valor;
    } else if (const RegistroPtr hijo = registro->objRegistroIndice(i)) {
      escribirValores(hijo, camino, lineas);
    } else if (const ListaPtr lista = registro->objListaIndice(i)) {
      for (qint32 n = 1; n <= lista->lngNumElementos(); ++n)
        escribirValores(lista->objElemento(n), camino + u'[' + QString::number(n) + u']', lineas);
    }
  }
}

}  // namespace quelt::pruebas
