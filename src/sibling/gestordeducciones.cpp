/*
 * Answers questions about deductions from three rule tables (configuration, normative options and
 * concepts) and shares out each kind's maximum among its rows. The tables are read at once by
 * booCargar, or announced by booPreparar and read later by cargarPendiente; both ways end in
 * instalar, which replaces the rows and collects the errors. Most queries first find the
 * configuration row of a deduction, take its master's name and look up the concepts under it. In a
 * calculation the rules run first, then the rows are described and the maximum applied, and the
 * rules run again if that changed an amount.
 */
#include "sibling/gestordeducciones.h"

#include "common/textosprograma.h"
#include "common/clavetexto.h"
#include "sibling/coleccionregistros.h"
#include "sibling/controlcalculos.h"
#include "sibling/definicionregistro.h"
#include "sibling/estructuradeclaracion.h"
#include "sibling/idiomaactual.h"
#include "sibling/informevalidacion.h"
#include "sibling/lectorreglas.h"
#include "sibling/listaregistros.h"
#include "sibling/motorreglas.h"
#include "sibling/registrodatos.h"
#include "sibling/servidoraplicaciones.h"

#include <QHash>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace quelt {

namespace {

using Fila = TablaReglas::Fila;

const QString kGrupoMensajes = u"DETALLE_DEDUCCION"_s;

const QList<LectorReglas::Clase> kClases = {LectorReglas::Clase::DeduccionesConfiguracion,
                                            LectorReglas::Clase::DeduccionesNormativas,
                                            LectorReglas::Clase::DeduccionesConceptos};


bool esDiferimiento(const Fila& f) { return claveTexto(f.value(u"DIFERIMIENTO"_s)) == u"S"_s; }

// A master named in a concept row: one name or several, comma-separated;
// `buscada` is the master's own key.
bool nombraClave(const Fila& f, const QString& buscada) {
  const QString maestros = f.value(u"OBJ_MAESTRO"_s);
  if (!maestros.contains(u',')) return claveTexto(maestros) == buscada;
  // Whole names are compared, so a master is not taken for another whose name merely contains its
  // own.
  for (const QString& m : maestros.split(u',')) {
    if (claveTexto(m) == buscada) return true;
  }
  return false;
}

// Gives zero for a column that is missing, blank or not a whole number; an empty PLAZO is thus a
// period of no years.
qint32 entero(const Fila& f, const QString& columna) { return f.value(columna).trimmed().toInt(); }

QString descripcion(const Fila& f) { return textoSegunIdioma(f.value(u"DES_CAS"_s), f.value(u"DES_EUS"_s)); }

// Code "12" with text "Obras" shows as "12 - Obras"; without a text the code stands alone.
QString opcionTexto(const QString& codigo, const QString& texto) {
  return texto.isEmpty() ? codigo : codigo + u" - "_s + texto;
}

}  // namespace

// One definition serves the records that objConfiguracion, objNormativa and objConcepto return,
// each filling its own part of the fields. A column added to one of their lists needs its field
// here as well.
GestorDeducciones::GestorDeducciones() {
  auto def = std::make_shared<DefinicionRegistro>(u"REGLA_DEDUCCION"_s, strTextoPrograma(u"REGLAS"_s, 54, u"CAS"_s),
                                                  strTextoPrograma(u"REGLAS"_s, 54, u"EUS"_s));
  for (const QString& c : {u"DEDUCCION"_s, u"DIFERIMIENTO"_s, u"OBJ_MAESTRO"_s, u"OBJ_LISTA"_s, u"OBJ_DATOS"_s,
                           u"CLAVE"_s, u"TIPO_LISTA"_s, u"AUTOMATICO"_s, u"DES_CAS"_s, u"DES_EUS"_s, u"NORMATIVA"_s,
                           u"TIPO"_s, u"COD_CONCEPTO"_s})
    def->AgregarCampo(DefinicionCampo(c, TipoDato(u"TX"_s)));
  for (const QString& c : {u"EJERCICIO"_s, u"PRIMER_EJERCICIO"_s, u"ULTIMO_EJERCICIO"_s, u"PLAZO"_s})
    def->AgregarCampo(DefinicionCampo(c, TipoDato(u"N0"_s)));
  definicion_ = def;
}

