/*
 * Drives the declaration window: clicks come in as method calls, go out to the declaration's
 * dispatcher or to the printing and deposit helpers, and the result is painted through the view.
 * Cargar has to run first, because it fills the summary bindings that Mem_Pan later swaps and
 * reads. After a change the pair Calcular and then Mem_Pan runs, so the error marks and the
 * painted values belong to the same calculation. The declaration is not kept here but fetched from
 * the environment at each use, so methods must cope with there being none. Opening a page can
 * outlast the window, which is why vivo_ is checked before members are touched again.
 */
#include "declaration_window/logic/resumendeclaracion.h"

#include "controls/logic/avisosservidor.h"
#include "common/esperasencurso.h"
#include "common/interaccionusuario.h"
#include "common/rutas.h"
#include "pages/template/logic/paginasabiertas.h"
#include "declaration_window/logic/clsgestorerrores.h"
#include "declaration_window/logic/depositoregistro.h"
#include "declaration_window/logic/entornodeclaracion.h"
#include "declaration_window/logic/presentaciondeclaracion.h"
#include "declaration_window/logic/vistadeclaracion.h"
#include "sibling/datosdeclaracion.h"
#include "sibling/definicionpantalla.h"
#include "sibling/indicadorprogreso.h"
#include "sibling/informevalidacion.h"
#include "sibling/marcasdeclaracion.h"
#include "sibling/registrodatos.h"
#include "sibling/resultadoliquidacion.h"
#include "sibling/servidoraplicaciones.h"
#include "sibling/textosprograma.h"

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

const QString kArea = u"fraArea"_s;
const QString kApartado = u"cmdApartado"_s;
const QString kEtiqueta = u"lbl"_s;
// A function and not a constant like those above, so the text is looked up at each use and not
// during static initialisation.
QString sinDeclaracion() { return strTextoPrograma(u"VENTANA"_s, 1); }

// Messages of group "DECLARACION" the window shows.
enum Mensaje {
  // The values are the message numbers themselves: strMensajeDeclaracion turns them into decimal
  // text as the lookup key, so they cannot be renumbered here alone.
  kConErrores = 3,
  kSinErrores = 4,
  kAIngresar = 8,
  kCero = 9,
  kADevolver = 10,
  kAseguradoras = 15,
  kCredito = 16,
  kEtiquetaNif = 17,
  kEtiquetaNombre = 18,
  kFaltaModelo = 50,
  kSinModelo = 51,
};

}  // namespace

const QString ResumenDeclaracion::kNombreVentana = u"frmDeclaracion"_s;
// Serves three purposes: the key of the screen definition, the group of the window's messages, and
// the CURSOR value with which a summary binding names the root record.
const QString ResumenDeclaracion::kPantalla = u"DECLARACION"_s;

// The report starts out empty instead of null, so Cmd_Click(4) and objInforme() can dereference it
// before the first calculation. Both helpers receive the same list of temporary files, which the
// class declares before them and which therefore outlives them. They also get a callback that
// saves the declaration through Cmd_Click(0); it captures this, so it must not be called once the
// window logic is gone.
ResumenDeclaracion::ResumenDeclaracion(EntornoDeclaracion& entorno, VistaDeclaracion& vista)
    : entorno_(entorno),
      vista_(vista),
      objInforme_(std::make_unique<InformeValidacion>()),
      presentacion_(std::make_unique<PresentacionDeclaracion>(entorno, vista, colFicherosTemporales_,
                                                              [this] { Cmd_Click(0); })),
      deposito_(std::make_unique<DepositoRegistro>(entorno, vista, colFicherosTemporales_, [this] { Cmd_Click(0); })) {}

// Defined here because the header only forward-declares the types held by the unique_ptr members,
// and deleting them needs the full types.
ResumenDeclaracion::~ResumenDeclaracion() = default;

