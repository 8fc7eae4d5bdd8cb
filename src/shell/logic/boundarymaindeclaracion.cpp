/*
 * Carries out the work on the one open declaration: opening, saving and closing its file, passing
 * page requests to the page opener, and running backup, restore, language change, letters and
 * help. The control agent holds the open flag and a bare pointer to the connection, while this
 * class owns the connection and the hold on the file, so the agent has to be detached before the
 * connection is destroyed. Opening goes through booCerrarAbierta first, and closing goes through
 * booGuardar. Backup and restore run between booAccesoExclusivo and VolverAccesoCompartido.
 */
#include "shell/logic/boundarymaindeclaracion.h"

#include "controls/logic/iniusuario.h"
#include "common/interaccionusuario.h"
#include "common/rutas.h"
#include "declaration_window/logic/paginasdeclaracion.h"
#include "shell/logic/aplicacion.h"
#include "shell/logic/avisoatencionconsultas.h"
#include "shell/logic/boundarymain.h"
#include "shell/logic/clsgestorayuda.h"
#include "shell/logic/clsgestorred.h"
#include "shell/logic/clsgestorultimasdec.h"
#include "shell/logic/copiaseguridad.h"
#include "shell/logic/escritotributario.h"
#include "shell/logic/iservidorshell.h"
#include "shell/logic/punteroespera.h"
#include "sibling/conexionbd.h"
#include "sibling/datosdeclaracion.h"
#include "sibling/informevalidacion.h"
#include "sibling/iventanaprincipal.h"
#include "sibling/mensajeusuario.h"
#include "sibling/registrodatos.h"
#include "sibling/servidoraplicaciones.h"
#include "store/iactividad.h"
#include "store/iagentecontrol.h"
#include "store/iboundarydeclaracion.h"

#include "version.h"
#include "sibling/textosprograma.h"

#include <exception>

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

// Action name that Ejecutar compares under TipoAccion::Guardar. It shares its text with
// kGrupoGuardar below, but one is a command and the other a message group, so either can change
// without the other.
const QString kGuardar = QStringLiteral("GUARDAR");
// Messages of the question after a failed save.
const QString kGrupoGuardar = QStringLiteral("GUARDAR");
const QString kActividad = QStringLiteral("ACTIVIDAD");
// A function and not a constant like its neighbours: the text is looked up at each call instead of
// once during static initialisation.
QString tituloEjecutar() { return strTextoPrograma(u"PROGRAMA"_s, 4); }
// The program's own title for notices.
const QString kTituloAviso = QStringLiteral("Razovovo vovud Ivaderiviz - Uzizad 200/201");
// BackUp names both databases, whereas RestaurarCopia passes only the definitions one to
// Restaurar.
const QString kBaseTrabajo = QStringLiteral("QUELTW03.MDB");
const QString kBaseDefiniciones = QStringLiteral("QUELTR03.MDB");

// Null object handed out by nuevaActividad when no progress window is available, so callers can
// show, write to and unload an activity without testing for null.
class ActividadSilenciosa final : public iActividad {
 public:
  void strTituloInicial(const QString&) override {}
  void Mostrar() override {}
  void strMensaje(const QString&) override {}
  void Descargar() override {}
};

// The bytes of what() are read as UTF-8, so exceptions thrown by pages should carry UTF-8 text or
// accents will be garbled in the notice.
QString descripcion(const std::exception& e) { return QString::fromUtf8(e.what()); }

}  // namespace

// After construction bouDeclaracion_ and objValidacionInforme_ are both non-null, and this is
// relied on: Ejecutar and the objValidacionInforme() accessor dereference them without a test.
boundaryMainDeclaracion::boundaryMainDeclaracion(Entorno entorno)
    : entorno_(std::move(entorno)), objValidacionInforme_(std::make_unique<InformeValidacion>()) {
  // The factory may be unset or may return null; both cases fall through to PaginasDeclaracion on
  // the next line.
  if (entorno_.crearBoundaryDeclaracion) bouDeclaracion_ = entorno_.crearBoundaryDeclaracion();
  if (!bouDeclaracion_) bouDeclaracion_ = std::make_unique<PaginasDeclaracion>();
}

boundaryMainDeclaracion::~boundaryMainDeclaracion() {
  // Released with the program: what was not saved by then stays unsaved, and
  // the file keeps its last save. The network manager may be gone already;
  // its own release removes this run's record locks.
  tenencia_.Soltar(nullptr);
  // Runs after the release above, so its own booTomada test looks at a hold that has already been
  // let go. It still detaches the agent and closes the connection, and it does not call
  // booGuardar.
  Desconectar();
}

