/*
 * Checks that a change of language reaches the ini file, the text server, the menu captions and
 * marks, the title and the open windows. One test sends the language commands straight to the
 * boundary and reads what the fixture's window and its log recorded. The others rebuild the
 * boundary over the Qt windows and trigger the frame's own menu items, so the effects are read
 * from live actions and child windows. The last test uses the same frame for the backup menu:
 * restoring a copy must close the open declaration together with its window.
 */
#include "entornoabierta.h"

#include "controls/logic/iniusuario.h"
#include "shell/frmmain.h"
#include "shell/logic/aplicacion.h"
#include "shell/logic/servidorshellaplicaciones.h"
#include "program/ventanasaplicacionqt.h"
#include "sibling/servidoraplicaciones.h"

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>

namespace quelt::pruebas {
namespace {

// Asks the ini file, not the server, so the tests can tell a saved language from one that only the
// running program has taken.
QString idiomaIni() {
  return strLeerIni(strRutaIniPrograma(), QStringLiteral("Preferencias"), QStringLiteral("Idioma"), QString());
}

struct CasoIdioma {
  const char* comando;
  const char* idioma;
  const char* castellano;  // caption of item mnuIdioma 0 in that language
  const char* titulo;      // the caption's message in that language
};

// The order matters: both rows run on the same boundary, so the CAS row starts from the Basque
// left by the EUS row and has to undo it.
const CasoIdioma kIdiomas[] = {
    {"IDIOMAEUS", "EUS", "&Gaztelania", "Sozietateen gaineko Zerga 2003"},
    {"IDIOMACAS", "CAS", "&Castellano", "Impuesto sobre Sociedades 2003"},
};

using IdiomaTest = EntornoAbierta;

TEST_F(IdiomaTest, ElCambioDeIdiomaLlegaAlIniAlServidorALosMenusYALasVentanas) {
  for (const CasoIdioma& c : kIdiomas) {
    // The log is compared whole below, so entries of the previous row would break the second
    // comparison.
    registro_.clear();
    boundary_->Ejecutar(QString::fromLatin1(c.comando), QString());
    const QString idioma = QString::fromLatin1(c.idioma);
    EXPECT_EQ(idiomaIni(), idioma);
    EXPECT_EQ(servidor_->strIdioma(), idioma);
    EXPECT_EQ(ventana().captions.value({QStringLiteral("mnuIdioma"), 0}), QString::fromUtf8(c.castellano));
    EXPECT_TRUE(ventana().titulo.startsWith(QString::fromUtf8(c.titulo))) << ventana().titulo.toStdString();
    // Item 0 is Spanish and item 1 Basque, and just one may be marked: after IDIOMAEUS the pair
    // must read false, true.
    EXPECT_EQ(ventana().marcas.value({QStringLiteral("mnuIdioma"), 0}), idioma == u"CAS");
    EXPECT_EQ(ventana().marcas.value({QStringLiteral("mnuIdioma"), 1}), idioma == u"EUS");
    // The control agent takes the server again, then the menus are rebuilt,
    // then the open windows are told.
    EXPECT_EQ(registro_, (QStringList{QStringLiteral("agente servidor"), QStringLiteral("menus ") + idioma,
                                      QStringLiteral("idioma ventanas")}));
    // Texts of the open declaration's work come in the new language.
    EXPECT_EQ(servidorShell_->strMensaje(QStringLiteral("ACTIVIDAD"), 2),
              idioma == u"EUS" ? QStringLiteral("Aitorpena irekitzen") : QStringLiteral("Abriendo la declaración"));
  }
  EXPECT_TRUE(mensajes().isEmpty()) << mensajes().join(u'\n').toStdString();
}

// A window of the frame that shows a text of the server, as section windows
// do, and shows it again when the language changes.
class VentanaConTexto final : public QWidget {
 public:
  // Takes its text at once, in the language of the moment. The server is kept by reference and
  // must outlive the window.
  explicit VentanaConTexto(ServidorAplicaciones& s) : servidor_(s) { rotular(); }
  QString texto;
  int cambios = 0;

 protected:
  // Qt delivers LanguageChange here. The text is asked for again rather than translated, so the
  // server must already have the new language when the event arrives; otherwise the old text would
  // stay.
  void changeEvent(QEvent* e) override {
    if (e->type() == QEvent::LanguageChange) {
      ++cambios;
      rotular();
    }
    QWidget::changeEvent(e);
  }

