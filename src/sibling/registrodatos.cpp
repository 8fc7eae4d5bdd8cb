/*
 * Keeps the fields of a record in cells laid out by its definition, each with a value in database
 * form or null, a child record or a list. The typed setters convert to that form before asignar
 * stores it and the typed getters convert back at each read, so a value written through one can be
 * read through another. Value access by name passes through indiceEscalar; access by index is for
 * callers that already know the position. Searches and copies go down the child records
 * recursively, while a list may be shared by several records.
 */
#include "sibling/registrodatos.h"

#include "sibling/definicionregistro.h"
#include "sibling/listaregistros.h"
#include "sibling/valorbasedatos.h"

#include <QDebug>

#include <cmath>

using namespace Qt::StringLiterals;

namespace quelt {
namespace {


// aceptado tells a refused text from one that means null, as valor is empty in both cases.
struct Conversion {
  bool aceptado = false;
  std::optional<QString> valor;  // nullopt: null
};

Conversion aceptar(std::optional<QString> valor) { return {true, std::move(valor)}; }
Conversion rechazar() { return {false, std::nullopt}; }

std::optional<QDate> leerFecha(const QString& texto) {
  // The database form is tried first, then the forms a user types; the last one takes days and
  // months of a single digit.
  if (auto f = fechaDesdeBaseDatos(texto)) return f;
  const QString t = texto.trimmed();
  for (const QString& formato : {u"dd/MM/yyyy"_s, u"yyyy/MM/dd"_s, u"d/M/yyyy"_s}) {
    const QDate d = QDate::fromString(t, formato);
    if (d.isValid()) return d;
  }
  return std::nullopt;
}

// The database form a text becomes in a field of this type.
Conversion desdeTexto(const TipoDato& tipo, const QString& texto) {
  // Blank text is null for every type, marks included, so a blank never reaches the conversions
  // below.
  if (texto.trimmed().isEmpty()) return aceptar(std::nullopt);
  // Amounts are tested before numbers in general, so that they take the form of an amount.
  if (tipo.booImporte()) {
    const auto c = importeDesdeBaseDatos(texto);
    return c ? aceptar(importeABaseDatos(*c)) : rechazar();
  }
  if (tipo.booNumerico()) {
    const auto n = normalizarNumeroBaseDatos(texto);
    return n ? aceptar(*n) : rechazar();
  }
  if (tipo.booFecha()) {
    const auto f = leerFecha(texto);
    return f ? aceptar(fechaABaseDatos(*f)) : rechazar();
  }
  // A mark is never refused: a text that marcaActiva does not take as set is stored as 0.
  if (tipo.booMarca()) return aceptar(marcaActiva(texto) ? u"1"_s : u"0"_s);
  return aceptar(texto);
}

}  // namespace

// Lays out the cells through the other constructor and then creates an empty child for each record
// or list field that has a child definition.
RegistroDatos::RegistroDatos(DefRegistroPtr definicion) : RegistroDatos(definicion, SinHijos{}) {
  for (int i = 0; i < celdas_.size(); ++i) {
    const DefinicionCampo* c = campo(i);
    const DefRegistroPtr& hija = c->objDefinicionHija();
    if (!hija) continue;
    if (c->objTipo().booRegistro()) celdas_[i].registro = hija->objNuevoRegistro();
    if (c->objTipo().booLista()) celdas_[i].lista = hija->objNuevaLista();
  }
}

RegistroDatos::RegistroDatos(DefRegistroPtr definicion, SinHijos) : definicion_(std::move(definicion)) {
  // Without a definition there are no cells, so loops and index checks find nothing to touch.
  celdas_.resize(definicion_ ? definicion_->intNumCampos() : 0);
}

// Cells count from 0 and the definition from 1. The caller must have a definition and a valid
// index.
const DefinicionCampo* RegistroDatos::campo(int indice) const {
  return definicion_->objCampo(indice + 1);
}

bool RegistroDatos::booTieneCampo(const QString& nombre) const {
  return definicion_ && definicion_->intIndiceCampo(nombre) >= 0;
}

// Gives the cell of a value field, or -1 with a warning when the name is unknown or belongs to a
// record or list. Each caller turns -1 into an empty result or a refusal; operacion only serves
// the warning.
int RegistroDatos::indiceEscalar(const QString& nombre, const char* operacion) const {
  const int i = definicion_ ? definicion_->intIndiceCampo(nombre) : -1;
  if (i < 0 || !campo(i)->objTipo().booEscalar()) {
    qWarning().noquote() << "RegistroDatos." << operacion << ": the record"
                         << (definicion_ ? definicion_->strNombre() : QString())
                         << "has no value field" << nombre;
    return -1;
  }
  return i;
}

// Checks nothing: index and database form are settled by the caller. It returns true so that a
// setter can end with it.
bool RegistroDatos::asignar(int indice, const std::optional<QString>& valor) {
  celdas_[indice].valor = valor;
  return true;
}

QString RegistroDatos::strValor(const QString& nombre) const {
  const int i = indiceEscalar(nombre, "strValor");
  // A null and an unknown field both read as empty text.
  return i < 0 ? QString() : celdas_[i].valor.value_or(QString());
}

bool RegistroDatos::strValor(const QString& nombre, const QString& valor) {
  const int i = indiceEscalar(nombre, "strValor");
  if (i < 0) return false;
  const Conversion c = desdeTexto(campo(i)->objTipo(), valor);
  // A refused text stops before asignar, so the field keeps its earlier value.
  return c.aceptado && asignar(i, c.valor);
}

qint64 RegistroDatos::lngValor(const QString& nombre) const {
  const int i = indiceEscalar(nombre, "lngValor");
  if (i < 0 || !celdas_[i].valor) return 0;
  // Null, and a value that does not read as a whole number, both give 0.
  return enteroDesdeBaseDatos(*celdas_[i].valor).value_or(0);
}

bool RegistroDatos::lngValor(const QString& nombre, qint64 valor) {
  const int i = indiceEscalar(nombre, "lngValor");
  if (i < 0) return false;
  const TipoDato& tipo = campo(i)->objTipo();
  if (tipo.booFecha()) return false;
  if (tipo.booMarca()) return asignar(i, valor != 0 ? u"1"_s : u"0"_s);
  // Every remaining type, text included, receives the plain digits.
  return asignar(i, QString::number(valor));
}

double RegistroDatos::dblValor(const QString& nombre) const {
  const int i = indiceEscalar(nombre, "dblValor");
  if (i < 0 || !celdas_[i].valor) return 0.0;
  return numeroDesdeBaseDatos(*celdas_[i].valor).value_or(0.0);
}

bool RegistroDatos::dblValor(const QString& nombre, double valor) {
  const int i = indiceEscalar(nombre, "dblValor");
  // Infinity and NaN are refused before llround, whose result for them is unspecified.
  if (i < 0 || !std::isfinite(valor)) return false;
  const DefinicionCampo* c = campo(i);
  if (c->objTipo().booFecha()) return false;
  if (c->objTipo().booMarca()) return asignar(i, valor != 0.0 ? u"1"_s : u"0"_s);
  // Amounts are rounded to whole cents, halves away from zero: 12.346 becomes 1234.6 and is stored
  // as 1235 cents.
  if (c->objTipo().booImporte())
    return asignar(i, importeABaseDatos(Moneda::desdeCentimos(static_cast<qint64>(std::llround(valor * 100.0)))));
  return asignar(i, numeroABaseDatos(valor, c->intDecimales()));
}

Moneda RegistroDatos::curValor(const QString& nombre) const {
  const int i = indiceEscalar(nombre, "curValor");
  if (i < 0 || !celdas_[i].valor) return {};
  return importeDesdeBaseDatos(*celdas_[i].valor).value_or(Moneda());
}

bool RegistroDatos::curValor(const QString& nombre, Moneda importe) {
  const int i = indiceEscalar(nombre, "curValor");
  if (i < 0) return false;
  const TipoDato& tipo = campo(i)->objTipo();
  if (tipo.booFecha()) return false;
  if (tipo.booMarca()) return asignar(i, importe.esCero() ? u"0"_s : u"1"_s);
  return asignar(i, importeABaseDatos(importe));
}

QDate RegistroDatos::datValor(const QString& nombre) const {
  const int i = indiceEscalar(nombre, "datValor");
  if (i < 0 || !celdas_[i].valor) return {};
  return leerFecha(*celdas_[i].valor).value_or(QDate());
}

bool RegistroDatos::datValor(const QString& nombre, const QDate& valor) {
  const int i = indiceEscalar(nombre, "datValor");
  if (i < 0) return false;
  const TipoDato& tipo = campo(i)->objTipo();
  // Tested before the type, so an invalid date empties a value field of any type, even one that
  // refuses valid dates.
  if (!valor.isValid()) return asignar(i, std::nullopt);
  if (tipo.booNumerico() || tipo.booMarca()) return false;
  return asignar(i, fechaABaseDatos(valor));
}

bool RegistroDatos::booValor(const QString& nombre) const {
  const int i = indiceEscalar(nombre, "booValor");
  if (i < 0 || !celdas_[i].valor) return false;
  const QString& v = *celdas_[i].valor;
  // In a numeric field anything but zero is true, so 2 counts as true; the other types go by
  // marcaActiva.
  if (campo(i)->objTipo().booNumerico()) return numeroDesdeBaseDatos(v).value_or(0.0) != 0.0;
  return marcaActiva(v);
}

bool RegistroDatos::booValor(const QString& nombre, bool valor) {
  const int i = indiceEscalar(nombre, "booValor");
  if (i < 0 || campo(i)->objTipo().booFecha()) return false;
  return asignar(i, valor ? u"1"_s : u"0"_s);
}

bool RegistroDatos::booEsNulo(const QString& nombre) const {
  const int i = indiceEscalar(nombre, "booEsNulo");
  // An unknown field counts as null.
  return i < 0 || !celdas_[i].valor.has_value();
}

bool RegistroDatos::EstablecerNulo(const QString& nombre) {
  const int i = indiceEscalar(nombre, "EstablecerNulo");
  return i >= 0 && asignar(i, std::nullopt);
}

QString RegistroDatos::strValorFormateado(const QString& nombre) const {
  const int i = indiceEscalar(nombre, "strValorFormateado");
  if (i < 0 || !celdas_[i].valor) return {};
  const QString& v = *celdas_[i].valor;
  if (campo(i)->objTipo().booFecha()) {
    const auto f = leerFecha(v);
    // A stored text that does not read as a date is shown as it is.
    return f ? f->toString(u"dd/MM/yyyy"_s) : v;
  }
  if (campo(i)->objTipo().booMarca()) return marcaActiva(v) ? u"1"_s : u"0"_s;
  return v;
}

// Gives null without a warning for an unknown name, and also for a field that is not a record,
// whose cell holds none.
RegistroPtr RegistroDatos::objRegistro(const QString& nombre) const {
  const int i = definicion_ ? definicion_->intIndiceCampo(nombre) : -1;
  return i < 0 ? nullptr : celdas_[i].registro;
}

ListaPtr RegistroDatos::objLista(const QString& nombre) const {
  const int i = definicion_ ? definicion_->intIndiceCampo(nombre) : -1;
  return i < 0 ? nullptr : celdas_[i].lista;
}

bool RegistroDatos::objLista(const QString& nombre, ListaPtr lista) {
  const int i = definicion_ ? definicion_->intIndiceCampo(nombre) : -1;
  if (i < 0 || !campo(i)->objTipo().booLista() || !lista) return false;
  const DefRegistroPtr& esperada = campo(i)->objDefinicionHija();
  // The names are compared only when both definitions are known; a list without a definition is
  // accepted.
  if (esperada && lista->objDefinicion() &&
      esperada->strNombre().compare(lista->objDefinicion()->strNombre(), Qt::CaseInsensitive) != 0)
    return false;
  // The list itself is held, not a copy, so its later changes are seen by everyone who shares it.
  celdas_[i].lista = std::move(lista);
  return true;
}

// Searches depth first, in field order, and returns the first match. A child matches by the name
// of its field or, once the recursion takes it as root, by that of its definition. Rows of lists
// are not searched.
RegistroPtr RegistroDatos::objRegistroDeclaracion(const RegistroPtr& raiz, const QString& nombre) {
  if (!raiz) return nullptr;
  const QString buscado = nombre.trimmed();
  if (raiz->definicion_->strNombre().compare(buscado, Qt::CaseInsensitive) == 0) return raiz;
  for (int i = 0; i < raiz->celdas_.size(); ++i) {
    const RegistroPtr& hijo = raiz->celdas_[i].registro;
    if (!hijo) continue;
    if (raiz->campo(i)->strNombre().compare(buscado, Qt::CaseInsensitive) == 0) return hijo;
    if (RegistroPtr r = objRegistroDeclaracion(hijo, buscado)) return r;
  }
  return nullptr;
}

ListaPtr RegistroDatos::objListaDeclaracion(const RegistroPtr& raiz, const QString& nombre) {
  if (!raiz) return nullptr;
  const QString buscado = nombre.trimmed();
  // The record's own lists are all tried before any child is entered, so a list here wins over one
  // of the same name further down.
  for (int i = 0; i < raiz->celdas_.size(); ++i) {
    const Celda& celda = raiz->celdas_[i];
    if (celda.lista && raiz->campo(i)->strNombre().compare(buscado, Qt::CaseInsensitive) == 0)
      return celda.lista;
  }
  for (const Celda& celda : raiz->celdas_)
    if (celda.registro)
      if (ListaPtr l = objListaDeclaracion(celda.registro, buscado)) return l;
  return nullptr;
}

// Child records are copied whatever modo is. Lists are copied only when it is 1; otherwise both
// records hold the same list, and a row added through one appears in the other.
RegistroPtr RegistroDatos::objCopia(int modo) const {
  // Starts without children, since the loop supplies them and new ones would be thrown away.
  RegistroPtr copia(new RegistroDatos(definicion_, SinHijos{}));
  for (int i = 0; i < celdas_.size(); ++i) {
    const Celda& origen = celdas_[i];
    Celda& destino = copia->celdas_[i];
    destino.valor = origen.valor;
    if (origen.registro) destino.registro = origen.registro->objCopia(modo);
    if (origen.lista) destino.lista = modo == 1 ? origen.lista->objCopia() : origen.lista;
  }
  return copia;
}

// Refuses a record of another definition before writing anything. Existing children and lists are
// filled in place instead of being replaced, so pointers held to them elsewhere stay current.
bool RegistroDatos::CopiarDesde(const RegistroDatos& origen) {
  if (&origen == this) return true;
  if (!definicion_ || !origen.definicion_ ||
      definicion_->strNombre().compare(origen.definicion_->strNombre(), Qt::CaseInsensitive) != 0 ||
      celdas_.size() != origen.celdas_.size())
    return false;
  for (int i = 0; i < celdas_.size(); ++i) {
    const Celda& o = origen.celdas_[i];
    Celda& d = celdas_[i];
    d.valor = o.valor;
    // A child that the source lacks leaves ours as it was.
    if (o.registro) {
      if (d.registro)
        d.registro->CopiarDesde(*o.registro);
      else
        d.registro = o.registro->objCopia(0);
    }
    // A list that both records already share needs no work, and emptying it would lose the rows of
    // both.
    if (o.lista && d.lista != o.lista) {
      if (!d.lista) {
        // With no list of our own to fill, the source's is shared from here on.
        d.lista = o.lista;
        continue;
      }
      // Take the rows first: emptying our list must not touch the source's.
      const QList<RegistroPtr> filas = o.lista->colElementos();
      d.lista->Vaciar();
      for (const RegistroPtr& fila : filas) d.lista->Insertar(0, fila);
    }
  }
  return true;
}

const std::optional<QString> RegistroDatos::kNinguno;

// Stores the text without converting it for the field's type, so the caller must pass it in
// database form. Blank text becomes null, and an index out of range is ignored.
void RegistroDatos::EstablecerValorBaseDatos(int indice, std::optional<QString> valor) {
  if (indice < 0 || indice >= celdas_.size()) return;
  if (valor && booEnBlanco(*valor)) valor.reset();  // blanks only, without a trimmed copy
  celdas_[indice].valor = std::move(valor);
}

// An index out of range gives null, just as a field that holds no record does.
RegistroPtr RegistroDatos::objRegistroIndice(int indice) const {
  return indice < 0 || indice >= celdas_.size() ? nullptr : celdas_[indice].registro;
}

ListaPtr RegistroDatos::objListaIndice(int indice) const {
  return indice < 0 || indice >= celdas_.size() ? nullptr : celdas_[indice].lista;
}

}  // namespace quelt
