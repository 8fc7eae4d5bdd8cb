/*
 * Builds the program's shared objects through a fixed sequence of named steps and takes them down
 * again. The constructor only records the steps; Main publishes app_, runs them, and then either
 * starts the main window or shuts down. Steps hand their results on through app_, so their order
 * is one of dependency: server before databases, control agent before calculations, main boundary
 * before printing. A step that creates something also registers its release under its own name. A
 * shut-down asked for by the running program is queued until the waits of open pages have ended.
 */
#include "program/arranque.h"

#include "common/esperasencurso.h"
#include "controls/logic/avisosservidor.h"
#include "controls/logic/iniusuario.h"
#include "common/interaccionusuario.h"
#include "common/rutas.h"
#include "declaration_window/logic/clsgestorerrores.h"
#include "output/print_engine/clsimpresion.h"
#include "output/print_engine/formatoimpresion.h"
#include "shell/logic/boundarymain.h"
#include "shell/logic/clsconfinstalacion.h"
#include "shell/logic/clsgestorred.h"
#include "shell/logic/configurarred.h"
#include "shell/logic/dialogosinstalacion.h"
#include "shell/logic/iavisoarranque.h"
#include "shell/logic/instanciaunica.h"
#include "shell/logic/iservidorshell.h"
#include "shell/logic/iventanasaplicacion.h"
#include "shell/logic/servidorshellaplicaciones.h"
#include "shell/logic/tenenciadeclaracion.h"
#include "program/serviciosalmacenprograma.h"
#include "sibling/agentecontrol.h"
#include "sibling/conexionbd.h"
#include "sibling/controlcalculos.h"
#include "sibling/gestordeducciones.h"
#include "sibling/gestordefregistros.h"
#include "sibling/servidoraplicaciones.h"
#include "program/agentecontrolprograma.h"
#include "program/avisosalterminar.h"
#include "store/iactividad.h"
#include "shell/logic/boundarymaindeclaracion.h"
#include "store/clsgestordeclaraciones.h"
#include "sibling/textosprograma.h"

#include <QCoreApplication>
#include <QTimer>


