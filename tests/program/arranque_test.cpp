/*
 * Runs the program's start-up sequence against fakes and checks its step order, splash texts,
 * failures, releases, exit and mouse pointer. The table kPasos holds the expected behaviour, and
 * the fixture derives from it which texts and releases a failure at a given step should leave.
 * preparar must come before Main: it builds the start-up and wraps its steps so that they record
 * their runs, while the few named in kReales still do their own work in a temporary program
 * folder. Fakes, the release observer and the steps write to lists of the fixture, which the tests
 * compare after Main returns.
 */
#include "falsos.h"
#include "interacciongrabadora.h"

#include "controls/logic/iniusuario.h"
#include "common/rutas.h"
#include "program/arranque.h"
#include "shell/logic/instanciaunica.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QHash>
#include <QFile>
#include <QTemporaryDir>

#include <stdexcept>

namespace quelt::pruebas {
namespace {

struct PasoEsperado {
  const char* nombre;
  const char* aviso;  // "" when the step shows nothing
  bool fatal;
  bool registra;  // registers a release here (stand-in steps always do)
};

// The start-up in order, with what each step shows on the splash window.
const PasoEsperado kPasos[] = {
    {"instancia", "Comprobando instancias del programa ...", true, true},
    {"primera-vez", "", true, false},
    {"instalacion", "", true, true},
    {"marcar-instalada", "", true, false},
    {"servidor", "Creando servidor de aplicaciones ...", true, true},
    {"bd-lectura", "Abriendo base datos de lectura ...", true, true},
    {"bd-escritura", "Abriendo base datos de escritura ...", true, true},
    {"definiciones", "Cargado servidor de aplicaciones ...", true, true},
    {"idioma", "", true, false},
    {"agente-interface", "Cargando Agente Interface ...", true, true},
    {"agente-control", "Cargando Agente Control ...", true, true},
    {"boundary", "Cargando Agente Bounday ...", true, true},
    {"gestor-ficheros", "Cargando Gestor de Ficheros ...", true, true},
    {"impresion", "Cargando Gestor de Impresión ...", true, true},
    {"control-calculos", "Cargando Control de Calculos ...", true, true},
    {"defregistros", "Cargando Gestor Defregistros ...", true, true},
    {"declaraciones", "Cargando Gestor Declaraciones Actual ...", true, true},
    {"declaraciones-anterior", "Cargando Gestor Declaraciones Ej anterior ...", false, true},
    {"recuperar-anterior", "", false, true},
    {"gestor-errores", "Cargando el gestor de errores ...", true, true},
    {"red", "", true, true},
};

// Steps whose own work runs in these tests: they need nothing but a folder.
// (The layout and the print masters need the program folder: the start-up
// of the real program tests them.)
const QStringList kReales = {QStringLiteral("instancia"),  QStringLiteral("primera-vez"),
                             QStringLiteral("marcar-instalada"), QStringLiteral("idioma"),
                             QStringLiteral("boundary")};

// The fakes are declared before arranque_, which keeps raw pointers to two of them, so they
// outlive it.
class ArranqueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(carpeta_.isValid());
    establecerCarpetaPrograma(carpeta_.path());
  }
  void TearDown() override {
    // The release observer writes to liberados_, a member declared after arranque_ and therefore
    // destroyed before it. Resetting here keeps that list alive during the start-up's destruction,
    // and the program folder is still set.
    arranque_.reset();
    establecerCarpetaPrograma(QString());
  }

  QString ini() const { return rutaPrograma(carpeta_.filePath(QStringLiteral("QUELT_2003.ini"))); }

