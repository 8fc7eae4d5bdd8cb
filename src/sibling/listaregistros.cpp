/*
 * Keeps the rows of a list as shared record pointers and reaches their fields by a row number
 * counted from 1. The field accessors go through objElemento, which turns a bad row number into a
 * null pointer that they answer with an empty value or false. New rows enter through Insertar,
 * which refuses null, so the search, the sort and the copy dereference each row without a check.
 */
#include "sibling/listaregistros.h"

#include "sibling/definicionregistro.h"
#include "sibling/registrodatos.h"
#include "sibling/valorbasedatos.h"

#include <QDebug>

#include <algorithm>

namespace quelt {

ListaRegistros::ListaRegistros(DefRegistroPtr definicionFila) : definicion_(std::move(definicionFila)) {}

RegistroPtr ListaRegistros::objElemento(qint32 i) const {
  if (i < 1 || i > filas_.size()) return nullptr;
  return filas_[i - 1];
}

QString ListaRegistros::strValor(qint32 i, const QString& campo) const {
  const RegistroPtr r = objElemento(i);
  return r ? r->strValor(campo) : QString();
}

bool ListaRegistros::strValor(qint32 i, const QString& campo, const QString& valor) {
  const RegistroPtr r = objElemento(i);
  return r && r->strValor(campo, valor);
}

qint64 ListaRegistros::lngValor(qint32 i, const QString& campo) const {
  const RegistroPtr r = objElemento(i);
  return r ? r->lngValor(campo) : 0;
}

bool ListaRegistros::lngValor(qint32 i, const QString& campo, qint64 valor) {
  const RegistroPtr r = objElemento(i);
  return r && r->lngValor(campo, valor);
}

Moneda ListaRegistros::curValor(qint32 i, const QString& campo) const {
  const RegistroPtr r = objElemento(i);
  return r ? r->curValor(campo) : Moneda();
}

bool ListaRegistros::curValor(qint32 i, const QString& campo, Moneda importe) {
  const RegistroPtr r = objElemento(i);
  return r && r->curValor(campo, importe);
}

// False stands both for an unticked mark and for a row that does not exist; a caller that must
// tell them apart has to check the row number first.
bool ListaRegistros::booValor(qint32 i, const QString& campo) const {
  const RegistroPtr r = objElemento(i);
  return r && r->booValor(campo);
}

bool ListaRegistros::booValor(qint32 i, const QString& campo, bool valor) {
  const RegistroPtr r = objElemento(i);
  return r && r->booValor(campo, valor);
}

// Definitions are compared by name when they are different objects, so a record from an equally
// named definition is accepted. A list or a record without a definition skips the comparison.
bool ListaRegistros::Insertar(qint32 posicion, RegistroPtr registro) {
  if (!registro) return false;
  // A row of the list's own definition needs no comparison of names.
  if (definicion_ && registro->objDefinicion() && registro->objDefinicion() != definicion_ &&
      definicion_->strNombre().compare(registro->objDefinicion()->strNombre(), Qt::CaseInsensitive) != 0) {
    qWarning().noquote() << "ListaRegistros.Insertar: a record" << registro->objDefinicion()->strNombre()
                         << "does not belong in a list of" << definicion_->strNombre();
    return false;
  }
  // With three rows, position 2 puts the record before the old second row, while 0, 4 or a
  // negative number appends it.
  if (posicion < 1 || posicion > filas_.size())
    filas_.append(std::move(registro));
  else
    filas_.insert(posicion - 1, std::move(registro));
  return true;
}

RegistroPtr ListaRegistros::objAgregarNuevo(qint32 posicion) {
  if (!definicion_) return nullptr;
  RegistroPtr nuevo = definicion_->objNuevoRegistro();
  // The pointer is copied into the list, so the caller fills in the very record the list holds.
  Insertar(posicion, nuevo);
  return nuevo;
}

bool ListaRegistros::Eliminar(qint32 i) {
  if (i < 1 || i > filas_.size()) return false;
  filas_.removeAt(i - 1);
  return true;
}

qint32 ListaRegistros::lngBuscar(const QString& campo, const QString& valor) const {
  const QString buscado = valor.trimmed();
  const DefinicionCampo* def = definicion_ ? definicion_->objCampo(campo) : nullptr;
  const bool numerico = def && def->objTipo().booNumerico();
  // On a numeric field, a searched value that does not parse as a number leaves this empty, and
  // the loop then compares texts instead.
  const auto numeroBuscado = numerico ? numeroDesdeBaseDatos(buscado) : std::nullopt;
  for (qint32 i = 0; i < filas_.size(); ++i) {
    const QString actual = filas_[i]->strValor(campo).trimmed();
    if (numeroBuscado) {
      const auto n = numeroDesdeBaseDatos(actual);
      // A row whose own value does not parse is passed over, not taken as zero.
      if (n && *n == *numeroBuscado) return i + 1;
    } else if (actual.compare(buscado, Qt::CaseInsensitive) == 0) {
      return i + 1;
    }
  }
  return 0;
}

void ListaRegistros::Ordenar(const QString& campo, bool descendente) {
  const DefinicionCampo* def = definicion_ ? definicion_->objCampo(campo) : nullptr;
  const bool numerico = def && def->objTipo().booNumerico();
  const bool fecha = def && def->objTipo().booFecha();
  auto menor = [&](const RegistroPtr& a, const RegistroPtr& b) {
    const QString va = a->strValor(campo);
    const QString vb = b->strValor(campo);
    // Two empty values compare as equal, which keeps the ordering consistent for the sort and
    // leaves such rows in their order.
    if (va.isEmpty() || vb.isEmpty()) return va.isEmpty() && !vb.isEmpty();
    if (numerico) return numeroDesdeBaseDatos(va).value_or(0) < numeroDesdeBaseDatos(vb).value_or(0);
    if (fecha) return a->datValor(campo) < b->datValor(campo);
    return va.compare(vb, Qt::CaseInsensitive) < 0;
  };
  // Descending order swaps the arguments instead of reversing the sorted rows, so equal rows still
  // keep their order; empty values then come last.
  if (descendente)
    std::stable_sort(filas_.begin(), filas_.end(), [&](const RegistroPtr& a, const RegistroPtr& b) { return menor(b, a); });
  else
    std::stable_sort(filas_.begin(), filas_.end(), menor);
}

ListaPtr ListaRegistros::objListaElemento(qint32 i, const QString& nombre) const {
  const RegistroPtr r = objElemento(i);
  return r ? r->objLista(nombre) : nullptr;
}

ListaPtr ListaRegistros::objCopia() const {
  auto copia = std::make_shared<ListaRegistros>(definicion_);
  // The rows were accepted when they entered this list, so their copies are appended directly,
  // without Insertar's comparison.
  for (const RegistroPtr& fila : filas_) copia->filas_.append(fila->objCopia(1));
  return copia;
}

}  // namespace quelt