// --- Shared helpers ---------------------------------------------------------

iServidorShell* boundaryMainDeclaracion::servidor() const {
  // Null when there is no application controller. Callers have to allow for it, as strIdioma and
  // strMensaje do with their defaults.
  return entorno_.boundary ? entorno_.boundary->servidor() : nullptr;
}

// Asked again at each use and not stored, so a null answer early in the run can become a manager
// later.
clsGestorRed* boundaryMainDeclaracion::red() const { return entorno_.red ? entorno_.red() : nullptr; }

QString boundaryMainDeclaracion::strIdioma() const {
  const iServidorShell* s = servidor();
  // Without a server the language falls back to "CAS", which also decides the letter texts in
  // MostrarEscrito and the help letter in MostrarAyuda.
  return s ? s->strIdioma() : QStringLiteral("CAS");
}

// Gives an empty string when there is no server, so a caller that must show something needs its
// own fallback, as booAccesoExclusivo has. The number travels as text: 7 is asked for as "7".
QString boundaryMainDeclaracion::strMensaje(const QString& strGrupo, int intNumero, const QString& strTabla) const {
  const iServidorShell* s = servidor();
  return s ? s->strMensaje(strGrupo, QString::number(intNumero), strTabla) : QString();
}

// Never returns null. A title number of 0 leaves the title unset, as CalcularDeclaracion does; a
// positive one is looked up in the ACTIVIDAD group. The window is only created here, and the
// caller decides whether to call Mostrar.
std::unique_ptr<iActividad> boundaryMainDeclaracion::nuevaActividad(int intTitulo) const {
  std::unique_ptr<iActividad> actividad = entorno_.crearActividad ? entorno_.crearActividad() : nullptr;
  if (!actividad) actividad = std::make_unique<ActividadSilenciosa>();
  if (intTitulo > 0) actividad->strTituloInicial(strMensaje(kActividad, intTitulo));
  return actividad;
}

// The agent's flag is the only thing asked. booCerrarDeclaracion clears it before the connection
// is gone, which is why that method also looks at objBDDeclaracion_.
bool boundaryMainDeclaracion::booDeclaracionAbierta() const {
  return entorno_.agente && entorno_.agente->booDeclaracionAbierta();
}

// Must run before the connection is closed or destroyed, because the agent was given a bare
// pointer to it and would otherwise keep a dangling one. The flag drops first, then the two
// pointers are cleared.
void boundaryMainDeclaracion::DesligarAgente() {
  if (!entorno_.agente) return;
  entorno_.agente->booDeclaracionAbierta(false);
  entorno_.agente->objBDDeclaracion(nullptr);
  entorno_.agente->objDeclaracion(nullptr);
}

// The order matters: the agent lets go of the connection, the connection is closed and destroyed,
// and only then is the hold released, so nobody else can take the file while it is still open
// here. It can be called with nothing open, since each step tests for its own object.
void boundaryMainDeclaracion::Desconectar() {
  DesligarAgente();
  if (objBDDeclaracion_) objBDDeclaracion_->Cerrar();
  objBDDeclaracion_.reset();
  if (tenencia_.booTomada()) tenencia_.Soltar(red());
}

// --- Requests on the open declaration ---------------------------------------

void boundaryMainDeclaracion::ibouControl_Ejecutar(const QString& p_strAccion, const QString& p_strParametros) {
  Ejecutar(p_strAccion, TipoAccion::PanMantenimiento, -1, p_strParametros, QString(), false, nullptr);
}