// Reads at once, and drops a reading that booPreparar had put off.
bool GestorDeducciones::booCargar() {
  pendiente_ = false;
  return leer();
}

// Const because the reading may happen on demand in the middle of a query. Returns whether it went
// without errors.
bool GestorDeducciones::leer() const {
  TablaReglas tabla;
  LectorReglas lector(tabla);
  if (!servidor_ || !servidor_->objBDLectura().booAbierta()) {
    // With no database to read, the rows installed before stay as they were; only the errors are
    // replaced.
    errores_ = {strTextoPrograma(u"REGLAS"_s, 48)};
  } else {
    lector.booLeerBaseDatos(servidor_->objBDLectura(), kClases);
    instalar(tabla);
    // The reader's errors are added after instalar, which clears the list; put in earlier they
    // would be lost. They go in front of those instalar found in the rows.
    errores_ = lector.colErrores() + errores_;
  }
  return errores_.isEmpty();
}

// True here means no more than that the tables are present; their rows are not looked at yet.
// Without a server or with a table missing it reads straight away, so that the caller hears of the
// failure now.
bool GestorDeducciones::booPreparar() {
  if (!servidor_ || !LectorReglas::booTablasPresentes(servidor_->objBDLectura(), kClases)) return booCargar();
  errores_.clear();
  pendiente_ = true;
  return true;
}

void GestorDeducciones::cargarPendiente() const {
  if (!pendiente_) return;
  // Cleared before the reading, so that it is tried once: a failure is not repeated at each query.
  // Since the query that set it off cannot report it, the failure is left with the server as a
  // notice.
  pendiente_ = false;
  if (!leer() && servidor_) servidor_->anotarAviso(objUltimoFallo());
}

Resultado GestorDeducciones::objUltimoFallo() const {
  return errores_.isEmpty() ? Resultado() : Resultado::Fallo(strTextoPrograma(u"REGLAS"_s, 51), errores_.join(u'\n'));
}

bool GestorDeducciones::booCargar(const TablaReglas& tabla) { return instalar(tabla); }

// The rows are installed even when some have errors; the result tells whether there were any. The
// pointers that configuracion, conceptos and colCadena give out lead into these lists, so none may
// be kept across a new installation.
bool GestorDeducciones::instalar(const TablaReglas& tabla) const {
  pendiente_ = false;
  errores_.clear();
  configuraciones_ = tabla.colFilas(LectorReglas::strTabla(LectorReglas::Clase::DeduccionesConfiguracion));
  normativas_ = tabla.colFilas(LectorReglas::strTabla(LectorReglas::Clase::DeduccionesNormativas));
  conceptos_ = tabla.colFilas(LectorReglas::strTabla(LectorReglas::Clase::DeduccionesConceptos));
  for (const Fila& f : configuraciones_) {
    const QString tipo = claveTexto(f.value(u"TIPO_LISTA"_s));
    if (tipo != u"NORMATIVA"_s && tipo != u"TIPO"_s)
      errores_.append(strTextoPrograma(u"REGLAS"_s, 52).arg(f.value(u"DEDUCCION"_s)));
  }
  for (const Fila& f : conceptos_) {
    // A range from 2015 to 2012 would match no year. Equal ends are a range of one year.
    if (entero(f, u"EJERCICIO_DESDE"_s) > entero(f, u"EJERCICIO_HASTA"_s))
      errores_.append(strTextoPrograma(u"REGLAS"_s, 53).arg(f.value(u"COD_CONCEPTO"_s)));
  }
  return errores_.isEmpty();
}

