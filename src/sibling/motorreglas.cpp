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
#include "sibling/valorbasedatos.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <optional>
#include <set>
#include <vector>

using namespace Qt::StringLiterals;

namespace quelt {

namespace {

using Operando = TablaReglas::Operando;
using Condicion = TablaReglas::Condicion;

QString claveCampo(const QString& registro, const QString& campo) { return registro + u'.' + campo; }

void anotarNombre(QStringList& nombres, const Operando& o) {
  if ((o.tipo == Operando::Tipo::Campo || o.tipo == Operando::Tipo::TotalLista) &&
      !nombres.contains(o.registro)) {
    nombres.append(o.registro);
  }
}

void anotarCondicion(QStringList& nombres, const Condicion& c) {
  for (const auto& conjuncion : c.alternativas) {
    for (const auto& comparacion : conjuncion) {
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

const DefinicionCampo* definicionCampo(const RegistroPtr& r, const QString& campo) {
  if (!r || !r->objDefinicion()) return nullptr;
  return r->objDefinicion()->objCampo(campo);
}

// The position of the record's value field of that name, or -1: looked up
// once for all a rule reads of it.
int campoEscalar(const RegistroPtr& r, const QString& campo) {
  if (!r || !r->objDefinicion()) return -1;
  const int i = r->objDefinicion()->intIndiceCampo(campo);
  return i >= 0 && r->objDefinicion()->objCampo(i + 1)->objTipo().booEscalar() ? i : -1;
}

// The amount a stored value reads as (zero for none or for no number).
Moneda importeDe(const std::optional<QString>& valor) {
  return valor ? importeDesdeBaseDatos(*valor).value_or(Moneda()) : Moneda();
}

// Where the records named by rules are found: a page's records first (when
// there is a page), then the declaration. Rows bound for a rule stand for
// their row definition's name.
class Ambito {
 public:
  struct Resuelto {
    RegistroPtr registro;
    bool escribible = false;
  };

  Ambito(const ColeccionRegistros* pagina, RegistroPtr raiz) : pagina_(pagina), raiz_(std::move(raiz)) {}

  bool booPagina() const { return pagina_ != nullptr; }

  Resuelto resolver(const QString& nombre) const {
    if (const auto it = ligados_.constFind(nombre); it != ligados_.constEnd()) return {it.value(), true};
    if (const auto it = cache_.constFind(nombre); it != cache_.constEnd()) return it.value();
    Resuelto r = dePagina(nombre);
    if (!r.registro) r = {registroDeclaracion(nombre), !pagina_};
    cache_.insert(nombre, r);
    return r;
  }

  // Whether a rule may write into what the name stands for: a bound row, a
  // record of the page, rows of the page's lists; with no page, anything.
  // Unlike resolver, it never searches the declaration behind a page.
  bool booEscribible(const QString& nombre) const {
    if (!pagina_ || ligados_.contains(nombre)) return true;
    if (const auto it = cache_.constFind(nombre); it != cache_.constEnd() ? it.value().escribible
                                                                           : dePagina(nombre).registro != nullptr)
      return true;
    return booTieneFilas(nombre);
  }

  // Whether there are rows of that row definition (among the page's records,
  // or in the whole declaration).
  bool booTieneFilas(const QString& definicionFila) const {
    if (const auto it = filas_.constFind(definicionFila); it != filas_.constEnd()) return !it.value().isEmpty();
    reunirTodasLasFilas();
    const auto it = filasPorDefinicion_->constFind(definicionFila.toUpper());
    return it != filasPorDefinicion_->constEnd() && !it.value().isEmpty();
  }

  // The rows of every list whose row definition has that name: among the
  // page's records, or in the whole declaration.
  const QList<RegistroPtr>& filas(const QString& definicionFila) const {
    if (const auto it = filas_.constFind(definicionFila); it != filas_.constEnd()) return it.value();
    reunirTodasLasFilas();
    return filas_.insert(definicionFila, filasPorDefinicion_->value(definicionFila.toUpper())).value();
  }

  void ligar(const QString& nombre, const RegistroPtr& fila) { ligados_.insert(nombre, fila); }
  void desligar(const QString& nombre) { ligados_.remove(nombre); }

  // The row definition among the names that the rule must run over, if any.
  QString nombreFilas(const QStringList& nombres) const {
    for (const QString& n : nombres) {
      if (!resolver(n).registro && !filas(n).isEmpty()) return n;
    }
    return {};
  }

  // Runs `accion` once, or once per row of the rows the names call for.
  template <typename Accion>
  void recorrer(const QStringList& nombres, Accion accion) {
    const QString nombre = nombreFilas(nombres);
    if (nombre.isEmpty()) {
      accion();
      return;
    }
    const QList<RegistroPtr> filasNombre = filas(nombre);
    for (const RegistroPtr& fila : filasNombre) {
      ligar(nombre, fila);
      accion();
    }
    desligar(nombre);
  }

 private:
  // Every row of the declaration (or of the page) by its definition, in one
  // walk: the rules ask for the rows of many definitions.
  void reunirTodasLasFilas() const {
    if (filasPorDefinicion_) return;
    filasPorDefinicion_.emplace();
    if (pagina_) {
      for (qint32 i = 1; i <= pagina_->lngNumElementos(); ++i) reunirFilas(pagina_->objElemento(i));
    } else {
      reunirFilas(raiz_);
    }
  }

  // The page's record of that name: one of the page's records, or a record
  // one of them holds.
  Resuelto dePagina(const QString& nombre) const {
    if (!pagina_) return {};
    for (qint32 i = 1; i <= pagina_->lngNumElementos(); ++i) {
      const RegistroPtr reg = pagina_->objElemento(i);
      if (pagina_->strClave(i).compare(nombre, Qt::CaseInsensitive) == 0) return {reg, true};
      if (RegistroPtr hijo = RegistroDatos::objRegistroDeclaracion(reg, nombre)) return {hijo, true};
    }
    return {};
  }

  // The rows of every list below the record, each under its definition's
  // name, depth first in field order.
  void reunirFilas(const RegistroPtr& registro) const {
    if (!registro || !registro->objDefinicion()) return;
    const DefinicionRegistro& def = *registro->objDefinicion();
    for (int i = 0; i < def.intNumCampos(); ++i) {
      if (def.objCampo(i + 1)->objTipo().booEscalar()) continue;  // most fields of most rows
      if (const ListaPtr lista = registro->objListaIndice(i)) {
        QList<RegistroPtr>* suyas =
            lista->objDefinicion() ? &(*filasPorDefinicion_)[lista->objDefinicion()->strNombre().toUpper()] : nullptr;
        for (const RegistroPtr& fila : lista->colElementos()) {
          if (suyas) suyas->append(fila);
          reunirFilas(fila);
        }
      } else if (const RegistroPtr hijo = registro->objRegistroIndice(i)) {
        reunirFilas(hijo);
      }
    }
  }

  // The declaration's record of that name, as RegistroDatos::
  // objRegistroDeclaracion finds it: every record is listed once, in the
  // order that search visits them, under its definition's name and the
  // name of the field that holds it; the first one listed under a name is
  // the one found.
  RegistroPtr registroDeclaracion(const QString& nombre) const {
    if (!registrosPorNombre_) {
      registrosPorNombre_.emplace();
      if (raiz_ && raiz_->objDefinicion()) {
        registrosPorNombre_->insert(raiz_->objDefinicion()->strNombre().trimmed().toUpper(), raiz_);
        reunirRegistros(raiz_);
      }
    }
    return registrosPorNombre_->value(nombre.trimmed().toUpper());
  }

  void reunirRegistros(const RegistroPtr& registro) const {
    const DefinicionRegistro& def = *registro->objDefinicion();
    for (int i = 0; i < def.intNumCampos(); ++i) {
      if (!def.objCampo(i + 1)->objTipo().booRegistro()) continue;
      const RegistroPtr hijo = registro->objRegistroIndice(i);
      if (!hijo) continue;
      for (const QString& nombre : {def.objCampo(i + 1)->strNombre(), hijo->objDefinicion()->strNombre()}) {
        const QString clave = nombre.trimmed().toUpper();
        if (!registrosPorNombre_->contains(clave)) registrosPorNombre_->insert(clave, hijo);
      }
      reunirRegistros(hijo);
    }
  }

  const ColeccionRegistros* pagina_;
  RegistroPtr raiz_;
  QHash<QString, RegistroPtr> ligados_;
  mutable QHash<QString, Resuelto> cache_;
  mutable QHash<QString, QList<RegistroPtr>> filas_;
  mutable std::optional<QHash<QString, QList<RegistroPtr>>> filasPorDefinicion_;  // by upper-cased name
  mutable std::optional<QHash<QString, RegistroPtr>> registrosPorNombre_;          // by upper-cased name
};

// A value read by a rule.
struct Valor {
  bool nulo = true;
  bool numerico = false;
  Moneda importe;
  QString texto;  // database form
  bool marca = false;

  bool verdadero() const {
    if (nulo) return false;
    if (marca) return marcaActiva(texto);
    if (numerico) return !importe.esCero();
    return !texto.trimmed().isEmpty();
  }
};

Valor numeroLiteral(const QString& texto) {
  Valor v;
  v.numerico = true;
  v.texto = texto;
  if (const auto c = importeDesdeBaseDatos(texto)) {
    v.nulo = false;
    v.importe = *c;
  }
  return v;
}

// A number in database form as the fraction numerador / denominador
// ("0.90" is 90 / 100).
std::optional<std::pair<qint64, qint64>> fraccionDecimal(const QString& texto) {
  static const QRegularExpression patron(u"^(-?)(\\d+)(?:\\.(\\d{1,9}))?$"_s);
  const auto m = patron.match(texto.trimmed());
  if (!m.hasMatch()) return std::nullopt;
  const QString decimales = m.captured(3);
  qint64 denominador = 1;
  for (qsizetype i = 0; i < decimales.size(); ++i) denominador *= 10;
  bool ok = false;
  qint64 numerador = (m.captured(2) + decimales).toLongLong(&ok);
  if (!ok) return std::nullopt;
  if (!m.captured(1).isEmpty()) numerador = -numerador;
  return std::make_pair(numerador, denominador);
}

// A percentage in database form as the fraction numerador / denominador of
// one (32.5 % is 325 / 1000).
std::optional<std::pair<qint64, qint64>> fraccionPorcentaje(const QString& texto) {
  auto f = fraccionDecimal(texto);
  if (f) f->second *= 100;
  return f;
}

class Evaluador {
 public:
  Evaluador(const TablaReglas& tabla, Ambito& ambito) : tabla_(tabla), ambito_(ambito) {}

  Valor leer(const Operando& o) const {
    switch (o.tipo) {
      case Operando::Tipo::Numero: return numeroLiteral(o.valor);
      case Operando::Tipo::Parametro: {
        const TablaReglas::Parametro* p = tabla_.objParametro(o.valor);
        return p ? numeroLiteral(p->valor) : Valor{};
      }
      case Operando::Tipo::Texto: {
        Valor v;
        v.nulo = o.valor.isEmpty();
        v.texto = o.valor;
        return v;
      }
      case Operando::Tipo::Campo: {
        const RegistroPtr r = ambito_.resolver(o.registro).registro;
        const int i = campoEscalar(r, o.campo);
        Valor v;
        if (i < 0) return v;
        const TipoDato& tipo = r->objDefinicion()->objCampo(i + 1)->objTipo();
        const std::optional<QString> valor = r->valorBaseDatos(i);
        v.texto = valor.value_or(QString());
        v.nulo = v.texto.isEmpty();
        v.numerico = tipo.booNumerico();
        v.marca = tipo.booMarca();
        if (v.numerico) v.importe = importeDe(valor);
        return v;
      }
      case Operando::Tipo::TotalLista: {
        Valor v;
        v.numerico = true;
        const RegistroPtr r = ambito_.resolver(o.registro).registro;
        const ListaPtr lista = r ? r->objLista(o.lista) : nullptr;
        if (!lista) return v;
        for (const RegistroPtr& fila : lista->colElementos()) {
          const int i = campoEscalar(fila, o.campo);
          if (i < 0 || !fila->objDefinicion()->objCampo(i + 1)->objTipo().booNumerico()) continue;
          const std::optional<QString> valor = fila->valorBaseDatos(i);
          if (!valor) continue;
          v.nulo = false;
          v.importe += importeDe(valor);
        }
        return v;
      }
    }
    return {};
  }

  bool cumple(const Condicion& condicion) const {
    if (condicion.booVacia()) return true;
    for (const auto& conjuncion : condicion.alternativas) {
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

  Moneda suma(const QList<TablaReglas::Termino>& terminos) const {
    Moneda total;
    for (const auto& t : terminos) total += leer(t.operando).importe * t.signo;
    return total;
  }

  Moneda resultado(const TablaReglas::Formula& f) const {
    switch (f.operacion) {
      case TablaReglas::Operacion::Suma: return suma(f.terminos);
      case TablaReglas::Operacion::Diferencia: {
        const Moneda d = suma(f.terminos);
        return d.esNegativa() ? Moneda() : d;
      }
      case TablaReglas::Operacion::Minimo: {
        std::optional<Moneda> menor;
        for (const auto& t : f.terminos) {
          const Moneda m = leer(t.operando).importe * t.signo;
          if (!menor || m < *menor) menor = m;
        }
        return menor.value_or(Moneda());
      }
      case TablaReglas::Operacion::Tasa: {
        const Valor factor = leer(*f.factor);
        const auto fraccion = factor.nulo ? std::nullopt : fraccionPorcentaje(factor.texto);
        if (!fraccion) return {};
        return suma(f.terminos).multiplicada(fraccion->first, fraccion->second);
      }
      case TablaReglas::Operacion::Porcentaje: {
        // The first term as a per cent of the second: 100 x A / B.
        const Moneda parte = leer(f.terminos.at(0).operando).importe * f.terminos.at(0).signo;
        const Moneda todo = leer(f.terminos.at(1).operando).importe * f.terminos.at(1).signo;
        return parte.multiplicada(10000, todo.centimos());
      }
      case TablaReglas::Operacion::Cuenta: {
        qint64 filas = 0;
        for (const auto& t : f.terminos) {
          const RegistroPtr r = ambito_.resolver(t.operando.registro).registro;
          if (const ListaPtr lista = r ? r->objLista(t.operando.lista) : nullptr)
            for (const RegistroPtr& fila : lista->colElementos())
              if (const int i = campoEscalar(fila, t.operando.campo); i >= 0 && fila->valorBaseDatos(i)) ++filas;
        }
        return Moneda::desdeUnidades(filas);
      }
      case TablaReglas::Operacion::Producto: return producto(f.terminos);
      case TablaReglas::Operacion::Copia: break;
    }
    return {};
  }

  // Exact in fractions, rounded to the cent once, half away from zero; an
  // empty factor or a divisor of zero gives zero.
  Moneda producto(const QList<TablaReglas::Termino>& terminos) const {
    __int128 numerador = 100, denominador = 1;
    for (const auto& t : terminos) {
      const Valor v = leer(t.operando);
      const auto f = v.nulo ? std::nullopt : fraccionDecimal(v.texto);
      if (!f || f->first == 0) return {};
      numerador *= t.divide ? f->second : f->first * t.signo;
      denominador *= t.divide ? f->first : f->second;
      if (denominador < 0) {
        numerador = -numerador;
        denominador = -denominador;
      }
    }
    const bool negativo = numerador < 0;
    const __int128 absoluto = negativo ? -numerador : numerador;
    const __int128 centimos = (absoluto * 2 + denominador) / (denominador * 2);
    return Moneda::desdeCentimos(static_cast<qint64>(negativo ? -centimos : centimos));
  }

 private:
  bool comparar(const TablaReglas::Comparacion& c) const {
    const Valor izquierda = leer(c.izquierda);
    bool r = false;
    if (c.funcion == u"ESTADO"_s) {
      r = false;
      for (const auto& e : tabla_.colEstados())
        if (QString::number(e.numero) == c.izquierda.valor) r = cumple(e.condicion);
    } else if (c.funcion == u"MARCA"_s) {
      r = MarcasDeclaracion::booMarca(ambito_.resolver(MarcasDeclaracion::kRegistroRegimenes).registro,
                                      c.izquierda.valor);
    } else if (c.funcion == u"VACIO"_s) {
      r = izquierda.texto.trimmed().isEmpty();
    } else if (c.funcion == u"NIF_INVALIDO"_s) {
      r = !izquierda.texto.trimmed().isEmpty() && !nif::clasificar(izquierda.texto).valido;
    } else if (!c.derecha) {
      r = izquierda.verdadero();
    } else {
      const Valor derecha = leer(*c.derecha);
      int orden;
      if (izquierda.numerico && derecha.numerico) {
        orden = izquierda.importe < derecha.importe ? -1 : izquierda.importe > derecha.importe ? 1 : 0;
      } else {
        orden = izquierda.texto.trimmed().compare(derecha.texto.trimmed(), Qt::CaseInsensitive);
      }
      const QString& op = c.operador;
      r = op == u"="_s    ? orden == 0
          : op == u"<>"_s ? orden != 0
          : op == u"<"_s  ? orden < 0
          : op == u">"_s  ? orden > 0
          : op == u"<="_s ? orden <= 0
                          : orden >= 0;
    }
    return c.negada ? !r : r;
  }

  const TablaReglas& tabla_;
  Ambito& ambito_;
};

void escribirImporte(RegistroDatos& r, const QString& campo, const TipoDato& tipo, Moneda importe) {
  if (importe.esCero()) {
    r.EstablecerNulo(campo);
  } else if (tipo.booImporte()) {
    r.curValor(campo, importe);
  } else if (tipo.booEntero()) {
    r.lngValor(campo, importe.multiplicada(1, 100).centimos());
  } else {
    r.strValor(campo, importeABaseDatos(importe));
  }
}

}  // namespace

MotorReglas::MotorReglas(TablaReglas tabla) : tabla_(std::move(tabla)) {
  for (const QString& p : tabla_.colParametrosDesconocidos()) errores_.append(strTextoPrograma(u"REGLAS"_s, 44).arg(p));
  ordenar();
  for (const auto& v : tabla_.colValidaciones()) {
    QStringList nombres{v.registro};
    anotarCondicion(nombres, v.condicion);
    nombresValidacion_.append(nombres);
  }
}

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
      grupos.append({destino, {}, {}});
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
    QSet<int> de;
    for (int i : grupos[g].formulas) {
      for (const QString& leido : camposLeidos(formulas.at(i))) {
        const int h = porDestino.value(leido, -1);
        if (h >= 0 && h != g) de.insert(h);
      }
    }
    for (int h : de) {
      siguientes[h].append(g);
      ++pendientes[g];
    }
  }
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
  QStringList enCiclo;
  for (int g = 0; g < n; ++g) {
    if (hecho[g]) continue;
    grupos_.append(grupos[g]);
    enCiclo.append(grupos[g].destino);
  }
  if (!enCiclo.isEmpty()) errores_.append(strTextoPrograma(u"REGLAS"_s, 45).arg(enCiclo.join(u", "_s)));
  QHash<QString, int> registros;
  for (Grupo& grupo : grupos_) {
    const QString& registro = formulas.at(grupo.formulas.first()).destino.registro;
    grupo.registroDestino = registros.value(registro, -1);
    if (grupo.registroDestino >= 0) continue;
    grupo.registroDestino = static_cast<int>(registrosDestino_.size());
    registros.insert(registro, grupo.registroDestino);
    registrosDestino_.append(registro);
  }
}

void MotorReglas::calcularCon(const ColeccionRegistros* pagina, const RegistroPtr& raiz) const {
  Ambito ambito(pagina, raiz);
  const Evaluador evaluador(tabla_, ambito);
  const auto& formulas = tabla_.colFormulas();
  // A page computes its own fields only: the rest of the declaration's
  // formulas are passed over without looking for their records, each
  // record asked about once.
  std::vector<signed char> escribible(static_cast<size_t>(registrosDestino_.size()), -1);
  for (const Grupo& grupo : grupos_) {
    const auto& destino = formulas.at(grupo.formulas.first()).destino;
    signed char& suyo = escribible[static_cast<size_t>(grupo.registroDestino)];
    if (suyo < 0) suyo = ambito.booEscribible(destino.registro) ? 1 : 0;
    if (!suyo) continue;
    ambito.recorrer(grupo.nombres, [&] {
      const Ambito::Resuelto r = ambito.resolver(destino.registro);
      // A page never writes into the declaration behind its copies.
      if (!r.registro || !r.escribible) return;
      const DefinicionCampo* d = definicionCampo(r.registro, destino.campo);
      if (!d || !d->objTipo().booEscalar()) return;
      for (int i : grupo.formulas) {
        const auto& f = formulas.at(i);
        if (!evaluador.cumple(f.condicion)) continue;
        if (f.operacion == TablaReglas::Operacion::Copia) {
          const auto& o = f.terminos.first().operando;
          const RegistroPtr origen = ambito.resolver(o.registro).registro;
          if (!definicionCampo(origen, o.campo) ||
              !r.registro->strValor(destino.campo, origen->strValor(o.campo)))
            r.registro->EstablecerNulo(destino.campo);
        } else if (d->objTipo().booNumerico()) {
          escribirImporte(*r.registro, destino.campo, d->objTipo(), evaluador.resultado(f));
        }
        return;
      }
    });
  }
}

bool MotorReglas::validarCon(const ColeccionRegistros* pagina, const RegistroPtr& raiz,
                             InformeValidacion& informe) const {
  Ambito ambito(pagina, raiz);
  const Evaluador evaluador(tabla_, ambito);
  const auto& validaciones = tabla_.colValidaciones();
  const qint32 antes = informe.lngNumMensajes();
  for (int i = 0; i < validaciones.size(); ++i) {
    const auto& v = validaciones.at(i);
    // A page checks only its own records.
    if (pagina && !ambito.resolver(v.registro).escribible && ambito.filas(v.registro).isEmpty()) continue;
    ambito.recorrer(nombresValidacion_.at(i), [&] {
      if (evaluador.cumple(v.condicion))
        informe.Agregar(MensajeValidacion(v.grupo, v.numero, v.registro, v.campo, v.texto, v.tipo));
    });
  }
  return informe.lngNumMensajes() == antes;
}

void MotorReglas::Calcular(ColeccionRegistros& registros, const RegistroPtr& raiz) const {
  calcularCon(&registros, raiz);
}

void MotorReglas::CalcularDeclaracion(const RegistroPtr& raiz) const { calcularCon(nullptr, raiz); }

bool MotorReglas::Validar(const ColeccionRegistros& registros, const RegistroPtr& raiz,
                          InformeValidacion& informe) const {
  return validarCon(&registros, raiz, informe);
}

bool MotorReglas::ValidarDeclaracion(const RegistroPtr& raiz, InformeValidacion& informe) const {
  return validarCon(nullptr, raiz, informe);
}

int MotorReglas::intAviso(const QString& pantalla, const ColeccionRegistros& registros, const RegistroPtr& raiz) const {
  Ambito ambito(&registros, raiz);
  const Evaluador evaluador(tabla_, ambito);
  const QString clave = pantalla.trimmed().toUpper();
  for (const auto& a : tabla_.colAvisos()) {
    if (a.pantalla == clave && evaluador.cumple(a.condicion)) return a.numero;
  }
  return 0;
}

bool MotorReglas::booEstado(int numero, const RegistroPtr& raiz) const {
  Ambito ambito(nullptr, raiz);
  const Evaluador evaluador(tabla_, ambito);
  for (const auto& e : tabla_.colEstados()) {
    if (e.numero == numero) return evaluador.cumple(e.condicion);
  }
  return false;
}

}  // namespace quelt
