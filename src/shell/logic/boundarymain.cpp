/*
 * Runs the application's commands, which arrive as strings, by passing them to the main window,
 * the controller of the open declaration and the recent list. Ejecutar is the entry: commands that
 * would disturb open pages wait there until the pages have ended, and the rest go straight to
 * ejecutarComando. Some commands issue others through the same entry. Quitting and opening a
 * recent file both close the open declaration first and stop if it stays open. Collaborators may
 * be null, so their uses are guarded.
 */
#include "shell/logic/boundarymain.h"

#include "common/interaccionusuario.h"
#include "output/print_engine/iimpresion.h"
#include "pages/template/logic/paginasabiertas.h"
#include "shell/logic/clsgestorultimasdec.h"
#include "shell/logic/imaindeclaracion.h"
#include "shell/logic/iservidorshell.h"
#include "sibling/iventanaprincipal.h"
#include "shell/logic/iventanasaplicacion.h"
#include "sibling/gestorficheros.h"
#include "sibling/informevalidacion.h"
#include "sibling/mensajevalidacion.h"
#include "common/valornumerico.h"

#include "version.h"

#include <QVariant>

#include <cmath>
#include <optional>

namespace quelt {
namespace {

const QString kPrefijoReciente = QStringLiteral("ABRIR_MENU_");

// Commands that close the open declaration or rebuild what the open pages
// stand on: they wait until the pages have ended.
bool booSinPaginas(const QString& a) {
  // The prefix covers all the recent-file entries, whose commands differ only in their ending.
  return a == u"SALIR" || a == u"CERRAR-DECLARACION" || a == u"RESTAURARCOPIA" || a == u"IDIOMACAS" ||
         a == u"IDIOMAEUS" || a.startsWith(kPrefijoReciente);
}

// The number a command parameter begins with, rounded half to even into the
// 16-bit range; nothing when it falls outside.
std::optional<qint16> entero16(const QString& texto) {
  // In the default rounding mode 2.5 gives 2 and 3.5 gives 4. The range is tested after rounding,
  // so 32767.4 passes as 32767 while 32767.5 becomes 32768 and is refused.
  const double redondeado = std::nearbyint(dblValorInicial(texto));
  if (!std::isfinite(redondeado) || redondeado < -32768.0 || redondeado > 32767.0) return {};
  return static_cast<qint16>(redondeado);
}

}  // namespace

// The factories receive this object while it is still being built: the window is made when no
// other service exists yet, and the print engine when the window and the declaration controller
// do. A factory that is not supplied leaves its member null.
boundaryMain::boundaryMain(Entorno entorno) : entorno_(std::move(entorno)) {
  if (entorno_.ventanas) ventana_ = entorno_.ventanas->crearVentanaPrincipal(*this);
  if (entorno_.crearMainDeclaracion) mainDeclaracion_ = entorno_.crearMainDeclaracion(*this);
  gesFic_ = std::make_unique<GestorFicheros>();
  if (entorno_.crearImpresion) impresion_ = entorno_.crearImpresion(*this);
  ultimasDec_ = std::make_unique<clsGestorUltimasDec>(entorno_.strFicheroIniPrograma,
                                                      entorno_.strCarpetaTrabajo);
}

boundaryMain::~boundaryMain() { Cerrar(); }

// The order is fixed: the declaration controller goes while the window still exists, and the
// recent list goes last. Resetting an empty pointer does nothing, so the destructor may repeat an
// explicit call.
void boundaryMain::Cerrar() {
  mainDeclaracion_.reset();
  ventana_.reset();
  impresion_.reset();
  ultimasDec_.reset();
}

void boundaryMain::IniciarAplicacion() {
  if (ventana_) ventana_->Mostrar();
}

// 3, 1, 0 gives "v3.1", and 3, 1, 2 gives "v3.1.2(Pruebas)".
QString boundaryMain::strMensajeVersion(int intMayor, int intMenor, int intRevision) {
  QString texto = QStringLiteral("v") + QString::number(intMayor) + u'.' + QString::number(intMenor);
  if (intRevision > 0) texto += u'.' + QString::number(intRevision) + QStringLiteral("(Pruebas)");
  return texto;
}

QString boundaryMain::strMensajeVersion() const {
  return strMensajeVersion(version::kMajor, version::kMinor, version::kRevision);
}

QString boundaryMain::strCaptionMDI() const {
  const QString mensaje =
      entorno_.servidor ? entorno_.servidor->strMensaje(QStringLiteral("MDI"), 2) : QString();
  return mensaje + u' ' + strMensajeVersion();
}

void boundaryMain::Ejecutar(const QString& p_strAccion, const QString& p_strParametros) {
  // During a quit the wait is skipped: the pages were already dealt with when "SALIR" was
  // accepted, and the "CERRAR-DECLARACION" it may issue has to finish before its result is read.
  if (booSinPaginas(p_strAccion) && !saliendo_) {
    // The callback may run after this object is gone. It holds only a weak reference and tests it
    // before touching the captured pointer.
    const std::weak_ptr<const bool> vivo = vivo_;
    // The command and its parameters are captured by value because they must outlive this call.
    // When the callback runs, it enters Ejecutar again, so the pages are checked once more.
    const bool ahora = PaginasAbiertas::booTerminarAntes([this, vivo, p_strAccion, p_strParametros] {
      if (!vivo.expired()) Ejecutar(p_strAccion, p_strParametros);
    });
    if (!ahora) {
      // The language menu keeps showing the language in force meanwhile.
      if (p_strAccion.startsWith(u"IDIOMA")) marcarIdioma();
      return;
    }
  }
  ejecutarComando(p_strAccion, p_strParametros);
}

void boundaryMain::ejecutarComando(const QString& a, const QString& p_strParametros) {
  iServidorShell* servidor = entorno_.servidor;
  const QString idioma = servidor ? servidor->strIdioma() : QString();

  if (a == u"VENTANA_INFORMATIVA") {
    if (entorno_.ventanas)
      entorno_.ventanas->mostrarVentanaInformativa(idioma == u"EUS" ? QStringLiteral("E")
                                                                   : QStringLiteral("C"));
  } else if (a == u"CONFIGURARMAIN") {
    // Without a window there is nothing to configure, and the server's pending notices are not
    // taken either.
    if (!ventana_) return;
    // The menus are built first, since the recent entries and the language tick that follow are
    // applied to them.
    ventana_->ConfigurarMenus(servidor ? servidor->colDefMenus(QStringLiteral("MAIN"))
                                       : QList<DefinicionMenu>(),
                              idioma);
    if (servidor) mostrar(servidor->colTomarAvisos());
    ventana_->EstablecerTitulo(strCaptionMDI());
    Ejecutar(QStringLiteral("ACTUALIZAR-ULTIMAS-DECLARACIONES"), QString());
    marcarIdioma();
  } else if (a == u"IDIOMACAS" || a == u"IDIOMAEUS") {
    if (mainDeclaracion_)
      mainDeclaracion_->CambiarIdioma(a == u"IDIOMACAS" ? QStringLiteral("CAS")
                                                        : QStringLiteral("EUS"));
  } else if (a == u"GUARDARCOPIA") {
    if (mainDeclaracion_) mainDeclaracion_->BackUp();
  } else if (a == u"RESTAURARCOPIA") {
    if (mainDeclaracion_) mainDeclaracion_->RestaurarCopia();
  } else if (a == u"REQUERIMIENTO" || a == u"RECURSO" || a == u"RECTIFICACION") {
    // A number out of the 16-bit range ends the command.
    const std::optional<qint16> per = entero16(p_strParametros);
    // The number is checked before the three commands part, so none of them is called with a
    // truncated value.
    if (!per || !mainDeclaracion_) return;
    if (a == u"REQUERIMIENTO") {
      mainDeclaracion_->MostrarContestacionRequerimiento(*per);
    } else if (a == u"RECURSO") {
      mainDeclaracion_->MostrarRecursoReposicion(*per);
    } else {
      mainDeclaracion_->MostrarEscritoRectificacion(*per);
    }
  } else if (a == u"ATCONSULTAS") {
    if (mainDeclaracion_) mainDeclaracion_->MostrarAtencionConsultas();
  } else if (a == u"ABRIR-MENU") {
    // Opening the menu itself does nothing.
  } else if (a == u"ABRIR") {
    if (entorno_.ventanas && ventana_) entorno_.ventanas->mostrarListaDeclaraciones(*ventana_);
  } else if (a == u"ABRIR-DECLARACION") {
    if (entorno_.ventanas && ventana_) entorno_.ventanas->mostrarDeclaracion(*ventana_);
  } else if (a == u"CERRAR-DECLARACION") {
    // The result is not looked at: the recent list and the caption are refreshed even when the
    // declaration stays open.
    if (mainDeclaracion_) mainDeclaracion_->booCerrarDeclaracion();
    Ejecutar(QStringLiteral("ACTUALIZAR-ULTIMAS-DECLARACIONES"), QString());
    if (ventana_) ventana_->EstablecerTitulo(strCaptionMDI());
  } else if (a == u"SALIR") {
    // The window's own unload also asks for "SALIR"; one shut-down only.
    if (saliendo_) return;
    // Set before anything is closed, so that a second "SALIR" raised while closing returns at once
    // and nested commands do not wait for pages.
    saliendo_ = true;
    // The open declaration goes first, with its window; one whose save
    // failed and that the user keeps open stops the quitting.
    if (!booCerrarDeclaracionAbierta()) {
      // Cleared so that the user can quit later; left set, it would turn every further "SALIR"
      // into nothing.
      saliendo_ = false;
      return;
    }
    // The flag stays set from here on, which absorbs the "SALIR" that the window sends while
    // unloading.
    if (ventana_) ventana_->Descargar();
    if (entorno_.terminar) entorno_.terminar();
  } else if (a == u"ACTUALIZAR-ULTIMAS-DECLARACIONES") {
    if (ultimasDec_ && ventana_) ultimasDec_->CargarMenu(*ventana_);
  } else if (a.startsWith(kPrefijoReciente)) {
    abrirReciente(a);
  }
}

void boundaryMain::marcarIdioma() {
  if (!ventana_) return;
  // Anything other than "CAS", including having no server, ticks the second item, so exactly one
  // of the two is marked.
  const bool castellano = entorno_.servidor && entorno_.servidor->strIdioma() == u"CAS";
  ventana_->MarcarMenu(QStringLiteral("mnuIdioma"), 0, castellano);
  ventana_->MarcarMenu(QStringLiteral("mnuIdioma"), 1, !castellano);
}

// Success is judged by asking the controller again at the end, not by what the closing steps
// return, because the user may choose to keep the declaration.
bool boundaryMain::booCerrarDeclaracionAbierta() {
  if (!mainDeclaracion_ || !mainDeclaracion_->booDeclaracionAbierta()) return true;
  // The declaration window closes the declaration as it unloads (and asks
  // the user when the save fails); without a window the command does.
  const bool habiaVentana = ventana_ && ventana_->booCerrarVentanaDeclaracion();
  // The state is read again because the command should run only when no window did the closing and
  // something is still open.
  if (!habiaVentana && mainDeclaracion_->booDeclaracionAbierta())
    Ejecutar(QStringLiteral("CERRAR-DECLARACION"), QString());
  return !mainDeclaracion_->booDeclaracionAbierta();
}

// Only the first entry is shown, and entries count from 1. The title is filled in before the
// report is examined, so the caller receives it even when there is nothing to show.
void boundaryMain::MostrarMensajeValidacion(QObject* p_frm, const DefinicionPantalla* p_objDefinicion,
                                            const InformeValidacion& p_objValInforme,
                                            QString& p_strTitulo) {
  if (p_strTitulo.isEmpty() && p_frm) p_strTitulo = p_frm->property("windowTitle").toString();
  const MensajeValidacion* mensaje =
      p_objValInforme.lngNumMensajes() > 0 ? p_objValInforme.objMensaje(1) : nullptr;
  if (!mensaje) return;
  // The catalogue text is looked up by the message's group and number, then combined with the
  // entry's own additional text; without a server the catalogue part is empty.
  const QString texto = MensajeValidacion::strComponerTexto(
      entorno_.servidor ? entorno_.servidor->strMensaje(mensaje->strGrupo(), mensaje->strNumero(),
                                                        QStringLiteral("MENSAJES_VALIDACION"))
                        : QString(),
      mensaje->strTextoAdicional());
  interaccion().mostrarMensaje(
      {p_strTitulo, texto, Icono::Exclamacion, Botones::Aceptar, Respuesta::Aceptar});
  // The focus is requested after the message has been shown, and only for an entry that names a
  // field.
  if (!mensaje->strCampo().isEmpty() && entorno_.enfocarCampo)
    entorno_.enfocarCampo(p_frm, p_objDefinicion, mensaje->strCampo());
}

void boundaryMain::abrirReciente(const QString& p_strAccion) {
  if (!ultimasDec_ || !mainDeclaracion_) return;
  // The last two characters carry the position in the recent list: "ABRIR_MENU_12" gives 12.
  const std::optional<qint16> n = entero16(p_strAccion.right(2));
  if (!n) return;
  // The file name is fetched before the open declaration is closed, so an entry with no file
  // leaves the current declaration alone.
  const QString fichero = ultimasDec_->strObtenerDeclaracion(*n);
  if (fichero.isEmpty()) return;
  // The open declaration is saved and closed first; one that cannot be
  // saved stays open and nothing is opened over it.
  if (!booCerrarDeclaracionAbierta()) return;
  // The declaration window is requested only after the file has really been opened.
  if (booAbrirDeclaracion(fichero, QString())) Ejecutar(QStringLiteral("ABRIR-DECLARACION"), QString());
}

bool boundaryMain::booAbrirDeclaracion(const QString& p_strFichero, const QString& p_strModelo) {
  if (!mainDeclaracion_) return false;
  // The controller gets a local copy, so the caller's model is left as it was.
  QString modelo = p_strModelo;
  if (!mainDeclaracion_->booAbrirDeclaracion(p_strFichero, modelo)) return false;
  // Stored trimmed and in upper case, so " abc.dec " is kept as "ABC.DEC" and comparisons must use
  // that form. A failed opening returns earlier and leaves the previous name in place.
  ficheroAbierto_ = p_strFichero.trimmed().toUpper();
  return true;
}

QString boundaryMain::strFicheroAbierto() const {
  // The stored name is not cleared on closing; asking the controller here is what keeps an old
  // name from being reported.
  if (!mainDeclaracion_ || !mainDeclaracion_->booDeclaracionAbierta()) return {};
  return ficheroAbierto_;
}

}  // namespace quelt