// Three attempts, from strict to loose: the row with this code and this deferral mark, then the
// first row with the code whatever its mark, and last the row whose master has that name. Thanks
// to the last one, callers may pass a master's name instead of a code, as booValidarFila does.
const Fila* GestorDeducciones::configuracion(const QString& deduccion, bool diferimiento) const {
  const QString k = claveTexto(deduccion);
  const Fila* cualquiera = nullptr;
  for (const Fila& f : filasConfiguracion()) {
    if (claveTexto(f.value(u"DEDUCCION"_s)) != k) continue;
    if (esDiferimiento(f) == diferimiento) return &f;
    if (!cualquiera) cualquiera = &f;
  }
  if (cualquiera) return cualquiera;
  return configuracionPorMaestro(deduccion);
}

const Fila* GestorDeducciones::configuracionPorMaestro(const QString& maestro) const {
  const QString clave = claveTexto(maestro);
  for (const Fila& f : filasConfiguracion()) {
    if (claveTexto(f.value(u"OBJ_MAESTRO"_s)) == clave) return &f;
  }
  return nullptr;
}

// A null `concepto` asks for all the master's concepts, while an empty one that is not null asks
// for rows with a blank code. The rows come in table order, on which the callers that take the
// first one depend.
QList<const Fila*> GestorDeducciones::conceptos(const QString& maestro, const QString& concepto) const {
  QList<const Fila*> filas;
  const QString claveMaestro = claveTexto(maestro);
  const QString claveConcepto = concepto.isNull() ? QString() : claveTexto(concepto);
  for (const Fila& f : filasConceptos()) {
    if (nombraClave(f, claveMaestro) && (concepto.isNull() || claveTexto(f.value(u"COD_CONCEPTO"_s)) == claveConcepto))
      filas.append(&f);
  }
  return filas;
}

RegistroPtr GestorDeducciones::registroDe(const Fila& fila, const QStringList& campos) const {
  RegistroPtr r = definicion_->objNuevoRegistro();
  for (const QString& c : campos) r->strValor(c, fila.value(c));
  return r;
}

RegistroPtr GestorDeducciones::objConfiguracion(const QString& deduccion, bool diferimiento, bool) const {
  const Fila* f = configuracion(deduccion, diferimiento);
  if (!f) return nullptr;
  return registroDe(*f, {u"DEDUCCION"_s, u"DIFERIMIENTO"_s, u"OBJ_MAESTRO"_s, u"OBJ_LISTA"_s, u"OBJ_DATOS"_s,
                         u"CLAVE"_s, u"TIPO_LISTA"_s, u"AUTOMATICO"_s, u"DES_CAS"_s, u"DES_EUS"_s});
}

// Gives the name of the master record, not a text for the user, which is what strTitulo gives. The
// queries for options and concepts use it as the key to their rows.
QString GestorDeducciones::strDescripcion(const QString& deduccion, bool diferimiento) const {
  const Fila* f = configuracion(deduccion, diferimiento);
  return f ? f->value(u"OBJ_MAESTRO"_s).trimmed() : QString();
}

QString GestorDeducciones::strTitulo(const QString& deduccion, bool diferimiento) const {
  const Fila* f = configuracion(deduccion, diferimiento);
  return f ? descripcion(*f) : QString();
}

// This is the name of the deduction's list, the value that strConvertirCodigo takes to find the
// column CLAVE.
QString GestorDeducciones::strClave(const QString& deduccion, bool diferimiento) const {
  const Fila* f = configuracion(deduccion, diferimiento);
  return f ? f->value(u"OBJ_LISTA"_s).trimmed() : QString();
}

QString GestorDeducciones::strConvertirCodigo(const QString& objLista) const {
  for (const Fila& f : filasConfiguracion()) {
    if (claveTexto(f.value(u"OBJ_LISTA"_s)) == claveTexto(objLista)) return f.value(u"CLAVE"_s).trimmed();
  }
  // A list that no configuration names comes back as it was given, without outer blanks.
  return objLista.trimmed();
}