// Null both when no declaration is open and when the open one has no root record; callers treat
// the two alike.
RegistroPtr ResumenDeclaracion::raiz() const {
  const std::shared_ptr<DatosDeclaracion> declaracion = entorno_.objDeclaracion();
  return declaracion ? declaracion->objRegistroRaiz() : nullptr;
}

// As stored: not trimmed.
QString ResumenDeclaracion::strModelo() const {
  const RegistroPtr r = raiz();
  return r ? r->strValor(u"MODELO"_s) : QString();
}

// Without a server the text is empty, so captions and tooltips built from it go blank instead of
// failing.
QString ResumenDeclaracion::strMensajeDeclaracion(int numero) const {
  ServidorAplicaciones* servidor = entorno_.objServidorAplicaciones();
  return servidor ? servidor->strMensaje(kPantalla, QString::number(numero), QString(), u"Mensajes"_s) : QString();
}

void ResumenDeclaracion::AvisarSinModelo() {
  const QString titulo = objDefinicionPantalla_ ? objDefinicionPantalla_->strTitulo() : QString();
  informar(titulo, strMensajeDeclaracion(kFaltaModelo));
}

// A missing screen definition or declaration is reported but does not stop the loading: the later
// steps check for themselves. ConfigurarCampos must come before Mem_Pan, which removes and adds
// back one of its bindings and would otherwise report the key as missing.
void ResumenDeclaracion::Cargar() {
  const QString titulo = strTextoPrograma(u"VENTANA"_s, 18).arg(kPantalla);
  vista_.PunteroEspera(true);
  vista_.CentrarFormulario(u"ssPnlCentrar"_s, true);
  ServidorAplicaciones* servidor = entorno_.objServidorAplicaciones();
  objDefinicionPantalla_ =
      servidor ? servidor->objDefPantalla(kPantalla, u"DefPantallas"_s, u"DefPantallas_DefRegistros"_s) : nullptr;
  mostrarAvisos(servidor);
  if (objDefinicionPantalla_) {
    vista_.Inicializar(*objDefinicionPantalla_, 0);
  } else {
    informar(titulo, strTextoPrograma(u"VENTANA"_s, 13).arg(kPantalla));
  }
  const std::shared_ptr<DatosDeclaracion> declaracion = entorno_.objDeclaracion();
  if (!declaracion || !declaracion->objRegistroRaiz()) informar(titulo, sinDeclaracion());
  HabilitarApartados();
  colModelos_.ConfigurarCampos(declaracion && declaracion->booEstado14());
  vista_.PonerTexto(u"lblDato"_s, 26, entorno_.strRutaDeclaracion());
  Calcular();
  Mem_Pan();
  vista_.PunteroEspera(false);
}

// Without a catalogue the sections keep their state, but the two status pictures still get their
// tooltips. The tooltips are texts, so a change of language has to pass through here as well.
void ResumenDeclaracion::HabilitarApartados() {
  if (clsGestorErrores* catalogo = entorno_.objGesErrores()) catalogo->HabilitarApartados(strModelo(), vista_);
  vista_.ToolTip(u"imgOk"_s, 0, strMensajeDeclaracion(kConErrores));
  vista_.ToolTip(u"imgOk"_s, 1, strMensajeDeclaracion(kSinErrores));
}

void ResumenDeclaracion::CambioIdioma() {
  // The bound captions, the catalogue's captions of the sections and every
  // text the window paints, in the new language.
  if (objDefinicionPantalla_) vista_.Inicializar(*objDefinicionPantalla_, 0);
  HabilitarApartados();
  Calcular();
  Mem_Pan();
}

