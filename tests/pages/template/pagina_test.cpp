/*
 * Opens pages of a small test program, plays the user on them and checks what reaches the
 * declaration's records. A test first registers with cuandoSeMuestre what to do while a page is on
 * show, then calls abrir, which returns once the page has ended; the order matters because the
 * action runs inside that call. The page edits copies of the records, and the environment's diary
 * and counters tell when it reads, paints and recalculates. In the checks on Estado, 4 is a page
 * still open, 5 an accepted one and 6 a cancelled one.
 */
#include "paginasprueba.h"

#include "imprimirqt.h"

#include "controls/edtext.h"
#include "pages/template/ganchopagina.h"
#include "pages/template/pantallaapartado.h"
#include "common/moneda.h"
#include "sibling/registrodatos.h"
#include "sibling/servidoraplicaciones.h"

#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QLineEdit>
#include <QPushButton>

using namespace quelt;
using namespace quelt::pruebas;
using namespace Qt::StringLiterals;

namespace {

class Pagina : public PaginasPrueba {};

TEST_F(Pagina, AceptadaDevuelveSusCopiasYSeRecalculaLaDeclaracion) {
  // Declared outside the action so that the copy can still be compared after the page has ended.
  RegistroPtr copia;
  cuandoSeMuestre(u"frmBalPrueba"_s, [&](PantallaApartado& p) {
    copia = p.colRegistros().objRegistro(u"ACTIVO_200"_s);
    teclear(p, 0, u"100"_s);
    teclear(p, 1, u"23"_s);
    pulsar(p, u"Cmd"_s, 0);
    EXPECT_EQ(p.Estado(), 5);
    EXPECT_FALSE(p.isVisible());
  });
  abrir(u"BAL_PRUEBA"_s);
  const RegistroPtr activo = registro(u"ACTIVO_200"_s);
  ASSERT_TRUE(copia);
  EXPECT_NE(copia, activo);  // the page worked on a copy
  // Typed amounts are compared in cents: "100" becomes 10000, "23" becomes 2300, and TOTAL is
  // their sum, 12300.
  EXPECT_EQ(activo->curValor(u"A"_s).centimos(), 10000);
  EXPECT_EQ(activo->curValor(u"B"_s).centimos(), 2300);
  EXPECT_EQ(activo->curValor(u"TOTAL"_s).centimos(), 12300);
  // The copies are written back before the whole declaration is recalculated.
  ASSERT_GE(entorno().diario.size(), 2);
  // Only the last two entries are compared, since opening and editing the page write others before
  // them.
  EXPECT_EQ(entorno().diario.mid(entorno().diario.size() - 2),
            QStringList({u"calcula la declaración"_s, u"vuelve BAL_PRUEBA"_s}));
  EXPECT_TRUE(interaccion_.mensajes().isEmpty()) << interaccion_.textos().join(u'\n').toStdString();
}

// One way of leaving a page without accepting it; each must have the same effect.
struct Abandono {
  const char* nombre;
  std::function<void(PantallaApartado&)> abandonar;
};

class Abandonada : public PaginasPrueba, public ::testing::WithParamInterface<Abandono> {};

TEST_P(Abandonada, NoDevuelveNadaYNoVuelveACalcular) {
  // Starts with 5,00 in the declaration, so that the typed 999 would show up if it leaked into the
  // copy or the record.
  registro(u"ACTIVO_200"_s)->curValor(u"A"_s, Moneda::desdeCentimos(500));
  cuandoSeMuestre(u"frmBalPrueba"_s, [&](PantallaApartado& p) {
    teclear(p, 0, u"999"_s);
    // The counters are taken after typing, so what they show later is due to the abandonment
    // alone.
    const int lecturas = entorno().intLecturas;
    const int pintados = entorno().intPintados;
    GetParam().abandonar(p);
    EXPECT_EQ(p.Estado(), 6);
    // Cancelling reads, calculates and paints nothing.
    EXPECT_EQ(entorno().intLecturas, lecturas);
    EXPECT_EQ(entorno().intPintados, pintados);
    EXPECT_EQ(p.colRegistros().objRegistro(u"ACTIVO_200"_s)->curValor(u"A"_s).centimos(), 500);
  });
  abrir(u"BAL_PRUEBA"_s);
  EXPECT_EQ(registro(u"ACTIVO_200"_s)->curValor(u"A"_s).centimos(), 500);
  // Whatever the page's end, the whole declaration is recalculated.
  EXPECT_EQ(registro(u"ACTIVO_200"_s)->curValor(u"TOTAL"_s).centimos(), 500);
  EXPECT_EQ(entorno().diario.last(), u"vuelve BAL_PRUEBA"_s);
}

// Pressing the cancel button and closing the window are different routes into the page, and both
// have to end in state 6.
INSTANTIATE_TEST_SUITE_P(
    Pagina, Abandonada,
    ::testing::Values(Abandono{"cancelar", [](PantallaApartado& p) { PaginasPrueba::pulsar(p, u"Cmd"_s, 1); }},
                      Abandono{"cerrar_la_ventana", [](PantallaApartado& p) { p.close(); }}),
    [](const ::testing::TestParamInfo<Abandono>& i) { return std::string(i.param.nombre); });

// Follows the counters through a session: loading paints once, and each box left with a change
// adds one read and one paint. Two changed boxes therefore give 2 reads and 1 + 2 = 3 paints.
TEST_F(Pagina, UnaCajaCambiadaRecalculaYRepintaUnaVezYUnaSinCambiosNada) {
  cuandoSeMuestre(u"frmBalPrueba"_s, [&](PantallaApartado& p) {
    // Loading painted once.
    EXPECT_EQ(entorno().intPintados, 1);
    EXPECT_EQ(entorno().intLecturas, 0);
    teclear(p, 0, u"40"_s);
    teclear(p, 1, u"2"_s);  // leaving box 0 for box 1
    // Typing by itself reads nothing; the single read comes from leaving box 0. The 2 typed in box
    // 1 is still pending, so the total shows 40,00 and not 42,00.
    EXPECT_EQ(entorno().intLecturas, 1);
    EXPECT_EQ(entorno().intPintados, 2);
    EXPECT_EQ(caja(p, 2)->Text(), u"40,00"_s);  // the total calculated and repainted
    salirDeCaja(p, 1, 0);
    EXPECT_EQ(entorno().intLecturas, 2);
    EXPECT_EQ(caja(p, 2)->Text(), u"42,00"_s);
    // In and out of a box without changing it does nothing.
    salirDeCaja(p, 0, 1);
    salirDeCaja(p, 1, 0);
    EXPECT_EQ(entorno().intLecturas, 2);
    EXPECT_EQ(entorno().intPintados, 3);
    pulsar(p, u"Cmd"_s, 1);
  });
  abrir(u"BAL_PRUEBA"_s);
}

TEST_F(Pagina, UnaValidacionFallidaDejaLaPaginaAbiertaConElFocoEnLaCaja) {
  cuandoSeMuestre(u"frmBalPrueba"_s, [&](PantallaApartado& p) {
    // A is negative and B is valid, so exactly one message is expected and the focus must go back
    // to box 0, not stay where the user was.
    teclear(p, 0, u"-5"_s);
    teclear(p, 1, u"1"_s);
    pulsar(p, u"Cmd"_s, 0);
    EXPECT_EQ(p.Estado(), 4);
    EXPECT_TRUE(p.isVisible());
    ASSERT_EQ(interaccion_.mensajes().size(), 1);
    EXPECT_EQ(interaccion_.mensajes().first().titulo, u"Balance de prueba"_s);  // the page title
    // The message, a blank and the entry's additional text (none here).
    EXPECT_EQ(interaccion_.mensajes().first().texto, u"El importe A no puede ser negativo. "_s);
    EXPECT_TRUE(caja(p, 0)->cajaTexto()->hasFocus());
    // The copy keeps what was read from the screen.
    EXPECT_EQ(p.colRegistros().objRegistro(u"ACTIVO_200"_s)->curValor(u"A"_s).centimos(), -500);
    // The page remains usable after the failure: correcting A to 5 and accepting again gives 500 +
    // 100 = 600 cents in TOTAL.
    teclear(p, 0, u"5"_s);
    pulsar(p, u"Cmd"_s, 0);
    EXPECT_EQ(p.Estado(), 5);
  });
  abrir(u"BAL_PRUEBA"_s);
  EXPECT_EQ(registro(u"ACTIVO_200"_s)->curValor(u"A"_s).centimos(), 500);
  EXPECT_EQ(registro(u"ACTIVO_200"_s)->curValor(u"TOTAL"_s).centimos(), 600);
}

TEST_F(Pagina, UnaPaginaAbiertaDesdeOtraTerminaAntesQueSuPadre) {
  cuandoSeMuestre(u"frmBalPrueba"_s, [&](PantallaApartado& resumen) {
    teclear(resumen, 0, u"1"_s);
    // The detail page's action is registered from within the summary's, before the button that
    // opens it is pressed. That press returns only when the detail page has ended, so the checks
    // after it see the finished result.
    cuandoSeMuestre(u"frmDetPrueba"_s, [&](PantallaApartado& detalle) {
      // While the detail page is open the summary cannot be used.
      EXPECT_FALSE(resumen.objWidget(u"fraArea"_s)->isEnabled());
      EXPECT_EQ(resumen.Estado(), 4);
      teclear(detalle, 1, u"7"_s);
      pulsar(detalle, u"Cmd"_s, 0);
    });
    // Emptied here so that the expected list begins with the press of the button; the summary's
    // typed 1 has not been read yet.
    entorno().diario.clear();
    pulsar(resumen, u"cmdPantalla"_s, 0);
    // By now the detail page has ended, its record is the declaration's,
    // the declaration is recalculated and the summary read and repainted.
    EXPECT_EQ(registro(u"PASIVO_200"_s)->curValor(u"B"_s).centimos(), 700);
    EXPECT_EQ(registro(u"PASIVO_200"_s)->curValor(u"TOTAL"_s).centimos(), 700);
    // Leaving the changed box for the button reads the summary first.
    const QStringList esperado{u"lee frmBalPrueba"_s,       u"pinta frmBalPrueba"_s,    u"abre DET_PRUEBA 1"_s,
                               u"inicializa frmDetPrueba"_s, u"pinta frmDetPrueba"_s,    u"lee frmDetPrueba"_s,
                               u"pinta frmDetPrueba"_s,      u"lee frmDetPrueba"_s,      u"pinta frmDetPrueba"_s,
                               u"calcula la declaración"_s,  u"vuelve DET_PRUEBA"_s,     u"lee frmBalPrueba"_s,
                               u"pinta frmBalPrueba"_s};
    // The whole sequence is compared, not just its end. The detail page must be calculated into
    // the declaration and return before the summary reads and paints again, otherwise the summary
    // would show figures from before the detail was accepted.
    EXPECT_EQ(entorno().diario, esperado);
    EXPECT_TRUE(resumen.objWidget(u"fraArea"_s)->isEnabled());
    // The focus may come back only after pending events have run, so the test waits for it instead
    // of checking at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return resumen.objWidget(u"cmdPantalla"_s, 0)->hasFocus(); }));
    // The summary's own edit stays in its copy until it is itself accepted.
    EXPECT_TRUE(registro(u"ACTIVO_200"_s)->booEsNulo(u"A"_s));
    pulsar(resumen, u"Cmd"_s, 1);
  });
  // The summary was cancelled, but the detail page was accepted on its own: A stays null while the
  // 700 in B remains.
  abrir(u"BAL_PRUEBA"_s);
  EXPECT_TRUE(registro(u"ACTIVO_200"_s)->booEsNulo(u"A"_s));
  EXPECT_EQ(registro(u"PASIVO_200"_s)->curValor(u"B"_s).centimos(), 700);
}

TEST_F(Pagina, SeConstruyeDeSuDisenoEnElIdiomaDelUsuario) {
  for (const QString& idioma : {u"CAS"_s, u"EUS"_s}) {
    // The language is set before the page opens because its texts are chosen while it is being
    // built.
    entorno().objServidorAplicaciones()->strIdioma(idioma);
    const bool eus = idioma == u"EUS";
    cuandoSeMuestre(u"frmBalPrueba"_s, [&](PantallaApartado& p) {
      EXPECT_EQ(p.windowTitle(), eus ? u"Balance (eu)"_s : u"Balance"_s);
      auto* aceptar = qobject_cast<QPushButton*>(p.objWidget(u"Cmd"_s, 0));
      EXPECT_EQ(aceptar->text(), eus ? u"&Onartu"_s : u"&Aceptar"_s);
      EXPECT_EQ(qobject_cast<QLabel*>(p.objWidget(u"lblTitulo"_s, 0))->text(),
                eus ? u"Balance de prueba (eu)"_s : u"Balance de prueba"_s);
      auto* etiqueta = qobject_cast<QLabel*>(p.objWidget(u"lbl"_s, 1));
      ASSERT_NE(etiqueta, nullptr);
      EXPECT_EQ(etiqueta->text(), eus ? u"B zenbatekoa"_s : u"Importe B"_s);
      // Twips become pixels at 15 to the pixel, relative to the container;
      // an amount box too narrow for its largest value is widened to it.
      EXPECT_EQ(caja(p, 1)->geometry(),
                QRect(267, 87, std::max(100, caja(p, 1)->intAnchoValorMaximo()), 19));
      // Makes sure the case above really tests the widening: were the needed width 100 or less,
      // std::max would give the layout's width and the comparison would hold without it.
      EXPECT_GT(caja(p, 1)->intAnchoValorMaximo(), 100);
      // The box's geometry is measured from fraArea, its parent, not from the window.
      EXPECT_EQ(caja(p, 1)->parentWidget(), p.objWidget(u"fraArea"_s));
      EXPECT_EQ(etiqueta->geometry().left(), 120 / 15);
      // Box 2 shows the calculated total, so it is for output, while box 0 takes input.
      EXPECT_TRUE(caja(p, 2)->booDeSalida());
      EXPECT_FALSE(caja(p, 0)->booDeSalida());
      pulsar(p, u"Cmd"_s, 1);
    });
    abrir(u"BAL_PRUEBA"_s);
  }
  // Leaves the environment in Spanish again, since the last round of the loop set Basque.
  entorno().objServidorAplicaciones()->strIdioma(u"CAS"_s);
}

// With a main window holding an MDI area, the page opens inside a subwindow of it, so closing the
// frame has to be passed on to the page as a cancellation.
TEST_F(Pagina, SeAbreDentroDeLaVentanaPrincipalYSuCierreEsCancelar) {
  QMainWindow principal;
  auto* area = new QMdiArea(&principal);
  principal.setCentralWidget(area);
  principal.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&principal));
  registro(u"ACTIVO_200"_s)->curValor(u"A"_s, Moneda::desdeCentimos(100));
  // The order of the rounds matters. Accepting turns the initial 100 cents into 700, and the
  // cancelled round must leave that 700 alone, so both rounds expect the same amount.
  for (const bool aceptar : {true, false}) {
    cuandoSeMuestre(u"frmBalPrueba"_s, [&](PantallaApartado& p) {
      ASSERT_EQ(area->subWindowList().size(), 1);
      QMdiSubWindow* marco = area->subWindowList().first();
      // The frame must hold the page itself, so that nothing stands between its close box and the
      // page.
      EXPECT_EQ(marco->widget(), &p);
      teclear(p, 0, u"7"_s);
      if (aceptar)
        pulsar(p, u"Cmd"_s, 0);
      else
        marco->close();  // the frame's close box
      EXPECT_EQ(p.Estado(), aceptar ? 5 : 6);
    });
    abrir(u"BAL_PRUEBA"_s);
    // The page and its frame are gone once the opener has read the state.
    EXPECT_TRUE(area->subWindowList().isEmpty());
    EXPECT_EQ(registro(u"ACTIVO_200"_s)->curValor(u"A"_s).centimos(), 700);
  }
}

