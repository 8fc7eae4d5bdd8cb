/*
 * Adds one deduction row to a named list of a declaration, filling its fields through the record's
 * setters and reporting a missing list as a test failure.
 */
#include "filadeduccion.h"

#include "sibling/listaregistros.h"
#include "sibling/registrodatos.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {

RegistroPtr agregarFilaDeduccion(const RegistroPtr& raiz, const QString& lista, const FilaDeduccion& fila) {
  const ListaPtr l = raiz ? RegistroDatos::objListaDeclaracion(raiz, lista) : nullptr;
  if (!l) {
    ADD_FAILURE() << "no list " << lista.toStdString();
    return nullptr;
  }
  RegistroPtr f = l->objAgregarNuevo();
  // The count is read after the row is appended: with a count of 3 and the concept X the key is
  // K3X.
  f->strValor(u"CLAVE_INSERCION"_s, u"K"_s + QString::number(l->lngNumElementos()) + fila.concepto);
  f->strValor(u"NORMATIVA"_s, fila.normativa);
  if (!fila.tipo.isEmpty()) f->strValor(u"TIPO"_s, fila.tipo);
  f->strValor(u"CONCEPTO"_s, fila.concepto);
  f->lngValor(u"EJERCICIO"_s, fila.ejercicio);
  // Like the type above, written only when given: 0 means the row has no first year.
  if (fila.primerEjercicio) f->lngValor(u"PRIMER_EJERCICIO"_s, fila.primerEjercicio);
  f->strValor(u"GENERADO"_s, fila.generado);
  f->strValor(u"APLICADO"_s, fila.aplicado);
  return f;
}

}  // namespace quelt::pruebas