GestorDeducciones::Opciones GestorDeducciones::colOpcionesTipo(const QString& deduccion, bool diferimiento,
                                                               const QString&) const {
  Opciones opciones;
  const QString maestro = claveTexto(strDescripcion(deduccion, diferimiento));
  for (const Fila& f : filasNormativas()) {
    if (nombraClave(f, maestro))
      opciones.append({f.value(u"CODIGO"_s).trimmed(), opcionTexto(f.value(u"CODIGO"_s).trimmed(), descripcion(f))});
  }
  return opciones;
}

GestorDeducciones::Opciones GestorDeducciones::colOpcionesConcepto(const QString& deduccion, bool diferimiento,
                                                                   const QString& clase,
                                                                   const QString& codigo) const {
  Opciones opciones;
  // Any class other than TIPO filters by NORMATIVA.
  const QString columna = claveTexto(clase) == u"TIPO"_s ? u"TIPO"_s : u"NORMATIVA"_s;
  for (const Fila* f : conceptos(strDescripcion(deduccion, diferimiento), QString())) {
    if (claveTexto(f->value(columna)) != claveTexto(codigo)) continue;
    const QString c = f->value(u"COD_CONCEPTO"_s).trimmed();
    // A concept may have several rows, for instance one for each range of years; it is offered
    // once, with the text of its first row.
    if (std::any_of(opciones.begin(), opciones.end(), [&](const Opcion& o) { return o.codigo == c; })) continue;
    opciones.append({c, opcionTexto(c, descripcion(*f))});
  }
  return opciones;
}

GestorDeducciones::Opciones GestorDeducciones::colOpcionesEjercicio(const QString& deduccion, bool diferimiento,
                                                                    const QString& concepto) const {
  QList<qint32> anos;
  for (const Fila* f : conceptos(strDescripcion(deduccion, diferimiento), concepto)) {
    // Joins the ranges of all the rows, both ends included, each year once: 2012 to 2014 and 2013
    // to 2015 give 2012, 2013, 2014 and 2015.
    for (qint32 a = entero(*f, u"EJERCICIO_DESDE"_s); a <= entero(*f, u"EJERCICIO_HASTA"_s); ++a) {
      if (!anos.contains(a)) anos.append(a);
    }
  }
  std::sort(anos.begin(), anos.end());
  Opciones opciones;
  for (qint32 a : anos) opciones.append({QString::number(a), QString::number(a)});
  return opciones;
}

GestorDeducciones::Opciones GestorDeducciones::colOpcionesPrimerEjercicio(const QString& deduccion,
                                                                          const QString& concepto,
                                                                          qint32 ejercicio) const {
  Opciones opciones;
  // Asked without a first year and without the time limit, so it tests just that a row of the
  // concept covers the year. For a year two before kEjercicio three options follow; for a year
  // after kEjercicio, none.
  if (!objConcepto(deduccion, true, concepto, ejercicio, 0, false)) return opciones;
  // A deferral is first applied in its year or a later one, up to this year.
  for (qint32 a = ejercicio; a <= kEjercicio; ++a) opciones.append({QString::number(a), QString::number(a)});
  return opciones;
}

// Takes the concept's first row whatever its years; objConcepto is the query that looks at them.
RegistroPtr GestorDeducciones::objNormativa(const QString& deduccion, bool diferimiento, const QString& concepto,
                                            bool) const {
  const auto filas = conceptos(strDescripcion(deduccion, diferimiento), concepto);
  if (filas.isEmpty()) return nullptr;
  return registroDe(*filas.first(), {u"NORMATIVA"_s, u"TIPO"_s, u"COD_CONCEPTO"_s});
}

