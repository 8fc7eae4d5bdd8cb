#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace quelt {

// The calculation and validation rules of the declaration, as read from the
// rule tables (definitions/rules/README.md describes their text form):
// formulas that compute fields from other fields, checks that file
// validation messages, the states of the declaration, the tax parameters
// they use, and the plain tables of the deduction rules.
class TablaReglas {
 public:
  // A value a rule reads: a field of a record, the total of a field over the
  // rows of a child list, a tax parameter, or a literal.
  struct Operando {
    enum class Tipo { Campo, TotalLista, Parametro, Numero, Texto };
    Tipo tipo = Tipo::Campo;
    QString registro;  // record or row-definition name, upper case
    QString lista;     // TotalLista: the child list of `registro`
    QString campo;     // field, upper case
    QString valor;     // Parametro: its name; Numero: database form; Texto: as written

    QString strTexto() const;  // as written in a rule, for messages
    bool operator==(const Operando&) const = default;
  };

  struct Termino {
    int signo = 1;  // +1 or -1
    Operando operando;
    bool divide = false;  // Producto: the term divides ("/A.X")
  };

  // One test of a condition: a bare operand (true when it holds a value that
  // is not zero), a comparison, or a test function on a field; optionally
  // negated.
  struct Comparacion {
    bool negada = false;
    // "VACIO", "NIF_INVALIDO", "ESTADO" (izquierda: the state's number),
    // "MARCA" (izquierda: a text, the mark of REG_FIS) or empty
    QString funcion;
    Operando izquierda;
    QString operador;  // "=", "<>", "<", ">", "<=", ">=" or empty
    std::optional<Operando> derecha;
  };

  // Alternatives (O) of conjunctions (Y); an empty condition always holds.
  struct Condicion {
    QList<QList<Comparacion>> alternativas;
    bool booVacia() const { return alternativas.isEmpty(); }
  };

  // Cuenta: the number of rows of the terms' lists whose field holds a value;
  // Porcentaje: the first term as a per cent of the second;
  // Producto: the product of the terms, divided by those that divide;
  // Dias: the days from the first date term to the second, both counted.
  enum class Operacion { Suma, Diferencia, Copia, Tasa, Minimo, Cuenta, Porcentaje, Producto, Dias };

  struct Formula {
    Operando destino;  // always a field
    Operacion operacion = Operacion::Suma;
    QList<Termino> terminos;
    std::optional<Operando> factor;  // the percentage of a rate
    Condicion condicion;
    QString origen;  // "file:line", for messages
  };

  struct Validacion {
    QString registro;  // the record (or list row) the message points at
    QString campo;
    QString numero;    // message number in MENSAJES_VALIDACION
    Condicion condicion;  // the message is filed when it holds
    int tipo = 1;
    QString grupo;     // message group; the record's name unless given
    QString texto;     // additional text
    QString origen;
  };

  // A state of the declaration (DatosDeclaracion.booEstadoN) that holds
  // when its condition does.
  struct Estado {
    int numero = 0;
    Condicion condicion;
    QString origen;
  };

  // A notice of a page: when its condition holds on the page's records,
  // the page's calculation hands back message `numero` of the page's group
  // of Mensajes (the page key), which the page shows on acceptance.
  struct Aviso {
    QString pantalla;  // the page key, upper case; also the message group
    int numero = 0;
    Condicion condicion;
    QString origen;
  };

  // A line of a page that may be typed in (or a button that may be used)
  // only for some models, marks of REG_FIS and states of the declaration: a
  // row of LINEAS_APLICABLES.
  struct Linea {
    // A control by name and index (-1 outside any array), or the box bound
    // to a field of a record of the page.
    struct Control {
      QString nombre;    // as written ("edText", "cmdPantalla"); empty for a field
      int indice = -1;
      QString registro;  // upper case; with campo, for a field
      QString campo;
      bool operator==(const Control&) const = default;
    };
    QString pantalla;
    QList<Control> controles;
    QStringList modelos;  // "200", "200A", "200B", "201"; "*" any other value, also none
    QStringList marcas;   // marks of REG_FIS, any of which will do; none: no mark needed
    int estado = 0;       // a state of the declaration that must hold; 0: none
    QString origen;
  };

  struct Parametro {
    QString nombre;  // upper case
    QString valor;   // database form
    QString fuente;  // where the value comes from
  };

  // A row of a plain table (the deduction tables): column -> value.
  using Fila = QHash<QString, QString>;

  const QList<Formula>& colFormulas() const { return formulas_; }
  const QList<Validacion>& colValidaciones() const { return validaciones_; }
  const QList<Estado>& colEstados() const { return estados_; }
  // The row of state `numero` that decides it: the first that names it;
  // -1 when none does.
  int intIndiceEstado(int numero) const;
  const QList<Aviso>& colAvisos() const { return avisos_; }
  const QList<Linea>& colLineas() const { return lineas_; }
  const Parametro* objParametro(const QString& nombre) const;
  QList<Parametro> colParametros() const { return parametros_.values(); }

  void AgregarFormula(const Formula& formula) { formulas_.append(formula); }
  void AgregarValidacion(const Validacion& validacion) { validaciones_.append(validacion); }
  void AgregarEstado(const Estado& estado) { estados_.append(estado); }
  void AgregarAviso(const Aviso& aviso) { avisos_.append(aviso); }
  void AgregarLinea(const Linea& linea) { lineas_.append(linea); }
  // False when a parameter of that name is already there (the first stays).
  bool AgregarParametro(const Parametro& parametro);

  // The rows of a plain table, in order (none when it has no rows).
  QList<Fila> colFilas(const QString& tabla) const { return filas_.value(tabla.toUpper()); }
  void AgregarFila(const QString& tabla, const Fila& fila) { filas_[tabla.toUpper()].append(fila); }

  // Every parameter that a rule names exists; the names missing otherwise.
  QStringList colParametrosDesconocidos() const;

 private:
  QList<Formula> formulas_;
  QList<Validacion> validaciones_;
  QList<Estado> estados_;
  QList<Aviso> avisos_;
  QList<Linea> lineas_;
  QHash<QString, Parametro> parametros_;
  QHash<QString, QList<Fila>> filas_;
};

}  // namespace quelt
