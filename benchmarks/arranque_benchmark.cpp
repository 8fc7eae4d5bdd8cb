// Start-up to the main window: the program's whole start-up sequence on a
// copy of the program folder (local installation, no dialog asked), against
// a minimal Qt MDI program that reads the same menus from the definitions
// and shows them in its main window; within this process (the start-up's
// own work), and as whole processes (what the user waits for).
// "proporcion" is the program's time over the minimal one's, beside its
// goal "meta".

#include "pareado.h"
#include "principal.h"
#include "programaprueba.h"
#include "rutas.h"

#include "common/rutas.h"
#include "program/entornoarranqueqt.h"
#include "program/ventanasaplicacionqt.h"
#include "program/motorpaginas.h"
#include "shell/frmmain.h"
#include "shell/logic/boundarymain.h"
#include "sibling/definicionmenu.h"
#include "sibling/servidoraplicaciones.h"

#include <QApplication>
#include <QDir>
#include <QHash>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>
#include <optional>

#include <sys/resource.h>

namespace {

using namespace quelt;
using namespace quelt::medidas;

// The program folder a start runs from: the program's own settings, the
// Windows folder beside it.
void usarPrograma(const QString& programa) {
  establecerCarpetaPrograma(programa);
  qputenv("QUELT_WINDOWS_DIR", QFile::encodeName(QDir(programa).filePath(QStringLiteral("../windows"))));
  instalarMotorPaginas();
}

// A program folder of its own, with its Windows folder.
class Instalacion {
 public:
  Instalacion() {
    const QDir raiz(dir_.path());
    programa_ = raiz.filePath(QStringLiteral("programa"));
    valida_ = raiz.mkpath(QStringLiteral("programa")) && raiz.mkpath(QStringLiteral("windows")) &&
              pruebas::copiarPrograma(programa_);
    usarPrograma(programa_);
  }
  bool valida() const { return valida_; }
  QString programa() const { return programa_; }

 private:
  QTemporaryDir dir_;
  QString programa_;
  bool valida_ = false;
};

// The program, started as its main() starts it but with the test's
// windows and without a first-run question.
class Programa {
 public:
  bool arrancar() {
    Arranque::Entorno entorno{.ventanas = &ventanas_, .dialogos = &dialogos_, .alTerminar = [] {}};
    completarEntornoArranqueQt(entorno);
    arranque_ = std::make_unique<Arranque>(std::move(entorno));
    const bool bien = arranque_->Main();
    Aplicacion& app = arranque_->app();
    QApplication::processEvents();
    return bien && app.objBoundaryMain && app.objBoundaryMain->ventanaPrincipal();
  }
  std::string mensajes() const { return interaccion_.textos().join(u'\n').toStdString(); }
  bool terminar() {
    if (arranque_ && !arranque_->booTerminada()) arranque_->TerminarAplicacion();
    arranque_.reset();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return true;
  }

 private:
  pruebas::InteraccionGrabadora interaccion_;
  VentanasAplicacionQt ventanas_;
  pruebas::InstalacionLocal dialogos_;
  std::unique_ptr<Arranque> arranque_;
};

// The minimal program: the definitions opened, the main menu group read
// and laid out as menus, an MDI area, the window shown at the size the
// program's frame opens at (both paint and fill the same window).
class Minimo {
 public:
  explicit Minimo(QString programa) : programa_(std::move(programa)) {}

