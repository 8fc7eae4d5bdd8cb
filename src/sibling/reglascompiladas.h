#pragma once

#include "common/moneda.h"
#include "sibling/tablareglas.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace quelt {

// A literal or parameter of a rule, as the rule reads it.
struct ValorRegla {
  bool nulo = true;
  bool numerico = false;
  Moneda importe;
  QString texto;  // database form
  bool marca = false;
};

// A number in database form as the fraction numerador / denominador
// ("0.90" is 90 / 100); none for a text that is no such number.
std::optional<std::pair<qint64, qint64>> fraccionDecimal(const QString& texto);

// The rules of a table in the form the engine evaluates them, worked out
// once when the rules are loaded: a whole declaration runs the rules over
// thousands of rows, and every name, literal, parameter, function and
// operator of a rule would otherwise be looked up again on each of them.
// Record names become numbers (the scope keeps what each resolves to), and
// every field a rule names gets a slot in which the scope keeps the field's
// position for the record definition it last met.
class ReglasCompiladas {
 public:
  using Tipo = TablaReglas::Operando::Tipo;

  struct Operando {
    Tipo tipo = Tipo::Campo;
    int registro = -1;     // Campo, TotalLista: the number of the record name
    QString lista;         // TotalLista: the child list
    QString campo;         // Campo, TotalLista
    int ranura = -1;       // Campo, TotalLista: the field's slot
    int ranuraLista = -1;  // TotalLista: the list's slot
    ValorRegla literal;    // Numero, Parametro, Texto: the value, read once
    std::optional<std::pair<qint64, qint64>> fraccion;  // the literal as a fraction
  };

  enum class Funcion { Ninguna, Estado, Marca, Vacio, NifInvalido };
  enum class Operador { Igual, Distinto, Menor, Mayor, MenorIgual, MayorIgual };

  struct Comparacion {
    bool negada = false;
    Funcion funcion = Funcion::Ninguna;
    Operando izquierda;
    Operador operador = Operador::MayorIgual;
    std::optional<Operando> derecha;
    int estado = -1;  // Estado: the state whose condition decides (the first row of its number)
    QString marca;    // Marca: the mark's field
  };

  // Alternatives (O) of conjunctions (Y); an empty condition always holds.
  using Condicion = QList<QList<Comparacion>>;

  struct Termino {
    int signo = 1;
    Operando operando;
    bool divide = false;
  };

  struct Formula {
    Operando destino;
    TablaReglas::Operacion operacion = TablaReglas::Operacion::Suma;
    QList<Termino> terminos;
    std::optional<Operando> factor;
    Condicion condicion;
  };

  struct Validacion {
    int registro = -1;
    Condicion condicion;
  };

  explicit ReglasCompiladas(const TablaReglas& tabla);

  // Record names, numbered in the order first met; a name is kept as
  // written (rules write them in upper case).
  int intNombre(const QString& nombre);
  int intNumNombres() const { return static_cast<int>(nombres_.size()); }
  const QString& strNombre(int numero) const { return nombres_.at(numero); }
  QList<int> colNumeros(const QStringList& nombres);
  int intNumRanuras() const { return ranuras_; }
  // The regimes record, read by the function MARCA.
  int intRegimenes() const { return regimenes_; }

  // In the order of the table's lists.
  const QList<Formula>& colFormulas() const { return formulas_; }
  const QList<Validacion>& colValidaciones() const { return validaciones_; }
  const QList<Condicion>& colEstados() const { return estados_; }
  const QList<Condicion>& colAvisos() const { return avisos_; }

 private:
  Operando operando(const TablaReglas& tabla, const TablaReglas::Operando& o);
  Condicion condicion(const TablaReglas& tabla, const TablaReglas::Condicion& c);

  QStringList nombres_;
  QHash<QString, int> numeros_;
  int ranuras_ = 0;
  int regimenes_ = -1;
  QList<Formula> formulas_;
  QList<Validacion> validaciones_;
  QList<Condicion> estados_;
  QList<Condicion> avisos_;
};

}  // namespace quelt