void boundaryMainDeclaracion::Ejecutar(const QString& p_strAccion, TipoAccion p_TipoAccion, qint16 p_intIndex,
                                       const QString& p_strParametros, const QString& p_strDeduccion,
                                       bool p_booDiferimiento,
                                       const std::shared_ptr<ColeccionRegistros>& p_colRegistros) {
  // An empty action ends here, before the recalculation that would otherwise follow.
  if (p_strAccion.isEmpty()) return;
  // Starts as true so that a page that throws still reaches the calculation after the catch.
  // Branches that must not recalculate clear it or return.
  bool recalcular = true;
  try {
    iBoundaryDeclaracion& paginas = *bouDeclaracion_;
    switch (p_TipoAccion) {
      case TipoAccion::PanMantenimiento: paginas.PanMantenimiento(p_strAccion, p_colRegistros); break;
      case TipoAccion::PanMantenimientoSinRegistros: paginas.PanMantenimiento(p_strAccion, nullptr); break;
      case TipoAccion::PanMantenimientoLista:
        paginas.PanMantenimientoLista(p_strAccion, p_intIndex, p_strParametros);
        break;
      case TipoAccion::Guardar:
        // Cleared before the save and not after it, so an exception thrown while saving does not
        // set off a calculation either. Under this type an action other than "GUARDAR" does
        // nothing.
        recalcular = false;
        if (p_strAccion == kGuardar) booGuardar();
        break;
      case TipoAccion::PanDeduccion:
        paginas.PanDeduccion(p_strAccion, p_strDeduccion, p_booDiferimiento, p_colRegistros);
        break;
      case TipoAccion::PanDeduccionMNT:
        paginas.PanDeduccionMNT(p_strAccion, p_strDeduccion, p_booDiferimiento, p_intIndex, p_strParametros);
        break;
      case TipoAccion::PanPyGPatrimoniales: paginas.PanPyGPatrimoniales(p_strAccion); break;
      // Returns straight from the method, skipping the recalculation, since showing help changes
      // no data.
      case TipoAccion::Ayuda: MostrarAyuda(p_strAccion, QString()); return;
      default: recalcular = false; break;
    }
  } catch (const std::exception& e) {
    // A failed page is still followed by the calculation.
    informar(tituloEjecutar(), descripcion(e));
  }
  if (recalcular) CalcularDeclaracion();
}

void boundaryMainDeclaracion::CalcularDeclaracion() {
  // A fresh report for each calculation keeps findings of the previous one from piling up. The old
  // report is destroyed here, so a reference obtained earlier from objValidacionInforme() must not
  // be kept across a recalculation. With nothing open the new report simply stays as constructed.
  objValidacionInforme_ = std::make_unique<InformeValidacion>();
  PunteroEspera espera;
  // With nothing open there is nothing to calculate.
  if (entorno_.agente && entorno_.agente->objDeclaracion()) {
    std::unique_ptr<iActividad> actividad = nuevaActividad(0);
    entorno_.agente->CalcularDeclaracion(*objValidacionInforme_, *actividad, QStringLiteral("1"));
  }
}

// --- Opening, saving, closing -------------------------------------------------

bool boundaryMainDeclaracion::booCerrarAbierta() {
  // True means that the caller may go on: either nothing was open or it has now been closed. False
  // means that the declaration stays open.
  if (!booDeclaracionAbierta()) return true;
  // Through the application controller the declaration window goes too.
  if (entorno_.boundary && entorno_.boundary->bouMainDeclaracion() == this)
    return entorno_.boundary->booCerrarDeclaracionAbierta();
  // Reached when there is no application controller or when it works with a different declaration
  // controller; this object then closes only its own declaration.
  return booCerrarDeclaracion();
}