 private:
  void rotular() { texto = servidor_.strMensaje(QStringLiteral("ACTIVIDAD"), 3); }
  ServidorAplicaciones& servidor_;
};

// Through the program's own frame and menus, as the user does it.
class IdiomaVentanasTest : public EntornoAbierta {
 protected:
  // The window factory is set before the boundary is created again, and the frame exists only
  // after IniciarAplicacion(). If the main window is not a frmMain, the fatal failure keeps the
  // test body from running.
  void SetUp() override {
    EntornoAbierta::SetUp();
    ventanasReales_ = &ventanasQt_;
    crearBoundary();
    boundary_->IniciarAplicacion();
    marco_ = dynamic_cast<frmMain*>(boundary_->ventanaPrincipal());
    ASSERT_NE(marco_, nullptr);
  }
  // boundary_ belongs to the base class, whose members are destroyed after ventanasQt_. Resetting
  // it here ends it while the windows object is still alive.
  void TearDown() override {
    boundary_.reset();
    EntornoAbierta::TearDown();
  }
  // A missing item fails the test but leaves only this helper; the calling test goes on.
  void clic(const char* menu, int indice) {
    QAction* accion = marco_->accionMenu(QString::fromLatin1(menu), indice);
    ASSERT_NE(accion, nullptr) << menu << indice;
    accion->trigger();
  }

  VentanasAplicacionQt ventanasQt_;
  frmMain* marco_ = nullptr;
};

TEST_F(IdiomaVentanasTest, ElMenuDeIdiomaRotulaDeNuevoElMarcoYSusVentanas) {
  auto* hija = new VentanaConTexto(*servidor_);
  marco_->areaHijas()->addSubWindow(hija)->show();
  // Fixes the starting language as Spanish, so the Basque text further down can only come from the
  // change.
  ASSERT_EQ(hija->texto, QStringLiteral("Cerrando la declaración"));

  clic("mnuIdioma", 1);
  EXPECT_EQ(idiomaIni(), QStringLiteral("EUS"));
  EXPECT_EQ(servidor_->strIdioma(), QStringLiteral("EUS"));
  EXPECT_EQ(marco_->accionMenu(QStringLiteral("mnuIdioma"), 0)->text(), QStringLiteral("&Gaztelania"));
  EXPECT_TRUE(marco_->windowTitle().startsWith(QStringLiteral("Sozietateen gaineko Zerga 2003")));
  EXPECT_TRUE(marco_->accionMenu(QStringLiteral("mnuIdioma"), 1)->isChecked());
  // Asks for at least one event, since Qt may deliver more than one for a single change.
  EXPECT_GE(hija->cambios, 1);
  EXPECT_EQ(hija->texto, QStringLiteral("Aitorpena ixten"));

  clic("mnuIdioma", 0);
  EXPECT_EQ(idiomaIni(), QStringLiteral("CAS"));
  EXPECT_EQ(hija->texto, QStringLiteral("Cerrando la declaración"));
  EXPECT_EQ(marco_->accionMenu(QStringLiteral("mnuCopia"), 0)->text(), QStringLiteral("&Hacer"));
}

TEST_F(IdiomaVentanasTest, LasCopiasDeSeguridadDesdeElMenuCierranLaVentanaDeLaDeclaracion) {
  QTemporaryDir fuera;
  ASSERT_TRUE(fuera.isValid());
  const QString copia = QDir(fuera.path()).filePath(QStringLiteral("DOD2003.SG"));
  crearDeclaracion(QStringLiteral("2003AAAA.S03"), {{kNombre, QStringLiteral("EMPRESA A")}});
  interaccion_->responderFichero(copia);
  clic("mnuCopia", 0);
  ASSERT_TRUE(QFileInfo(copia).isFile()) << mensajes().join(u'\n').toStdString();

  // The declaration opened from the recent menu, with its window.
  ASSERT_TRUE(QFile::remove(declaracion(QStringLiteral("2003AAAA.S03"))));
  // The file now differs from its backup: the copy holds EMPRESA A, the disk EMPRESA CAMBIADA. The
  // name read at the end therefore tells whether the restore really replaced the file.
  crearDeclaracion(QStringLiteral("2003AAAA.S03"), {{kNombre, QStringLiteral("EMPRESA CAMBIADA")}});
  QString modelo;
  ASSERT_TRUE(controlador().booAbrirDeclaracion(QStringLiteral("2003AAAA.S03"), modelo));
  // The call above opened only the data; this command brings up the window that the restore has to
  // close.
  boundary_->Ejecutar(QStringLiteral("ABRIR-DECLARACION"), QString());
  ASSERT_EQ(marco_->areaHijas()->subWindowList().size(), 1);

  interaccion_->limpiar();
  interaccion_->responderFichero(copia);
  interaccion_->responder(Respuesta::Si);
  clic("mnuCopia", 1);
  EXPECT_EQ(mensajes().last(), QStringLiteral("La copia de seguridad se ha restaurado."));
  EXPECT_TRUE(marco_->areaHijas()->subWindowList().isEmpty());
  EXPECT_FALSE(controlador().booDeclaracionAbierta());
  EXPECT_EQ(leerPartidas(declaracion(QStringLiteral("2003AAAA.S03"))).value(kNombre), QStringLiteral("EMPRESA A"));
}

}  // namespace
}  // namespace quelt::pruebas