  // Builds the start-up: the steps that need other parts of the program
  // only note that they ran and register a release; the step named fallo
  // fails (or throws).
  void preparar(const QString& fallo = {}, bool lanzar = false) {
    // The new start-up is constructed before the assignment destroys the old one, so tests that
    // loop reset arranque_ themselves before coming back here.
    arranque_ = std::make_unique<Arranque>(
        Arranque::Entorno{&aviso_, &ventanas_, nullptr, [this] { registro_(QStringLiteral("fin")); }});
    SecuenciaArranque& s = arranque_->secuencia();
    for (const QString& n : s.nombres()) {
      const SecuenciaArranque::Accion original = s.accion(n);
      const bool real = kReales.contains(n);
      s.sustituir(n, [this, &s, n, original, real, fallo, lanzar] {
        ejecutados_ << n;
        if (n == fallo) {
          // The snapshot is taken inside the failing step, before anything is released, so it
          // holds just what the earlier steps registered.
          construidosAlFallar_ = s.pendientesDeLiberar();
          if (lanzar) throw std::runtime_error("sin memoria");
          return false;
        }
        // The boundary step runs for real later on, and the window's menus and title are checked,
        // so the application needs a server with menu rows and a message by then.
        if (n == u"servidor") {
          arranque_->app().objServidorShell = std::make_unique<ServidorFalso>();
          auto* sf = static_cast<ServidorFalso*>(arranque_->app().objServidorShell.get());
          sf->filas = filasMenuPrincipal();
          sf->mensajes.insert(QStringLiteral("Mensajes/MDI/2"), QStringLiteral("Sociedades"));
        }
        if (real) return original();
        // An empty release is enough to put the step's name among the pending ones and have the
        // observer report it in its turn.
        s.alLiberar(n, [] {});
        return true;
      });
    }
    s.establecerObservadorLiberacion([this](const QString& n) { liberados_ << n; });
  }

  // The failing step is left out, as it registered nothing. For "bd-lectura" the list is
  // instancia, instalacion, servidor. A name that matches no step gives the whole table.
  static QStringList construidosHasta(const QString& fallo) {
    QStringList lista;
    for (const PasoEsperado& p : kPasos) {
      if (QString::fromLatin1(p.nombre) == fallo) break;
      if (p.registra) lista << QString::fromLatin1(p.nombre);
    }
    return lista;
  }
  static QStringList avisosHasta(const QString& fallo) {
    QStringList lista;
    for (const PasoEsperado& p : kPasos) {
      // Added before the name is compared, because a step announces itself before it fails: for
      // "bd-lectura" the last text is its own, the third in the list.
      if (*p.aviso) lista << QString::fromUtf8(p.aviso);
      if (QString::fromLatin1(p.nombre) == fallo) break;
    }
    return lista;
  }
  static QStringList invertida(QStringList l) {
    std::reverse(l.begin(), l.end());
    return l;
  }

  QTemporaryDir carpeta_;
  InteraccionGrabadora interaccion_;
  Registro registro_;
  AvisoFalso aviso_{registro_};
  VentanasFalsas ventanas_{registro_};
  std::unique_ptr<Arranque> arranque_;
  // preparar does not empty these lists, so a test that builds several start-ups clears those it
  // compares.
  QStringList ejecutados_;
  QStringList liberados_;
  QStringList construidosAlFallar_;
};

TEST_F(ArranqueTest, LosPasosSonLosDelArranqueEnSuOrden) {
  preparar();
  QStringList nombres;
  for (const PasoEsperado& p : kPasos) nombres << QString::fromLatin1(p.nombre);
  EXPECT_EQ(arranque_->secuencia().nombres(), nombres);
}

// Repeats the start-up once per fatal step. When "instancia" fails both release lists are empty,
// yet the splash must still be unloaded and the end noted once.
TEST_F(ArranqueTest, UnPasoFatalQueFallaSaltaLosSiguientesYSeLiberaLoConstruidoAlReves) {
  for (const PasoEsperado& p : kPasos) {
    if (!p.fatal) continue;
    const QString fallo = QString::fromLatin1(p.nombre);
    SCOPED_TRACE(p.nombre);
    registro_.lineas.clear();
    aviso_.textos.clear();
    ejecutados_.clear();
    liberados_.clear();
    preparar(fallo);

    EXPECT_FALSE(arranque_->Main());
    EXPECT_EQ(ejecutados_.last(), fallo);
    EXPECT_EQ(aviso_.textos, avisosHasta(fallo));
    EXPECT_EQ(construidosAlFallar_, construidosHasta(fallo));
    EXPECT_EQ(liberados_, invertida(construidosHasta(fallo)));
    EXPECT_FALSE(registro_.lineas.contains(QStringLiteral("ventana mostrada")));
    EXPECT_EQ(registro_.lineas.filter(QStringLiteral("fin")).size(), 1);
    EXPECT_EQ(registro_.lineas.first(), QStringLiteral("aviso cargado"));
    EXPECT_TRUE(registro_.lineas.contains(QStringLiteral("aviso descargado")));
    EXPECT_TRUE(arranque_->booTerminada());
    EXPECT_EQ(aplicacion(), nullptr);
    // Ends this start-up before preparar builds the next one.
    arranque_.reset();
  }
}