// The steps form a chain on bien: each runs only if the previous ones succeeded, and one block at
// the end either commits or undoes. Until the commit the connection belongs to the local variable,
// so objBDDeclaracion_ never holds a connection whose load failed.
bool boundaryMainDeclaracion::booAbrirDeclaracion(const QString& p_strFichero, QString& p_strModelo) {
  const QString titulo = strTextoPrograma(u"PROGRAMA"_s, 2);
  // Another declaration open is saved and closed first; one that cannot be
  // saved stays open and nothing else is opened.
  if (!booCerrarAbierta()) return false;

  bool bien = true;
  std::unique_ptr<ConexionBD> conexion;
  std::unique_ptr<iActividad> actividad;
  const QString carpeta = strComponerRuta(entorno_.strCarpetaTrabajo, QStringLiteral("DATOS"));
  const QString ruta = strComponerRuta(carpeta, p_strFichero);
  actividad = nuevaActividad(2);
  actividad->Mostrar();
  actividad->strMensaje(strMensaje(kActividad, 7));

  // A missing agent also gives a null server and so sets bien to false. That is what allows the
  // later blocks to use entorno_.agente without testing it again.
  ServidorAplicaciones* servidorDatos = entorno_.agente ? entorno_.agente->objServidor() : nullptr;
  if (!servidorDatos) {
    informar(titulo, strTextoPrograma(u"PROGRAMA"_s, 3)
                         .arg(p_strFichero));
    bien = false;
  }
  // Another workstation (or another program) that has it open keeps it:
  // this one is told who, and nothing of the file is touched.
  if (bien && !tenencia_.booTomar(red(), rutaNativa(ruta))) {
    QString texto = strMensaje(QStringLiteral("RED"), 5).arg(p_strFichero);
    // The holder is added on a line of its own, and only when it is known.
    if (!tenencia_.uso().strTitular.isEmpty()) texto += u'\n' + tenencia_.uso().strTitular;
    informar(titulo, texto, Icono::Exclamacion);
    bien = false;
  }
  if (bien) {
    conexion = std::make_unique<ConexionBD>();
    conexion->strNombre(QStringLiteral("BD-DECLARACION"));
    conexion->strRuta(rutaNativa(ruta));
    conexion->strClave(QString());
    conexion->booSoloLectura(false);
    conexion->strCarpeta(carpeta);
    // Held exclusively for as long as it is open.
    bien = conexion->booAbrir(true) || mostrar(conexion->objUltimoFallo());
  }
  if (bien) {
    // The agent receives a bare pointer while the local unique_ptr still owns the connection.
    // Moving the unique_ptr later does not change the object's address, so the pointer stays valid
    // after the commit.
    entorno_.agente->objBDDeclaracion(conexion.get());
    entorno_.agente->objDeclaracion(nullptr);
    // Announced first: the activity window lets events run, and a missing
    // definition met by the new declaration is told with the failure of its
    // loading, not also on its own before it.
    actividad->strMensaje(strMensaje(kActividad, 9));
    auto declaracion = std::make_shared<DatosDeclaracion>(*servidorDatos);
    // The agent gets the declaration before it is loaded, so during booCargar it can already reach
    // it. A failed load is therefore undone through DesligarAgente.
    entorno_.agente->objDeclaracion(declaracion);
    bien = declaracion->booCargar(*conexion, true) || mostrar(declaracion->objUltimoFallo());
    // A given model is written over the one just loaded. For example, "200A" sets MODELO to "200A"
    // and ASEGURADORA to true, and "200B" sets BANCO instead; another value changes MODELO alone.
    // An empty model leaves the loaded data as it was.
    if (bien && !p_strModelo.isEmpty()) {
      const RegistroPtr raiz = declaracion->objRegistroRaiz();
      raiz->strValor(QStringLiteral("MODELO"), p_strModelo);
      if (const RegistroPtr fiscal = RegistroDatos::objRegistroDeclaracion(raiz, QStringLiteral("REG_FIS"))) {
        if (p_strModelo == u"200A") fiscal->booValor(QStringLiteral("ASEGURADORA"), true);
        if (p_strModelo == u"200B") fiscal->booValor(QStringLiteral("BANCO"), true);
      }
    }
  }

  if (bien) {
    // The commit: ownership passes to the member first and the open flag is raised last, so
    // whoever sees the flag also finds a connection and a loaded declaration.
    objBDDeclaracion_ = std::move(conexion);
    entorno_.agente->booDeclaracionAbierta(true);
  } else {
    // Nothing half-loaded stays attached.
    if (actividad) actividad->strMensaje(strMensaje(kActividad, 8));
    // Detached before the connection is closed and destroyed below, because the agent may already
    // hold its address.
    DesligarAgente();
    if (conexion) conexion->Cerrar();
    conexion.reset();
    // The hold may not have been taken, for instance when another workstation has the file, so it
    // is tested before the release.
    if (tenencia_.booTomada()) tenencia_.Soltar(red());
    if (entorno_.boundary) entorno_.boundary->Ejecutar(QStringLiteral("ACTUALIZAR-ULTIMAS-DECLARACIONES"), QString());
  }
  if (actividad) actividad->Descargar();
  return bien;
}

