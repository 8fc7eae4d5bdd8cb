/*
 * Decides the conditions of compiled rules and works out their formulas on the records of a page
 * or of a whole declaration. The scope turns each name number into a record and each operand into
 * a field position, and keeps both; the evaluator reads operands through it into short-lived
 * values, which comparisons and operations then consume. The const methods of the scope fill its
 * caches as they go, so one scope serves one pass, during which records and lists must stay where
 * they are. A row bound by the scope's row loop comes before whatever its name was resolved to.
 */
#include "sibling/evaluadorreglas.h"

#include "sibling/coleccionregistros.h"
#include "sibling/definicionregistro.h"
#include "sibling/listaregistros.h"
#include "sibling/marcasdeclaracion.h"
#include "sibling/nif.h"
#include "sibling/registrodatos.h"
#include "sibling/valorbasedatos.h"

namespace quelt {

namespace {

using Operando = ReglasCompiladas::Operando;
using Tipo = ReglasCompiladas::Tipo;

// The amount a stored value reads as (zero for none or for no number).
Moneda importeDe(const std::optional<QString>& valor) {
  return valor ? importeDesdeBaseDatos(*valor).value_or(Moneda()) : Moneda();
}

// Both live as long as the program, because filas returns a reference and ValorLeido keeps a
// pointer: a local empty object would be gone by the time the caller looks.
const QList<RegistroPtr> kSinFilas;
const QString kSinTexto;

// Whether the text is empty or blank; only a text with blanks at both ends
// is trimmed to know.
bool enBlanco(const QString& texto) {
  if (texto.isEmpty()) return true;
  // A character that is not blank at either end settles it, so " a" leaves here; "  " and " a " go
  // on to the trimming.
  if (!texto.front().isSpace() || !texto.back().isSpace()) return false;
  return QStringView(texto).trimmed().isEmpty();
}

// The result points at the text inside `v`, so `v` must outlive it; leer passes the literals held
// by the compiled operands.
ValorLeido leido(const ValorRegla& v) { return {v.nulo, v.numerico, v.marca, v.importe, &v.texto}; }

}  // namespace

// `raiz` is used when no structure is given: the scope then builds its own in propia_ and points
// to it. This happens while estructura_ is initialised, so propia_ has to stay declared before it
// in the class; otherwise its own initialisation would come after the emplace. The vectors take
// their sizes from the rules, so name and slot numbers index them directly.
AmbitoReglas::AmbitoReglas(const ReglasCompiladas& reglas, const ColeccionRegistros* pagina, RegistroPtr raiz,
                           const EstructuraDeclaracion* estructura)
    : reglas_(reglas),
      pagina_(pagina),
      estructura_(estructura ? estructura : &propia_.emplace(std::move(raiz))),
      ligados_(static_cast<size_t>(reglas.intNumNombres())),
      resueltos_(static_cast<size_t>(reglas.intNumNombres())),
      fueraDePagina_(static_cast<size_t>(reglas.intNumNombres()), false),
      filas_(static_cast<size_t>(reglas.intNumNombres()), nullptr),
      ranuras_(static_cast<size_t>(reglas.intNumRanuras())) {}

// Page positions count from 1. Each element is tried by its key and then by the records it holds
// before the next element is looked at, so a record held by the first element wins over a second
// element whose key is the name.
AmbitoReglas::Resuelto AmbitoReglas::dePagina(const QString& nombre) const {
  if (!pagina_) return {};
  for (qint32 i = 1; i <= pagina_->lngNumElementos(); ++i) {
    const RegistroPtr reg = pagina_->objElemento(i);
    if (pagina_->strClave(i).compare(nombre, Qt::CaseInsensitive) == 0) return {reg.get(), true};
    if (RegistroPtr hijo = RegistroDatos::objRegistroDeclaracion(reg, nombre)) return {hijo.get(), true};
  }
  return {};
}

// Called by resolver the first time a name is met. The outcome is kept even when there is no
// record, so a name found nowhere is not searched for again.
const AmbitoReglas::Resuelto& AmbitoReglas::resolverPrimeraVez(int numero) const {
  const QString& nombre = reglas_.strNombre(numero);
  Resuelto r = dePagina(nombre);
  // With a page, a record found in the declaration behind it can be read but not written; without
  // a page, what the declaration gives is writable.
  if (!r.registro) r = {estructura_->objRegistro(nombre).get(), !pagina_};
  std::optional<Resuelto>& cache = resueltos_[static_cast<size_t>(numero)];
  cache = r;
  return *cache;
}

// Answers from what the pass already knows and otherwise searches the page alone. A hit goes into
// resueltos_, where resolver will find it. A miss goes into fueraDePagina_ instead: an empty entry
// in resueltos_ would make resolver report no record for a name the declaration may well have.
bool AmbitoReglas::booEscribible(int numero) const {
  const size_t n = static_cast<size_t>(numero);
  if (!pagina_ || ligados_[n].registro) return true;
  if (resueltos_[n]) {
    if (resueltos_[n]->escribible) return true;
  } else if (!fueraDePagina_[n]) {
    if (const Resuelto r = dePagina(reglas_.strNombre(numero)); r.registro) {
      resueltos_[n] = r;
      return true;
    }
    fueraDePagina_[n] = true;
  }
  // A name that no page record answers to, or that was resolved to the declaration, is still
  // writable when the page's lists have rows of it.
  return !filas(numero).isEmpty();
}

// Keeps a pointer to the rows, or to the shared empty list, so a name without rows is also looked
// up once. Names are upper-cased because the rows are gathered under upper-cased names.
const QList<RegistroPtr>& AmbitoReglas::filas(int numero) const {
  const QList<RegistroPtr>*& suyas = filas_[static_cast<size_t>(numero)];
  if (suyas) return *suyas;
  const QString nombre = reglas_.strNombre(numero).toUpper();
  if (!pagina_) {
    suyas = estructura_->colFilas(nombre);
  } else {
    if (!filasPagina_) {
      // Every row of the page by its definition, in one walk: the rules ask
      // for the rows of many definitions.
      filasPagina_.emplace();
      for (qint32 i = 1; i <= pagina_->lngNumElementos(); ++i)
        EstructuraDeclaracion::ReunirFilas(pagina_->objElemento(i), *filasPagina_);
    }
    // The hash does not change after its first filling, so a pointer to one of its values holds
    // for the rest of the pass.
    const auto it = filasPagina_->constFind(nombre);
    if (it != filasPagina_->constEnd()) suyas = &it.value();
  }
  if (!suyas) suyas = &kSinFilas;
  return *suyas;
}

// The index counts from 0 but objCampo from 1, hence the + 1. A field that is missing or not a
// single value gives -1 together with the definition, so intCampo remembers the miss too for later
// records of that definition.
AmbitoReglas::Ranura AmbitoReglas::ranuraDe(const RegistroDatos& registro, const QString& campo) {
  const DefinicionRegistro* def = registro.objDefinicion().get();
  if (!def) return {};
  const int i = def->intIndiceCampo(campo);
  const TipoDato* tipo = i >= 0 ? &def->objCampo(i + 1)->objTipo() : nullptr;
  return tipo && tipo->booEscalar() ? Ranura{def, i, tipo} : Ranura{def, -1, nullptr};
}

// The position is kept for the definition last seen and worked out again when a record of another
// definition comes.
ListaPtr AmbitoReglas::objLista(const RegistroDatos* registro, const Operando& o) const {
  if (!registro || !registro->objDefinicion()) return nullptr;
  const DefinicionRegistro* def = registro->objDefinicion().get();
  Ranura& ranura = ranuras_[static_cast<size_t>(o.ranuraLista)];
  if (ranura.definicion != def) ranura = {def, def->intIndiceCampo(o.lista)};
  return registro->objListaIndice(ranura.indice);
}

// Takes the first name that has rows but no record. A name already bound to a row resolves to that
// row, so it is not chosen again while recorrer runs over it.
int AmbitoReglas::nombreFilas(const QList<int>& nombres) const {
  for (int n : nombres) {
    if (!resolver(n).registro && !filas(n).isEmpty()) return n;
  }
  return -1;
}

// The text of the result is never null, whatever is missing: it points into the record, into the
// rule or at the shared empty text. It must therefore be used before the record changes.
ValorLeido EvaluadorReglas::leer(const Operando& o, bool conImporte) const {
  switch (o.tipo) {
    case Tipo::Numero:
    case Tipo::Parametro:
    case Tipo::Texto: return leido(o.literal);
    case Tipo::Campo: {
      const RegistroDatos* r = ambito_.resolver(o.registro).registro;
      const TipoDato* tipo = nullptr;
      const int i = ambito_.intCampo(r, o, &tipo);
      ValorLeido v;
      v.texto = &kSinTexto;
      // intCampo gives -1 for a null record too, so this return also covers the use of `r` below.
      if (i < 0) return v;
      const std::optional<QString>& valor = r->valorBaseDatos(i);
      if (valor) v.texto = &*valor;
      // A stored empty text counts as null, just like no value at all.
      v.nulo = v.texto->isEmpty();
      v.numerico = tipo->booNumerico();
      v.marca = tipo->booMarca();
      if (v.numerico && conImporte) v.importe = importeDe(valor);
      return v;
    }
    // The total counts as a number even without a list or rows, so comparisons take it as zero. It
    // stops being null at the first number field with a stored value: rows of 10, none and 5 give
    // 15, not null.
    case Tipo::TotalLista: {
      ValorLeido v;
      v.texto = &kSinTexto;
      v.numerico = true;
      const ListaPtr lista = ambito_.objLista(ambito_.resolver(o.registro).registro, o);
      if (!lista) return v;
      for (const RegistroPtr& fila : lista->colElementos()) {
        const TipoDato* tipo = nullptr;
        const int i = ambito_.intCampo(fila.get(), o, &tipo);
        if (i < 0 || !tipo->booNumerico()) continue;
        const std::optional<QString>& valor = fila->valorBaseDatos(i);
        if (!valor) continue;
        v.nulo = false;
        v.importe += importeDe(valor);
      }
      return v;
    }
  }
  ValorLeido v;
  v.texto = &kSinTexto;
  return v;
}

// For a number field the amount must have been read, since leer with `conImporte` false leaves it
// at zero and the field would count as false.
bool ValorLeido::verdadero() const {
  if (nulo) return false;
  if (marca) return marcaActiva(*texto);
  if (numerico) return !importe.esCero();
  return !enBlanco(*texto);
}

// The condition is a list of alternatives, each a list of comparisons that must all hold; the
// first alternative that holds decides. An empty condition holds. A comparison may name a state,
// whose own condition comes back through here.
bool EvaluadorReglas::cumple(const ReglasCompiladas::Condicion& condicion) const {
  if (condicion.isEmpty()) return true;
  for (const auto& conjuncion : condicion) {
    bool todas = true;
    for (const auto& c : conjuncion) {
      if (!comparar(c)) {
        todas = false;
        break;
      }
    }
    if (todas) return true;
  }
  return false;
}

Moneda EvaluadorReglas::suma(const QList<ReglasCompiladas::Termino>& terminos) const {
  Moneda total;
  for (const auto& t : terminos) total += leer(t.operando).importe * t.signo;
  return total;
}

// Literals bring their fraction from the compiled rule; a stored field's is taken from its text.
std::optional<std::pair<qint64, qint64>> EvaluadorReglas::fraccion(const Operando& o) const {
  if (o.tipo != Tipo::Campo && o.tipo != Tipo::TotalLista) return o.fraccion;
  const ValorLeido v = leer(o);
  return v.nulo ? std::nullopt : fraccionDecimal(*v.texto);
}

Moneda EvaluadorReglas::resultado(const ReglasCompiladas::Formula& f) const {
  using Operacion = TablaReglas::Operacion;
  switch (f.operacion) {
    case Operacion::Suma: return suma(f.terminos);
    case Operacion::Diferencia: {
      const Moneda d = suma(f.terminos);
      // Unlike a sum, a difference never goes below zero: 30 less 50 gives zero, not -20.
      return d.esNegativa() ? Moneda() : d;
    }
    // A missing operand reads as zero and takes part, so the minimum of 50, none and 80 is zero.
    case Operacion::Minimo: {
      std::optional<Moneda> menor;
      for (const auto& t : f.terminos) {
        const Moneda m = leer(t.operando).importe * t.signo;
        if (!menor || m < *menor) menor = m;
      }
      return menor.value_or(Moneda());
    }
    case Operacion::Tasa: {
      // A percentage in database form as the fraction of one (32.5 % is
      // 325 / 1000).
      auto porcentaje = fraccion(*f.factor);
      if (!porcentaje) return {};
      // Turns 325 / 10 into 325 / 1000, so a base of 200.00 gives 65.00.
      porcentaje->second *= 100;
      return suma(f.terminos).multiplicada(porcentaje->first, porcentaje->second);
    }
    case Operacion::Porcentaje: {
      // The first term as a per cent of the second: 100 x A / B.
      const Moneda parte = leer(f.terminos.at(0).operando).importe * f.terminos.at(0).signo;
      const Moneda todo = leer(f.terminos.at(1).operando).importe * f.terminos.at(1).signo;
      // The divisor is in cents, so the factor is 100 x 100: for 25.00 of 200.00, 25.00 x 10000 /
      // 20000 = 12.50.
      return parte.multiplicada(10000, todo.centimos());
    }
    // Counts rows whose field has a stored value, whatever it says, a zero included; the signs of
    // the terms play no part.
    case Operacion::Cuenta: {
      qint64 filas = 0;
      for (const auto& t : f.terminos) {
        if (const ListaPtr lista = ambito_.objLista(ambito_.resolver(t.operando.registro).registro, t.operando))
          for (const RegistroPtr& fila : lista->colElementos())
            if (const int i = ambito_.intCampo(fila.get(), t.operando); i >= 0 && fila->valorBaseDatos(i)) ++filas;
      }
      return Moneda::desdeUnidades(filas);
    }
    case Operacion::Producto: return producto(f.terminos);
    case Operacion::Dias: {
      // Both days counted; a date missing, or an end before the start, none.
      const auto inicio = fechaDesdeBaseDatos(*leer(f.terminos.at(0).operando, false).texto);
      const auto fin = fechaDesdeBaseDatos(*leer(f.terminos.at(1).operando, false).texto);
      if (!inicio || !fin || *fin < *inicio) return {};
      // From 1 to 31 January there are 30 days plus one, 31; the same day at both ends gives 1.
      return Moneda::desdeUnidades(inicio->daysTo(*fin) + 1);
    }
    case Operacion::Copia: break;
  }
  return {};
}

// Exact in fractions, rounded to the cent once, half away from zero; an
// empty factor or a divisor of zero gives zero.
Moneda EvaluadorReglas::producto(const QList<ReglasCompiladas::Termino>& terminos) const {
  // Starting at 100 makes the result come out in cents; 128 bits leave room for products of
  // several 64-bit factors. With 12.5 as 125 / 10, 12.5 x 3 / 7 becomes 37500 / 70, which rounds
  // to 536 cents.
  __int128 numerador = 100, denominador = 1;
  for (const auto& t : terminos) {
    const auto f = fraccion(t.operando);
    if (!f || f->first == 0) return {};
    numerador *= t.divide ? f->second : f->first * t.signo;
    denominador *= t.divide ? f->first : f->second;
    // A negative divisor would leave the sign below; it is moved up because the rounding needs a
    // positive denominator.
    if (denominador < 0) {
      numerador = -numerador;
      denominador = -denominador;
    }
  }
  const bool negativo = numerador < 0;
  const __int128 absoluto = negativo ? -numerador : numerador;
  // Adds half a unit before the division cuts off the decimals: 5 / 2 becomes (10 + 2) / 4 = 3. It
  // works on the absolute value so that -2.5 gives -3.
  const __int128 centimos = (absoluto * 2 + denominador) / (denominador * 2);
  return Moneda::desdeCentimos(static_cast<qint64>(negativo ? -centimos : centimos));
}

// The negation is applied at the very end and to every function, so a test that fails for lack of
// a value holds when negated.
bool EvaluadorReglas::comparar(const ReglasCompiladas::Comparacion& c) const {
  using Funcion = ReglasCompiladas::Funcion;
  using Operador = ReglasCompiladas::Operador;
  bool r = false;
  switch (c.funcion) {
    case Funcion::Estado: r = c.estado >= 0 && cumple(reglas_.colEstados().at(c.estado)); break;
    case Funcion::Marca:
      r = MarcasDeclaracion::booMarca(ambito_.resolver(reglas_.intRegimenes()).registro, c.marca);
      break;
    case Funcion::Vacio: r = enBlanco(*leer(c.izquierda, false).texto); break;
    case Funcion::NifInvalido: {
      // The value read is gone after this line, but its text belongs to the record, the rule or
      // the shared empty text.
      const QString& izquierda = *leer(c.izquierda, false).texto;
      // A blank text is not an invalid one; Vacio is the test for it.
      r = !enBlanco(izquierda) && !nif::clasificar(izquierda).valido;
      break;
    }
    case Funcion::Ninguna: {
      const ValorLeido izquierda = leer(c.izquierda);
      if (!c.derecha) {
        r = izquierda.verdadero();
        break;
      }
      const ValorLeido derecha = leer(*c.derecha);
      int orden;
      // Amounts are compared when both sides are numbers, a missing one as zero. Otherwise the
      // texts decide, without outer blanks or case, and there "10" comes before "9".
      if (izquierda.numerico && derecha.numerico) {
        orden = izquierda.importe < derecha.importe ? -1 : izquierda.importe > derecha.importe ? 1 : 0;
      } else {
        orden = QStringView(*izquierda.texto).trimmed().compare(QStringView(*derecha.texto).trimmed(), Qt::CaseInsensitive);
      }
      switch (c.operador) {
        case Operador::Igual: r = orden == 0; break;
        case Operador::Distinto: r = orden != 0; break;
        case Operador::Menor: r = orden < 0; break;
        case Operador::Mayor: r = orden > 0; break;
        case Operador::MenorIgual: r = orden <= 0; break;
        case Operador::MayorIgual: r = orden >= 0; break;
      }
      break;
    }
  }
  return c.negada ? !r : r;
}

}  // namespace quelt
