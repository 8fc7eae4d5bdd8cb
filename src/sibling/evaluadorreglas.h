#pragma once

#include "sibling/estructuradeclaracion.h"
#include "sibling/punterosdatos.h"
#include "sibling/reglascompiladas.h"
#include "sibling/registrodatos.h"

#include <QHash>
#include <QList>

#include <optional>
#include <vector>

namespace quelt {

class ColeccionRegistros;
class TipoDato;

// Where the records named by rules are found during one pass of the rules:
// a page's records first (when there is a page), then the declaration. Rows
// bound for a rule stand for their row definition's name. What a name
// resolves to, the rows of a row definition and the position of each field
// a rule names are worked out once per pass; where the declaration's records
// and rows are, once per declaration structure (passes on the whole
// declaration may share one).
class AmbitoReglas {
 public:
  // The record a name stands for during the pass (held by the declaration,
  // the page or the rows being run over).
  struct Resuelto {
    RegistroDatos* registro = nullptr;
    bool escribible = false;
  };

  // `estructura`, when given, is that of `raiz`.
  AmbitoReglas(const ReglasCompiladas& reglas, const ColeccionRegistros* pagina, RegistroPtr raiz,
               const EstructuraDeclaracion* estructura = nullptr);

  bool booPagina() const { return pagina_ != nullptr; }
  const Resuelto& resolver(int nombre) const {
    const size_t n = static_cast<size_t>(nombre);
    if (ligados_[n].registro) return ligados_[n];
    return resueltos_[n] ? *resueltos_[n] : resolverPrimeraVez(nombre);
  }
  // Whether a rule may write into what the name stands for: a bound row, a
  // record of the page, rows of the page's lists; with no page, anything.
  // Unlike resolver, it never searches the declaration behind a page.
  bool booEscribible(int nombre) const;
  // The rows of every list whose row definition has that name: among the
  // page's records, or in the whole declaration.
  const QList<RegistroPtr>& filas(int nombre) const;

  // The position of the record's value field of the operand, or -1; with
  // the field's type when there is one.
  int intCampo(const RegistroDatos* registro, const ReglasCompiladas::Operando& o,
               const TipoDato** tipo = nullptr) const {
    if (!registro) return -1;
    Ranura& ranura = ranuras_[static_cast<size_t>(o.ranura)];
    if (ranura.definicion != registro->objDefinicion().get()) ranura = ranuraDe(*registro, o.campo);
    if (tipo) *tipo = ranura.tipo;
    return ranura.indice;
  }
  // The record's child list of the operand, if any.
  ListaPtr objLista(const RegistroDatos* registro, const ReglasCompiladas::Operando& o) const;

  // Runs `accion` once, or once per row of the rows the names call for.
  template <typename Accion>
  void recorrer(const QList<int>& nombres, Accion accion) {
    const int nombre = nombreFilas(nombres);
    if (nombre < 0) {
      accion();
      return;
    }
    const QList<RegistroPtr> filasNombre = filas(nombre);
    for (const RegistroPtr& fila : filasNombre) {
      ligados_[nombre] = {fila.get(), true};
      accion();
    }
    ligados_[nombre] = {};
  }

 private:
  struct Ranura {
    const void* definicion = nullptr;
    int indice = -1;
    const TipoDato* tipo = nullptr;
  };

  const Resuelto& resolverPrimeraVez(int nombre) const;
  // The page's record of that name: one of the page's records, or a record
  // one of them holds.
  Resuelto dePagina(const QString& nombre) const;
  static Ranura ranuraDe(const RegistroDatos& registro, const QString& campo);
  // The row definition among the names that the rule must run over, or -1.
  int nombreFilas(const QList<int>& nombres) const;

  const ReglasCompiladas& reglas_;
  const ColeccionRegistros* pagina_;
  std::optional<EstructuraDeclaracion> propia_;  // when none is given
  const EstructuraDeclaracion* estructura_;
  std::vector<Resuelto> ligados_;  // by name number; a bound row has its record
  mutable std::vector<std::optional<Resuelto>> resueltos_;
  mutable std::vector<bool> fueraDePagina_;  // names no record of the page answers to
  mutable std::vector<const QList<RegistroPtr>*> filas_;
  mutable std::vector<Ranura> ranuras_;
  mutable std::optional<QHash<QString, QList<RegistroPtr>>> filasPagina_;  // by upper-cased name
};

// A value a rule reads, as it stands: its text is the stored one or the
// rule's own, read while the condition or formula is decided.
struct ValorLeido {
  bool nulo = true;
  bool numerico = false;
  bool marca = false;
  Moneda importe;
  const QString* texto = nullptr;  // database form; never null

  bool verdadero() const;
};

// Reads operands and decides conditions and formulas in a scope.
class EvaluadorReglas {
 public:
  EvaluadorReglas(const ReglasCompiladas& reglas, const AmbitoReglas& ambito) : reglas_(reglas), ambito_(ambito) {}

  // `conImporte`: whether the amount of a number field is wanted (a test of
  // its text reads none).
  ValorLeido leer(const ReglasCompiladas::Operando& o, bool conImporte = true) const;
  bool cumple(const ReglasCompiladas::Condicion& condicion) const;
  Moneda resultado(const ReglasCompiladas::Formula& f) const;

 private:
  bool comparar(const ReglasCompiladas::Comparacion& c) const;
  Moneda suma(const QList<ReglasCompiladas::Termino>& terminos) const;
  Moneda producto(const QList<ReglasCompiladas::Termino>& terminos) const;
  std::optional<std::pair<qint64, qint64>> fraccion(const ReglasCompiladas::Operando& o) const;

  const ReglasCompiladas& reglas_;
  const AmbitoReglas& ambito_;
};

}  // namespace quelt