bool boundaryMainDeclaracion::booAbrirDeclaracionTemporal(const QString& p_strFichero,
                                                          std::shared_ptr<DatosDeclaracion>& p_EntityDeclaracion,
                                                          bool p_booCargarListas) {
  // The declaration keeps the connection it was loaded from; the two live
  // together, so that the closed connection is never left dangling.
  struct Temporal {
    // Declared before datos on purpose: members are destroyed in reverse order, so the declaration
    // goes first, while the connection it refers to still exists.
    ConexionBD conexion;
    std::unique_ptr<DatosDeclaracion> datos;
  };
  // Neither the agent nor tenencia_ is changed here, which is what leaves the open declaration
  // alone. Unlike booAbrirDeclaracion, the connection is opened with false, that is, without
  // asking for exclusive use.
  bool bien = true;
  PunteroEspera espera;
  std::unique_ptr<iActividad> actividad = nuevaActividad(2);
  actividad->Mostrar();
  actividad->strMensaje(strMensaje(kActividad, 7));
  ServidorAplicaciones* servidorDatos = entorno_.agente ? entorno_.agente->objServidor() : nullptr;
  auto temporal = std::make_shared<Temporal>();
  temporal->conexion.strNombre(QStringLiteral("BD-TEMPORAL"));
  temporal->conexion.strRuta(rutaNativa(p_strFichero));
  temporal->conexion.strClave(QString());
  temporal->conexion.booSoloLectura(false);
  temporal->conexion.strCarpeta(strExtraerRuta(p_strFichero));
  // With no server the && stops at once: nothing is opened, no message is shown, and the
  // dereference below is not reached.
  bien = servidorDatos && (temporal->conexion.booAbrir(false) || mostrar(temporal->conexion.objUltimoFallo()));
  if (bien) {
    temporal->datos = std::make_unique<DatosDeclaracion>(*servidorDatos);
    bien = temporal->datos->booCargar(temporal->conexion, p_booCargarListas) ||
           mostrar(temporal->datos->objUltimoFallo());
    // Closed whether or not the load succeeded. The connection object itself lives on inside
    // temporal.
    temporal->conexion.Cerrar();
  }
  // Uses the aliasing constructor of shared_ptr: the caller sees a DatosDeclaracion, but the
  // pointer counts references to the whole Temporal, so the connection lives as long as the
  // declaration. After a failure the caller's pointer is left untouched.
  if (bien) p_EntityDeclaracion = std::shared_ptr<DatosDeclaracion>(temporal, temporal->datos.get());
  actividad->Descargar();
  return bien;
}

// Returns false when there is no declaration to save as well as when the save fails, so a caller
// cannot tell the two apart from the result.
bool boundaryMainDeclaracion::booGuardar() {
  PunteroEspera espera;
  std::unique_ptr<iActividad> actividad = nuevaActividad(4);
  bool bien = false;
  actividad->Mostrar();
  actividad->strMensaje(strMensaje(kActividad, 10));
  // Holding a shared_ptr of its own keeps the declaration alive to the end of the method, even if
  // the agent were to let go of it meanwhile.
  const std::shared_ptr<DatosDeclaracion> declaracion =
      entorno_.agente ? entorno_.agente->objDeclaracion() : nullptr;
  bien = declaracion && (declaracion->booGuardar() || mostrar(declaracion->objUltimoFallo()));
  // "Datos guardados." only after a save that happened.
  actividad->strMensaje(strMensaje(kActividad, bien ? 11 : 12));
  // The save is confirmed where the user looks after it, the main window.
  if (bien && entorno_.boundary)
    if (iVentanaPrincipal* principal = entorno_.boundary->ventanaPrincipal())
      principal->MostrarEstado(strMensaje(kActividad, 11));
  // Only a declaration really saved becomes the most recent one.
  if (bien && objBDDeclaracion_ && entorno_.boundary && entorno_.boundary->objGesUltimasDec()) {
    // The company record may be missing; the declaration is then registered by its file name with
    // an empty company name.
    const RegistroPtr empresa =
        RegistroDatos::objRegistroDeclaracion(declaracion->objRegistroRaiz(), QStringLiteral("DAT_IDEN_EMP_G"));
    entorno_.boundary->objGesUltimasDec()->RegistrarDeclaracion(
        strExtraerFichero(rutaPrograma(objBDDeclaracion_->strRuta())),
        empresa ? empresa->strValor(QStringLiteral("APEL_NOM")) : QString());
  }
  actividad->Descargar();
  return bien;
}

bool boundaryMainDeclaracion::booCerrarDeclaracion() {
  // Both are checked because the flag alone does not tell whether a connection still has to be
  // released.
  if (!booDeclaracionAbierta() && !objBDDeclaracion_) return true;
  // The flag is down while the save and the questions run, so a request that reaches
  // booCerrarAbierta in that time finds nothing to close. It is raised again if the user keeps the
  // declaration open.
  if (entorno_.agente) entorno_.agente->booDeclaracionAbierta(false);
  // Closing after a failed save would lose the changes: the user decides.
  if (!booGuardar() && DecidirTrasFalloGuardado() == TrasFalloGuardado::SigueAbierta) {
    if (entorno_.agente) entorno_.agente->booDeclaracionAbierta(true);
    return false;
  }
  PunteroEspera espera;
  std::unique_ptr<iActividad> actividad = nuevaActividad(3);
  actividad->Mostrar();
  Desconectar();
  actividad->Descargar();
  return true;
}