// Returns the first row that passes every test, as a record completed with the years asked for and
// the last year of use. A row that fails does not end the search, since a later one may cover the
// year.
RegistroPtr GestorDeducciones::objConcepto(const QString& deduccion, bool diferimiento, const QString& concepto,
                                           qint32 ejercicio, qint32 primerEjercicio, bool vigente) const {
  for (const Fila* f : conceptos(strDescripcion(deduccion, diferimiento), concepto)) {
    if (ejercicio < entero(*f, u"EJERCICIO_DESDE"_s) || ejercicio > entero(*f, u"EJERCICIO_HASTA"_s)) continue;
    // Zero means that no first year is given. Any other must lie between the year itself and
    // kEjercicio, both included.
    if (primerEjercicio != 0 && (primerEjercicio < ejercicio || primerEjercicio > kEjercicio)) continue;
    const qint32 plazo = entero(*f, u"PLAZO"_s);
    // The period runs from the first year of application when there is one: for 2010 with a period
    // of 5 the last year is 2015, but 2017 if first applied in 2012.
    const qint32 ultimo = (primerEjercicio != 0 ? primerEjercicio : ejercicio) + plazo;
    // A deduction whose last year is kEjercicio itself can still be used.
    if (vigente && ultimo < kEjercicio) continue;
    RegistroPtr r = registroDe(*f, {u"NORMATIVA"_s, u"TIPO"_s, u"COD_CONCEPTO"_s});
    r->lngValor(u"EJERCICIO"_s, ejercicio);
    r->lngValor(u"PRIMER_EJERCICIO"_s, primerEjercicio);
    r->lngValor(u"ULTIMO_EJERCICIO"_s, ultimo);
    r->lngValor(u"PLAZO"_s, plazo);
    return r;
  }
  return nullptr;
}

// Checks the first record of the collection and adds a numbered message for each rule it breaks,
// without stopping at the first. With no row, or one without a definition, there is nothing to
// check and it counts as valid.
bool GestorDeducciones::booValidarFila(const ColeccionRegistros& registros, const RegistroPtr&,
                                       InformeValidacion& informe, bool, bool conUltimoEjercicio,
                                       bool conPrimerEjercicio, bool aplicacionAutomatica, const QString& maestro,
                                       bool) const {
  const RegistroPtr fila = registros.objElemento(1);
  if (!fila || !fila->objDefinicion()) return true;
  const QString registro = fila->objDefinicion()->strNombre();
  // The report may already hold messages from elsewhere, so the result depends on whether the
  // count grows from here.
  const qint32 antes = informe.lngNumMensajes();
  auto anotar = [&](int numero, const QString& campo) {
    informe.Agregar(MensajeValidacion(kGrupoMensajes, QString::number(numero), registro, campo));
  };
  // A field the row's definition lacks reads as zero, which lets kinds of rows with different
  // fields share these checks.
  auto numero = [&](const QString& campo) { return fila->booTieneCampo(campo) ? fila->lngValor(campo) : 0; };
  auto importe = [&](const QString& campo) { return fila->booTieneCampo(campo) ? fila->curValor(campo) : Moneda(); };

  const qint32 ejercicio = static_cast<qint32>(numero(u"EJERCICIO"_s));
  const qint32 primero = conPrimerEjercicio ? static_cast<qint32>(numero(u"PRIMER_EJERCICIO"_s)) : 0;
  // `conPrimerEjercicio` also serves as the deferral mark when the configuration is looked up. The
  // concept must still be within its period, so an expired one gets this message too.
  if (!objConcepto(maestro, conPrimerEjercicio, fila->strValor(u"CONCEPTO"_s), ejercicio, primero, true))
    anotar(1, u"CONCEPTO"_s);
  if (importe(u"GENERADO"_s) <= Moneda()) anotar(2, u"GENERADO"_s);
  // With automatic application the amounts applied come from aplicar, which keeps them between
  // zero and the amount generated, so they are not checked.
  if (!aplicacionAutomatica) {
    if (importe(u"APLICADO"_s).esNegativa()) {
      anotar(3, u"APLICADO"_s);
    } else if (importe(u"APLICADO"_s) > importe(u"GENERADO"_s)) {
      anotar(4, u"APLICADO"_s);
    }
  }
  if (conUltimoEjercicio && fila->booTieneCampo(u"ULTIMO_EJERCICIO"_s) &&
      !fila->booEsNulo(u"ULTIMO_EJERCICIO"_s) && numero(u"ULTIMO_EJERCICIO"_s) < ejercicio)
    anotar(5, u"ULTIMO_EJERCICIO"_s);
  // Such a row also gets message 1, because objConcepto rejects a first year earlier than the
  // year: 2014 first applied in 2012 gives both.
  if (conPrimerEjercicio && primero != 0 && primero < ejercicio) anotar(6, u"PRIMER_EJERCICIO"_s);
  return informe.lngNumMensajes() == antes;
}