  bool arrancar() {
    servidor_ = std::make_unique<ServidorAplicaciones>();
    ConexionBD& bd = servidor_->objBDLectura();
    bd.strRuta(QDir(programa_).filePath(QStringLiteral("QUELTR03.MDB")));
    bd.booSoloLectura(true);
    if (!bd.booAbrir(false)) return false;
    ventana_ = std::make_unique<QMainWindow>();
    ventana_->setCentralWidget(new QMdiArea);
    const QList<DefinicionMenu> menus = servidor_->colDefMenus(QStringLiteral("MAIN"));
    QHash<QString, QMenu*> padres;
    auto clave = [](const QString& menu, int indice) { return menu.toUpper() + u'|' + QString::number(indice); };
    for (const DefinicionMenu& m : menus)
      if (!m.strPadre.isEmpty()) padres.insert(clave(m.strPadre, m.intIndicePadre), nullptr);
    for (const DefinicionMenu& m : menus) {
      QMenu* padre = m.strPadre.isEmpty() ? nullptr : padres.value(clave(m.strPadre, m.intIndicePadre));
      const QString k = clave(m.strMenu, m.intIndice);
      if (padres.contains(k)) {
        QMenu* menu = padre ? padre->addMenu(m.strCaption()) : ventana_->menuBar()->addMenu(m.strCaption());
        menu->menuAction()->setVisible(m.booVisible);
        padres[k] = menu;
      } else if (m.booSeparador()) {
        if (padre) padre->addSeparator();
      } else {
        QAction* accion = padre ? padre->addAction(m.strCaption()) : ventana_->menuBar()->addAction(m.strCaption());
        accion->setVisible(m.booVisible);
      }
    }
    ventana_->resize(frmMain::kAnchoInicial, frmMain::kAltoInicial);
    ventana_->show();
    QApplication::processEvents();
    return !menus.isEmpty();
  }
  bool terminar() {
    ventana_.reset();
    servidor_.reset();
    return true;
  }

 private:
  QString programa_;
  std::unique_ptr<ServidorAplicaciones> servidor_;
  std::unique_ptr<QMainWindow> ventana_;
};

void BM_Arranque(benchmark::State& estado) {
  Instalacion instalacion;
  if (!instalacion.valida()) return estado.SkipWithError("no se ha podido copiar la carpeta del programa");
  Programa programa;
  Minimo minimo(instalacion.programa());
  // The first start installs (the work folder, its databases): not timed.
  if (!programa.arrancar() || !programa.terminar()) {
    static std::string motivo;
    motivo = "el programa no arranca: " + programa.mensajes();
    return estado.SkipWithError(motivo.c_str());
  }
  medirPareado(estado, {[&] { return minimo.terminar(); }, [&] { return programa.arrancar(); }},
               {[&] { return programa.terminar(); }, [&] { return minimo.arrancar(); }}, 1.3);
  minimo.terminar();
}

// The same as whole processes, as a user meets it: this program run again
// to start only the program or only the minimal one (and end), so that
// both carry the process's and Qt's own start. Times are the processor
// time of the process run.
const char* const kSoloPrograma = "--solo-programa";
const char* const kSoloMinimo = "--solo-minimo";

double segundosDeHijos() {
  rusage uso{};
  getrusage(RUSAGE_CHILDREN, &uso);
  auto segundos = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
  return segundos(uso.ru_utime) + segundos(uso.ru_stime);
}

std::optional<double> ejecutarProceso(const char* modo, const QString& programa) {
  const double antes = segundosDeHijos();
  const int salida = QProcess::execute(QCoreApplication::applicationFilePath(), {QString::fromLatin1(modo), programa});
  if (salida != 0) return std::nullopt;
  return segundosDeHijos() - antes;
}

void BM_ArranqueProcesos(benchmark::State& estado) {
  Instalacion instalacion;
  if (!instalacion.valida()) return estado.SkipWithError("no se ha podido copiar la carpeta del programa");
  if (!ejecutarProceso(kSoloPrograma, instalacion.programa()))
    return estado.SkipWithError("el programa no arranca");
  const QString programa = instalacion.programa();
  medirPareado(estado, [&] { return ejecutarProceso(kSoloPrograma, programa); },
               [&] { return ejecutarProceso(kSoloMinimo, programa); }, 1.3);
}

BENCHMARK(BM_Arranque)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArranqueProcesos)->UseManualTime()->Unit(benchmark::kMillisecond);

// One start of the program or of the minimal one, in a process of its own.
int arrancarSolo(const QString& modo, const QString& programa) {
  usarPrograma(programa);
  if (modo == QLatin1String(kSoloMinimo)) {
    Minimo minimo(programa);
    return minimo.arrancar() && minimo.terminar() ? 0 : 1;
  }
  Programa p;
  return p.arrancar() && p.terminar() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  if (argc == 3 && (qstrcmp(argv[1], kSoloPrograma) == 0 || qstrcmp(argv[1], kSoloMinimo) == 0)) {
    QApplication app(argc, argv);
    return arrancarSolo(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
  }
  return quelt::medidas::ejecutarMedidas<QApplication>(argc, argv);
}