// Each run starts with a fresh report, so messages of an earlier calculation do not pile up. The
// old one is destroyed, and a reference taken from objInforme() does not survive this call.
void ResumenDeclaracion::Calcular() {
  objInforme_ = std::make_unique<InformeValidacion>();
  {
    // The inner block ends the progress indicator as soon as the calculation returns, before the
    // sections are marked.
    const std::unique_ptr<IndicadorProgreso> actividad = vista_.objNuevaActividad();
    entorno_.CalcularDeclaracion(*objInforme_, actividad.get(), u"6"_s);
  }
  // Called with an empty report too, not just when there are errors.
  if (clsGestorErrores* catalogo = entorno_.objGesErrores()) catalogo->MarcarApartadosErroneos(*objInforme_, vista_);
  const bool conErrores = objInforme_->lngNumMensajes() != 0;
  // Exactly one of the two pictures shows: index 0 when the report holds at least one message,
  // index 1 when it holds none. This matches the tooltips set in HabilitarApartados.
  vista_.Visible(u"imgOk"_s, 0, conErrores);
  vista_.Visible(u"imgOk"_s, 1, !conErrores);
}

// Walks the model's bindings in their stored order and copies each field to its control. It stops
// at the first record or field that cannot be found, so a wrong binding gives one message and not
// one for each box. Mem_Pan ignores the result and goes on with the rest of the window.
bool ResumenDeclaracion::booPintarEnlaces(const QString& modelo, const RegistroPtr& r) {
  const QString titulo = u"MEM_PAN:"_s + kNombreVentana;
  const QList<EnlaceResumen>* enlaces = colModelos_.colEnlaces(modelo);
  if (!enlaces) {
    // A declaration without a model has been told so; it has no summary.
    if (!modelo.isEmpty())
      informar(titulo, strTextoPrograma(u"VENTANA"_s, 14).arg(modelo));
    return false;
  }
  for (const EnlaceResumen& e : *enlaces) {
    // A CURSOR equal to kPantalla means the root record itself; any other name is looked up from
    // the root.
    const RegistroPtr registro =
        e.CURSOR == kPantalla ? r : RegistroDatos::objRegistroDeclaracion(r, e.CURSOR);
    if (!registro || !registro->booTieneCampo(e.CAMPO)) {
      // The remaining boxes keep what they showed.
      informar(titulo, strTextoPrograma(u"VENTANA"_s, 24).arg(e.CAMPO, e.CURSOR));
      return false;
    }
    vista_.PonerTexto(e.CONTROL.strNombre, e.CONTROL.intIndice, ResumenModelos::strTextoCampo(*registro, e.CAMPO));
  }
  return true;
}

void ResumenDeclaracion::PintarResultado(const RegistroPtr& r) {
  const RegistroPtr liquidacion = RegistroDatos::objRegistroDeclaracion(r, u"LIQ_RDO_G"_s);
  if (!liquidacion) {
    informar(u"MEM_PAN:"_s + kNombreVentana, strTextoPrograma(u"VENTANA"_s, 25).arg(u"LIQ_RDO_G"_s));
    return;
  }
  // Only Cero and Devolver are tested; whatever else the type may be takes the kAIngresar text.
  const ResultadoLiquidacion::Tipo tipo = ResultadoLiquidacion(r).tipo();
  const int mensaje = tipo == ResultadoLiquidacion::Tipo::Cero       ? kCero
                      : tipo == ResultadoLiquidacion::Tipo::Devolver ? kADevolver
                                                                     : kAIngresar;
  vista_.PonerTexto(u"lblTipoResultado"_s, -1, strMensajeDeclaracion(mensaje));
}

void ResumenDeclaracion::PintarModelo(const QString& modelo) {
  // Cleared first, and a code outside the known ones leaves texto empty, so the panel never keeps
  // the name of an earlier model. The two suffixed codes show the number 200 followed by a
  // message: 200A gives "200 " plus message 15.
  vista_.PonerTexto(u"pnlDato"_s, 4, QString());
  QString texto;
  if (modelo == u"200" || modelo == u"201") {
    texto = modelo;
  } else if (modelo == u"200A") {
    texto = u"200 "_s + strMensajeDeclaracion(kAseguradoras);
  } else if (modelo == u"200B") {
    texto = u"200 "_s + strMensajeDeclaracion(kCredito);
  } else if (modelo.isEmpty()) {
    texto = strMensajeDeclaracion(kSinModelo);
  }
  vista_.PonerTexto(u"pnlDato"_s, 4, texto);
}