// Shares out the maximum in CUOTA among the rows of the master's list, when its APLICACION is "A".
// Returns whether any row changed, which tells the caller that the rules must run again; when
// something it needs is missing, it changes nothing and returns false.
bool GestorDeducciones::aplicar(const RegistroPtr& maestro, const Fila& conf) const {
  if (!maestro || !maestro->booTieneCampo(u"APLICACION"_s)) return false;
  if (claveTexto(maestro->strValor(u"APLICACION"_s)) != u"A"_s) return false;
  const ListaPtr lista = maestro->objLista(conf.value(u"OBJ_LISTA"_s).trimmed());
  const RegistroPtr datos = maestro->objRegistro(conf.value(u"OBJ_DATOS"_s).trimmed());
  if (!lista || !datos || !datos->booTieneCampo(u"CUOTA"_s)) return false;
  QStringList orden = conf.value(u"ORDEN_FILAS"_s).split(u',', Qt::SkipEmptyParts);
  for (QString& campo : orden) campo = campo.trimmed();
  // Without an order of its own, the kind uses up its oldest years first.
  if (orden.isEmpty()) orden = {u"EJERCICIO"_s, u"PRIMER_EJERCICIO"_s};
  // Sorts a copy, so the list keeps the order the user sees; rows with equal fields are served in
  // that order.
  QList<RegistroPtr> filas = lista->colElementos();
  std::stable_sort(filas.begin(), filas.end(), [&](const RegistroPtr& a, const RegistroPtr& b) {
    for (const QString& campo : orden) {
      const qint64 x = a->lngValor(campo);
      const qint64 y = b->lngValor(campo);
      if (x != y) return x < y;
    }
    return false;
  });
  bool cambio = false;
  // A negative maximum counts as zero, and then no row gets anything.
  Moneda disponible = std::max(Moneda(), datos->curValor(u"CUOTA"_s));
  for (const RegistroPtr& fila : filas) {
    if (!fila->booTieneCampo(u"APLICADO"_s) || !fila->booTieneCampo(u"GENERADO"_s)) continue;
    // Each row takes what it generated or what is left, whichever is less: with a maximum of 100
    // and rows of 60, 70 and 20 they get 60, 40 and nothing.
    const Moneda aplicado = std::min(std::max(Moneda(), fila->curValor(u"GENERADO"_s)), disponible);
    // The second part catches a row that holds a stored zero: the amount is the same, but it is
    // about to become null, and that counts as a change.
    if (aplicado != fila->curValor(u"APLICADO"_s) || (aplicado.esCero() && !fila->booEsNulo(u"APLICADO"_s))) cambio = true;
    if (aplicado.esCero()) {
      fila->EstablecerNulo(u"APLICADO"_s);
    } else {
      fila->curValor(u"APLICADO"_s, aplicado);
    }
    disponible -= aplicado;
  }
  return cambio;
}

