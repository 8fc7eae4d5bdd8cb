/*
 * Loads the names of one kind's records from the manager's configuration, then uses them to find
 * those records in the caller's collection each time they are needed. CargarValoresConstantes has
 * to run first: until it has filled maestro_, objMaestro gives null, and the list and the totals
 * come out empty. AgregarTemporal has to precede INICIALIZAR_VALORES, which copies the master's
 * boxes into the working record; Leido carries them back the other way. Rows are numbered from 1
 * and recognised by their CLAVE_INSERCION.
 */
#include "pages/deductions/logic/relaciondeducciones.h"

#include "common/claveinsercion.h"
#include "common/importes.h"
#include "common/interaccionusuario.h"
#include "pages/template/logic/entornopaginas.h"
#include "sibling/definicionregistro.h"
#include "sibling/gestordeducciones.h"
#include "sibling/idiomaactual.h"
#include "sibling/listaregistros.h"
#include "sibling/registrodatos.h"
#include "sibling/servidoraplicaciones.h"
#include "sibling/textosprograma.h"

#include <QLocale>
#include <QSet>

using namespace Qt::StringLiterals;

namespace quelt {

const QString RelacionDeducciones::kPantalla = u"DEDUCCIONES"_s;
const QString RelacionDeducciones::kTemporal = u"DED_TEMPORAL"_s;
const QString RelacionDeducciones::kGrupoMensajes = u"DEDUCCIONES"_s;
const QString RelacionDeducciones::kPatrimonial = u"LIQ_CUO_EFE_PATR"_s;

namespace {

const QString kRegimenes = u"REG_FIS"_s;

// A null record, or one without the field, gives an empty text and its value is never asked for.
QString importe(const RegistroPtr& r, const QString& campo) {
  return r && r->booTieneCampo(campo) ? strCurrencyVAL_PAN(r->curValor(campo), kUnidadEuros) : QString();
}

// The groups of a patrimonial company take their titles from the page's
// messages; the number of each.
int mensajeTitulo(const QString& maestro) {
  // The match is exact, so plain DED_COMP_BAS gives 0 here; CargarValoresConstantes handles that
  // name in a branch of its own.
  if (maestro == u"DED_COMP_BAS_GR1") return 16;
  if (maestro == u"DED_COMP_BAS_GR2") return 17;
  if (maestro == u"DED_COMP_BAS_GR3") return 18;
  if (maestro == u"DED_COMP_BAS_GR4") return 19;
  return 0;
}

}  // namespace

// SOC_PATR is read once, here, so this object does not follow a later change of the mark.
RelacionDeducciones::RelacionDeducciones() : gestor_(entornoPaginas().objGestorDeducciones()) {
  const RegistroPtr raiz = entornoPaginas().objRegistroRaiz();
  const RegistroPtr regimenes = raiz ? raiz->objRegistro(kRegimenes) : nullptr;
  if (!regimenes) {
    PeticionMensaje m;
    m.texto = strMensaje(21).arg(kRegimenes);
    m.icono = Icono::Informacion;
    interaccion().mostrarMensaje(m);
    return;
  }
  sociedadPatrimonial_ = regimenes->booValor(u"SOC_PATR"_s);
}

QString RelacionDeducciones::strMensaje(int numero) {
  ServidorAplicaciones* servidor = entornoPaginas().objServidorAplicaciones();
  return servidor ? servidor->strMensaje(kGrupoMensajes, numero) : QString();
}

// strDeduccion and booDiferimiento must be set before the call. When there is no configuration the
// method returns before touching any member, so the values of an earlier load remain.
bool RelacionDeducciones::CargarValoresConstantes() {
  const QString titulo = u"Cargar Valores Constantes"_s;
  const RegistroPtr conf = gestor_ ? gestor_->objConfiguracion(strDeduccion, booDiferimiento) : nullptr;
  if (!conf) {
    informar(titulo, strTextoPrograma(u"PAGINAS"_s, 2).arg(strDeduccion));
    return false;
  }
  datos_ = conf->strValor(u"OBJ_DATOS"_s).trimmed();
  lista_ = conf->strValor(u"OBJ_LISTA"_s).trimmed();
  maestro_ = conf->strValor(u"OBJ_MAESTRO"_s).trimmed();
  titulo_ = textoSegunIdioma(conf->strValor(u"DES_CAS"_s), conf->strValor(u"DES_EUS"_s));
  // Only "S", after trimming and in either case, means yes; an empty or different value means no.
  automatico_ = conf->strValor(u"AUTOMATICO"_s).trimmed().toUpper() == u"S";
  // Double taxation is not applied automatically in a patrimonial company.
  if (maestro_ == u"DED_DOB_IMP" && sociedadPatrimonial_) automatico_ = false;
  // Both marks are cleared first because the branches below only switch them on; a second load for
  // another kind would otherwise inherit them.
  limite_ = false;
  patrimonial_ = false;
  if (maestro_ == u"DED_COMP_BAS") {
    limite_ = true;
  } else if (const int numero = mensajeTitulo(maestro_); numero > 0) {
    // For DED_COMP_BAS_GR1 numero is 16, so both the limit and the special base are on. For
    // DED_COMP_BAS_GR3 it is 18, so only the limit is. In both cases the message replaces the
    // title taken from the configuration.
    limite_ = true;
    patrimonial_ = numero == 16;
    titulo_ = strMensaje(numero);
  } else if (!QStringList{u"DED_DOB_IMP"_s, u"DED_CON_LIM"_s, u"DED_SIN_LIM"_s, u"DIF_CON_LIM"_s, u"DIF_SIN_LIM"_s}
                  .contains(maestro_)) {
    // An unknown kind is reported but not refused: the method still returns true, with the limit
    // and the special base off.
    PeticionMensaje m;
    m.texto = strMensaje(20).arg(maestro_);
    m.icono = Icono::Informacion;
    interaccion().mostrarMensaje(m);
  }
  return true;
}

bool RelacionDeducciones::AgregarTemporal() {
  ServidorAplicaciones* servidor = entornoPaginas().objServidorAplicaciones();
  const DefRegistroPtr def = servidor ? servidor->objDefRegistro(kTemporal) : nullptr;
  // A missing server or definition fails without a message; only a refusal by the collection is
  // told to the user.
  if (!def) return false;
  if (colRegistros->Agregar(def->objNuevoRegistro(), kTemporal)) return true;
  informar(strTextoPrograma(u"VENTANA"_s, 19).arg(kTemporal), strTextoPrograma(u"PAGINAS"_s, 1).arg(kTemporal));
  return false;
}

void RelacionDeducciones::QuitarTemporal() { colRegistros->Eliminar(kTemporal); }

// The master is looked up on each call instead of being kept, so the answer follows the
// collection's present contents.
RegistroPtr RelacionDeducciones::objMaestro() const {
  return maestro_.isEmpty() ? nullptr : colRegistros->objElemento(maestro_);
}

ListaPtr RelacionDeducciones::objLista() const {
  const RegistroPtr m = objMaestro();
  return m ? m->objLista(lista_) : nullptr;
}

RegistroPtr RelacionDeducciones::objDatos() const {
  const RegistroPtr m = objMaestro();
  return m ? m->objRegistro(datos_) : nullptr;
}

bool RelacionDeducciones::booAplicacionAutomatica() const {
  const RegistroPtr m = objMaestro();
  return m && m->strValor(u"APLICACION"_s).trimmed().toUpper() == u"A";
}

void RelacionDeducciones::INICIALIZAR_VALORES() {
  const RegistroPtr temporal = colRegistros->objElemento(kTemporal);
  const RegistroPtr maestro = objMaestro();
  if (!temporal) {
    informar(u"INICIALIZAR_VALORES"_s, strTextoPrograma(u"PAGINAS"_s, 3).arg(kTemporal));
    return;
  }
  // Both boxes are emptied before anything is copied, so a kind without limit or special base
  // shows no leftovers, and a missing master leaves them null.
  temporal->EstablecerNulo(u"LIMITE"_s);
  temporal->EstablecerNulo(u"IMPORTE01"_s);
  if (!maestro) return;
  if (limite_) temporal->curValor(u"LIMITE"_s, maestro->curValor(u"LIMITE"_s));
  if (patrimonial_) temporal->curValor(u"IMPORTE01"_s, maestro->curValor(u"LIQ_APLICADO_ESPECIAL"_s));
}

// The same marks guard the same pairs of fields as in INICIALIZAR_VALORES. A box that was never
// loaded is therefore never written over the master's amount.
void RelacionDeducciones::Leido(bool aplicacionAutomatica) {
  const RegistroPtr temporal = colRegistros->objElemento(kTemporal);
  const RegistroPtr maestro = objMaestro();
  if (!maestro) {
    informar(u"PAN_MEM"_s, strTextoPrograma(u"PAGINAS"_s, 3).arg(maestro_));
    return;
  }
  if (temporal && limite_) maestro->curValor(u"LIMITE"_s, temporal->curValor(u"LIMITE"_s));
  if (temporal && patrimonial_) maestro->curValor(u"LIQ_APLICADO_ESPECIAL"_s, temporal->curValor(u"IMPORTE01"_s));
  // This is stored even when the working record is missing, since it comes from the argument and
  // not from a box.
  maestro->strValor(u"APLICACION"_s, aplicacionAutomatica ? u"A"_s : u"M"_s);
}

void RelacionDeducciones::Calcular() {
  // The manager receives the caller's collection by dereferencing the pointer, so colRegistros
  // must not be null.
  if (gestor_) gestor_->Calcular(*colRegistros, entornoPaginas().objRegistroRaiz(), maestro_);
}

QString RelacionDeducciones::strNumero() const {
  const ListaPtr lista = objLista();
  // The Spanish locale separates thousands with a point, so 12345 rows read "12.345"; a missing
  // list counts as 0.
  return QLocale(QLocale::Spanish).toString(lista ? lista->lngNumElementos() : 0);
}

RelacionDeducciones::Totales RelacionDeducciones::objTotales() const {
  const RegistroPtr datos = objDatos();
  Totales t;
  // Without a data record all five texts stay empty. With one, the remainder is worked out from
  // two fields: a CUOTA of 100 and an APLICADO of 130 leave -30.
  if (!datos) return t;
  t.generado = importe(datos, u"GENERADO"_s);
  t.aplicado = importe(datos, u"APLICADO"_s);
  t.pendiente = importe(datos, u"PENDIENTE"_s);
  t.cuota = importe(datos, u"CUOTA"_s);
  // What is left of the maximum, also when it is negative.
  t.resto = strCurrencyVAL_PAN(datos->curValor(u"CUOTA"_s) - datos->curValor(u"APLICADO"_s), kUnidadEuros);
  return t;
}

QStringList RelacionDeducciones::colPatrimonial() const {
  const RegistroPtr patrimonial = colRegistros->objElemento(kPatrimonial);
  return {importe(objMaestro(), u"LIQ_APLICADO_GENERAL"_s), importe(patrimonial, u"TOPE_COMP_NEG_ANT_GEN"_s),
          importe(patrimonial, u"TOPE_COMP_NEG_ANT_ESP"_s)};
}

QString RelacionDeducciones::ObtenerClave(int i) const {
  const ListaPtr lista = objLista();
  if (!lista || i <= 0 || i > lista->lngNumElementos()) return {};
  return lista->strValor(i, u"CLAVE_INSERCION"_s);
}

int RelacionDeducciones::intFila(const QString& clave) const {
  const ListaPtr lista = objLista();
  // An empty key is turned away before the search, because it would otherwise match the first row
  // that has no key.
  if (!lista || clave.isEmpty()) return 0;
  for (qint32 i = 1; i <= lista->lngNumElementos(); ++i)
    if (lista->strValor(i, u"CLAVE_INSERCION"_s) == clave) return i;
  return 0;
}

QString RelacionDeducciones::strNuevaClave() const {
  QSet<QString> usadas;
  if (const ListaPtr lista = objLista())
    for (const RegistroPtr& fila : lista->colElementos()) usadas.insert(fila->strValor(u"CLAVE_INSERCION"_s));
  return strNuevaClaveInsercion(usadas);
}

// Concept "X" for 2005 reads "X - 2005", and a deferral first due in 2003 reads "X - 2005 - 2003".
// The caller passes the number of an existing row, as i is not checked here.
QString RelacionDeducciones::strDescripcionFila(int i) const {
  const ListaPtr lista = objLista();
  if (!lista) return {};
  QString texto = lista->strValor(i, u"DES_CONCEPTO"_s) + u" - "_s + QString::number(lista->lngValor(i, u"EJERCICIO"_s));
  if (booDiferimiento) texto += u" - "_s + QString::number(lista->lngValor(i, u"PRIMER_EJERCICIO"_s));
  return texto;
}

bool RelacionDeducciones::booEliminar(int i) {
  const ListaPtr lista = objLista();
  return lista && lista->Eliminar(i);
}

// Sorting can change row numbers, so a row that must stay selected has to be found again with
// intFila from its key.
void RelacionDeducciones::Ordenar(const QString& campo) {
  if (const ListaPtr lista = objLista()) lista->Ordenar(campo);
}

}  // namespace quelt