// When the company record is missing the title is still set, with both labels and nothing after
// them, so the data of an earlier declaration does not linger.
void ResumenDeclaracion::PintarTituloPrincipal(const RegistroPtr& r) {
  const RegistroPtr empresa = RegistroDatos::objRegistroDeclaracion(r, u"DAT_IDEN_EMP_G"_s);
  const QString cif = empresa ? empresa->strValor(u"CIF"_s) : QString();
  const QString nombre = empresa ? empresa->strValor(u"APEL_NOM"_s) : QString();
  entorno_.TituloPrincipal(entorno_.strCaptionMDI() + u" - "_s + strMensajeDeclaracion(kEtiquetaNif) + u": "_s +
                           cif + u" "_s + strMensajeDeclaracion(kEtiquetaNombre) + u": "_s + nombre);
}

void ResumenDeclaracion::HabilitarSegunDeclaracion(const QString& modelo) {
  const std::shared_ptr<DatosDeclaracion> declaracion = entorno_.objDeclaracion();
  const bool transparencia = declaracion && declaracion->booEstado15();
  // Buttons 9 and 10 open SOCIOS and PORCENTAJE_TRIBUTACION; they and their labels follow
  // booEstado15 and are disabled when there is no declaration.
  for (const int i : {17, 9, 10}) vista_.Enabled(kEtiqueta, i, transparencia);
  for (const int i : {9, 10}) vista_.Enabled(kApartado, i, transparencia);
  // The commercial register and the accounting plan serve the general and
  // the abridged models only.
  const bool general = modelo == u"200" || modelo == u"201";
  // Menu item 0 and Cmd(3) lead to mnuImp_Click and ObtenerRM. The codes are compared exactly, so
  // 200A, 200B and an empty model disable all three controls.
  vista_.Enabled(u"mnuImp"_s, 0, general);
  vista_.Enabled(u"Cmd"_s, 3, general);
  vista_.Enabled(kEtiqueta, 21, general);
}

// Paints from the root record and writes nothing to it. Without a root it reports and returns,
// leaving the controls as they were. The steps after the summary do not depend on its success.
void ResumenDeclaracion::Mem_Pan() {
  vista_.PermitirEventos();
  const RegistroPtr r = raiz();
  if (!r) {
    informar(u"MEM_PAN:"_s + kNombreVentana, sinDeclaracion());
    return;
  }
  // A declaration without a model keeps it empty: the window says what it
  // lacks instead of taking it for the abridged model.
  QString modelo = r->strValor(u"MODELO"_s);
  // The flag limits the message to one for the life of the window, since every recalculation
  // repaints; after that only the text of PintarModelo tells that the model is missing.
  if (modelo.isEmpty() && !avisadoSinModelo_) {
    avisadoSinModelo_ = true;
    AvisarSinModelo();
  }
  const std::shared_ptr<DatosDeclaracion> declaracion = entorno_.objDeclaracion();
  // The record behind this value depends on booEstado14, which may have changed since Cargar, so
  // the binding is replaced at each repaint. The removal has to come first because Cargar refuses
  // a key that is already there. The new binding goes to the end of the model 200 list and is
  // therefore painted last.
  colModelos_.desCargar(ResumenModelos::kCuotaIntegra, u"200"_s);
  colModelos_.Cargar(ResumenModelos::kCuotaIntegra, {u"edText"_s, 9},
                     ResumenModelos::strRegistroCuotaIntegra200(declaracion && declaracion->booEstado14()),
                     u"CUO_INT"_s, u"200"_s);
  modelo = r->strValor(u"MODELO"_s);
  booPintarEnlaces(modelo, r);
  vista_.Marcado(u"chkRenuncia"_s, 0, r->booValor(u"RENUNCIA_DEVOLUCION"_s));
  PintarResultado(r);
  PintarModelo(modelo);
  PintarTituloPrincipal(r);
  // The area is enabled while the controls are set and then gets back the state it had.
  // cmdApartado_Click repaints with the area disabled and relies on it staying so until it enables
  // it itself.
  const bool areaHabilitada = vista_.booHabilitado(kArea, -1);
  vista_.Enabled(kArea, -1, true);
  vista_.PermitirEventos();
  HabilitarSegunDeclaracion(r->strValor(u"MODELO"_s));
  vista_.Enabled(kArea, -1, areaHabilitada);
}