// An empty record collection is a valid state: the page still loads, paints once and can be
// accepted without a message.
TEST_F(Pagina, UnaPaginaSinRegistrosCargaYPinta) {
  cuandoSeMuestre(u"frmSinRegistros"_s, [&](PantallaApartado& p) {
    EXPECT_EQ(p.colRegistros().intNumElementos(), 0);
    EXPECT_EQ(entorno().intPintados, 1);
    pulsar(p, u"Cmd"_s, 0);
  });
  abrir(u"SIN_REGISTROS"_s);
  EXPECT_TRUE(interaccion_.mensajes().isEmpty()) << interaccion_.textos().join(u'\n').toStdString();
  EXPECT_EQ(entorno().diario.last(), u"vuelve SIN_REGISTROS"_s);
}

TEST_F(Pagina, UnRegistroRepetidoSeRechazaYLaPaginaSigueConElPrimero) {
  auto pagina = std::make_unique<PantallaApartado>(DisenoPagina(), u"frmX"_s, u"X"_s);
  // Each objCopia call gives a separate object, so the second addition is refused for its record
  // name, not for being the same pointer.
  const RegistroPtr primero = registro(u"ACTIVO_200"_s)->objCopia(0);
  EXPECT_TRUE(pagina->AgregarRegistro(primero));
  EXPECT_FALSE(pagina->AgregarRegistro(registro(u"ACTIVO_200"_s)->objCopia(0)));
  ASSERT_EQ(interaccion_.titulos(), QStringList({u"Agregar Registro: ACTIVO_200"_s}));
  EXPECT_EQ(pagina->colRegistros().intNumElementos(), 1);
  // Elements are counted from 1, and the one kept is the first object, not its later namesake.
  EXPECT_EQ(pagina->colRegistros().objElemento(1), primero);
}

