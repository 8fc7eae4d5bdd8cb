/*
 * Drives the informative window through its public members: Inicializar() picks the texts and the
 * document, and Mostrar() then decides whether the window appears. The fixture points the program
 * folder at the test data and clears it afterwards. The tests that deal with the ini file switch
 * to an empty temporary folder instead, so what one run remembers cannot reach another test.
 * Showing goes through one helper that presses the accept button itself, so no user is needed.
 */
#include "rutas.h"

#include "controls/logic/iniusuario.h"
#include "common/rutas.h"
#include "shell/frmmsginformativo.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>

namespace quelt::pruebas {
namespace {

class MsgInformativoTest : public ::testing::Test {
 protected:
  void SetUp() override { establecerCarpetaPrograma(carpetaPrograma()); }
  void TearDown() override { establecerCarpetaPrograma(QString()); }

  // Shows the window; while it is up, ver() runs and then the accept button
  // is pressed. Answers whether the window was shown.
  bool mostrar(frmMsgInformativo& f, const std::function<void()>& ver = {}) {
    bool mostrada = false;
    // Queued before Mostrar(), so it can fire inside that call if it runs an event loop until the
    // window closes. The lambda holds references to mostrada and ver, so it must have run before
    // this method returns. If the window is not shown, it still runs, ver() included, but finds
    // isVisible() false.
    QTimer::singleShot(0, &f, [&] {
      mostrada = f.isVisible();
      if (ver) ver();
      f.cmd()->click();
    });
    f.Mostrar();
    // A window not shown leaves the timer pending: let it go.
    QCoreApplication::processEvents();
    return mostrada;
  }
};

TEST_F(MsgInformativoTest, InicializarEligeTituloYDocumentoPorIdioma) {
  struct Caso {
    const char* idioma;
    const char* titulo;
    const char* documento;
  };
  // The language is compared with its case: "E" picks the Basque title and document, while "e" and
  // an empty language both end with the "C" ones.
  const Caso casos[] = {
      {"C", "Domiciliación de los envíos telemáticos", "Info-Domiciliacion_C.html"},
      {"E", "Telematikoaren bidalketako helbideratzea", "Info-Domiciliacion_E.html"},
      {"e", "Domiciliación de los envíos telemáticos", "Info-Domiciliacion_C.html"},
      {"", "Domiciliación de los envíos telemáticos", "Info-Domiciliacion_C.html"},
  };
  for (const Caso& c : casos) {
    frmMsgInformativo f;
    f.strIdioma = QString::fromLatin1(c.idioma);
    f.Inicializar(1, false);
    EXPECT_EQ(f.strTitulo, QString::fromUtf8(c.titulo)) << c.idioma;
    EXPECT_EQ(f.strDocumento,
              strComponerRuta(strCarpetaPrograma(), QStringLiteral("_HTML\\") +
                                                        QString::fromLatin1(c.documento)));
    EXPECT_EQ(f.strClave, QStringLiteral("InfoDomiciliacion"));
    EXPECT_FALSE(f.booMostrarCheck);
  }
  // Number 2 has no texts: the title stays empty, and the false passed for the box does not reach
  // booMostrarCheck.
  frmMsgInformativo otra;
  otra.Inicializar(2, false);
  EXPECT_TRUE(otra.strTitulo.isEmpty());
  EXPECT_TRUE(otra.booMostrarCheck);
}

TEST_F(MsgInformativoTest, MuestraElDocumentoConLosTextosDelIdioma) {
  frmMsgInformativo f;
  f.strIdioma = QStringLiteral("E");
  f.Inicializar(1, false);
  QString texto, titulo, aceptar;
  // Starts as true so that the final EXPECT_FALSE also fails if the lambda never ran.
  bool casilla = true;
  EXPECT_TRUE(mostrar(f, [&] {
    texto = f.rtb()->toPlainText();
    titulo = f.windowTitle();
    aceptar = f.cmd()->text();
    casilla = f.chk()->isVisible();
  }));
  EXPECT_TRUE(texto.contains(QStringLiteral("helbideratu"))) << texto.toStdString();
  EXPECT_EQ(titulo, QStringLiteral("Telematikoaren bidalketako helbideratzea"));
  EXPECT_EQ(aceptar, QStringLiteral("&Onartu"));
  EXPECT_FALSE(casilla);
}

TEST_F(MsgInformativoTest, LaCasillaRecuerdaNoVolverAMostrarla) {
  QTemporaryDir carpeta;
  ASSERT_TRUE(carpeta.isValid());
  // Replaces the folder set by SetUp(), so the "N" is written to a throwaway ini; TearDown()
  // clears the setting.
  establecerCarpetaPrograma(carpeta.path());
  const QString ini = strComponerRuta(strCarpetaPrograma(), QStringLiteral("QUELT_2003.ini"));
  const QString seccion = QStringLiteral("Ventanas Informativas");
  {
    frmMsgInformativo f;
    f.Inicializar(1, true);
    // Shown and accepted without ticking the box: nothing remembered.
    EXPECT_TRUE(mostrar(f));
    EXPECT_TRUE(clavesIni(ini, seccion).isEmpty());
    EXPECT_TRUE(mostrar(f, [&] { f.chk()->setChecked(true); }));
    EXPECT_EQ(strLeerIni(ini, seccion, QStringLiteral("InfoDomiciliacion"), {}), QStringLiteral("N"));
  }
  // A new object, so the refusal to show can only come from the ini file.
  frmMsgInformativo conCasilla;
  conCasilla.Inicializar(1, true);
  EXPECT_FALSE(mostrar(conCasilla));
  // Without the box (as both callers open it) it always shows.
  frmMsgInformativo sinCasilla;
  sinCasilla.Inicializar(1, false);
  EXPECT_TRUE(mostrar(sinCasilla));
}

TEST_F(MsgInformativoTest, SinCasillaNoTocaElIniDelPrograma) {
  QTemporaryDir carpeta;
  ASSERT_TRUE(carpeta.isValid());
  establecerCarpetaPrograma(carpeta.path());
  frmMsgInformativo f;
  f.Inicializar(1, false);
  EXPECT_TRUE(mostrar(f));
  EXPECT_TRUE(QDir(carpeta.path()).isEmpty());
}

}  // namespace
}  // namespace quelt::pruebas