// Maps a button to its page without touching any state. Buttons 11 to 13 append the model code, so
// 11 with model 200A gives PYG_200A; the caller must rule out an empty model first. Numbers 16 and
// 17 fall to the default because they are handled before this lookup, and 101 to 104 come from the
// popup menu.
ResumenDeclaracion::Apertura ResumenDeclaracion::objApertura(int indice, const QString& modelo, bool booSocPatr) {
  using enum TipoAccion;
  switch (indice) {
    case 0: return {u"DAT_IDEN_EMP_G"_s, PanMantenimiento};
    case 1: return {u"REG_FIS"_s, PanMantenimiento};
    case 2: return {u"DAT_IDEN_DEC_G"_s, PanMantenimiento};
    case 3: return {u"REL_ADM_G"_s, PanMantenimientoSinRegistros};
    case 4: return {u"REL_PAR_DEC_G"_s, PanMantenimientoSinRegistros};
    case 5: return {u"REL_PAR_OTR_G"_s, PanMantenimientoSinRegistros};
    case 6: return {u"OP_PARA_FISC"_s, PanMantenimientoSinRegistros};
    case 7: return {u"TEN_VAL_PARA_FISC"_s, PanMantenimientoSinRegistros};
    case 8: return {u"REL_EST_G"_s, PanMantenimientoSinRegistros};
    case 9: return {u"SOCIOS"_s, PanMantenimientoSinRegistros};
    case 10: return {u"PORCENTAJE_TRIBUTACION"_s, PanMantenimiento};
    case 11: return {u"PYG_"_s + modelo, PanMantenimiento};
    case 12: return {u"BAL_"_s + modelo, PanMantenimiento};
    case 13: return {u"DIS_"_s + modelo, PanMantenimiento};
    case 14: return {u"COR_G"_s, PanMantenimiento};
    case 15: return {booSocPatr ? u"LIQ_CUO_EFE_PATR"_s : u"LIQ_CUO_EFE_G"_s, PanMantenimiento};
    case 18: return {u"LIQ_RDO_G"_s, PanMantenimiento};
    case 101: return {u"DESAFECTACION_INV"_s, PanMantenimientoSinRegistros};
    case 102: return {u"REG_ESP_TRAN_FIS"_s, PanMantenimientoSinRegistros};
    case 103: return {u"DED_BAS_IMP_NEG_ANT"_s, PanMantenimientoSinRegistros};
    case 104: return {u"REG_ESP_SOC_ABS_ESC"_s, PanMantenimientoSinRegistros};
    default: return {};
  }
}

// True means that something was shown, and the caller then recalculates and repaints; this
// includes the observations. False means that nothing was opened and the window needs no refresh.
bool ResumenDeclaracion::booAbrirApartado(int indice) {
  const QString titulo = u"cmdApartado_Click"_s;
  const RegistroPtr r = raiz();
  if (!r) {
    informar(titulo, sinDeclaracion());
    return false;
  }
  const QString modelo = r->strValor(u"MODELO"_s);
  if (indice == kApartadoObservaciones) {
    vista_.MostrarObservaciones();
    return true;
  }
  if (indice >= 11 && indice <= 13 && modelo.isEmpty()) {
    // Those pages are the model's own.
    AvisarSinModelo();
    return false;
  }
  bool socPatr = false;
  // Only button 15 depends on the patrimonial mark, so the record that holds it is required for
  // that button alone.
  if (indice == 15) {
    if (!r->objRegistro(MarcasDeclaracion::kRegistroRegimenes)) {
      informar(titulo, strTextoPrograma(u"VENTANA"_s, 25).arg(u"REG_FIS"_s));
      return false;
    }
    socPatr = MarcasDeclaracion(r, nullptr).booRegimen(u"SOC_PATR"_s);
  }
  const Apertura apertura = objApertura(indice, modelo, socPatr);
  if (apertura.strPantalla.isEmpty()) return false;
  entorno_.EjecutarDeclaracion(apertura.strPantalla, apertura.lngTipoAccion, -1, QString(),
                               QString(), false);
  return true;
}

