#pragma once

#include "common/moneda.h"
#include "sibling/punterosdatos.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace quelt {

class DefinicionCampo;

// A record: the values of the fields of one record definition, addressed by
// field name (without regard to letter case), with its child records and
// child lists. Every value is kept in its database form; an empty value is
// null (booEsNulo), and setting an empty or blank text makes a field null.
//
// Getters and setters share their name, as the callers use them:
// `strValor(campo)` reads, `strValor(campo, valor)` writes and answers
// whether the value was taken (false for an unknown field, a structural
// field, or a text that does not fit the field's type; the field then keeps
// its value).
class RegistroDatos {
 public:
  explicit RegistroDatos(DefRegistroPtr definicion);

  const DefRegistroPtr& objDefinicion() const { return definicion_; }
  bool booTieneCampo(const QString& campo) const;

  // The value as stored (database form: "1234.5", "20030131", "1"); "" when
  // null. As a setter: texts are kept as given; numbers are normalised
  // (a "," decimal separator is accepted) and amounts rounded to cents; dates
  // take "YYYYMMDD", "DD/MM/YYYY" or "YYYY/MM/DD"; marks become "1" for "1",
  // "X" or "S" and "0" for any other text.
  QString strValor(const QString& campo) const;
  bool strValor(const QString& campo, const QString& valor);

  // Whole value, rounded half away from zero; 0 when null or not a number.
  qint64 lngValor(const QString& campo) const;
  bool lngValor(const QString& campo, qint64 valor);
  double dblValor(const QString& campo) const;
  bool dblValor(const QString& campo, double valor);
  // Amount (whole cents); zero when null or not a number.
  Moneda curValor(const QString& campo) const;
  bool curValor(const QString& campo, Moneda importe);
  // Invalid date when null or not a date; an invalid date as value clears.
  QDate datValor(const QString& campo) const;
  bool datValor(const QString& campo, const QDate& valor);
  // Marks: "1", "X" or "S"; numbers: not zero.
  bool booValor(const QString& campo) const;
  bool booValor(const QString& campo, bool valor);

  bool booEsNulo(const QString& campo) const;
  bool EstablecerNulo(const QString& campo);

  // A text that reads back as the value: numbers in database form ("."
  // decimal point, no thousands separator), dates as DD/MM/YYYY, marks as
  // "1" or "0", texts as stored; "" when null.
  QString strValorFormateado(const QString& campo) const;

  // Child record and child list of this record, by field name; nullptr when
  // the record has none of that name.
  RegistroPtr objRegistro(const QString& nombre) const;
  ListaPtr objLista(const QString& nombre) const;
  // Replaces a child list (by reference, not by copy); refused for a list of
  // another row definition.
  bool objLista(const QString& nombre, ListaPtr lista);

  // The record or list of that name anywhere in a declaration: the root
  // itself when its definition has the name, else the first match found
  // depth-first among child records (list rows are not searched); nullptr
  // when the declaration has none.
  static RegistroPtr objRegistroDeclaracion(const RegistroPtr& raiz, const QString& nombre);
  static ListaPtr objListaDeclaracion(const RegistroPtr& raiz, const QString& nombre);

  // A copy: the fields' values and the child records are copied; the child
  // lists are shared with the original (modo 0, what pages are given). With
  // modo 1 the lists are copied too, row by row, so the copy shares nothing.
  RegistroPtr objCopia(int modo = 0) const;
  // Makes this record hold what the source holds: values and child records
  // copied, each child list made to hold the source list's rows. Safe when
  // both share a list (it is then left as it is). False when the source is of
  // another definition.
  bool CopiarDesde(const RegistroDatos& origen);
  // Kept for callers; it changes nothing (a record is never emptied behind
  // its holders' backs).
  void Limpiar() {}

  // Low-level access by 0-based field position for the data layer's readers
  // and writers: the value in database form exactly as stored (none outside
  // the fields; the reference lasts until the value changes).
  const std::optional<QString>& valorBaseDatos(int indice) const {
    // Inline: the rules read stored values by position over every row.
    return indice < 0 || indice >= celdas_.size() ? kNinguno : celdas_[indice].valor;
  }
  void EstablecerValorBaseDatos(int indice, std::optional<QString> valor);
  RegistroPtr objRegistroIndice(int indice) const;
  ListaPtr objListaIndice(int indice) const;

 private:
  struct Celda {
    std::optional<QString> valor;
    RegistroPtr registro;
    ListaPtr lista;
  };

  struct SinHijos {};
  RegistroDatos(DefRegistroPtr definicion, SinHijos);

  int indiceEscalar(const QString& campo, const char* operacion) const;
  const DefinicionCampo* campo(int indice) const;
  bool asignar(int indice, const std::optional<QString>& valor);

  static const std::optional<QString> kNinguno;

  DefRegistroPtr definicion_;
  QList<Celda> celdas_;
};

}  // namespace quelt
