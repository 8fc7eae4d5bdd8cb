/*
 * Drives the real main frame frmMain through its menus and close button and compares the lines
 * that the fakes write to one shared Registro. boundaryMain asks VentanasConMarco for its windows;
 * that factory builds the frame, keeps a raw pointer to it and merely notes the other windows. The
 * fixture fills a temporary folder, starts the application and then clears the log, so a test sees
 * just the lines its own actions cause.
 */
#include "falsos.h"
#include "interacciongrabadora.h"

#include "common/rutas.h"
#include "shell/frmmain.h"
#include "shell/logic/clsgestorultimasdec.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>

namespace quelt::pruebas {
namespace {

// The real frame; every other window only noted.
class VentanasConMarco final : public iVentanasAplicacion {
 public:
  explicit VentanasConMarco(Registro& r) : registro_(r) {}
  std::unique_ptr<iVentanaPrincipal> crearVentanaPrincipal(boundaryMain& b) override {
    auto v = std::make_unique<frmMain>(b);
    // The address is taken before the unique_ptr moves to the caller. The factory doesn't own the
    // frame, so this pointer is good only while the caller keeps it.
    marco = v.get();
    return v;
  }
  void mostrarVentanaInformativa(const QString& i) override { registro_(QStringLiteral("informativa ") + i); }
  void mostrarListaDeclaraciones(iVentanaPrincipal&) override {
    registro_(QStringLiteral("lista de declaraciones"));
  }
  void mostrarDeclaracion(iVentanaPrincipal&) override {
    registro_(QStringLiteral("ventana de declaracion"));
  }
  frmMain* marco = nullptr;