// Asks until there is a definite answer. Yes tries to save again and, if that fails, returns to
// the question. No needs a second confirmation, and refusing it also returns to the first
// question. So the sequence No, No, Cancel ends as SigueAbierta with nothing lost.
boundaryMainDeclaracion::TrasFalloGuardado boundaryMainDeclaracion::DecidirTrasFalloGuardado() {
  const QString titulo = strMensaje(kGrupoGuardar, 1);
  for (;;) {
    // With nobody to answer, the default keeps the declaration open.
    switch (preguntar(titulo, strMensaje(kGrupoGuardar, 2), Botones::SiNoCancelar, Respuesta::Cancelar,
                      Icono::Exclamacion)) {
      case Respuesta::Si:
        if (booGuardar()) return TrasFalloGuardado::Guardada;
        // Inside the switch, continue applies to the enclosing for, so the question is asked
        // again.
        continue;
      case Respuesta::No:
        // The default answer here is No, so changes are given up only after an explicit Yes.
        if (preguntar(titulo, strMensaje(kGrupoGuardar, 3), Botones::SiNo, Respuesta::No, Icono::Exclamacion) ==
            Respuesta::Si)
          return TrasFalloGuardado::SinGuardar;
        continue;
      default: return TrasFalloGuardado::SigueAbierta;
    }
  }
}

// --- Language, backup and restore --------------------------------------------

void boundaryMainDeclaracion::CambiarIdioma(const QString& p_strIdioma) {
  // A language that cannot be kept in the INI is still used now.
  if (iServidorShell* s = servidor()) s->establecerIdioma(p_strIdioma);
  if (!EscribirIni(strRutaIniPrograma(), QStringLiteral("Preferencias"), QStringLiteral("Idioma"), p_strIdioma))
    informar(strTextoPrograma(QStringLiteral("PROGRAMA"), 12), strTextoPrograma(QStringLiteral("PROGRAMA"), 13).arg(strRutaIniPrograma()));
  if (iAgenteControl* agente = entorno_.agente.get()) {
    // Reads the language back through strIdioma() instead of using the parameter, so the data
    // server gets what the shell server now reports, or "CAS" if there is none.
    if (ServidorAplicaciones* s = agente->objServidor()) s->strIdioma(strIdioma());
    // Sets the same server again so that the agent's setter runs after the language has changed.
    agente->objServidor(agente->objServidor());
  }
  if (entorno_.boundary) entorno_.boundary->Ejecutar(QStringLiteral("CONFIGURARMAIN"), QString());
  // The windows already open take the new language too.
  if (entorno_.boundary && entorno_.boundary->ventanaPrincipal())
    entorno_.boundary->ventanaPrincipal()->ActualizarIdiomaVentanas();
}

// True obliges the caller to finish with VolverAccesoCompartido; after false there is nothing to
// give back. The user has then already been told, so callers just return.
bool boundaryMainDeclaracion::booAccesoExclusivo() {
  clsGestorRed* gestor = red();
  // Without network management the work folder is this program's alone.
  if (!gestor) return true;
  const bool concedido = gestor->booConectarAccesoExclusivo();
  if (!concedido) {
    QString texto = strMensaje(QStringLiteral("COPIASEGURIDAD"), 1);
    // The message is empty when there is no server to look it up, and the program's own text takes
    // its place.
    if (texto.isEmpty())
      texto = strTextoPrograma(QStringLiteral("PROGRAMA"), 14);
    MensajeUsuario().MostrarInformacion(texto, kTituloAviso);
  }
  return concedido;
}

// Counterpart of a successful booAccesoExclusivo. Without a network manager nothing was changed,
// so there is nothing to return to.
void boundaryMainDeclaracion::VolverAccesoCompartido() {
  clsGestorRed* gestor = red();
  if (!gestor) return;
  gestor->booConectarAccesoCompartido();
  // Connecting again removed this run's record locks.
  tenencia_.Renovar(gestor);
}

void boundaryMainDeclaracion::BackUp() {
  if (!booAccesoExclusivo()) return;
  CopiaSeguridad copia;
  copia.strIdioma(strIdioma());
  copia.strCarpetaAplicacion(strCarpetaPrograma());
  copia.strCarpetaTrabajo(entorno_.strCarpetaTrabajo);
  copia.Copiar(kBaseTrabajo, CopiaSeguridad::kContenidoDeclaraciones, QStringLiteral("DOD2003.SG"),
               kBaseDefiniciones);
  // Shared access is asked for again whatever the outcome of the copy, which is not examined here.
  VolverAccesoCompartido();
}