// Button 16 opens no page but a menu, and returns before the area is disabled; the item chosen
// comes back here later as 101 to 104. For the others the area stays disabled until page,
// calculation and repaint are done, so a second section cannot be clicked meanwhile.
void ResumenDeclaracion::cmdApartado_Click(int indice) {
  if (indice == kApartadoOtrasDeducciones) {
    vista_.MostrarMenuOtrasDeducciones();
    return;
  }
  vista_.Enabled(kArea, -1, false);
  const std::weak_ptr<const bool> vivo = vivo_;
  // Until the window has repainted, nothing may pull it down.
  const EsperaEnCurso enCurso;
  const bool abierto = booAbrirApartado(indice);
  // The window logic may have been destroyed while the page was open. From here on only locals may
  // be used in that case, so the test must stay ahead of any member access.
  if (vivo.expired()) return;
  if (abierto) {
    Calcular();
    Mem_Pan();
  }
  vista_.Enabled(kArea, -1, true);
}

// Only notes the choice and starts the timer; the page is opened from Timer_Timer, once this click
// has returned. Item 3, for example, is kept as 103 and ends up opening DED_BAS_IMP_NEG_ANT.
void ResumenDeclaracion::mnuPU_OTRAS_DEDUCCIONES_Click(int indice) {
  if (indice < 1 || indice > 4) return;
  intApartadoPendiente_ = 100 + indice;
  vista_.Temporizador(true);
}

void ResumenDeclaracion::Timer_Timer() {
  if (intApartadoPendiente_ <= 0) return;
  // The timer is stopped and the pending number cleared before the page opens, because the call
  // below can last as long as the page does; a further tick would otherwise open it again.
  vista_.Temporizador(false);
  const int apartado = intApartadoPendiente_;
  intApartadoPendiente_ = 0;
  cmdApartado_Click(apartado);
}

void ResumenDeclaracion::Cmd_Click(int indice) {
  switch (indice) {
    case 0:
      entorno_.EjecutarDeclaracion(u"GUARDAR"_s, TipoAccion::Guardar, -1, QString(), QString(), false);
      break;
    case 1: presentacion_->ImprimirDeclaracion(u"P"_s); break;
    case 2: presentacion_->ImprimirDeclaracion(u"I"_s); break;
    case 3: deposito_->ObtenerRM(); break;
    // Lists the messages of the latest Calcular; it does not calculate again.
    case 4: vista_.MostrarListaErrores(*objInforme_); break;
    case 5: presentacion_->ImprimirDeclaracion(u"H"_s); break;
    default: break;
  }
}

// The record takes the value of the box, and the recalculation follows because the declaration has
// changed. Mem_Pan then sets the box from the record again.
void ResumenDeclaracion::chkRenuncia_Click(int indice) {
  if (indice != 0) return;
  const RegistroPtr r = raiz();
  if (!r) {
    informar(u"chkRenuncia_Click"_s, sinDeclaracion());
  } else {
    r->booValor(u"RENUNCIA_DEVOLUCION"_s, vista_.booMarcado(u"chkRenuncia"_s, 0));
  }
  Calcular();
  Mem_Pan();
}

