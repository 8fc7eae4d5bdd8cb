/*
 * Finds, filters, saves and removes administrator rows in the one list that all companies share.
 * Two keys do the work: CLAVE_INSERCION names the row itself and CLAVE_INSERCION2 the company it
 * belongs to. The class keeps no state: callers get the list from objLista and pass it to the
 * other methods, with positions counted from 1 and 0 for not found.
 */
#include "pages/transparency/logic/administradoresempresa.h"

#include "sibling/definicionregistro.h"
#include "sibling/listaregistros.h"
#include "sibling/registrodatos.h"

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

const QString kClave = u"CLAVE_INSERCION"_s;

}  // namespace

const QString AdministradoresEmpresa::kRegistro = u"TRANS_FIS_INT"_s;
const QString AdministradoresEmpresa::kEmpresas = u"REL_EMP"_s;
const QString AdministradoresEmpresa::kLista = u"LIST_ADM_EMP"_s;
const QString AdministradoresEmpresa::kEmpresa = u"CLAVE_INSERCION2"_s;
const QString AdministradoresEmpresa::kNombre = u"ADMINISTRADORES"_s;

ListaPtr AdministradoresEmpresa::objLista(const RegistroPtr& raiz) {
  const RegistroPtr seccion = RegistroDatos::objRegistroDeclaracion(raiz, kRegistro);
  return seccion ? seccion->objLista(kLista) : nullptr;
}

bool AdministradoresEmpresa::booEmpresaDeclarada(const RegistroPtr& raiz, const QString& empresa) {
  const RegistroPtr seccion = RegistroDatos::objRegistroDeclaracion(raiz, kRegistro);
  const ListaPtr empresas = seccion ? seccion->objLista(kEmpresas) : nullptr;
  // The same search serves the list of companies, whose rows also carry their key in
  // CLAVE_INSERCION. An empty key counts as not declared.
  return empresas && lngPosicion(*empresas, empresa) > 0;
}

ListaPtr AdministradoresEmpresa::objDeEmpresa(const ListaRegistros& todos, const QString& empresa) {
  // Without a definition to build from, the result is still a list, never nullptr.
  auto suyas = todos.objDefinicion() ? todos.objDefinicion()->objNuevaLista()
                                     : std::make_shared<ListaRegistros>(nullptr);
  for (const RegistroPtr& fila : todos.colElementos())
    if (fila->strValor(kEmpresa) == empresa) suyas->Insertar(0, fila);
  return suyas;
}

qint32 AdministradoresEmpresa::lngPosicion(const ListaRegistros& todos, const QString& clave) {
  // A row without a key must not match an empty search.
  if (clave.isEmpty()) return 0;
  for (qint32 i = 1; i <= todos.lngNumElementos(); ++i)
    if (todos.objElemento(i)->strValor(kClave) == clave) return i;
  return 0;
}

bool AdministradoresEmpresa::booGuardar(ListaRegistros& todos, const RegistroPtr& fila, const QString& clave,
                                        const QString& empresa, const QString& nombre) {
  if (!fila || clave.isEmpty()) return false;
  fila->strValor(kNombre, nombre);
  fila->strValor(kClave, clave);
  fila->strValor(kEmpresa, empresa);
  const qint32 posicion = lngPosicion(todos, clave);
  // Position 0 appends.
  if (posicion == 0) return todos.Insertar(0, fila);
  // Removing first frees the place: for a row found at 3 of 5, four remain, and inserting at 3
  // puts the new one before the former fourth.
  todos.Eliminar(posicion);
  return todos.Insertar(posicion, fila);
}

int AdministradoresEmpresa::intBorrarDeEmpresa(ListaRegistros& todos, const QString& empresa) {
  if (empresa.isEmpty()) return 0;
  // Counts only the removals that Eliminar reports as done.
  int borradas = 0;
  // From the last row up, so the positions of the rows still to go stay put.
  for (qint32 i = todos.lngNumElementos(); i >= 1; --i)
    if (todos.objElemento(i)->strValor(kEmpresa) == empresa && todos.Eliminar(i)) ++borradas;
  return borradas;
}

}  // namespace quelt
