/*
 * Keeps the rule table's parameters under one normalised name and finds the parameters that rules
 * use but the table lacks. That search walks the operands of formulas, validations and states
 * through two helpers, which add to one shared list of missing names.
 */
#include "sibling/tablareglas.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace quelt {

namespace {

// Names go into the list as the rule spells them, while the lookup ignores case and outer spaces.
void anotarParametro(const TablaReglas& tabla, const TablaReglas::Operando& o, QStringList& faltan) {
  if (o.tipo == TablaReglas::Operando::Tipo::Parametro && !tabla.objParametro(o.valor) &&
      !faltan.contains(o.valor)) {
    faltan.append(o.valor);
  }
}

void anotarCondicion(const TablaReglas& tabla, const TablaReglas::Condicion& c, QStringList& faltan) {
  for (const auto& conjuncion : c.alternativas) {
    for (const auto& comparacion : conjuncion) {
      anotarParametro(tabla, comparacion.izquierda, faltan);
      // A bare operand or a test function may have no right-hand side.
      if (comparacion.derecha) anotarParametro(tabla, *comparacion.derecha, faltan);
    }
  }
}

}  // namespace

QString TablaReglas::Operando::strTexto() const {
  switch (tipo) {
    case Tipo::Campo: return registro + u'.' + campo;
    case Tipo::TotalLista: return registro + u'.' + lista + u"[]."_s + campo;
    case Tipo::Parametro: return u'@' + valor;
    case Tipo::Numero: return valor;
    case Tipo::Texto: return u'"' + valor + u'"';
  }
  // Reached only with a value outside the enumeration.
  return {};
}

const TablaReglas::Parametro* TablaReglas::objParametro(const QString& nombre) const {
  // The pointer leads into the hash, so do not keep it across a later AgregarParametro.
  const auto it = parametros_.constFind(nombre.trimmed().toUpper());
  return it == parametros_.constEnd() ? nullptr : &it.value();
}

int TablaReglas::intIndiceEstado(int numero) const {
  for (int i = 0; i < estados_.size(); ++i)
    if (estados_.at(i).numero == numero) return i;
  return -1;
}

bool TablaReglas::AgregarParametro(const Parametro& parametro) {
  const QString clave = parametro.nombre.trimmed().toUpper();
  if (parametros_.contains(clave)) return false;
  Parametro p = parametro;
  // The stored name equals its key: " iva " is kept as "IVA".
  p.nombre = clave;
  parametros_.insert(clave, p);
  return true;
}

QStringList TablaReglas::colParametrosDesconocidos() const {
  QStringList faltan;
  for (const auto& f : formulas_) {
    for (const auto& t : f.terminos) anotarParametro(*this, t.operando, faltan);
    if (f.factor) anotarParametro(*this, *f.factor, faltan);
    anotarCondicion(*this, f.condicion, faltan);
  }
  for (const auto& v : validaciones_) anotarCondicion(*this, v.condicion, faltan);
  for (const auto& e : estados_) anotarCondicion(*this, e.condicion, faltan);
  return faltan;
}

}  // namespace quelt