void ResumenDeclaracion::mnuDec_Click(int indice) {
  if (indice != 1 && indice != 3) return;
  // The open pages end first; the click runs again once they have.
  const std::weak_ptr<const bool> vivo = vivo_;
  // The callback may run after this object has gone, so it holds the weak mark and tests it before
  // using this. When the call returns false nothing has been closed yet, and the whole click is
  // repeated later.
  if (!PaginasAbiertas::booTerminarAntes([this, vivo, indice] {
        if (!vivo.expired()) mnuDec_Click(indice);
      }))
    return;
  entorno_.Ejecutar(u"CERRAR-DECLARACION"_s, QString());
  // A declaration that could not be saved stays open, and so do its window
  // and the program: the user has been told why.
  if (entorno_.booDeclaracionAbierta()) return;
  // Item 3 leaves the program as well as closing. The window is unloaded last, after the last use
  // of the environment.
  if (indice == 3) entorno_.Ejecutar(u"SALIR"_s, QString());
  vista_.Descargar();
}

void ResumenDeclaracion::mnuImp_Click(int indice) {
  if (indice != 0) return;
  // Recalculates only when the view answers true; otherwise the window stays as it is.
  if (vista_.booMostrarPGC()) {
    Calcular();
    Mem_Pan();
  }
}

// The position in the array is the menu index, so the order of the names is part of the menu's
// meaning; the range test protects the access.
void ResumenDeclaracion::mnuOpciones_Click(int indice) {
  static const QString kEscritos[] = {u"RECTIFICACION"_s, u"REQUERIMIENTO"_s, u"RECURSO"_s};
  if (indice < 0 || indice > 2) return;
  entorno_.Ejecutar(kEscritos[indice], u"1"_s);
}

void ResumenDeclaracion::mnuAyuda_Click(int indice) {
  ServidorAplicaciones* servidor = entorno_.objServidorAplicaciones();
  // Without a server the Spanish documents are used; any language other than CAS gets the second
  // variant.
  const bool castellano = !servidor || servidor->strIdioma() == u"CAS";
  const QString programa = entorno_.strCarpetaPrograma();
  switch (indice) {
    case 0:
      vista_.AbrirDocumentoPDF(
          strComponerRuta(programa, castellano ? u"\\_HTML\\PT03C.HTM"_s : u"\\_HTML\\PT03E.HTM"_s));
      break;
    case 1:
      entorno_.EjecutarDeclaracion(u"AYUDAPGC"_s, TipoAccion::Ayuda, -1, QString(), QString(), false);
      break;
    case 2: {
      // Only model 201 has its own instructions here; 200A, 200B and an empty model share those of
      // 200. Model 201 in Spanish gives _HTML\Instruc_201_03_CAS_INDEX.HTM.
      const QString modelo = strModelo() == u"201" ? u"201"_s : u"200"_s;
      const QString fichero =
          u"_HTML\\Instruc_%1_03_%2_INDEX.HTM"_s.arg(modelo, castellano ? u"CAS"_s : u"EUS"_s);
      const QString ruta = strComponerRuta(programa, fichero);
      if (!ruta.isEmpty()) vista_.AbrirDocumentoPDF(ruta);
      break;
    }
    case 3: entorno_.Ejecutar(u"VENTANA_INFORMATIVA"_s, QString()); break;
    case 5: entorno_.Ejecutar(u"ATCONSULTAS"_s, QString()); break;
    default: break;
  }
}

// The answer comes from asking the environment again after the command, not from the command
// itself. With no declaration open it runs nothing and returns true.
bool ResumenDeclaracion::booDescargar() {
  if (entorno_.booDeclaracionAbierta()) entorno_.Ejecutar(u"CERRAR-DECLARACION"_s, QString());
  return !entorno_.booDeclaracionAbierta();
}

void ResumenDeclaracion::Terminar() {
  objDefinicionPantalla_.reset();
  BorrarFicherosTemporales(colFicherosTemporales_);
}

void ResumenDeclaracion::BorrarFicherosTemporales(QStringList& ficheros) {
  PresentacionDeclaracion::BorrarFicherosTemporales(ficheros);
}

}  // namespace quelt
