/*
 * Turns a TablaReglas into conditions, formulas and validations whose names, literals and
 * operators are already resolved. The constructor walks the table's lists once, and condicion and
 * operando build the nested parts. Record-name numbers and field slots are handed out from
 * counters shared by the whole object, so they depend on the order of that walk. Rows are appended
 * in table order, which keeps each compiled rule at the index of its source row.
 */
#include "sibling/reglascompiladas.h"

#include "sibling/marcasdeclaracion.h"
#include "sibling/valorbasedatos.h"

#include <initializer_list>

using namespace Qt::StringLiterals;

namespace quelt {

namespace {

ValorRegla numeroLiteral(const QString& texto) {
  ValorRegla v;
  v.numerico = true;
  v.texto = texto;
  // A text that cannot be read as an amount leaves nulo true but keeps its text, and operando then
  // skips the fraction.
  if (const auto c = importeDesdeBaseDatos(texto)) {
    v.nulo = false;
    v.importe = *c;
  }
  return v;
}

// The value a table of names gives a name, or the default.
template <typename T>
T segunNombre(const QString& nombre, std::initializer_list<std::pair<QStringView, T>> tabla, T otro) {
  for (const auto& [n, valor] : tabla)
    if (nombre == n) return valor;
  return otro;
}

ReglasCompiladas::Operador operador(const QString& op) {
  using O = ReglasCompiladas::Operador;
  // ">=" has no entry of its own: it is what the default gives.
  return segunNombre(op, {{u"=", O::Igual}, {u"<>", O::Distinto}, {u"<", O::Menor}, {u">", O::Mayor}, {u"<=", O::MenorIgual}},
                     O::MayorIgual);
}

ReglasCompiladas::Funcion funcion(const QString& nombre) {
  using F = ReglasCompiladas::Funcion;
  return segunNombre(nombre,
                     {{u"ESTADO", F::Estado}, {u"MARCA", F::Marca}, {u"VACIO", F::Vacio}, {u"NIF_INVALIDO", F::NifInvalido}},
                     F::Ninguna);
}

}  // namespace

// A minus sign, digits, and up to nine decimals after a point: the digits
// read as one whole number over the power of ten of the decimals.
std::optional<std::pair<qint64, qint64>> fraccionDecimal(const QString& texto) {
  const QStringView t = QStringView(texto).trimmed();
  qsizetype i = 0;
  const bool negativo = i < t.size() && t.at(i) == u'-';
  if (negativo) ++i;
  qint64 numerador = 0;
  qint64 denominador = 1;
  int enteros = 0;
  int decimales = -1;  // none before the point
  bool cabe = true;
  for (; i < t.size(); ++i) {
    const char16_t c = t.at(i).unicode();
    // A point counts only once and after a digit, so ".5" and "1.2.3" reach the digit test below
    // and are refused.
    if (c == u'.' && decimales < 0 && enteros > 0) {
      decimales = 0;
      continue;
    }
    if (c < u'0' || c > u'9') return std::nullopt;
    if (decimales >= 0) {
      if (++decimales > 9) return std::nullopt;
      denominador *= 10;
    } else {
      ++enteros;
    }
    // After the first overflow cabe stays false and the arithmetic is skipped for the remaining
    // digits; the last check then refuses the number.
    cabe = cabe && !__builtin_mul_overflow(numerador, 10, &numerador) &&
           !__builtin_add_overflow(numerador, c - u'0', &numerador);
  }
  // "5." is refused because its decimal count is still 0; "-12.50" gives -1250 over 100,
  // unreduced.
  if (enteros == 0 || decimales == 0 || !cabe) return std::nullopt;
  return std::make_pair(negativo ? -numerador : numerador, denominador);
}

ReglasCompiladas::ReglasCompiladas(const TablaReglas& tabla) {
  // Taken before the rules are read, so this name gets number 0.
  regimenes_ = intNombre(MarcasDeclaracion::kRegistroRegimenes);
  for (const auto& e : tabla.colEstados()) estados_.append(condicion(tabla, e.condicion));
  for (const auto& a : tabla.colAvisos()) avisos_.append(condicion(tabla, a.condicion));
  for (const auto& f : tabla.colFormulas()) {
    Formula c;
    c.destino = operando(tabla, f.destino);
    c.operacion = f.operacion;
    for (const auto& t : f.terminos) c.terminos.append({t.signo, operando(tabla, t.operando), t.divide});
    if (f.factor) c.factor = operando(tabla, *f.factor);
    c.condicion = condicion(tabla, f.condicion);
    formulas_.append(c);
  }
  for (const auto& v : tabla.colValidaciones())
    validaciones_.append({intNombre(v.registro), condicion(tabla, v.condicion)});
}

int ReglasCompiladas::intNombre(const QString& nombre) {
  if (const auto it = numeros_.constFind(nombre); it != numeros_.constEnd()) return *it;
  const int numero = static_cast<int>(nombres_.size());
  nombres_.append(nombre);
  numeros_.insert(nombre, numero);
  return numero;
}

QList<int> ReglasCompiladas::colNumeros(const QStringList& nombres) {
  QList<int> numeros;
  for (const QString& n : nombres) numeros.append(intNombre(n));
  return numeros;
}

ReglasCompiladas::Operando ReglasCompiladas::operando(const TablaReglas& tabla, const TablaReglas::Operando& o) {
  Operando c;
  c.tipo = o.tipo;
  switch (o.tipo) {
    case Tipo::Campo:
    case Tipo::TotalLista:
      c.registro = intNombre(o.registro);
      c.lista = o.lista;
      c.campo = o.campo;
      // Each mention takes a new slot, even of a field named before; a TotalLista met with
      // ranuras_ at 4 gets slots 4 and 5 and leaves it at 6.
      c.ranura = ranuras_++;
      if (o.tipo == Tipo::TotalLista) c.ranuraLista = ranuras_++;
      return c;
    case Tipo::Numero: c.literal = numeroLiteral(o.valor); break;
    case Tipo::Parametro: {
      const TablaReglas::Parametro* p = tabla.objParametro(o.valor);
      // An unknown parameter keeps the literal null and so gets no fraction.
      if (p) c.literal = numeroLiteral(p->valor);
      break;
    }
    case Tipo::Texto:
      c.literal.nulo = o.valor.isEmpty();
      c.literal.texto = o.valor;
      break;
  }
  // Texts pass here too: a Texto "12" gets the fraction 12 over 1, though its numerico stays
  // false.
  if (!c.literal.nulo) c.fraccion = fraccionDecimal(c.literal.texto);
  return c;
}

ReglasCompiladas::Condicion ReglasCompiladas::condicion(const TablaReglas& tabla, const TablaReglas::Condicion& c) {
  Condicion compilada;
  for (const auto& conjuncion : c.alternativas) {
    QList<Comparacion> pruebas;
    for (const auto& p : conjuncion) {
      Comparacion k;
      k.negada = p.negada;
      k.funcion = funcion(p.funcion);
      // Compiled even when the comparison calls a function; Estado and Marca take their argument
      // from the raw valor below.
      k.izquierda = operando(tabla, p.izquierda);
      k.operador = operador(p.operador);
      if (p.derecha) k.derecha = operando(tabla, *p.derecha);
      if (k.funcion == Funcion::Estado) {
        // The same row that decides the state the declaration holds.
        bool numero = false;
        const int n = p.izquierda.valor.toInt(&numero);
        k.estado = numero ? tabla.intIndiceEstado(n) : -1;
      }
      if (k.funcion == Funcion::Marca) k.marca = p.izquierda.valor;
      pruebas.append(k);
    }
    compilada.append(pruebas);
  }
  return compilada;
}

}  // namespace quelt