// A hook of the kind pages with behaviour of their own register.
class GanchoPrueba final : public GanchoPagina {
 public:
  explicit GanchoPrueba(QStringList& diario) : diario_(diario) {}
  void Construida(PantallaApartado& p) override { diario_ << u"construida "_s + p.objectName(); }
  // Writes into the page's copy before the first calculation, so the 300 cents set in B already
  // appear as 3,00 in the total when the page is first painted.
  void INICIALIZAR_VALORES(PantallaApartado& p) override {
    diario_ << u"valores iniciales"_s;
    p.colRegistros().objRegistro(u"ACTIVO_200"_s)->curValor(u"B"_s, Moneda::desdeCentimos(300));
  }
  void Pintado(PantallaApartado&) override { diario_ << u"pintada"_s; }
  // Returning true ends the handling of the click, so cmdPantalla opens no detail page. Cmd gets
  // false and goes on to accept the page as usual.
  bool Click(PantallaApartado& p, const QString& control, int indice) override {
    diario_ << u"clic %1(%2)"_s.arg(control).arg(indice);
    // The detail button opens nothing on this page.
    return control == u"cmdPantalla";
  }

 private:
  // Held by reference because the test reads the entries afterwards; the list must outlive the
  // hook.
  QStringList& diario_;
};

