/*
 * Joins the open declaration, the application server and the calculation managers behind one
 * object. Setting the server passes it on to the managers, and setting the declaration builds its
 * list of persons from the server's field mapping, so the server has to be set first. Value-list
 * questions go to the server's lists and compare folded texts; questions about a screen's data
 * walk its records recursively. Without a server or declaration the lookups answer that nothing
 * was found.
 */
#include "sibling/agentecontrol.h"

#include "sibling/calculadorapantalla.h"
#include "sibling/campospersona.h"
#include "sibling/coleccionregistros.h"
#include "sibling/controlcalculos.h"
#include "sibling/datosdeclaracion.h"
#include "sibling/definicionpantalla.h"
#include "sibling/definicionregistro.h"
#include "sibling/gestordeducciones.h"
#include "sibling/idiomaactual.h"
#include "sibling/listapersonas.h"
#include "sibling/listaregistros.h"
#include "sibling/listavalores.h"
#include "sibling/marcasdeclaracion.h"
#include "sibling/nif.h"
#include "sibling/registrodatos.h"
#include "sibling/servidoraplicaciones.h"

using namespace Qt::StringLiterals;

namespace quelt {

namespace {

// A text as list entries are compared: no accents, letter case or extra blanks.
QString plegar(const QString& texto) {
  // Decomposition splits an accented letter into its base and a mark, and the loop drops the mark.
  // This also folds ñ into n: " Peña  alta" becomes "PENA ALTA".
  const QString descompuesto = texto.normalized(QString::NormalizationForm_D);
  QString limpio;
  limpio.reserve(descompuesto.size());
  for (QChar c : descompuesto) {
    if (c.category() != QChar::Mark_NonSpacing) limpio.append(c);
  }
  return limpio.simplified().toUpper();
}

QString otroIdioma(const QString& idioma) {
  return normalizarIdioma(idioma) == u"EUS"_s ? u"CAS"_s : u"EUS"_s;
}

int buscarTexto(const ListaValores& lista, const QString& texto, const QString& idioma) {
  const QString buscado = plegar(texto);
  // Blank text matches nothing; otherwise it would pick the first entry without a text. Positions
  // count from 1, so 0 means not found.
  if (buscado.isEmpty()) return 0;
  // The whole list is searched in the requested language before the other one, so a match in the
  // requested language wins even when it stands further down.
  for (const QString& i : {normalizarIdioma(idioma), otroIdioma(idioma)}) {
    for (int n = 1; n <= lista.lngNumElementos(); ++n) {
      if (plegar(lista.strTexto(n, i)) == buscado) return n;
    }
  }
  return 0;
}

// A record holds data when a scalar is not null, a list has rows or a nested record holds data in
// turn. A null record ends the recursion. Fields count from 1 in objCampo, but from 0 in
// objListaIndice and objRegistroIndice.
bool tieneDatos(const RegistroPtr& registro) {
  if (!registro || !registro->objDefinicion()) return false;
  const DefinicionRegistro& def = *registro->objDefinicion();
  for (int i = 0; i < def.intNumCampos(); ++i) {
    const DefinicionCampo* campo = def.objCampo(i + 1);
    if (campo->objTipo().booEscalar() && !registro->booEsNulo(campo->strNombre())) return true;
    if (const ListaPtr lista = registro->objListaIndice(i); lista && lista->lngNumElementos() > 0) return true;
    if (tieneDatos(registro->objRegistroIndice(i))) return true;
  }
  return false;
}

// Follows the same walk as tieneDatos, so whatever that counts as data is emptied here. The
// records and lists themselves stay in place; only their contents go.
void borrarDatos(const RegistroPtr& registro) {
  if (!registro || !registro->objDefinicion()) return;
  const DefinicionRegistro& def = *registro->objDefinicion();
  for (int i = 0; i < def.intNumCampos(); ++i) {
    const DefinicionCampo* campo = def.objCampo(i + 1);
    if (campo->objTipo().booEscalar()) registro->EstablecerNulo(campo->strNombre());
    if (const ListaPtr lista = registro->objListaIndice(i)) lista->Vaciar();
    borrarDatos(registro->objRegistroIndice(i));
  }
}

}  // namespace

AgenteControl::AgenteControl()
    : control_(std::make_unique<ControlCalculos>(*this)), deducciones_(std::make_unique<GestorDeducciones>()) {
  // The deductions manager keeps a plain pointer to the control. As control_ is declared first, it
  // is destroyed last and outlives that use.
  deducciones_->objControl(control_.get());
}

// Defined here because the unique_ptr members need the complete manager types, which the header
// only declares.
AgenteControl::~AgenteControl() = default;

void AgenteControl::objServidor(ServidorAplicaciones* servidor) {
  servidor_ = servidor;
  control_->objGestorDefRegistros().objServidor(servidor);
  deducciones_->objServidor(servidor);
}

void AgenteControl::objDeclaracion(std::shared_ptr<DatosDeclaracion> declaracion) {
  declaracion_ = std::move(declaracion);
  // The mapping is read at this moment; a server set later does not rebuild the list of persons.
  if (declaracion_) declaracion_->objListaPersonas(ListaPersonas::objConstruir(declaracion_->objRegistroRaiz(), camposPersona()));
}

RegistroPtr AgenteControl::objRegistroRaiz() const {
  return declaracion_ ? declaracion_->objRegistroRaiz() : nullptr;
}

std::unique_ptr<CalculadoraPantalla> AgenteControl::objCalculadora(const QString& pantalla) const {
  return control_->objCalculadora(pantalla);
}

bool AgenteControl::booBuscarValorLista(QString& codigo, QString& texto, const QString& idioma,
                                        const QString& lista, const QString&) const {
  if (!servidor_) return false;
  const ListaValoresPtr valores = servidor_->objListaValores(lista);
  if (!valores) return false;
  // A code that is not blank decides alone: if the list lacks it, the answer is false, without
  // trying the text.
  if (!codigo.trimmed().isEmpty()) {
    const int n = valores->intBuscarCodigo(codigo);
    if (n <= 0) return false;
    texto = valores->strTexto(n, normalizarIdioma(idioma));
    return true;
  }
  const int n = buscarTexto(*valores, texto, idioma);
  if (n <= 0) return false;
  codigo = valores->strCodigo(n);
  return true;
}

void AgenteControl::NormalizarValorLista(QString& texto, const QString& idioma, const QString& lista,
                                         const QString&, bool& encontrado) const {
  encontrado = false;
  if (!servidor_) return;
  const ListaValoresPtr valores = servidor_->objListaValores(lista);
  if (!valores) return;
  const int n = buscarTexto(*valores, texto, idioma);
  if (n <= 0) return;
  encontrado = true;
  // The entry may have matched in the other language, so a text typed in Basque is rewritten in
  // Spanish when `idioma` asks for that.
  texto = valores->strTexto(n, normalizarIdioma(idioma));
}

const CamposPersona& AgenteControl::camposPersona() const {
  // Static, so the reference returned without a server stays valid after the call.
  static const CamposPersona ninguno;
  return servidor_ ? servidor_->objCamposPersona() : ninguno;
}

bool AgenteControl::CopiarDatosPersona(ColeccionRegistros& registros, const QString& registroFila,
                                       qint32 posicion) const {
  const ListaPtr personas = declaracion_ ? declaracion_->objListaPersonas() : nullptr;
  const RegistroPtr persona = personas ? personas->objElemento(posicion) : nullptr;
  const RegistroPtr destino = registros.objElemento(registroFila);
  return persona && destino && ListaPersonas::booCopiar(*persona, *destino, camposPersona());
}

bool AgenteControl::booComprobarNIF(const QString& numero, bool extranjera, QString& resultado) const {
  const auto control = nif::caracterControl(numero, extranjera);
  if (!control) return false;
  resultado = *control;
  return true;
}

void AgenteControl::ClasificarNIF(const QString& numero, QString& tipo, bool& valido) const {
  const nif::Clasificacion c = nif::clasificar(numero);
  tipo = c.strTipo();
  valido = c.valido;
}

QString AgenteControl::strLetraNIF() const { return MarcasDeclaracion(objRegistroRaiz(), nullptr).strLetraNIF(); }

// The answer describes the data before any removal: each record is tested first and emptied
// afterwards, and the loop goes on after a hit so that `borrar` reaches them all. In the
// declaration a name is tried as a record and then as a list; `registros` is used only outside it.
bool AgenteControl::booPantallaConDatos(const QString& pantalla, bool enDeclaracion, ColeccionRegistros* registros,
                                        bool borrar) {
  // A section without a page (yet) holds no data.
  if (!servidor_ || !servidor_->booExistePantalla(pantalla)) return false;
  const DefPantallaPtr definicion = servidor_->objDefPantalla(pantalla);
  if (!definicion) return false;
  const RegistroPtr raiz = objRegistroRaiz();
  bool hay = false;
  for (const QString& nombre : definicion->colRegistros()) {
    if (!enDeclaracion) {
      const RegistroPtr r = registros ? registros->objElemento(nombre) : nullptr;
      hay = tieneDatos(r) || hay;
      if (borrar) borrarDatos(r);
    } else if (const RegistroPtr r = RegistroDatos::objRegistroDeclaracion(raiz, nombre)) {
      hay = tieneDatos(r) || hay;
      if (borrar) borrarDatos(r);
    } else if (const ListaPtr lista = RegistroDatos::objListaDeclaracion(raiz, nombre)) {
      hay = lista->lngNumElementos() > 0 || hay;
      if (borrar) lista->Vaciar();
    }
  }
  return hay;
}

}  // namespace quelt