TEST_F(ArranqueTest, UnArranqueCompletoMuestraLaVentanaYSalirLoLiberaTodoAlReves) {
  // Must be in the INI before Main, since the idioma step does its real work there; the ticked
  // language menu and the translated caption are checked further down.
  EscribirIni(ini(), QStringLiteral("Preferencias"), QStringLiteral("Idioma"), QStringLiteral("EUS"));
  preparar();
  ASSERT_TRUE(arranque_->Main());
  EXPECT_EQ(aplicacion(), &arranque_->app());
  QStringList todos;
  for (const PasoEsperado& p : kPasos) {
    if (*p.aviso) todos << QString::fromUtf8(p.aviso);
  }
  EXPECT_EQ(aviso_.textos, todos);
  // The splash goes before the main window shows, its menus in the
  // language of the program INI.
  const qsizetype descargado = registro_.lineas.indexOf(QStringLiteral("aviso descargado"));
  const qsizetype mostrada = registro_.lineas.indexOf(QStringLiteral("ventana mostrada"));
  // indexOf gives -1 for a missing line, and without this check a window shown at 0 would pass as
  // later than a splash never unloaded.
  ASSERT_GE(descargado, 0);
  EXPECT_GT(mostrada, descargado);
  VentanaFalsa& v = *ventanas_.ventana;
  EXPECT_EQ(v.titulo, QStringLiteral("Sociedades ") + arranque_->app().objBoundaryMain->strMensajeVersion());
  EXPECT_TRUE(v.menus.value({QStringLiteral("mnuIdioma"), 1}).marcado);
  EXPECT_EQ(v.menus.value({QStringLiteral("mnuDeclaracion"), 9}).caption, QStringLiteral("&Irten _"));

  // While it runs, the program folder is taken.
  InstanciaUnica otra(carpeta_.filePath(QStringLiteral("QUELT_2003.lck")));
  EXPECT_FALSE(otra.booAdquirir());

  // Copied before SALIR, while the releases are still pending, to compare with what the observer
  // sees afterwards.
  const QStringList construidos = arranque_->secuencia().pendientesDeLiberar();
  EXPECT_EQ(construidos, construidosHasta(QString()));
  arranque_->app().objBoundaryMain->Ejecutar(QStringLiteral("SALIR"), QString());
  EXPECT_TRUE(liberados_.isEmpty()) << "the shut-down waits for the command to return";
  // Runs the queued shut-down; until the event loop turns, nothing has been released.
  QCoreApplication::processEvents();
  EXPECT_EQ(liberados_, invertida(construidos));
  EXPECT_EQ(registro_.lineas.filter(QStringLiteral("fin")).size(), 1);
  EXPECT_EQ(aplicacion(), nullptr);
  // The same object that was refused above now gets the lock, which shows that the instance step's
  // release ran.
  EXPECT_TRUE(otra.booAdquirir());
}

TEST_F(ArranqueTest, LosPasosQueNoSonFatalesNoDetienenElArranque) {
  for (const char* nombre : {"declaraciones-anterior", "recuperar-anterior"}) {
    registro_.lineas.clear();
    preparar(QString::fromLatin1(nombre));
    EXPECT_TRUE(arranque_->Main()) << nombre;
    // "red" is the last step, so reaching it shows that the sequence went on past the failure.
    EXPECT_EQ(ejecutados_.last(), QStringLiteral("red"));
    EXPECT_TRUE(registro_.lineas.contains(QStringLiteral("ventana mostrada")));
    arranque_.reset();
    ejecutados_.clear();
  }
}

// The exception does not escape Main: its what() text becomes the single message, and the start-up
// ends with false as for an ordinary failure.
TEST_F(ArranqueTest, UnErrorInesperadoEnUnPasoSeMuestraYDetieneElArranque) {
  preparar(QStringLiteral("bd-escritura"), true);
  EXPECT_FALSE(arranque_->Main());
  ASSERT_EQ(interaccion_.mensajes().size(), 1);
  EXPECT_EQ(interaccion_.titulos(), QStringList{QStringLiteral("Main")});
  EXPECT_EQ(interaccion_.textos(), QStringList{QStringLiteral("sin memoria")});
  EXPECT_EQ(ejecutados_.last(), QStringLiteral("bd-escritura"));
}