void boundaryMainDeclaracion::RestaurarCopia() {
  if (!booAccesoExclusivo()) return;
  CopiaSeguridad copia;
  copia.strIdioma(strIdioma());
  copia.strCarpetaTrabajo(entorno_.strCarpetaTrabajo);
  copia.strCarpetaAplicacion(strCarpetaPrograma());
  // Remembers whether the work database was really let go, so that it is reopened only in that
  // case. Both callbacks refer to this local variable; they are stored in copia, which is local
  // too and so does not outlive this call.
  bool liberada = false;
  // Each early false comes before liberarBaseTrabajo, so a refusal leaves the work database
  // connected and liberada false. The database is let go last because closing the declaration,
  // with its save and list of recent files, still comes before it.
  copia.antesDeSustituir = [this, &liberada] {
    // The windows (they show what is about to be replaced) and the open
    // declaration are closed, the declaration saved, and the work
    // database let go before their files are replaced.
    iVentanaPrincipal* ventana = entorno_.boundary ? entorno_.boundary->ventanaPrincipal() : nullptr;
    if (ventana && !ventana->booCerrarVentanasHijas()) {
      informar(strTextoPrograma(QStringLiteral("PROGRAMA"), 15), strTextoPrograma(QStringLiteral("PROGRAMA"), 16));
      return false;
    }
    // False when a save failed and the user chose to keep the declaration open; the replacement
    // must not go ahead over it.
    if (!booCerrarAbierta()) return false;
    if (entorno_.liberarBaseTrabajo) entorno_.liberarBaseTrabajo();
    liberada = true;
    return true;
  };
  copia.despuesDeSustituir = [this, &liberada] {
    if (liberada && entorno_.recuperarBaseTrabajo) entorno_.recuperarBaseTrabajo();
    // Does not depend on liberada: the recent list is refreshed even if the work database was
    // never released.
    if (entorno_.boundary) entorno_.boundary->Ejecutar(QStringLiteral("ACTUALIZAR-ULTIMAS-DECLARACIONES"), QString());
  };
  copia.Restaurar(kBaseDefiniciones);
  VolverAccesoCompartido();
}

// --- Notice, letters and help -----------------------------------------------

void boundaryMainDeclaracion::MostrarAtencionConsultas() {
  AvisoAtencionConsultas aviso(kTituloAviso);
  const QString tabla = QStringLiteral("MENSAJESLARGOS");
  const QString grupo = QStringLiteral("ATENCI");
  // Position in the notice and message number, in the order they are set.
  struct Asignacion {
    int propiedad;
    int indice;
    int mensaje;
  };
  // Each row is position, index within it, and message number. For example, {4, 1, 7} puts message
  // 7 of the group ATENCI, from the table MENSAJESLARGOS, at index 1 of position 4. Messages 6 and
  // 9 serve two positions each, so a change to either text shows in both 4 and 7.
  static const Asignacion kAsignaciones[] = {
      {10, 0, 12}, {11, 0, 1}, {12, 0, 13}, {13, 0, 14}, {14, 0, 15}, {1, 0, 16}, {2, 0, 2},
      {5, 0, 3},   {3, 0, 4},  {6, 0, 5},   {4, 0, 6},   {4, 1, 7},   {4, 2, 9},  {7, 0, 6},
      {7, 1, 8},   {7, 2, 9},  {8, 0, 10},  {8, 1, 11},
  };
  for (const Asignacion& a : kAsignaciones) aviso.AsignarTexto(a.propiedad, a.indice, strMensaje(grupo, a.mensaje, tabla));
  aviso.strIdioma(strIdioma());
  aviso.Mostrar();
}