namespace quelt {
namespace {

// Shared by the read of the first-run mark and its later write, which must name the same section
// to find each other.
const QString kSeccionInstalacion = QStringLiteral("Instalacion");
const QString kFicheroBloqueo = QStringLiteral("QUELT_2003.lck");

// A first run without anyone to ask installs locally.
class SinDialogos final : public DialogosInstalacion {
 public:
  bool booRed() override { return false; }
  std::optional<QString> strRutaRed() override { return std::nullopt; }
};

}  // namespace

Arranque::Arranque(Entorno entorno)
    : entorno_(std::move(entorno)), receptor_(std::make_unique<QObject>()) {
  // The steps are only recorded here, while app_ is still empty. Their lambdas capture this and
  // look each object up when they run.
  secuencia_.establecerTituloError(QStringLiteral("Main"));
  definirPasos();
}

// Dropping receptor_ first cancels queued shut-downs and pending timers, so none runs on an object
// half destroyed. If TerminarAplicacion has not run, what was built is released here, without
// calling alTerminar.
Arranque::~Arranque() {
  receptor_.reset();
  if (!terminada_) {
    secuencia_.liberar();
    // Withdrawn only while it is still this object's: another application may have been published
    // since.
    if (aplicacion() == &app_) establecerAplicacion(nullptr);
  }
}

bool Arranque::booEsAyudaTelematica(const QStringList& argumentos) {
  // The arguments are compared as one text, so case and outer spaces do not matter but a further
  // argument does: "ayuda_telematica" matches, while "ayuda_telematica" followed by "x" becomes
  // "AYUDA_TELEMATICA X" and does not.
  return argumentos.join(u' ').trimmed().toUpper() == u"AYUDA_TELEMATICA";
}

void Arranque::definirPasos() {
  using Paso = SecuenciaArranque::Paso;
  // What a step leaves in the application server's notices is shown when
  // the step is over, before the next one is announced.
  auto paso = [this](const char* nombre, const QString& aviso, SecuenciaArranque::Accion accion,
                     bool fatal = true) {
    // The result is kept before the notices are shown, so they appear after a failed action as
    // well as a good one. An empty action counts as success. The steps ahead of "servidor" run
    // without a server, and mostrarAvisos then receives null.
    SecuenciaArranque::Accion conAvisos = [this, accion = std::move(accion)] {
      const bool bien = !accion || accion();
      mostrarAvisos(app_.objServidorAplicaciones.get());
      return bien;
    };
    // fatal is true unless a step says otherwise; only last year's catalogue and the import from
    // it pass false.
    secuencia_.agregar(Paso{QString::fromLatin1(nombre), aviso, std::move(conAvisos), fatal});
  };

  paso("instancia", strTextoPrograma(QStringLiteral("ARRANQUE"), 1),
       [this] { return booComprobarInstancia(); });
  paso("primera-vez", QString(), [this] { return booLeerPrimeraVez(); });
  paso("instalacion", QString(), [this] { return booCompletarInstalacion(); });
  paso("marcar-instalada", QString(), [this] { return booMarcarInstalada(); });
  paso("servidor", strTextoPrograma(QStringLiteral("ARRANQUE"), 2),
       [this] { return booCrearServidor(); });
  paso("bd-lectura", strTextoPrograma(QStringLiteral("ARRANQUE"), 3),
       [this] { return booAbrirBDLectura(); });
  paso("bd-escritura", strTextoPrograma(QStringLiteral("ARRANQUE"), 4),
       [this] { return booAbrirBDEscritura(); });
  // The declaration's definitions are read when a declaration first needs
  // them; start-up checks the root.
  paso("definiciones", strTextoPrograma(QStringLiteral("ARRANQUE"), 5), [this] {
    return app_.objServidorAplicaciones &&
           app_.objServidorAplicaciones->booComprobarDefinicion(QStringLiteral("DECLARACION"));
  });
  paso("idioma", QString(), [this] {
    // Without an entry in the ini file the language is CAS. The step stands ahead of
    // "agente-interface" because that agent is created with the language the server has at that
    // moment.
    const QString idioma = strLeerIni(app_.strFicheroIniPrograma, QStringLiteral("Preferencias"),
                                      QStringLiteral("Idioma"), QStringLiteral("CAS"));
    if (app_.objServidorShell) app_.objServidorShell->establecerIdioma(idioma);
    return true;
  });
  paso("agente-interface", strTextoPrograma(QStringLiteral("ARRANQUE"), 6),
       [this] { return booCrearAgenteInterface(); });
  paso("agente-control", strTextoPrograma(QStringLiteral("ARRANQUE"), 7),
       [this] { return booCrearAgenteControl(); });
  // Stands ahead of the print formats and the print engine, which are both reached through the
  // main boundary.
  paso("boundary", strTextoPrograma(QStringLiteral("ARRANQUE"), 8), [this] { return booCrearBoundary(); });
  paso("gestor-ficheros", strTextoPrograma(QStringLiteral("ARRANQUE"), 9),
       [this] { return booCargarGestorFicheros(); });
  paso("impresion", strTextoPrograma(QStringLiteral("ARRANQUE"), 10),
       [this] { return booCargarImpresion(); });
  paso("control-calculos", strTextoPrograma(QStringLiteral("ARRANQUE"), 11),
       [this] { return booCargarControlCalculos(); });
  paso("defregistros", strTextoPrograma(QStringLiteral("ARRANQUE"), 12),
       [this] { return booCargarDefRegistros(); });
  paso("declaraciones", strTextoPrograma(QStringLiteral("ARRANQUE"), 13), [this] {
    return booCargarCatalogo(app_.objGesDeclaraciones, "declaraciones", 2003);
  });
  // Last year's catalogue may be missing: the start goes on without it.
  paso("declaraciones-anterior", strTextoPrograma(QStringLiteral("ARRANQUE"), 14),
       [this] {
         return booCargarCatalogo(app_.objGesDeclaracionesAnterior, "declaraciones-anterior", 2002);
       },
       false);
  paso("recuperar-anterior", QString(), [this] { return booRecuperarAnterior(); }, false);
  paso("gestor-errores", strTextoPrograma(QStringLiteral("ARRANQUE"), 15),
       [this] { return booCargarGestorErrores(); });
  paso("red", QString(), [this] { return booConfigurarRed(); });
}

bool Arranque::Main() {
  // Published before the first step, so that code which asks for aplicacion() during the start
  // already finds this one.
  establecerAplicacion(&app_);
  // Needed before the steps run: the first-run mark, the installation and the language are all
  // read from this file.
  app_.strFicheroIniPrograma = strRutaIniPrograma();
  if (entorno_.aviso) {
    entorno_.aviso->Cargar();
    secuencia_.establecerAnuncio([this](const QString& t) { entorno_.aviso->strMensaje(t); });
  }
  const bool bien = secuencia_.ejecutar();
  if (entorno_.aviso) entorno_.aviso->Descargar();
  // Catalogues re-read later (after a restore) announce nothing.
  secuencia_.establecerAnuncio({});
  // The boundary is checked apart from the result because a caller can replace steps, and a
  // sequence may then succeed without building one.
  if (bien && app_.objBoundaryMain) {
    app_.objBoundaryMain->IniciarAplicacion();
    // Ends the read transaction begun in booAbrirBDLectura. It is held until here so that the
    // reads made while the application starts fall within it too.
    if (app_.objServidorAplicaciones) app_.objServidorAplicaciones->objBDLectura().TerminarLectura();
  } else {
    // A failed start may have built a good part of the objects; this releases them and still tells
    // the caller's alTerminar.
    TerminarAplicacion();
  }
  return bien;
}

void Arranque::TerminarAplicacion() {
  if (terminada_) return;
  // Set before the release, so that a call coming back in from one of the release actions returns
  // at once instead of releasing twice.
  terminada_ = true;
  secuencia_.liberar();
  if (aplicacion() == &app_) establecerAplicacion(nullptr);
  // Comes last: by now the objects are gone and aplicacion() no longer gives this one, so the
  // callback must not count on either.
  if (entorno_.alTerminar) entorno_.alTerminar();
}

void Arranque::pedirTerminar() {
  // "SALIR" comes from inside the application controller, which the
  // shut-down releases, and may come from inside the waits of open pages
  // (a summary page waiting for its detail page), whose windows the
  // shut-down would pull from under them: the shut-down runs once that call
  // and every wait have returned.
  QMetaObject::invokeMethod(
      receptor_.get(), [this] { terminarSinEsperas(); }, Qt::QueuedConnection);
}

// Looks again every kPausaTerminar ms instead of blocking, because the waits can only end if
// control goes back to them. With looks at 0, 20, 40 and 60 ms, a wait that ends after 50 ms is
// noticed at about 60. Several requests may overlap without harm, since TerminarAplicacion acts
// once.
void Arranque::terminarSinEsperas() {
  if (intEsperasEnCurso() == 0) {
    TerminarAplicacion();
    return;
  }
  // The pages are closed by now; their waits end at their next look.
  QTimer::singleShot(kPausaTerminar, receptor_.get(), [this] { terminarSinEsperas(); });
}

bool Arranque::booComprobarInstancia() {
  // The lock file sits in the program's folder, so the check is tied to that folder and not to the
  // user's work folder.
  app_.instancia = std::make_unique<InstanciaUnica>(
      rutaNativa(strComponerRuta(strCarpetaPrograma(), kFicheroBloqueo)));
  if (app_.instancia->booAdquirir()) {
    secuencia_.alLiberar(QStringLiteral("instancia"), [this] { app_.instancia.reset(); });
    return true;
  }
  // Dropped at once, as no release was registered for a lock that was not obtained. The false
  // returned below ends the start, since the step is fatal.
  app_.instancia.reset();
  interaccion().mostrarMensaje(
      {QStringLiteral("Razovovo vovud Ivaderiviz - Uzizad 200/201"),
       strTextoPrograma(QStringLiteral("ARRANQUE"), 16),
       Icono::Critico, Botones::Aceptar, Respuesta::Aceptar});
  return false;
}

bool Arranque::booLeerPrimeraVez() {
  // A missing entry reads as "S", so an ini file without it means a first run. Case and outer
  // spaces are ignored: " s " is a first run, and a value other than S is not. The step cannot
  // fail; it only leaves the flag for the later ones.
  app_.booPrimeraVez = strLeerIni(app_.strFicheroIniPrograma, kSeccionInstalacion,
                                  QStringLiteral("PrimeraVez"), QStringLiteral("S"))
                           .trimmed()
                           .toUpper() == u"S";
  return true;
}

bool Arranque::booCompletarInstalacion() {
  // Declared before conf, which is given a reference to it when the caller supplied no dialogs, so
  // that it is destroyed after conf. The cast below gives both branches of the choice the same
  // type.
  SinDialogos sinDialogos;
  ClsConfInstalacion conf(entorno_.dialogos ? *entorno_.dialogos
                                            : static_cast<DialogosInstalacion&>(sinDialogos));
  // The files a network installation shares.
  conf.AgregarArchivosRed(strComponerRuta(strCarpetaPrograma(), QStringLiteral("QUELTW03.MDB")));
  conf.AgregarArchivosRed(strComponerRuta(strCarpetaPrograma(), QStringLiteral("QV03RED.mdb")));
  conf.setStrFicheroINI(app_.strFicheroIniPrograma);
  // The user's folder is prepared only once the installation is complete. The work folder is taken
  // over after both have succeeded, because the work database and the catalogues build their paths
  // from it.
  if (!conf.booCompletarInstalacion() || !conf.booPrepararCarpetaUsuario()) return false;
  app_.strCarpetaTrabajo = conf.strCarpetaTrabajo();
  return true;
}

// Only the ini file changes here. app_.booPrimeraVez stays true for the rest of this run, which is
// what lets booRecuperarAnterior still recognise a first run.
bool Arranque::booMarcarInstalada() {
  // Written before any database is opened, so that a later failure does
  // not make the next start a first run again.
  if (app_.booPrimeraVez)
    EscribirIni(app_.strFicheroIniPrograma, kSeccionInstalacion, QStringLiteral("PrimeraVez"),
                QStringLiteral("N"));
  return true;
}

bool Arranque::booCrearServidor() {
  app_.objServidorAplicaciones = std::make_unique<ServidorAplicaciones>();
  app_.objServidorShell = std::make_unique<ServidorShellAplicaciones>(*app_.objServidorAplicaciones);
  // Shared because a release action is stored as a copyable function, which could not hold a
  // unique pointer. The action is its only owner once this method returns, so the notices are
  // watched until the server is released.
  auto avisos = std::make_shared<AvisosAlTerminar>(*app_.objServidorAplicaciones);
  // The order matters. The watcher's destructor still calls the server to unhook itself, so it
  // goes first; the shell's server is built over the application server and goes next; only then
  // is the application server ended and destroyed.
  secuencia_.alLiberar(QStringLiteral("servidor"), [this, avisos]() mutable {
    avisos.reset();
    app_.objServidorShell.reset();
    if (app_.objServidorAplicaciones) app_.objServidorAplicaciones->Terminar();
    app_.objServidorAplicaciones.reset();
  });
  // The release is already registered, so a server that fails to initialise is still ended and
  // destroyed.
  return app_.objServidorAplicaciones->Inicializar(500);
}

// Opens the read-only definitions from the program's folder, on the connection that the
// application server owns.
bool Arranque::booAbrirBDLectura() {
  if (!app_.objServidorAplicaciones) return false;
  ConexionBD& bd = app_.objServidorAplicaciones->objBDLectura();
  bd.strNombre(QStringLiteral("QVr"));
  bd.strRuta(rutaNativa(strComponerRuta(strCarpetaPrograma(), QStringLiteral("QUELTR03.MDB"))));
  bd.strClave(QString());
  bd.booSoloLectura(true);
  // Registered before the opening, so a failed attempt is closed too. The connection is only
  // closed, not destroyed, because it belongs to the server.
  secuencia_.alLiberar(QStringLiteral("bd-lectura"), [this] {
    if (app_.objServidorAplicaciones) app_.objServidorAplicaciones->objBDLectura().Cerrar();
  });
  if (!bd.booAbrir(false)) return mostrar(bd.objUltimoFallo());
  // The start reads the definitions many times: one read transaction for
  // all of it takes the file's lock and checks its journal once.
  bd.booComenzarLectura();
  return true;
}

// Opens the writable work database in the work folder, so it depends on the installation step
// having set that folder. Unlike the read connection, this one belongs to app_, and its release
// therefore closes and destroys it.
bool Arranque::booAbrirBDEscritura() {
  app_.objBDEscritura = std::make_unique<ConexionBD>();
  ConexionBD& bd = *app_.objBDEscritura;
  bd.strNombre(QStringLiteral("QVW03"));
  bd.strRuta(rutaNativa(strComponerRuta(app_.strCarpetaTrabajo, QStringLiteral("QUELTW03.MDB"))));
  bd.strClave(QString());
  bd.booSoloLectura(false);
  bd.strCarpeta(app_.strCarpetaTrabajo);
  secuencia_.alLiberar(QStringLiteral("bd-escritura"), [this] {
    if (app_.objBDEscritura) app_.objBDEscritura->Cerrar();
    app_.objBDEscritura.reset();
  });
  // mostrar is reached only when the opening fails, because the first true result settles the
  // expression. The agent and calculation steps use the same form.
  return bd.booAbrir(false) || mostrar(bd.objUltimoFallo());
}

bool Arranque::booCrearAgenteInterface() {
  // Two things are missing in different ways but end alike: no server or no factory fails here,
  // and a factory that gives nothing fails at the return.
  if (!app_.objServidorAplicaciones || !entorno_.crearAgenteInterface) return false;
  app_.objAgenteInterface =
      entorno_.crearAgenteInterface(app_.objServidorAplicaciones.get(), app_.objServidorAplicaciones->strIdioma());
  // Gives up the program's share of the agent; it is destroyed here only if nobody else still
  // holds one.
  secuencia_.alLiberar(QStringLiteral("agente-interface"), [this] { app_.objAgenteInterface.reset(); });
  return app_.objAgenteInterface != nullptr;
}

bool Arranque::booCrearAgenteControl() {
  app_.objAgenteControl = std::make_unique<AgenteControl>();
  // The services are made later, by booCargarCatalogo, with a pointer to the deductions manager
  // inside this agent, so they must go before it. The catalogues that share them are released
  // earlier still, as the last built goes first.
  secuencia_.alLiberar(QStringLiteral("agente-control"), [this] {
    // The store's services answer over the deductions manager.
    app_.serviciosAlmacen.reset();
    app_.objAgenteControl.reset();
  });
  app_.objAgenteControl->objServidor(app_.objServidorAplicaciones.get());
  // No declaration is open during the start, so the agent begins without a declaration connection.
  app_.objAgenteControl->objBDDeclaracion(nullptr);
  GestorDeducciones& deducciones = app_.objAgenteControl->objGestorDeducciones();
  // The rows are read at the first question asked of the manager.
  return deducciones.booPreparar() || mostrar(deducciones.objUltimoFallo(), Icono::Critico);
}

bool Arranque::booCargarControlCalculos() {
  if (!app_.objAgenteControl) return false;
  ControlCalculos& control = app_.objAgenteControl->objControlCalculos();
  // The rows are read at the first calculation.
  return control.booPreparar() || mostrar(control.objUltimoFallo(), Icono::Critico);
}

bool Arranque::booCargarDefRegistros() {
  if (!app_.objAgenteControl || !app_.objServidorAplicaciones) return false;
  // These definitions are read now, not at first use, and inside the read transaction that
  // booAbrirBDLectura began.
  return app_.objAgenteControl->objControlCalculos().objGestorDefRegistros().booCargar(
      app_.objServidorAplicaciones->objBDLectura());
}

// Builds the main boundary out of hooks that look objects up in app_ when they are called. They
// cannot take them now: the network manager and the catalogues are made by later steps, and a
// restore replaces the catalogues. The folder and ini paths are copied, being settled by this
// point.
bool Arranque::booCrearBoundary() {
  boundaryMain::Entorno e;
  e.servidor = app_.objServidorShell.get();
  e.ventanas = entorno_.ventanas;
  e.crearMainDeclaracion = [this](boundaryMain& b) -> std::unique_ptr<iMainDeclaracion> {
    boundaryMainDeclaracion::Entorno d;
    d.boundary = &b;
    // The adapter only refers to the control agent. That holds because the boundary is built after
    // the agent and so released before it.
    if (app_.objAgenteControl) d.agente = std::make_shared<AgenteControlPrograma>(*app_.objAgenteControl);
    // Asked for at each use: the answer is null until the network step has run and again after its
    // release.
    d.red = [this] { return app_.objGesRed.get(); };
    d.strCarpetaTrabajo = app_.strCarpetaTrabajo;
    d.crearActividad = [this]() -> std::unique_ptr<iActividad> {
      return entorno_.ventanas ? entorno_.ventanas->crearActividad() : nullptr;
    };
    // A restore replaces the work database: everything that holds it open
    // lets it go first and reads it again afterwards.
    d.liberarBaseTrabajo = [this] {
      app_.objGesDeclaraciones.reset();
      app_.objGesDeclaracionesAnterior.reset();
      // Closed but kept, so that recuperarBaseTrabajo can open the same object again with its name
      // and path still set.
      if (app_.objBDEscritura) app_.objBDEscritura->Cerrar();
    };
    d.recuperarBaseTrabajo = [this] {
      // A failed reopening is shown, and the catalogues are started all the same, each showing its
      // own messages. They go through booIniciarCatalogo and not booCargarCatalogo because the
      // services and the release actions are already in place from the start.
      if (app_.objBDEscritura && !app_.objBDEscritura->booAbrir(false)) mostrar(app_.objBDEscritura->objUltimoFallo());
      booIniciarCatalogo(app_.objGesDeclaraciones, 2003);
      booIniciarCatalogo(app_.objGesDeclaracionesAnterior, 2002);
    };
    return std::make_unique<boundaryMainDeclaracion>(std::move(d));
  };
  e.crearImpresion = [this](boundaryMain& b) -> std::unique_ptr<iImpresion> {
    // Giving no engine here makes booCargarImpresion fail, and with it the start.
    if (!app_.objServidorAplicaciones) return nullptr;
    return std::make_unique<clsImpresion>(*app_.objServidorAplicaciones, b.objGesFic());
  };
  e.strFicheroIniPrograma = app_.strFicheroIniPrograma;
  e.strCarpetaTrabajo = app_.strCarpetaTrabajo;
  // Only queues the shut-down, since this hook is called from inside the very boundary that the
  // shut-down destroys.
  e.terminar = [this] { pedirTerminar(); };
  e.enfocarCampo = [this](QObject* ventana, const DefinicionPantalla* definicion, const QString& campo) {
    // A request lacking the hook, the agent, the window or the definition is dropped without a
    // message.
    if (entorno_.enfocarCampo && app_.objAgenteInterface && ventana && definicion)
      entorno_.enfocarCampo(*app_.objAgenteInterface, ventana, definicion, campo);
  };
  app_.objBoundaryMain = std::make_unique<boundaryMain>(std::move(e));
  secuencia_.alLiberar(QStringLiteral("boundary"), [this] {
    if (!app_.objBoundaryMain) return;
    // Closed while app_ still points to it, so that code run by the closing can still reach the
    // boundary.
    app_.objBoundaryMain->Cerrar();
    app_.objBoundaryMain.reset();
  });
  return true;
}

bool Arranque::booCargarGestorFicheros() {
  if (!app_.objBoundaryMain || !app_.objServidorAplicaciones) return false;
  QString mensaje;
  if (booCargarFormatoImpresion(app_.objBoundaryMain->objGesFic(),
                                strComponerRuta(strCarpetaPrograma(), QStringLiteral("MODIMP\\_TAB\\F_ENT_200.TXT")),
                                *app_.objServidorAplicaciones, mensaje))
    return true;
  // The loader leaves the reason of a failure in mensaje; it is shown only on this path, and the
  // start then stops.
  informar(QStringLiteral("booCargarFormato"), mensaje);
  return false;
}

bool Arranque::booCargarImpresion() {
  iImpresion* impresion = app_.objBoundaryMain ? app_.objBoundaryMain->objGesImpresion() : nullptr;
  if (!impresion) return false;
  // The masters are loaded at the first print; start-up refuses only what
  // that load could not read. The engine tells what is wrong; start-up
  // shows it.
  const bool legibles = impresion->booComprobar();
  for (const PeticionMensaje& m : impresion->colMensajes()) interaccion().mostrarMensaje(m);
  return legibles;
}

bool Arranque::booCargarGestorErrores() {
  if (!app_.objServidorAplicaciones) return false;
  app_.objGesErrores = std::make_unique<clsGestorErrores>(*app_.objServidorAplicaciones);
  // Registered before the check, so that a manager whose check fails is released with the rest.
  secuencia_.alLiberar(QStringLiteral("gestor-errores"), [this] { app_.objGesErrores.reset(); });
  // The main window does not need the catalogue: the declaration window
  // reads it when it first opens.
  return app_.objGesErrores->booComprobar();
}

bool Arranque::booCargarCatalogo(std::unique_ptr<clsGestorDeclaraciones>& catalogo,
                                 const char* nombre, qint32 lngEjercicio) {
  // Made by the first catalogue that is loaded and shared by the next, so this year's and last
  // year's work over the same services.
  if (!app_.serviciosAlmacen && app_.objServidorAplicaciones)
    app_.serviciosAlmacen = std::make_shared<ServiciosAlmacenPrograma>(
        *app_.objServidorAplicaciones,
        app_.objAgenteControl ? &app_.objAgenteControl->objGestorDeducciones() : nullptr);
  // The reference is to a member of app_, which outlives the action; a local pointer passed here
  // would be left dangling. Whatever the member holds at that time is released, including a
  // catalogue rebuilt after a restore.
  secuencia_.alLiberar(QString::fromLatin1(nombre), [&catalogo] { catalogo.reset(); });
  return booIniciarCatalogo(catalogo, lngEjercicio);
}

// Starts a catalogue in stages: initialise, read the list, then bring it in line with the
// directory. Also used after a restore, when the announcements go nowhere because Main has removed
// their receiver. The previous catalogue, if there is one, is replaced.
bool Arranque::booIniciarCatalogo(std::unique_ptr<clsGestorDeclaraciones>& catalogo, qint32 lngEjercicio) {
  catalogo = std::make_unique<clsGestorDeclaraciones>(app_.strCarpetaTrabajo, app_.serviciosAlmacen);
  // A catalogue that cannot start stays empty.
  const bool iniciado = catalogo->booInicializar(lngEjercicio);
  // Taken and shown after each stage, so that the messages appear in the order of the work and
  // before the next stage adds its own.
  mostrar(catalogo->colTomarAvisos());
  if (!iniciado) return false;
  secuencia_.anunciar(strTextoPrograma(QStringLiteral("ARRANQUE"), 18));
  catalogo->booRecuperarDeclaraciones();
  mostrar(catalogo->colTomarAvisos());
  secuencia_.anunciar(strTextoPrograma(QStringLiteral("ARRANQUE"), 19));
  // From 1 upwards the list just read is out of date and is read again: a result of 0 leaves one
  // read, a result of 2 leads to a second.
  if (catalogo->lngActualizarDirectorio() >= 1) {
    mostrar(catalogo->colTomarAvisos());
    catalogo->booRecuperarDeclaraciones();
  }
  mostrar(catalogo->colTomarAvisos());
  // Only a failed initialisation counts as failure; trouble in reading or synchronising is told
  // through the messages.
  return true;
}

bool Arranque::booRecuperarAnterior() {
  // Only on the first run, into an empty catalogue.
  if (!app_.booPrimeraVez || !app_.objGesDeclaraciones || !app_.objGesDeclaracionesAnterior)
    return true;
  // With none this year and three last year the import runs; with one already here it does not, so
  // imported declarations are never mixed with existing ones. A previous catalogue that could not
  // start is empty and ends here too.
  if (!app_.objGesDeclaraciones->lstDeclaraciones().isEmpty() ||
      app_.objGesDeclaracionesAnterior->lstDeclaraciones().isEmpty())
    return true;
  secuencia_.anunciar(strTextoPrograma(QStringLiteral("ARRANQUE"), 20));
  RecuperarDeclaracionesEjAnterior();
  return true;
}

// Creates a declaration in this year's catalogue from each one in last year's. Both catalogues
// must exist, which booRecuperarAnterior has checked.
void Arranque::RecuperarDeclaracionesEjAnterior() {
  clsGestorDeclaraciones& actual = *app_.objGesDeclaraciones;
  const clsGestorDeclaraciones& anterior = *app_.objGesDeclaracionesAnterior;
  // A local copy of the list, so the positions stay fixed while the declarations are created.
  const ListaCabeceras filas = anterior.lstDeclaraciones();
  for (qsizetype i = 0; i < filas.size(); ++i) {
    const CabeceraDeclaracion& fila = *filas.at(i);
    // Counted from one for the reader: the row at index 0 is announced as 1.
    secuencia_.anunciar(strTextoPrograma(QStringLiteral("ARRANQUE"), 17).arg(i + 1));
    // A declaration that cannot be carried over is reported with the
    // catalogue's messages; the next one is tried.
    QString fichero, modelo;
    // The source is last year's folder joined with the row's file name; the row itself goes along
    // as the header to carry over.
    actual.booNuevaDeclaracion(1, 0, strComponerRuta(anterior.strRutaDeclaraciones(), fila.strFichero),
                               fichero, modelo, &fila);
    mostrar(actual.colTomarAvisos());
  }
  // New files reach the catalogue's list at its next synchronisation: the
  // program starts with the imported declarations listed.
  if (actual.lngActualizarDirectorio() >= 1) {
    mostrar(actual.colTomarAvisos());
    actual.booRecuperarDeclaraciones();
  }
  mostrar(actual.colTomarAvisos());
}

bool Arranque::booConfigurarRed() {
  // A refused registration or connection does not stop the start.
  auto mensaje = [this](const QString& grupo, int numero) {
    return app_.objServidorShell ? app_.objServidorShell->strMensaje(grupo, numero) : QString();
  };
  app_.objGesRed = quelt::ConfigurarRed(app_.strCarpetaTrabajo, mensaje);
  // A declaration held elsewhere is refused naming who has it.
  instalarBuscadorTitular(buscadorTitular([this] { return app_.objGesRed.get(); }, mensaje));
  // Undoes the links before the object they lead to: first the program-wide search, which captures
  // this, then the agent's plain pointer, and last the manager itself. Another order would leave
  // one of them pointing at a destroyed manager.
  secuencia_.alLiberar(QStringLiteral("red"), [this] {
    instalarBuscadorTitular({});
    if (app_.objAgenteControl) app_.objAgenteControl->objGestorRed(nullptr);
    app_.objGesRed.reset();
  });
  // The agent gets a borrowed pointer; app_ remains the owner.
  if (app_.objAgenteControl) app_.objAgenteControl->objGestorRed(app_.objGesRed.get());
  return true;
}

}  // namespace quelt