TEST_F(ArranqueTest, PrimeraVezPasaANSoloCuandoLaInstalacionSeCompleta) {
  struct Caso {
    const char* antes;  // nullptr: no INI
    const char* fallo;
    const char* despues;  // nullptr: no key
  };
  const Caso casos[] = {
      {nullptr, "instalacion", nullptr},
      {"S", "instalacion", "S"},
      {nullptr, "", "N"},
      {" s ", "", "N"},
      // Written before any database is opened.
      {"S", "bd-escritura", "N"},
      {"N", "", "N"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.antes ? c.antes : "-") + " / " + c.fallo);
    // Without this the key left by the previous case would remain, and the rows with no INI would
    // not start from nothing.
    QFile::remove(carpeta_.filePath(QStringLiteral("QUELT_2003.ini")));
    if (c.antes)
      EscribirIni(ini(), QStringLiteral("Instalacion"), QStringLiteral("PrimeraVez"),
                  QString::fromLatin1(c.antes));
    preparar(QString::fromLatin1(c.fallo));
    arranque_->Main();
    arranque_.reset();
    const QStringList claves = clavesIni(ini(), QStringLiteral("Instalacion"));
    if (c.despues) {
      EXPECT_EQ(strLeerIni(ini(), QStringLiteral("Instalacion"), QStringLiteral("PrimeraVez"), {}),
                QString::fromLatin1(c.despues));
    } else {
      // Looks for the key itself, since reading it with an empty default could not tell a missing
      // key from an empty value.
      EXPECT_FALSE(claves.contains(QStringLiteral("PrimeraVez"), Qt::CaseInsensitive));
    }
  }
}

// Outer blanks and case are ignored, but the switch must be the sole argument: a second one, a
// space for the underscore or an extra letter makes it false.
TEST(AyudaTelematicaTest, SoloElInterruptorExactoSinImportarMayusculasNiBlancos) {
  struct Caso {
    QStringList argumentos;
    bool esperado;
  };
  const Caso casos[] = {
      {{QStringLiteral("AYUDA_TELEMATICA")}, true},
      {{QStringLiteral("  ayuda_telematica ")}, true},
      {{QStringLiteral("Ayuda_Telematica")}, true},
      {{}, false},
      {{QStringLiteral("AYUDA TELEMATICA")}, false},
      {{QStringLiteral("AYUDA_TELEMATICA"), QStringLiteral("X")}, false},
      {{QStringLiteral("AYUDA_TELEMATICAS")}, false},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(Arranque::booEsAyudaTelematica(c.argumentos), c.esperado) << c.argumentos.join(u'|').toStdString();
}

}  // namespace
}  // namespace quelt::pruebas

namespace quelt::pruebas {
namespace {

// The pointer while a step runs: the hourglass only over the steps that
// announce themselves, never over the installation's dialogs.
TEST_F(ArranqueTest, ElRelojDeArenaSoloCubreLosPasosQueSeAnuncian) {
  preparar();
  SecuenciaArranque& s = arranque_->secuencia();
  QHash<QString, int> punteros;  // step -> cursor shape, -1 for none
  for (const QString& n : s.nombres()) {
    const SecuenciaArranque::Accion anterior = s.accion(n);
    s.sustituir(n, [&punteros, n, anterior] {
      // Read before the step's work, so it is the pointer the start-up set for the step.
      const QCursor* c = QGuiApplication::overrideCursor();
      punteros.insert(n, c ? int(c->shape()) : -1);
      return anterior();
    });
  }
  ASSERT_TRUE(arranque_->Main());
  for (const PasoEsperado& p : kPasos) {
    SCOPED_TRACE(p.nombre);
    // The default -2 equals neither expected value, so a step that never ran fails here instead of
    // passing as one without a pointer.
    EXPECT_EQ(punteros.value(QString::fromLatin1(p.nombre), -2), *p.aviso ? int(Qt::WaitCursor) : -1);
  }
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace quelt::pruebas