 private:
  Registro& registro_;
};

class FrmMainTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(carpeta_.isValid());
    QDir(carpeta_.path()).mkdir(QStringLiteral("DATOS"));
    QFile f(carpeta_.filePath(QStringLiteral("DATOS/2003ABCD.S03")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    servidor_.filas = filasMenuPrincipal();
    // This text is the first half of the window title; the title test expects "Sociedades "
    // followed by the version message.
    servidor_.mensajes.insert(QStringLiteral("Mensajes/MDI/2"), QStringLiteral("Sociedades"));
    boundaryMain::Entorno e;
    e.servidor = &servidor_;
    e.ventanas = &ventanas_;
    // The lambda uses the fixture's log, so lines from the fake declaration mix with those of the
    // windows in the order they happen.
    e.crearMainDeclaracion = [this](boundaryMain&) -> std::unique_ptr<iMainDeclaracion> {
      return std::make_unique<MainDeclaracionFalsa>(registro_);
    };
    e.strFicheroIniPrograma = rutaPrograma(carpeta_.filePath(QStringLiteral("QUELT_2003.INI")));
    e.strCarpetaTrabajo = rutaPrograma(carpeta_.path());
    // Quitting is only noted, so the process goes on and a test can count how often it was asked
    // for.
    e.terminar = [this] { registro_(QStringLiteral("terminar")); };
    boundary_ = std::make_unique<boundaryMain>(std::move(e));
    // Registered before the start, so the frame loads with exactly one recent entry, the one at
    // mnuDeclaracion index 2.
    boundary_->objGesUltimasDec()->RegistrarDeclaracion(QStringLiteral("2003ABCD.S03"),
                                                        QStringLiteral("Talleres Urbieta"));
    boundary_->IniciarAplicacion();
    // The factory sets marco while IniciarAplicacion runs; null here means the frame was never
    // requested, and the test body is then skipped.
    marco_ = ventanas_.marco;
    ASSERT_NE(marco_, nullptr);
    registro_.lineas.clear();
  }

  QAction* accion(const char* nombre, int indice) const {
    return marco_->accionMenu(QString::fromLatin1(nombre), indice);
  }

  QTemporaryDir carpeta_;
  InteraccionGrabadora interaccion_;
  Registro registro_;
  VentanasConMarco ventanas_{registro_};
  ServidorFalso servidor_;
  // Members are destroyed in reverse order, so the boundary goes before the server, the windows
  // and the log to which it was given pointers and lambdas. Keep it declared after them.
  std::unique_ptr<boundaryMain> boundary_;
  frmMain* marco_ = nullptr;
};

TEST_F(FrmMainTest, AlCargarseConstruyeLosMenusDeLasDefinicionesYPoneElTitulo) {
  EXPECT_EQ(marco_->Estado(), 4);
  EXPECT_TRUE(marco_->isVisible());
  EXPECT_EQ(marco_->windowTitle(), QStringLiteral("Sociedades ") + boundary_->strMensajeVersion());
  QStringList superiores;
  for (QAction* a : marco_->menuBar()->actions()) superiores << a->text();
  EXPECT_EQ(superiores, (QStringList{QStringLiteral("&Declaración"), QStringLiteral("&Utilidades"),
                                     QStringLiteral("&Otras opciones"), QStringLiteral("&Ayuda")}));
  // The language item is a sub-menu of Utilities with its two choices.
  QAction* idioma = accion("mnuUtils", 0);
  ASSERT_NE(idioma, nullptr);
  ASSERT_NE(idioma->menu(), nullptr);
  EXPECT_EQ(idioma->menu()->actions().size(), 2);
  // Index 0 is the item that sends CAS in the next test, so the frame starts with that language
  // marked.
  EXPECT_TRUE(accion("mnuIdioma", 0)->isChecked());
  EXPECT_FALSE(accion("mnuIdioma", 1)->isChecked());
  // The recent entries: one declaration, then hidden items and the separator.
  EXPECT_EQ(accion("mnuDeclaracion", 2)->text(), QStringLiteral("1.- Talleres Urbieta"));
  EXPECT_TRUE(accion("mnuDeclaracion", 2)->isVisible());
  // The item at index 3 exists but stays hidden because just one declaration was registered.
  EXPECT_FALSE(accion("mnuDeclaracion", 3)->isVisible());
  EXPECT_TRUE(accion("mnuDeclaracion", 8)->isSeparator());
  EXPECT_TRUE(accion("mnuDeclaracion", 8)->isVisible());
  EXPECT_EQ(accion("mnuDeclaracion", 9)->text(), QStringLiteral("&Salir"));
}

TEST_F(FrmMainTest, CadaElementoDelMenuEnviaSuOrden) {
  struct Caso {
    const char* nombre;
    int indice;
    QStringList esperado;
  };
  // The rows share one frame, so their order counts: index 0 of mnuIdioma is already marked at the
  // start, and choosing 1 first makes both language rows a real change.
  const Caso casos[] = {
      {"mnuDeclaracion", 0, {QStringLiteral("lista de declaraciones")}},
      {"mnuDeclaracion", 2, {QStringLiteral("booAbrirDeclaracion 2003ABCD.S03|"),
                             QStringLiteral("ventana de declaracion")}},
      {"mnuCopia", 0, {QStringLiteral("BackUp")}},
      {"mnuCopia", 1, {QStringLiteral("RestaurarCopia")}},
      {"mnuOpciones", 0, {QStringLiteral("MostrarEscritoRectificacion 0")}},
      {"mnuOpciones", 1, {QStringLiteral("MostrarContestacionRequerimiento 0")}},
      {"mnuOpciones", 2, {QStringLiteral("MostrarRecursoReposicion 0")}},
      {"mnuAyuda", 1, {QStringLiteral("MostrarAtencionConsultas")}},
      {"mnuIdioma", 1, {QStringLiteral("CambiarIdioma EUS")}},
      {"mnuIdioma", 0, {QStringLiteral("CambiarIdioma CAS")}},
  };
  for (const Caso& c : casos) {
    registro_.lineas.clear();
    QAction* a = accion(c.nombre, c.indice);
    ASSERT_NE(a, nullptr) << c.nombre << c.indice;
    a->trigger();
    // The whole list is compared, so an extra line or a wrong order fails too: a recent entry must
    // open the declaration before its window is shown. No event loop runs in between, so the lines
    // must arrive within trigger().
    EXPECT_EQ(registro_.lineas, c.esperado) << c.nombre << " " << c.indice;
    if (QString::fromLatin1(c.nombre) == u"mnuIdioma") {
      EXPECT_EQ(accion("mnuIdioma", 0)->isChecked(), c.indice == 0);
      EXPECT_EQ(accion("mnuIdioma", 1)->isChecked(), c.indice == 1);
    }
  }
}

TEST_F(FrmMainTest, AbrirUnMenuSuperiorPasaSuTagAlControladorDeLaDeclaracion) {
  QAction* superior = accion("mnuOpcion", 2);
  ASSERT_NE(superior, nullptr);
  ASSERT_NE(superior->menu(), nullptr);
  // Emitting the signal by hand runs the connected code without putting a popup on screen.
  Q_EMIT superior->menu()->aboutToShow();
  EXPECT_EQ(registro_.lineas, QStringList{QStringLiteral("declaracion.Ejecutar ")});
}

TEST_F(FrmMainTest, CerrarConElAspaEjecutaSalirUnaSolaVez) {
  // Closing must hide the frame without destroying it, since marco_ is used again below. The
  // second close and the Salir item then add no further "terminar".
  marco_->close();
  EXPECT_FALSE(marco_->isVisible());
  marco_->close();
  accion("mnuDeclaracion", 9)->trigger();
  EXPECT_EQ(registro_.lineas, QStringList{QStringLiteral("terminar")});
}

TEST_F(FrmMainTest, SalirDelMenuDescargaPrimeroLasVentanasHijas) {
  auto* hija = new QWidget;
  // With this attribute a closed widget is also deleted, so the destroyed signal tells a real
  // close from mere hiding.
  hija->setAttribute(Qt::WA_DeleteOnClose);
  bool cerrada = false;
  QObject::connect(hija, &QObject::destroyed, [&] { cerrada = true; });
  marco_->areaHijas()->addSubWindow(hija)->show();
  accion("mnuDeclaracion", 9)->trigger();
  // Deletion on close is posted as an event, and no event loop is running here to deliver it.
  // Without this call the flag could still be false at the check.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(cerrada);
  EXPECT_TRUE(marco_->areaHijas()->subWindowList().isEmpty());
  EXPECT_FALSE(marco_->isVisible());
  EXPECT_EQ(registro_.lineas, QStringList{QStringLiteral("terminar")});
}

}  // namespace
}  // namespace quelt::pruebas