TEST_F(Pagina, UnGanchoAnadeLoPropioDeLaPagina) {
  QStringList diario;
  // The window is frmBalPrueba and the key is in capitals, so hooks are found without regard to
  // case. It has to be registered before abrir, because Construida is called while the page is
  // being built.
  ganchos().RegistrarGancho(u"FRMBALPRUEBA"_s, [&] { return std::make_unique<GanchoPrueba>(diario); });
  cuandoSeMuestre(u"frmBalPrueba"_s, [&](PantallaApartado& p) {
    EXPECT_EQ(caja(p, 2)->Text(), u"3,00"_s);  // the initial value was calculated and painted
    pulsar(p, u"cmdPantalla"_s, 0);
    pulsar(p, u"Cmd"_s, 0);
  });
  abrir(u"BAL_PRUEBA"_s);
  // The second "pintada" follows the click on Cmd(0): accepting paints once more even though no
  // box was changed.
  EXPECT_EQ(diario, QStringList({u"construida frmBalPrueba"_s, u"valores iniciales"_s, u"pintada"_s,
                                 u"clic cmdPantalla(0)"_s, u"clic Cmd(0)"_s, u"pintada"_s}));
  EXPECT_FALSE(entorno().diario.contains(u"abre DET_PRUEBA 1"_s));
  // The hook's initial value was never typed by the user, yet accepting writes it back like any
  // other: B gives 300 and A adds nothing.
  EXPECT_EQ(registro(u"ACTIVO_200"_s)->curValor(u"TOTAL"_s).centimos(), 300);
}

}  // namespace