// Fills DES_CONCEPTO in each row of the master's list with its concept's text in the current
// language. Does nothing when the list or that field is missing.
void GestorDeducciones::describir(const RegistroPtr& maestro, const Fila& conf) const {
  const ListaPtr lista = maestro ? maestro->objLista(conf.value(u"OBJ_LISTA"_s).trimmed()) : nullptr;
  if (!lista || !lista->objDefinicion() || !lista->objDefinicion()->objCampo(u"DES_CONCEPTO"_s)) return;
  // The kind's concepts looked up once for all its rows: the first row of
  // each code, as conceptos() finds it. A row without a concept has no
  // description: it names none of them.
  QHash<QString, const Fila*> porCodigo;
  for (const Fila* f : conceptos(conf.value(u"OBJ_MAESTRO"_s).trimmed(), QString())) {
    const QString codigo = claveTexto(f->value(u"COD_CONCEPTO"_s));
    // insert would replace an earlier entry, so the test is what keeps the first row of each code.
    if (!codigo.isEmpty() && !porCodigo.contains(codigo)) porCodigo.insert(codigo, f);
  }
  auto porNombre = [&](const RegistroPtr& fila) {
    // For a code that is not in the hash, value gives a null pointer, and the row's description is
    // emptied.
    const Fila* f = porCodigo.value(claveTexto(fila->strValor(u"CONCEPTO"_s)));
    fila->strValor(u"DES_CONCEPTO"_s, f ? descripcion(*f) : QString());
  };
  const DefinicionRegistro* def = lista->objDefinicion().get();
  const int concepto = def->intIndiceCampo(u"CONCEPTO"_s);
  const int texto = def->intIndiceCampo(u"DES_CONCEPTO"_s);
  // Reading and writing by position needs a concept that is a single value and a description that
  // is text; with other types every row goes the way by name.
  if (concepto < 0 || !def->objCampo(concepto + 1)->objTipo().booEscalar() ||
      !def->objCampo(texto + 1)->objTipo().booTexto()) {
    for (const RegistroPtr& fila : lista->colElementos()) porNombre(fila);
    return;
  }
  // A text field and a value field, as the rows of the list's definition
  // have them: read and written by position, with each concept's text as a
  // row keeps it (a blank one is none) made once; a row already holding its
  // text is left untouched (every row, each time after the first).
  QHash<QString, std::optional<QString>> textoDe;  // by the concept's key
  for (auto it = porCodigo.cbegin(); it != porCodigo.cend(); ++it) {
    const QString t = descripcion(*it.value());
    textoDe.insert(it.key(), t.trimmed().isEmpty() ? std::nullopt : std::optional<QString>(t));
  }
  const std::optional<QString> ninguno;
  for (const RegistroPtr& fila : lista->colElementos()) {
    // The positions belong to the list's definition; in a row with another one they could point at
    // other fields.
    if (fila->objDefinicion().get() != def) {
      porNombre(fila);
      continue;
    }
    const std::optional<QString>& c = fila->valorBaseDatos(concepto);
    // Starts at none, so a row with no concept or an unknown one loses any description left from
    // before.
    const std::optional<QString>* nuevo = &ninguno;
    if (c) {
      const auto it = textoDe.constFind(claveTexto(*c));
      if (it != textoDe.constEnd()) nuevo = &it.value();
    }
    if (fila->valorBaseDatos(texto) != *nuevo) fila->EstablecerValorBaseDatos(texto, *nuevo);
  }
}

// The kinds in the order in which they are applied, by the column ORDEN. Kinds with the same
// number keep the table's order, and one without a number counts as zero.
QList<const Fila*> GestorDeducciones::colCadena() const {
  QList<const Fila*> cadena;
  for (const Fila& f : filasConfiguracion()) cadena.append(&f);
  std::stable_sort(cadena.begin(), cadena.end(),
                   [](const Fila* a, const Fila* b) { return entero(*a, u"ORDEN"_s) < entero(*b, u"ORDEN"_s); });
  return cadena;
}