void boundaryMainDeclaracion::AsignarDatosDocumentosAdjuntos(EscritoTributario& p_objEscrito) {
  const std::shared_ptr<DatosDeclaracion> declaracion =
      entorno_.agente ? entorno_.agente->objDeclaracion() : nullptr;
  const RegistroPtr raiz = declaracion ? declaracion->objRegistroRaiz() : nullptr;
  // With no declaration open the letter is left as it was, without any notice.
  if (!raiz) return;
  if (const RegistroPtr e = RegistroDatos::objRegistroDeclaracion(raiz, QStringLiteral("DAT_IDEN_EMP_G"))) {
    p_objEscrito.AsignarNIF(e->strValor(QStringLiteral("CIF")));
    p_objEscrito.AsignarNombre(e->strValor(QStringLiteral("APEL_NOM")));
    // Street type and street name are joined with a space: "CL" and "MAYOR" give "CL MAYOR". If
    // SIGLAS is empty the address begins with that space.
    p_objEscrito.AsignarDomicilio(e->strValor(QStringLiteral("SIGLAS")) + u' ' + e->strValor(QStringLiteral("VIA")));
    p_objEscrito.AsignarCPO(e->strValor(QStringLiteral("CP")));
    p_objEscrito.AsignarMunicipio(e->strValor(QStringLiteral("MUNICIPIO")));
    p_objEscrito.AsignarNumero(e->strValorFormateado(QStringLiteral("NUMERO")));
    p_objEscrito.AsignarPiso(e->strValor(QStringLiteral("PISO")));
    p_objEscrito.AsignarProvincia(e->strValor(QStringLiteral("PROVINCIA")));
    p_objEscrito.AsignarTelefono(e->strValor(QStringLiteral("TELEFONO")));
  }
  if (const RegistroPtr r = RegistroDatos::objRegistroDeclaracion(raiz, QStringLiteral("REP_LEGALES"))) {
    // The extra true sends the value to a second set of fields in the same letter, so the
    // representative does not overwrite the company's NIF and name set above.
    p_objEscrito.AsignarNIF(r->strValor(QStringLiteral("NIF_1")), true);
    p_objEscrito.AsignarNombre(r->strValor(QStringLiteral("APEL_NOM_1")), true);
  }
}

void boundaryMainDeclaracion::MostrarEscrito(EscritoTributario::Clase tipo, qint16 p_intPer,
                                             const QString& strOperacion) {
  // Zero is a valid given revision and is kept; only a negative one is replaced by the build's
  // own. So 0 leads to false in presentacion below, and 3 to true.
  const int revision = entorno_.intRevision >= 0 ? entorno_.intRevision : version::kRevision;
  const bool castellano = strIdioma() == u"CAS";
  EscritoTributario escrito(tipo);
  if (tipo != EscritoTributario::Clase::Recurso) {
    // Only two languages are used for these texts: whatever is not "CAS" takes the "EUS" ones. The
    // presentation further down still receives the language unchanged.
    const QString idioma = castellano ? QStringLiteral("CAS") : QStringLiteral("EUS");
    escrito.colModelos = {strTextoPrograma(QStringLiteral("PROGRAMA"), 17, idioma),
                          strTextoPrograma(QStringLiteral("PROGRAMA"), 18, idioma)};
    escrito.strTitulo = strTextoPrograma(QStringLiteral("PROGRAMA"), 19, idioma);
  }
  // With 0 or a negative number the letter is shown without the declaration's data.
  if (p_intPer > 0) AsignarDatosDocumentosAdjuntos(escrito);
  const EscritoTributario::Presentacion presentacion{strIdioma(), QStringLiteral("200"), revision > 0,
                                                     QStringLiteral("2003"), QStringLiteral("QVDA03.MDB")};
  if (entorno_.mostrarEscrito) {
    entorno_.mostrarEscrito(escrito, presentacion);
  } else {
    escrito.Mostrar(presentacion);
  }
}

void boundaryMainDeclaracion::MostrarContestacionRequerimiento(qint16 p_intPer) {
  MostrarEscrito(EscritoTributario::Clase::Contestacion, p_intPer,
                 QStringLiteral("MostrarContestacionRequerimiento"));
}

void boundaryMainDeclaracion::MostrarEscritoRectificacion(qint16 p_intPer) {
  MostrarEscrito(EscritoTributario::Clase::Rectificacion, p_intPer,
                 QStringLiteral("MostrarEscritoRectificacion"));
}

void boundaryMainDeclaracion::MostrarRecursoReposicion(qint16 p_intPer) {
  MostrarEscrito(EscritoTributario::Clase::Recurso, p_intPer,
                 QStringLiteral("MostrarRecursoReposicion"));
}

void boundaryMainDeclaracion::MostrarAyuda(const QString& p_strTipo, const QString& p_strMarcador) {
  const QString idioma = strIdioma().trimmed();
  // Only the first letter selects the help language: "CAS" gives "C" and "EUS" gives "E". A blank
  // language counts as "C".
  const QString letra = idioma.isEmpty() ? QStringLiteral("C") : idioma.left(1);
  // Only "AYUDAPGC" names a book of its own; for other types the name is left empty and the marker
  // is passed on just the same.
  const QString libro = p_strTipo == u"AYUDAPGC" ? QStringLiteral("KX03") : QString();
  clsGestorAyuda ayuda;
  ayuda.strRuta = strComponerRuta(strCarpetaPrograma(), QStringLiteral("_Html"));
  ayuda.MostrarAyuda(libro, letra, p_strMarcador);
}

}  // namespace quelt
