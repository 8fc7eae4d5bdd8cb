#pragma once

#include "sibling/punterosdatos.h"
#include "sibling/tablareglas.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace quelt {

class ColeccionRegistros;
class EstructuraDeclaracion;
class InformeValidacion;
class ReglasCompiladas;

// Evaluates the rule tables on records: on the copies a page was handed (its
// calculator) and on the whole declaration, with the same formulas in the
// same order, so that a total is the same whether or not its page was opened.
//
// Record names in rules are found first among a page's records (and the
// records and lists they hold), then from the declaration's root record. A
// name that is no record but the row definition of lists (a list row) makes
// the rule run once for every row of those lists.
//
// Formulas that compute the same field form one group: the first formula
// whose condition holds gives the value; when none holds the field keeps what
// it has (it is then typed by the user). Groups run in an order in which
// every field is computed before the fields computed from it; formulas that
// read the total of a list follow file order (write the row formulas first).
// A result of zero leaves the field empty.
class MotorReglas {
 public:
  explicit MotorReglas(TablaReglas tabla = {});

  const TablaReglas& objTabla() const { return tabla_; }
  // Faults found in the tables: unknown parameters, circular formulas.
  const QStringList& colErrores() const { return errores_; }

  // A page: runs the formulas whose field is in the page's records (a record
  // of the collection, a record it holds, a row of one of its lists); other
  // records are only read, through the root record.
  void Calcular(ColeccionRegistros& registros, const RegistroPtr& raiz) const;
  // Files the messages of the checks on the page's records; true when it
  // filed none.
  bool Validar(const ColeccionRegistros& registros, const RegistroPtr& raiz,
               InformeValidacion& informe) const;

  // The notice of a page: the number of the first notice of the page key
  // whose condition holds on the page's records (read like any rule); 0
  // when none does.
  int intAviso(const QString& pantalla, const ColeccionRegistros& registros, const RegistroPtr& raiz) const;

  // The whole declaration: every formula, every check. `estructura`, when
  // given, is that of `raiz`, shared by the passes of one calculation.
  void CalcularDeclaracion(const RegistroPtr& raiz, const EstructuraDeclaracion* estructura = nullptr) const;
  bool ValidarDeclaracion(const RegistroPtr& raiz, InformeValidacion& informe,
                          const EstructuraDeclaracion* estructura = nullptr) const;
  // Whether state `numero` of the states table holds for the declaration;
  // false when no row names it.
  bool booEstado(int numero, const RegistroPtr& raiz) const;
  // The same for several states, looked for in the declaration once.
  QList<bool> colEstados(const QList<int>& numeros, const RegistroPtr& raiz,
                         const EstructuraDeclaracion* estructura = nullptr) const;

 private:
  struct Grupo {
    QString destino;  // "RECORD.FIELD"
    QList<int> formulas;
    QStringList nombres;  // record names the group refers to
    QList<int> numeros;   // the same as numbers of the compiled rules
    int registroDestino = -1;  // its target's record, in registrosDestino_
  };

  void ordenar();
  void calcularCon(const ColeccionRegistros* pagina, const RegistroPtr& raiz,
                   const EstructuraDeclaracion* estructura = nullptr) const;
  bool validarCon(const ColeccionRegistros* pagina, const RegistroPtr& raiz, InformeValidacion& informe,
                  const EstructuraDeclaracion* estructura = nullptr) const;

  TablaReglas tabla_;
  QList<Grupo> grupos_;  // in evaluation order
  QStringList registrosDestino_;  // the records the formulas write, each once
  std::shared_ptr<ReglasCompiladas> reglas_;  // the same rules, as they are evaluated
  QList<QList<int>> nombresValidacion_;
  QStringList errores_;
};

}  // namespace quelt