// Recalculates a page. The rules run first because the maximum that aplicar shares out may depend
// on them, and once more if the amounts applied changed. Without an engine the rows are still
// described and the maximum shared out, from the values as they stand.
void GestorDeducciones::Calcular(ColeccionRegistros& registros, const RegistroPtr& raiz,
                                 const QString& maestro) const {
  const std::shared_ptr<const MotorReglas> motor = control_ ? control_->objMotor() : nullptr;
  if (motor) motor->Calcular(registros, raiz);
  const Fila* conf = configuracionPorMaestro(maestro);
  if (!conf) return;
  const RegistroPtr registro = registros.objElemento(maestro);
  describir(registro, *conf);
  if (aplicar(registro, *conf) && motor) motor->Calcular(registros, raiz);
}

// Does for the whole declaration what Calcular does for one master, going through the kinds in
// order. `estructura` must be that of `raiz`: it serves both to find the masters and for each run
// of the rules.
void GestorDeducciones::CalcularDeclaracion(const RegistroPtr& raiz, const MotorReglas& motor,
                                            const EstructuraDeclaracion& estructura) const {
  motor.CalcularDeclaracion(raiz, &estructura);
  bool pendiente = false;
  for (const Fila* conf : colCadena()) {
    const QString nombre = conf->value(u"OBJ_MAESTRO"_s).trimmed();
    const RegistroPtr maestro = estructura.objRegistro(nombre);
    // Comes before the test for automatic application, so that the rows of kinds applied by hand
    // get their descriptions too.
    describir(maestro, *conf);
    if (!maestro || !maestro->booTieneCampo(u"APLICACION"_s) || claveTexto(maestro->strValor(u"APLICACION"_s)) != u"A"_s)
      continue;
    // The maximum of this kind reads what the kinds before it applied.
    if (pendiente) motor.CalcularDeclaracion(raiz, &estructura);
    pendiente = aplicar(maestro, *conf);
  }
  // Covers the last change, which no later kind has brought into the totals.
  if (pendiente) motor.CalcularDeclaracion(raiz, &estructura);
}

// The record with the kind's totals, which holds its CUOTA; null when the configuration, the
// master or the record itself is missing.
RegistroPtr GestorDeducciones::objTotales(const RegistroPtr& raiz, const QString& deduccion, bool diferimiento) const {
  const Fila* f = configuracion(deduccion, diferimiento);
  if (!f || !raiz) return nullptr;
  const RegistroPtr maestro = RegistroDatos::objRegistroDeclaracion(raiz, f->value(u"OBJ_MAESTRO"_s).trimmed());
  return maestro ? maestro->objRegistro(f->value(u"OBJ_DATOS"_s).trimmed()) : nullptr;
}

// Zero when there is no record of totals, so a zero does not tell a missing record from an empty
// maximum.
Moneda GestorDeducciones::curLimite(const RegistroPtr& raiz, const QString& deduccion, bool diferimiento) const {
  const RegistroPtr datos = objTotales(raiz, deduccion, diferimiento);
  return datos ? datos->curValor(u"CUOTA"_s) : Moneda();
}

// The same mark that aplicar asks for, but without checking that the list and the maximum are
// there; a missing master or field counts as not automatic.
bool GestorDeducciones::booAutomatica(const RegistroPtr& raiz, const QString& deduccion, bool diferimiento) const {
  const Fila* f = configuracion(deduccion, diferimiento);
  const RegistroPtr maestro =
      f && raiz ? RegistroDatos::objRegistroDeclaracion(raiz, f->value(u"OBJ_MAESTRO"_s).trimmed()) : nullptr;
  return maestro && maestro->booTieneCampo(u"APLICACION"_s) && claveTexto(maestro->strValor(u"APLICACION"_s)) == u"A"_s;
}

}  // namespace quelt
