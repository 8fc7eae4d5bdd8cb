/*
 * Puts the formulas of the rule tables in order of dependency once, at construction, and then
 * evaluates formulas, checks, notices and states on records. The constructor compiles the table,
 * orders the groups and turns their record names into numbers; the const methods only read that
 * result. Each evaluation builds its own AmbitoReglas, which finds records and rows, and an
 * EvaluadorReglas on top of it. Page and declaration calls meet in calcularCon and validarCon,
 * where a null page means the whole declaration. Groups run one after another on the same records,
 * so a later formula reads what an earlier one wrote.
 */
#include "sibling/motorreglas.h"

#include "common/moneda.h"
#include "common/textosprograma.h"
#include "sibling/coleccionregistros.h"
#include "sibling/definicionregistro.h"
#include "sibling/informevalidacion.h"
#include "sibling/listaregistros.h"
#include "sibling/marcasdeclaracion.h"
#include "sibling/nif.h"
#include "sibling/registrodatos.h"
#include "sibling/evaluadorreglas.h"
#include "sibling/valorbasedatos.h"

#include <QHash>
#include <QSet>

#include <optional>
#include <set>
#include <vector>

using namespace Qt::StringLiterals;

namespace quelt {

namespace {

using Operando = TablaReglas::Operando;
using Condicion = TablaReglas::Condicion;

// The most whole digits of an amount or whole number (a qint64 of cents).
constexpr qsizetype kCifrasImporte = 19;

QString claveCampo(const QString& registro, const QString& campo) { return registro + u'.' + campo; }

// Adds the record of a field or of a list total once, in the order first seen; other kinds of
// operand add nothing.
void anotarNombre(QStringList& nombres, const Operando& o) {
  if ((o.tipo == Operando::Tipo::Campo || o.tipo == Operando::Tipo::TotalLista) &&
      !nombres.contains(o.registro)) {
    nombres.append(o.registro);
  }
}

void anotarCondicion(QStringList& nombres, const Condicion& c) {
  for (const auto& conjuncion : c.alternativas) {
    for (const auto& comparacion : conjuncion) {
      // A MARCA comparison brings in the record of regimes whatever its operands are, so that name
      // is added apart from theirs.
      if (comparacion.funcion == u"MARCA"_s && !nombres.contains(MarcasDeclaracion::kRegistroRegimenes))
        nombres.append(MarcasDeclaracion::kRegistroRegimenes);
      anotarNombre(nombres, comparacion.izquierda);
      if (comparacion.derecha) anotarNombre(nombres, *comparacion.derecha);
    }
  }
}

// The fields a formula reads (for the order of evaluation).
QSet<QString> camposLeidos(const TablaReglas::Formula& f) {
  QSet<QString> leidos;
  // Only field operands count as read. The total of a list makes no dependency here, which is why
  // the order of such formulas in the tables matters.
  auto anotar = [&](const Operando& o) {
    if (o.tipo == Operando::Tipo::Campo) leidos.insert(claveCampo(o.registro, o.campo));
  };
  for (const auto& t : f.terminos) anotar(t.operando);
  if (f.factor) anotar(*f.factor);
  for (const auto& conjuncion : f.condicion.alternativas) {
    for (const auto& c : conjuncion) {
      anotar(c.izquierda);
      if (c.derecha) anotar(*c.derecha);
    }
  }
  return leidos;
}

// The result into the field at that position, in the field's own form. An
// amount the field already holds in that form is left as it is: the
// database form of a number is unique, and most totals come out as they
// were at the last calculation.
void escribirImporte(RegistroDatos& r, int indice, const TipoDato& tipo, Moneda importe) {
  const std::optional<QString>& actual = r.valorBaseDatos(indice);
  if (importe.esCero()) {
    // Zero is stored as null, and only when there is a value to clear.
    if (actual) r.EstablecerValorBaseDatos(indice, std::nullopt);
  } else if (tipo.booImporte()) {
    // The form is tested before the value, so the right amount in another spelling is still
    // rewritten in the database form.
    if (!actual || !booEnFormaBaseDatos(*actual, kCifrasImporte, 2) || importeDesdeBaseDatos(*actual) != importe)
      r.EstablecerValorBaseDatos(indice, importeABaseDatos(importe));
  } else if (tipo.booEntero()) {
    // A hundredth of the amount, counted in cents, is its whole number of units: 1234.00 is 123400
    // cents, and a hundredth of that is 1234.
    const qint64 entero = importe.multiplicada(1, 100).centimos();
    if (!actual || !booEnFormaBaseDatos(*actual, kCifrasImporte, 0) || enteroDesdeBaseDatos(*actual) != entero)
      r.EstablecerValorBaseDatos(indice, QString::number(entero));
  } else {
    // Any other type goes through strValor by name, which converts the text for the field. The
    // definition counts fields from 1, the record from 0.
    r.strValor(r.objDefinicion()->objCampo(indice + 1)->strNombre(), importeABaseDatos(importe));
  }
}

}  // namespace

// tabla_ is declared before reglas_, so it is already filled when the compiled rules are made from
// it. ordenar has to run before the loop over grupos_, because it is what fills that list.
MotorReglas::MotorReglas(TablaReglas tabla)
    : tabla_(std::move(tabla)), reglas_(std::make_shared<ReglasCompiladas>(tabla_)) {
  for (const QString& p : tabla_.colParametrosDesconocidos()) errores_.append(strTextoPrograma(u"REGLAS"_s, 44).arg(p));
  ordenar();
  for (Grupo& g : grupos_) g.numeros = reglas_->colNumeros(g.nombres);
  for (const auto& v : tabla_.colValidaciones()) {
    // The record the message points at goes in first, so that it takes part in the run even when
    // the condition does not mention it.
    QStringList nombres{v.registro};
    anotarCondicion(nombres, v.condicion);
    nombresValidacion_.append(reglas_->colNumeros(nombres));
  }
}

// Fills grupos_ by counting, for each group, the other groups it has to wait for. If group 0
// computes R.C from R.A and group 1 computes R.A from typed fields, pendientes starts as 1, 0.
// Group 1 goes first, which lowers the count of group 0 to zero and lets it follow.
void MotorReglas::ordenar() {
  // Groups by target, in the order of their first formula.
  QList<Grupo> grupos;
  QHash<QString, int> porDestino;
  const auto& formulas = tabla_.colFormulas();
  for (int i = 0; i < formulas.size(); ++i) {
    const auto& f = formulas.at(i);
    const QString destino = claveCampo(f.destino.registro, f.destino.campo);
    int g = porDestino.value(destino, -1);
    if (g < 0) {
      g = static_cast<int>(grupos.size());
      porDestino.insert(destino, g);
      // The last value, the number of the target's record, is given once the order is settled.
      grupos.append({destino, {}, {}, {}, -1});
    }
    Grupo& grupo = grupos[g];
    grupo.formulas.append(i);
    anotarNombre(grupo.nombres, f.destino);
    for (const auto& t : f.terminos) anotarNombre(grupo.nombres, t.operando);
    if (f.factor) anotarNombre(grupo.nombres, *f.factor);
    anotarCondicion(grupo.nombres, f.condicion);
  }
  // Kahn's order; among the groups ready, the first in the tables goes first.
  const int n = static_cast<int>(grupos.size());
  QList<QList<int>> siguientes(n);
  QList<int> pendientes(n, 0);
  for (int g = 0; g < n; ++g) {
    // A set, so that a group read by several formulas counts once: pendientes must equal the
    // number of times the group appears in siguientes.
    QSet<int> de;
    for (int i : grupos[g].formulas) {
      for (const QString& leido : camposLeidos(formulas.at(i))) {
        const int h = porDestino.value(leido, -1);
        // A field that no formula computes needs no waiting, and a formula that reads its own
        // target does not wait for itself.
        if (h >= 0 && h != g) de.insert(h);
      }
    }
    for (int h : de) {
      siguientes[h].append(g);
      ++pendientes[g];
    }
  }
  // Sorted, so begin() is the lowest index. The iteration order of the QSet above, which can
  // change between runs, therefore never reaches grupos_.
  std::set<int> listos;
  for (int g = 0; g < n; ++g) {
    if (pendientes[g] == 0) listos.insert(g);
  }
  QList<bool> hecho(n, false);
  while (!listos.empty()) {
    const int g = *listos.begin();
    listos.erase(listos.begin());
    hecho[g] = true;
    grupos_.append(grupos[g]);
    for (int s : siguientes[g]) {
      if (--pendientes[s] == 0) listos.insert(s);
    }
  }
  // A group still waiting is part of a cycle or depends on one. It is appended all the same, in
  // table order, so its formulas do run, after all the others; the error names its target.
  QStringList enCiclo;
  for (int g = 0; g < n; ++g) {
    if (hecho[g]) continue;
    grupos_.append(grupos[g]);
    enCiclo.append(grupos[g].destino);
  }
  if (!enCiclo.isEmpty()) errores_.append(strTextoPrograma(u"REGLAS"_s, 45).arg(enCiclo.join(u", "_s)));
  QHash<QString, int> registros;
  for (Grupo& grupo : grupos_) {
    // A group is created together with its first formula, so first() exists, and all its formulas
    // share the target.
    const QString& registro = formulas.at(grupo.formulas.first()).destino.registro;
    grupo.registroDestino = registros.value(registro, -1);
    if (grupo.registroDestino >= 0) continue;
    grupo.registroDestino = static_cast<int>(registrosDestino_.size());
    registros.insert(registro, grupo.registroDestino);
    registrosDestino_.append(registro);
  }
}

// For each group, in order, runs its formulas on every combination of rows that its record names
// call for. Within one such run the first formula whose condition holds settles the field and ends
// the turn.
void MotorReglas::calcularCon(const ColeccionRegistros* pagina, const RegistroPtr& raiz,
                              const EstructuraDeclaracion* estructura) const {
  AmbitoReglas ambito(*reglas_, pagina, raiz, estructura);
  const EvaluadorReglas evaluador(*reglas_, ambito);
  const auto& formulas = reglas_->colFormulas();
  // A page computes its own fields only: the rest of the declaration's
  // formulas are passed over without looking for their records, each
  // record asked about once.
  std::vector<signed char> escribible(static_cast<size_t>(registrosDestino_.size()), -1);
  for (const Grupo& grupo : grupos_) {
    const auto& destino = formulas.at(grupo.formulas.first()).destino;
    // -1 means not asked yet, 0 no and 1 yes; a reference, so that the answer serves later groups
    // with the same target record.
    signed char& suyo = escribible[static_cast<size_t>(grupo.registroDestino)];
    if (suyo < 0) suyo = ambito.booEscribible(destino.registro) ? 1 : 0;
    if (!suyo) continue;
    ambito.recorrer(grupo.numeros, [&] {
      const AmbitoReglas::Resuelto& r = ambito.resolver(destino.registro);
      // A page never writes into the declaration behind its copies.
      if (!r.registro || !r.escribible) return;
      RegistroDatos& registro = *r.registro;
      const int indice = ambito.intCampo(r.registro, destino);
      if (indice < 0) return;
      const TipoDato& tipo = registro.objDefinicion()->objCampo(indice + 1)->objTipo();
      for (int i : grupo.formulas) {
        const auto& f = formulas.at(i);
        // When no formula passes this test the loop simply ends, and the field is left untouched.
        if (!evaluador.cumple(f.condicion)) continue;
        if (f.operacion == TablaReglas::Operacion::Copia) {
          const auto& o = f.terminos.first().operando;
          const RegistroDatos* origen = ambito.resolver(o.registro).registro;
          // A copy that would leave the field as it is is passed over: both
          // empty, or a text already holding the source's value.
          if (const int i = ambito.intCampo(origen, o); i >= 0) {
            const std::optional<QString>& valor = origen->valorBaseDatos(i);
            const std::optional<QString>& actual = registro.valorBaseDatos(indice);
            // Only texts are compared directly; for another type the source's text may take a
            // different form in the target, so it goes through strValor below.
            if (!valor ? !actual : actual && tipo.booTexto() && *actual == *valor) return;
          }
          // A source without the record or field, or a text that the target's type refuses,
          // empties the target, so no value of an earlier calculation stays behind. strValor is
          // tried last, once the source is known to exist.
          if (!origen || !origen->objDefinicion() || !origen->objDefinicion()->objCampo(o.campo) ||
              !registro.strValor(destino.campo, origen->strValor(o.campo)))
            registro.EstablecerNulo(destino.campo);
        } else if (tipo.booNumerico()) {
          escribirImporte(registro, indice, tipo, evaluador.resultado(f));
        }
        return;
      }
    });
  }
}

bool MotorReglas::validarCon(const ColeccionRegistros* pagina, const RegistroPtr& raiz, InformeValidacion& informe,
                             const EstructuraDeclaracion* estructura) const {
  AmbitoReglas ambito(*reglas_, pagina, raiz, estructura);
  const EvaluadorReglas evaluador(*reglas_, ambito);
  const auto& validaciones = tabla_.colValidaciones();
  const auto& compiladas = reglas_->colValidaciones();
  // The report may already hold messages, so the verdict compares the count before and after
  // instead of testing for an empty report.
  const qint32 antes = informe.lngNumMensajes();
  for (int i = 0; i < validaciones.size(); ++i) {
    // Both lists share the index: v has the names and texts to file, c the compiled condition.
    const auto& v = validaciones.at(i);
    const auto& c = compiladas.at(i);
    // A page checks only its own records.
    if (pagina && !ambito.resolver(c.registro).escribible && ambito.filas(c.registro).isEmpty()) continue;
    ambito.recorrer(nombresValidacion_.at(i), [&] {
      // The condition describes the fault: the message is filed when it holds, once for each row
      // on which it does.
      if (evaluador.cumple(c.condicion))
        informe.Agregar(MensajeValidacion(v.grupo, v.numero, v.registro, v.campo, v.texto, v.tipo));
    });
  }
  return informe.lngNumMensajes() == antes;
}

void MotorReglas::Calcular(ColeccionRegistros& registros, const RegistroPtr& raiz) const {
  calcularCon(&registros, raiz);
}

void MotorReglas::CalcularDeclaracion(const RegistroPtr& raiz, const EstructuraDeclaracion* estructura) const {
  calcularCon(nullptr, raiz, estructura);
}

bool MotorReglas::Validar(const ColeccionRegistros& registros, const RegistroPtr& raiz,
                          InformeValidacion& informe) const {
  return validarCon(&registros, raiz, informe);
}

bool MotorReglas::ValidarDeclaracion(const RegistroPtr& raiz, InformeValidacion& informe,
                                     const EstructuraDeclaracion* estructura) const {
  return validarCon(nullptr, raiz, informe, estructura);
}

int MotorReglas::intAviso(const QString& pantalla, const ColeccionRegistros& registros, const RegistroPtr& raiz) const {
  AmbitoReglas ambito(*reglas_, &registros, raiz);
  const EvaluadorReglas evaluador(*reglas_, ambito);
  // Only the key asked for is trimmed and put in upper case, so it matches table keys held in that
  // form.
  const QString clave = pantalla.trimmed().toUpper();
  const auto& avisos = tabla_.colAvisos();
  for (int i = 0; i < avisos.size(); ++i) {
    if (avisos.at(i).pantalla == clave && evaluador.cumple(reglas_->colAvisos().at(i))) return avisos.at(i).numero;
  }
  return 0;
}

// colEstados gives one answer for each number asked, so first() exists here.
bool MotorReglas::booEstado(int numero, const RegistroPtr& raiz) const { return colEstados({numero}, raiz).first(); }

// Answers in the order of the numbers, repeats included.
QList<bool> MotorReglas::colEstados(const QList<int>& numeros, const RegistroPtr& raiz,
                                    const EstructuraDeclaracion* estructura) const {
  AmbitoReglas ambito(*reglas_, nullptr, raiz, estructura);
  const EvaluadorReglas evaluador(*reglas_, ambito);
  QList<bool> valen;
  for (int numero : numeros) {
    // The first row of the number decides; false when no row names it.
    const int i = tabla_.intIndiceEstado(numero);
    valen.append(i >= 0 && evaluador.cumple(reglas_->colEstados().at(i)));
  }
  return valen;
}

}  // namespace quelt
