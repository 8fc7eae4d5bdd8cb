/*
 * Runs a section page from loading to its end over one collection of records. Form_Load gathers
 * those records, fixes the applicable lines, calculates and paints; after that a changed box goes
 * through PAN_MEM into the records, a new calculation and, unless switched off, a repaint. The
 * state decides what the user's events may do: box changes and commands act only in kMostrada. The
 * page key must be set before loading, because both the definition and the calculator are looked
 * up with it.
 */
#include "pages/template/logic/ciclopagina.h"

#include "controls/logic/avisosservidor.h"
#include "common/interaccionusuario.h"
#include "pages/template/logic/entornopaginas.h"
#include "sibling/formulariopagina.h"
#include "sibling/calculadorapantalla.h"
#include "sibling/campopantalla.h"
#include "sibling/lineasaplicables.h"
#include "sibling/marcasdeclaracion.h"
#include "sibling/motorreglas.h"
#include "sibling/definicionpantalla.h"
#include "sibling/informevalidacion.h"
#include "sibling/mensajeusuario.h"
#include "sibling/definicionregistro.h"
#include "sibling/registrodatos.h"
#include "sibling/servidoraplicaciones.h"
#include "sibling/textosprograma.h"

using namespace Qt::StringLiterals;

namespace quelt {

CicloPagina::CicloPagina(FormularioPagina& formulario)
    : formulario_(formulario), registros_(std::make_shared<ColeccionRegistros>()) {}

CicloPagina::~CicloPagina() = default;

// A null argument gives a new empty collection, so registros_ is never null and the accessors can
// dereference it unchecked.
void CicloPagina::colRegistros(std::shared_ptr<ColeccionRegistros> registros) {
  registros_ = registros ? std::move(registros) : std::make_shared<ColeccionRegistros>();
}

// The name is worked out before the attempt because the refusal box needs it: the given key or,
// when that is empty, the record's definition name. A null record gets a text of its own.
bool CicloPagina::AgregarRegistro(const RegistroPtr& registro, const QString& clave) {
  const QString nombre = !clave.isEmpty() || !registro || !registro->objDefinicion()
                             ? clave
                             : registro->objDefinicion()->strNombre();
  if (registros_->Agregar(registro, clave)) return true;
  const QString titulo = strTextoPrograma(u"VENTANA"_s, 19).arg(nombre);
  if (!registro)
    informar(titulo, strTextoPrograma(u"PAGINAS"_s, 15));
  else
    informar(titulo, strTextoPrograma(u"PAGINAS"_s, 1).arg(nombre));
  return false;
}

// Without a definition the remaining steps still run; only those that need one are skipped. The
// state stays kCargando until the last line, so a box event raised while painting does not read
// half-filled boxes into the records.
void CicloPagina::Form_Load() {
  EntornoPaginas& entorno = entornoPaginas();
  estado_ = iFormEsperaActiva::kCargando;
  formulario_.CursorEspera(true);
  if (formulario_.booCentrar()) entorno.CentrarFormulario(formulario_, u"ssPnlCentrar"_s, true);
  ServidorAplicaciones* servidor = entorno.objServidorAplicaciones();
  definicion_ = servidor ? servidor->objDefPantalla(pantalla_) : nullptr;
  mostrarAvisos(servidor);
  if (!definicion_)
    informar(strTextoPrograma(u"VENTANA"_s, 18).arg(pantalla_), strTextoPrograma(u"PAGINAS"_s, 7).arg(pantalla_));
  else
    AgregarRegistrosDeclaracion();
  if (definicion_) entorno.Inicializar(formulario_, *definicion_, 0);
  // Must come before AplicarLineas, which takes its rule table from the calculator's engine. A
  // calculator that already exists is kept.
  if (!calculadora_) calculadora_ = entorno.objNuevaCalculadora(pantalla_);
  AplicarLineas();
  formulario_.INICIALIZAR_VALORES();
  Calcular();
  Mem_Pan();
  // What reading the page's lists and bindings left is shown with the page.
  mostrarAvisos(servidor);
  formulario_.CursorEspera(false);
  estado_ = iFormEsperaActiva::kMostrada;
}

// Needs definicion_ to be set. With no root record, every name the screen asks for is reported and
// none is added. A key already in the collection keeps its first record.
void CicloPagina::AgregarRegistrosDeclaracion() {
  const RegistroPtr raiz = entornoPaginas().objRegistroRaiz();
  for (const QString& nombre : definicion_->colRegistrosDeclaracion()) {
    const RegistroPtr registro = raiz ? raiz->objRegistro(nombre) : nullptr;
    if (!registro) {
      informar(strTextoPrograma(u"VENTANA"_s, 19).arg(nombre), strTextoPrograma(u"VENTANA"_s, 4).arg(nombre));
      continue;
    }
    AgregarRegistro(registro, nombre);
  }
}

void CicloPagina::AplicarLineas() {
  const MotorReglas* motor = calculadora_ ? calculadora_->objMotor() : nullptr;
  if (!motor) return;
  EntornoPaginas& entorno = entornoPaginas();
  const MarcasDeclaracion marcas(entorno.objRegistroRaiz(), entorno.objDeclaracion());
  for (const LineasAplicables::Control& c : LineasAplicables::colControles(motor->objTabla(), pantalla_, marcas)) {
    // A line without a field names its control directly; one with a field is resolved to its box
    // through the screen definition.
    if (c.control.campo.isEmpty()) {
      formulario_.LineaAplicable(c.control.nombre, c.control.indice, c.booAplicable);
      continue;
    }
    const CampoPantalla* campo =
        definicion_ ? definicion_->objCampoPorNombre(c.control.campo, c.control.registro) : nullptr;
    if (!campo) {
      // That box keeps its state; the next line is decided all the same.
      informar(u"INICIALIZAR_PANTALLAS"_s, strTextoPrograma(u"PAGINAS"_s, 16).arg(
                                             pantalla_, c.control.registro, c.control.campo));
      continue;
    }
    formulario_.LineaAplicable(campo->strControl(), campo->intIndex(), c.booAplicable);
  }
}

void CicloPagina::Calcular() {
  // Cleared first so that a notice from an earlier calculation cannot survive when this one gives
  // none; 0 means no notice.
  aviso_ = 0;
  if (calculadora_) calculadora_->Calcular(*registros_, entornoPaginas().objRegistroRaiz(), aviso_);
}

void CicloPagina::MostrarAviso() {
  ServidorAplicaciones* servidor = entornoPaginas().objServidorAplicaciones();
  if (aviso_ == 0 || !servidor) return;
  const MensajeUsuario mensajes(servidor);
  mensajes.MostrarInformacion(mensajes.strMensaje(pantalla_, aviso_), formulario_.strTitulo());
}

void CicloPagina::Mem_Pan() {
  formulario_.ProcesarEventos();
  EntornoPaginas& entorno = entornoPaginas();
  if (definicion_) entorno.Mem_Pan(formulario_, *definicion_, nullptr, 0, entorno.objRegistroRaiz(), *registros_);
  // Called even when there is no definition, so the window's own steps after a repaint still run.
  formulario_.Pintado();
}

void CicloPagina::PAN_MEM() {
  formulario_.ProcesarEventos();
  if (definicion_) entornoPaginas().Pan_Mem(formulario_, *definicion_, nullptr, *registros_);
  // Leido comes between reading and calculating, so the calculation sees whatever the window
  // changes in the records there.
  formulario_.Leido();
  Calcular();
  if (repintarAlLeer_) Mem_Pan();
}

void CicloPagina::edText_Validate(int, bool cambiado) {
  if (cambiado && estado_ == iFormEsperaActiva::kMostrada) PAN_MEM();
}

// True means that the index is one of the page's two commands, even when the click is ignored;
// false leaves any other index to the caller.
bool CicloPagina::Cmd_Click(int indice) {
  if (indice != 0 && indice != 1) return false;
  // A second click while the first is still at work, or after the page has
  // ended, changes nothing.
  if (enOrden_ || estado_ != iFormEsperaActiva::kMostrada) return true;
  // Event processing and message boxes below can let another click in; the flag makes that click
  // return without effect.
  enOrden_ = true;
  if (indice == 0) {
    PAN_MEM();
    formulario_.ProcesarEventos();
    if (Validar()) {
      // The notice informs; it does not stop the acceptance.
      MostrarAviso();
      // Set before the window is unloaded, so that a Cerrado arriving during the unloading finds
      // kAceptada and does not turn it into a cancellation.
      estado_ = iFormEsperaActiva::kAceptada;
      formulario_.Descargar();
    }
  } else {
    estado_ = iFormEsperaActiva::kCancelada;
    formulario_.Descargar();
  }
  enOrden_ = false;
  return true;
}

void CicloPagina::Cerrado() {
  if (estado_ != iFormEsperaActiva::kAceptada) estado_ = iFormEsperaActiva::kCancelada;
}

// Judges the records, not the boxes, so the caller reads the screen first. A page without a
// calculator has nothing to check and passes.
bool CicloPagina::Validar() {
  if (!calculadora_) return true;
  EntornoPaginas& entorno = entornoPaginas();
  InformeValidacion informe;
  if (calculadora_->Validar(*registros_, entorno.objRegistroRaiz(), informe)) return true;
  QString titulo = formulario_.strTitulo();
  entorno.MostrarMensajeValidacion(formulario_, definicion_.get(), informe, titulo);
  return false;
}

}  // namespace quelt
