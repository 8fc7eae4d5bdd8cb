#pragma once

#include "sibling/punterosdatos.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace quelt {

class RegistroDatos;

// A query on one access definition: equality filters (their comparison can be
// changed), a key and an order. It only describes the rows; the connection
// runs it. Filter values always travel as bound parameters.
class ConsultaBD {
 public:
  // Comparison codes of EstablecerOperador.
  enum Operador { Igual = 1, Distinto = 2, Menor = 3, MenorOIgual = 4, Mayor = 5, MayorOIgual = 6 };

  ConsultaBD() = default;
  explicit ConsultaBD(DefAccesoPtr acceso);

  // Starts afresh on key number `clave` of the access definition (its fields
  // identify a row when GuardarRegistro gets no filter): filters, operators
  // and order are dropped.
  void Inicializar(int clave);
  // field = text. An empty text matches empty and null values alike.
  void AgregarFiltro(const QString& campo, const QString& texto);
  // field = number.
  void AgregarFiltroNumerico(const QString& campo, double numero);
  // Changes the comparison of the filters on a field (also of filters added
  // later): 1 equal, 2 different, 3 less, 4 less or equal, 5 greater,
  // 6 greater or equal; any other code means equal.
  void EstablecerOperador(const QString& campo, int codigo);
  // Adds a field to the order, ascending unless told otherwise.
  void AgregarOrden(const QString& campo, bool ascendente = true);

  const DefAccesoPtr& objAcceso() const { return acceso_; }
  int intClave() const { return clave_; }
  bool booTieneFiltros() const { return !filtros_.isEmpty(); }
  QString strTabla() const;

  // The WHERE condition (without the word) and its values; "" when there is
  // no filter.
  QString strCondicion(QVariantList& valores) const;
  // The same condition made from the key fields' values of a record.
  QString strCondicionClave(const RegistroDatos& registro, QVariantList& valores) const;
  // The ORDER BY list (without the words): the query's order, else the access
  // definition's default order, else the order rows were written in.
  QString strOrden() const;

 private:
  struct Filtro {
    QString campo;
    QVariant valor;
  };
  QString condicionDe(const Filtro& filtro, QVariantList& valores) const;

  DefAccesoPtr acceso_;
  int clave_ = 0;
  QList<Filtro> filtros_;
  QHash<QString, int> operadores_;  // upper-cased field -> code
  QList<QPair<QString, bool>> orden_;
};

}  // namespace quelt
