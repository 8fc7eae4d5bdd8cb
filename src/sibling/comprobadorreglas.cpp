/*
 * Walks each group of rules in a table and collects one text for each name that does not fit the
 * record definitions. Comprobar drives the walk, and a local Comprobacion holds the definitions
 * and appends to the shared error list. Nothing stops at the first error, so one run reports them
 * together, each led by the origin of its rule. The rule engine's own errors come last.
 */
#include "sibling/comprobadorreglas.h"

#include "sibling/motorreglas.h"
#include "sibling/tipodato.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace quelt {

namespace {

using Operando = TablaReglas::Operando;
using Campos = ComprobadorReglas::Campos;
using Campo = ComprobadorReglas::Campo;

// Gives the form the keys of Campos have: " reg_fis " and "x" become "REG_FIS.X".
QString clave(const QString& registro, const QString& campo) {
  return registro.trimmed().toUpper() + u'.' + campo.trimmed().toUpper();
}

// The lookups and the error list of one run. It holds both by reference, so it must not outlive
// the call that made it.
class Comprobacion {
 public:
  Comprobacion(const Campos& campos, QStringList& errores) : campos_(campos), errores_(errores) {
    // The known records are taken from the part of each key before the dot, so a record counts as
    // known when it has at least one field.
    for (auto it = campos.constBegin(); it != campos.constEnd(); ++it) registros_.insert(it.key().section(u'.', 0, 0));
  }

  // An operand that names a field: it exists (a number, when `numero`). A
  // list total adds numbers; a count (`cuenta`) reads a field of any kind.
  void operando(const QString& origen, const Operando& o, bool numero, bool cuenta = false) {
    // An operand that is neither a field nor a list total raises nothing here.
    if (o.tipo == Operando::Tipo::Campo) {
      const auto it = campos_.constFind(clave(o.registro, o.campo));
      if (it == campos_.constEnd()) {
        error(origen, o.strTexto() + u" no es un campo de las definiciones"_s);
      } else if (numero && !TipoDato(it->tipo).booNumerico()) {
        error(origen, o.strTexto() + u" no es un número"_s);
      }
    } else if (o.tipo == Operando::Tipo::TotalLista) {
      // Two steps: the list must be a field of type LS in its record, and the field to add is then
      // looked up in the definition of the list's rows, not in the record that holds the list.
      const auto lista = campos_.constFind(clave(o.registro, o.lista));
      if (lista == campos_.constEnd() || lista->tipo.toUpper() != u"LS"_s) {
        error(origen, o.registro + u'.' + o.lista + u" no es una lista de las definiciones"_s);
        // Without the list there is no row definition in which to look for the field.
        return;
      }
      const auto campo = campos_.constFind(clave(lista->definicion, o.campo));
      if (campo == campos_.constEnd() || (!cuenta && !TipoDato(campo->tipo).booNumerico()))
        error(origen, o.strTexto() + u": las filas no tienen el número "_s + o.campo);
    }
  }

  // A field that names a date (whether it exists is told by `operando`).
  void fecha(const QString& origen, const Operando& o) {
    const auto it = campos_.constFind(clave(o.registro, o.campo));
    if (it != campos_.constEnd() && !TipoDato(it->tipo).booFecha()) error(origen, o.strTexto() + u" no es una fecha"_s);
  }

  // A condition is a set of alternatives, each a conjunction of comparisons; every comparison is
  // checked, whichever alternative it belongs to.
  void condicion(const QString& origen, const TablaReglas::Condicion& c) {
    for (const auto& conjuncion : c.alternativas) {
      for (const auto& comparacion : conjuncion) {
        if (comparacion.funcion == u"MARCA"_s) {
          // A mark the regimes record does not define yet reads as unticked.
          const auto it = campos_.constFind(clave(u"REG_FIS"_s, comparacion.izquierda.valor));
          if (it != campos_.constEnd() && it->tipo.toUpper() != u"MR"_s)
            error(origen, u"REG_FIS."_s + comparacion.izquierda.valor + u" no es una marca"_s);
          // The left side of MARCA is the bare name of a mark, not an operand with a record, so
          // the general check does not apply.
          continue;
        }
        operando(origen, comparacion.izquierda, false);
        if (comparacion.derecha) operando(origen, *comparacion.derecha, false);
      }
    }
  }

  bool registro(const QString& nombre) const { return registros_.contains(nombre.trimmed().toUpper()); }
  // The pointer leads into the hash of definitions and holds while that hash is not changed;
  // nullptr when there is no such field.
  const Campo* campo(const QString& registro, const QString& nombre) const {
    const auto it = campos_.constFind(clave(registro, nombre));
    return it == campos_.constEnd() ? nullptr : &it.value();
  }
  void error(const QString& origen, const QString& texto) { errores_.append(origen + u": "_s + texto); }

 private:
  const Campos& campos_;
  QStringList& errores_;
  QSet<QString> registros_;
};

}  // namespace

