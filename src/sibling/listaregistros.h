#pragma once

#include "common/moneda.h"
#include "sibling/punterosdatos.h"

#include <QDate>
#include <QList>
#include <QString>

namespace quelt {

// An ordered list of records of one row definition. Rows are counted from 1.
// The list holds the row objects themselves: a row taken with objElemento and
// changed is changed in the list.
class ListaRegistros {
 public:
  explicit ListaRegistros(DefRegistroPtr definicionFila);

  const DefRegistroPtr& objDefinicion() const { return definicion_; }

  qint32 lngNumElementos() const { return static_cast<qint32>(filas_.size()); }
  // Row i (1 to lngNumElementos); nullptr outside that range.
  RegistroPtr objElemento(qint32 i) const;
  const QList<RegistroPtr>& colElementos() const { return filas_; }

  // Field access on row i; out-of-range rows read as empty and refuse writes.
  QString strValor(qint32 i, const QString& campo) const;
  bool strValor(qint32 i, const QString& campo, const QString& valor);
  qint64 lngValor(qint32 i, const QString& campo) const;
  bool lngValor(qint32 i, const QString& campo, qint64 valor);
  Moneda curValor(qint32 i, const QString& campo) const;
  bool curValor(qint32 i, const QString& campo, Moneda importe);
  bool booValor(qint32 i, const QString& campo) const;
  bool booValor(qint32 i, const QString& campo, bool valor);

  // Puts the record at position `posicion`, so that it becomes row
  // `posicion`; 0 or a position past the end appends it. A record of another
  // definition is refused.
  bool Insertar(qint32 posicion, RegistroPtr registro);
  // A new empty row, inserted as Insertar does, and returned.
  RegistroPtr objAgregarNuevo(qint32 posicion = 0);
  // Removes row i; false when there is no such row.
  bool Eliminar(qint32 i);
  void Vaciar() { filas_.clear(); }

  // The first row whose field, trimmed, equals the value, trimmed, without
  // regard to letter case (numbers compare by value); 0 when none does.
  qint32 lngBuscar(const QString& campo, const QString& valor) const;

  // Sorts the rows in place by one field: numbers by value, dates by date,
  // texts without regard to letter case; empty values first. Rows that compare
  // equal keep their order. `descendente` reverses the order.
  void Ordenar(const QString& campo, bool descendente = false);

  // Child list `nombre` of row i; nullptr when there is none.
  ListaPtr objListaElemento(qint32 i, const QString& nombre) const;

  // A list of copies of the rows (their lists copied too): nothing shared.
  ListaPtr objCopia() const;

 private:
  DefRegistroPtr definicion_;
  QList<RegistroPtr> filas_;
};

}  // namespace quelt