// Reading the number as an integer drops leading zeros, so " g1 " and "007" give "G1|7". A text
// that is no number gives 0.
QString ComprobadorReglas::strClaveMensaje(const QString& grupo, const QString& numero) {
  return grupo.trimmed().toUpper() + u'|' + QString::number(numero.trimmed().toLongLong());
}

QStringList ComprobadorReglas::Comprobar(const TablaReglas& tabla, const Campos& campos, const Mensajes* mensajes,
                                         const Mensajes* avisos, bool filtros) {
  QStringList errores;
  Comprobacion c(campos, errores);
  for (const auto& f : tabla.colFormulas()) {
    const bool copia = f.operacion == TablaReglas::Operacion::Copia;
    // A count reads rows of any field; the others add numbers.
    const bool cuenta = f.operacion == TablaReglas::Operacion::Cuenta;
    // A count of days reads two dates.
    const bool dias = f.operacion == TablaReglas::Operacion::Dias;
    // A copy may write a field of any type; the other operations compute a number, so their
    // destination must be one.
    c.operando(f.origen, f.destino, !copia);
    for (const auto& t : f.terminos) {
      // The terms of a copy and of a count of days need not be numbers; for the days, the next
      // check asks for dates instead.
      c.operando(f.origen, t.operando, !copia && !dias, cuenta);
      if (dias) c.fecha(f.origen, t.operando);
    }
    if (f.factor) c.operando(f.origen, *f.factor, true);
    c.condicion(f.origen, f.condicion);
  }
  for (const auto& v : tabla.colValidaciones()) {
    // The field is looked for only when the record is known, so a wrong record gives one error and
    // not two. A check without a field names its record alone.
    if (!c.registro(v.registro)) {
      c.error(v.origen, v.registro + u" no es un registro de las definiciones"_s);
    } else if (!v.campo.isEmpty() && !c.campo(v.registro, v.campo)) {
      c.error(v.origen, v.registro + u'.' + v.campo + u" no es un campo de las definiciones"_s);
    }
    c.condicion(v.origen, v.condicion);
    if (mensajes && !mensajes->contains(strClaveMensaje(v.grupo, v.numero)))
      c.error(v.origen, u"falta el mensaje "_s + v.numero + u" del grupo "_s + v.grupo + u" en MENSAJES_VALIDACION"_s);
  }
  for (const auto& e : tabla.colEstados()) c.condicion(e.origen, e.condicion);
  for (const auto& a : tabla.colAvisos()) {
    c.condicion(a.origen, a.condicion);
    if (avisos && !avisos->contains(strClaveMensaje(a.pantalla, QString::number(a.numero))))
      c.error(a.origen, u"falta el mensaje "_s + QString::number(a.numero) + u" del grupo "_s + a.pantalla +
                            u" en Mensajes"_s);
  }
  // The configuration of every kind of deduction names its records.
  const QList<TablaReglas::Fila> configuraciones = tabla.colFilas(u"DED_CONFIGURACION"_s);
  // Rows have no origin of their own here, so they are numbered from 1: the first is
  // DED_CONFIGURACION:1.
  for (int i = 0; i < configuraciones.size(); ++i) {
    const TablaReglas::Fila& f = configuraciones.at(i);
    const QString origen = u"DED_CONFIGURACION:"_s + QString::number(i + 1);
    const QString maestro = f.value(u"OBJ_MAESTRO"_s).trimmed();
    if (!c.registro(maestro)) {
      c.error(origen, maestro + u" no es un registro de las definiciones"_s);
      // List and totals record are fields of the master, so without it there is nothing more to
      // look up.
      continue;
    }
    const Campo* lista = c.campo(maestro, f.value(u"OBJ_LISTA"_s));
    // The filter is compared with its blanks removed and without regard to case: for a CLAVE of
    // A1, "Clave = a1" is accepted. It is looked at only once the field has proved to be a list.
    if (!lista || lista->tipo.trimmed().toUpper() != u"LS"_s) {
      c.error(origen, maestro + u'.' + f.value(u"OBJ_LISTA"_s).trimmed() + u" no es una lista de las definiciones"_s);
    } else if (filtros && QString(lista->filtro).remove(u' ').compare(u"CLAVE="_s + f.value(u"CLAVE"_s).trimmed(),
                                                           Qt::CaseInsensitive) != 0) {
      c.error(origen, maestro + u'.' + f.value(u"OBJ_LISTA"_s).trimmed() + u" ha de guardar sus filas con FILTRO CLAVE="_s +
                          f.value(u"CLAVE"_s).trimmed());
    }
    const Campo* datos = c.campo(maestro, f.value(u"OBJ_DATOS"_s));
    if (!datos || datos->tipo.trimmed().toUpper() != u"RG"_s)
      c.error(origen, maestro + u'.' + f.value(u"OBJ_DATOS"_s).trimmed() + u" no es un registro hijo de las definiciones"_s);
  }
  // The engine is built over the same table just to ask for the errors it finds by itself.
  errores.append(MotorReglas(tabla).colErrores());
  return errores;
}

}  // namespace quelt
