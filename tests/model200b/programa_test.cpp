// The model 200B statements reached the way a user reaches them in the
// running program: a new credit-institution declaration from the wizard,
// the declaration window's section buttons, the summaries' detail buttons,
// amounts typed, pages accepted, the declaration closed (saved) and opened
// again from the declaration list.

#include "paginasprueba.h"
#include "programaprueba.h"

#include "common/rutas.h"
#include "controls/edtext.h"
#include "declaration_window/frmdeclaracion.h"
#include "pages/template/pantallaapartado.h"
#include "shell/frmmain.h"
#include "shell/logic/aplicacion.h"
#include "sibling/agentecontrol.h"
#include "sibling/controlcalculos.h"
#include "sibling/datosdeclaracion.h"
#include "sibling/registrodatos.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

// Counters of boxes the road fills (casillas/modelo200b.tsv, resumen.tsv).
constexpr int kCertificadosBanco = 25030;     // RENT_FIJA_200B.C00
// Takes the 400 typed in box 1 of frm200B_RENT_VAR; both tests look for it in the saved file under
// this counter.
constexpr int kParticipacionesGrupo = 25036;  // RENT_VAR_200B.C01
// The sum of that detail page: 400 + 100 = 500 in the first test, 400 alone in the second.
constexpr int kCarteraVariable = 25040;       // RENT_VAR_200B.TOTAL
constexpr int kTotalActivo = 9233;            // ACTIVO_200B.TOTAL
constexpr int kTotalPasivo = 9234;            // PASIVO_200B.TOTAL
constexpr int kTotalReparto = 9235;           // BAS_REPA_200B.TOTAL
// Typed as 15/07/2003 and held in the file as 20030715.
constexpr int kFechaDividendos = 25101;       // DISTRIBUCION_200B.C18

// Section buttons of the declaration window.
constexpr int kBotonBalance = 12;
constexpr int kBotonDistribucion = 13;

class Programa200B : public ProgramaPrueba {
 protected:
  static QString texto(PantallaApartado& p, int i) { return PaginasPrueba::texto(p, i); }
  // Types t in box i and then leaves it for box j, because the totals are read right after the
  // call and must already count the new amount. Qt delivers keyboard focus only within the active
  // window, so a page that lost activation, for instance to a detail page, is activated first.
  static void teclear(PantallaApartado& p, int i, const QString& t, int j) {
    if (!p.isActiveWindow()) {
      p.activateWindow();
      EXPECT_TRUE(QTest::qWaitForWindowActive(&p));
    }
    PaginasPrueba::teclear(p, i, t);
    PaginasPrueba::salirDeCaja(p, i, j);
  }
  static QString resumen(frmDeclaracion* v, int i) { return v->control(u"edText"_s, i)->property("Text").toString(); }
  // The click returns only when the page it opened has closed again, so the handler for that page
  // has to be registered with cuandoSeMuestre before this call, and its results can be checked
  // straight after it.
  static void seccion(frmDeclaracion* v, int boton) {
    qobject_cast<QPushButton*>(v->control(u"cmdApartado"_s, boton))->click();
  }
};

TEST_F(Programa200B, BalanceYDistribucionDeUnaEntidadDeCreditoSeGuardanYSeReabren) {
  ASSERT_TRUE(booArrancar()) << interaccion_.textos().join(u'\n').toStdString();
  ASSERT_TRUE(aplicacion()->objAgenteControl->objControlCalculos().booCargar())
      << interaccion_.textos().join(u'\n').toStdString();

  frmDeclaracion* ventana = nuevaDeclaracion(2);
  ASSERT_TRUE(ventana) << interaccion_.textos().join(u'\n').toStdString();
  const RegistroPtr raiz = aplicacion()->objAgenteControl->objDeclaracion()->objRegistroRaiz();
  ASSERT_EQ(raiz->strValor(u"MODELO"_s), u"200B"_s);
  // The file name is read while the window is still open, since the file is examined after the
  // declaration has been closed.
  const QString fichero = qobject_cast<QLabel*>(ventana->control(u"lblDato"_s, 26))->text();

  // The balance sheet, with two detail pages and a line of its own.
  int detalles = 0;
  // Handlers are nested as the pages are: the one for the balance sheet runs while that page is
  // shown, and it registers the handler of each detail page just before pressing the button that
  // opens it.
  PaginasPrueba::cuandoSeMuestre(u"frm200B_BAL"_s, [&](PantallaApartado& bal) {
    PaginasPrueba::cuandoSeMuestre(u"frm200B_RENT_VAR"_s, [&](PantallaApartado& p) {
      ++detalles;
      teclear(p, 1, u"400"_s, 2);
      teclear(p, 3, u"100"_s, 4);
      // 400 + 100, shown with two decimals although whole numbers were typed.
      EXPECT_EQ(texto(p, 5), u"500,00"_s);
      PaginasPrueba::pulsar(p, u"Cmd"_s, 0);
    });
    PaginasPrueba::pulsar(bal, u"cmdPantalla"_s, 1);
    // The accepted detail total has come back into the balance sheet by the time the button press
    // returns.
    EXPECT_EQ(texto(bal, 7), u"500,00"_s);
    PaginasPrueba::cuandoSeMuestre(u"frm200B_RESERVAS"_s, [&](PantallaApartado& p) {
      ++detalles;
      teclear(p, 2, u"150"_s, 0);
      PaginasPrueba::pulsar(p, u"Cmd"_s, 0);
    });
    PaginasPrueba::pulsar(bal, u"cmdPantalla"_s, 8);
    EXPECT_EQ(texto(bal, 27), u"150,00"_s);
    // The assets get 250 beside the 500 from the detail page, and the liabilities 600 beside the
    // 150 of reserves, so both sides come to 750,00.
    teclear(bal, 0, u"250"_s, 1);
    teclear(bal, 26, u"600"_s, 28);
    EXPECT_EQ(texto(bal, 15), u"750,00"_s);
    EXPECT_EQ(texto(bal, 30), u"750,00"_s);
    PaginasPrueba::pulsar(bal, u"Cmd"_s, 0);
  });
  seccion(ventana, kBotonBalance);
  // Expectations inside a handler prove nothing if its page never opens; the count shows that both
  // detail pages did.
  ASSERT_EQ(detalles, 2) << interaccion_.textos().join(u'\n').toStdString();
  EXPECT_EQ(resumen(ventana, 2), u"750,00"_s);
  EXPECT_EQ(resumen(ventana, 3), u"750,00"_s);

  // The distribution of the reserves, with the date of the dividends.
  bool distribuida = false;
  PaginasPrueba::cuandoSeMuestre(u"frm200B_DIS"_s, [&](PantallaApartado& dis) {
    distribuida = true;
    teclear(dis, 2, u"150"_s, 3);
    EXPECT_EQ(texto(dis, 4), u"150,00"_s);
    teclear(dis, 10, u"150"_s, 11);
    teclear(dis, 18, u"15/07/2003"_s, 1);
    PaginasPrueba::pulsar(dis, u"Cmd"_s, 0);
    // 5 is the state of a page that was accepted; the pages cancelled in the next test end with 6.
    EXPECT_EQ(dis.Estado(), 5);
  });
  seccion(ventana, kBotonDistribucion);
  ASSERT_TRUE(distribuida);
  EXPECT_EQ(resumen(ventana, 4), u"150,00"_s);
  EXPECT_EQ(resumen(ventana, 5), u"150,00"_s);

  // Closing saves; the file holds the boxes.
  cerrarDeclaracion(ventana);
  // The file keeps the amounts without the decimals of the screen: 400,00 is stored as 400.
  EXPECT_EQ(valorEnFichero(rutaNativa(fichero), kParticipacionesGrupo), u"400"_s);
  EXPECT_EQ(valorEnFichero(rutaNativa(fichero), kCarteraVariable), u"500"_s);
  EXPECT_EQ(valorEnFichero(rutaNativa(fichero), kTotalActivo), u"750"_s);
  EXPECT_EQ(valorEnFichero(rutaNativa(fichero), kTotalPasivo), u"750"_s);
  EXPECT_EQ(valorEnFichero(rutaNativa(fichero), kTotalReparto), u"150"_s);
  EXPECT_EQ(valorEnFichero(rutaNativa(fichero), kFechaDividendos), u"20030715"_s);

  // "Abrir" on the only declaration of the list shows it again.
  ventana = abrirLaUnica();
  ASSERT_TRUE(ventana) << interaccion_.textos().join(u'\n').toStdString();
  EXPECT_EQ(resumen(ventana, 2), u"750,00"_s);
  EXPECT_EQ(resumen(ventana, 5), u"150,00"_s);
  bool reabierto = false;
  // Nothing is typed this time, so what the pages show can only come from the saved file. Both are
  // left with button 1 instead of the accepting button 0.
  PaginasPrueba::cuandoSeMuestre(u"frm200B_BAL"_s, [&](PantallaApartado& bal) {
    PaginasPrueba::cuandoSeMuestre(u"frm200B_RENT_VAR"_s, [&](PantallaApartado& p) {
      reabierto = true;
      EXPECT_EQ(texto(p, 1), u"400,00"_s);
      EXPECT_EQ(texto(p, 5), u"500,00"_s);
      PaginasPrueba::pulsar(p, u"Cmd"_s, 1);
    });
    PaginasPrueba::pulsar(bal, u"cmdPantalla"_s, 1);
    EXPECT_EQ(texto(bal, 27), u"150,00"_s);
    EXPECT_EQ(texto(bal, 30), u"750,00"_s);
    PaginasPrueba::pulsar(bal, u"Cmd"_s, 1);
  });
  seccion(ventana, kBotonBalance);
  EXPECT_TRUE(reabierto);
  bool fecha = false;
  PaginasPrueba::cuandoSeMuestre(u"frm200B_DIS"_s, [&](PantallaApartado& dis) {
    fecha = true;
    EXPECT_EQ(texto(dis, 18), u"15/07/2003"_s);
    PaginasPrueba::pulsar(dis, u"Cmd"_s, 1);
  });
  seccion(ventana, kBotonDistribucion);
  EXPECT_TRUE(fecha);
  // Checked last, so that a message shown at any step from start-up to the reopening makes the
  // test fail.
  EXPECT_TRUE(interaccion_.mensajes().isEmpty()) << interaccion_.textos().join(u'\n').toStdString();
}

// "Salir" while the balance sheet waits for an open detail page: both pages
// end as cancelled, the program closes the declaration, saving what the
// pages accepted before, and ends.
TEST_F(Programa200B, SalirConUnaPaginaDeDetalleAbiertaGuardaLoAceptadoYTermina) {
  ASSERT_TRUE(booArrancar()) << interaccion_.textos().join(u'\n').toStdString();
  ASSERT_TRUE(aplicacion()->objAgenteControl->objControlCalculos().booCargar());
  frmDeclaracion* ventana = nuevaDeclaracion(2);
  ASSERT_TRUE(ventana) << interaccion_.textos().join(u'\n').toStdString();
  const QString fichero = qobject_cast<QLabel*>(ventana->control(u"lblDato"_s, 26))->text();

  // Both states start at 0, so a page that never opened cannot pass for one that ended with 6.
  qint32 estadoDetalle = 0;
  qint32 estadoResumen = 0;
  PaginasPrueba::cuandoSeMuestre(u"frm200B_BAL"_s, [&](PantallaApartado& bal) {
    PaginasPrueba::cuandoSeMuestre(u"frm200B_RENT_VAR"_s, [&](PantallaApartado& p) {
      teclear(p, 1, u"400"_s, 2);
      // This detail page is accepted before the program is left, so its 400 has to survive.
      PaginasPrueba::pulsar(p, u"Cmd"_s, 0);
    });
    PaginasPrueba::pulsar(bal, u"cmdPantalla"_s, 1);
    PaginasPrueba::cuandoSeMuestre(u"frm200B_RENT_FIJA"_s, [&](PantallaApartado& p) {
      // The 999 is typed but never accepted; kCertificadosBanco must therefore be empty in the
      // file.
      teclear(p, 0, u"999"_s, 1);
      // The menu action is triggered from inside the handler, with the detail page and the balance
      // sheet both open. Each state is read in its own handler, while the page reference is still
      // valid.
      marco()->accionMenu(u"mnuDeclaracion"_s, 9)->trigger();
      estadoDetalle = p.Estado();
    });
    PaginasPrueba::pulsar(bal, u"cmdPantalla"_s, 0);
    estadoResumen = bal.Estado();
  });
  seccion(ventana, kBotonBalance);
  EXPECT_EQ(estadoDetalle, 6);
  EXPECT_EQ(estadoResumen, 6);
  // The program finishes through the event loop, so the test keeps it running until the end is
  // reported and only then reads the file.
  EXPECT_TRUE(QTest::qWaitFor([&] { return arranque_->booTerminada(); }));
  EXPECT_EQ(valorEnFichero(rutaNativa(fichero), kParticipacionesGrupo), u"400"_s);
  EXPECT_EQ(valorEnFichero(rutaNativa(fichero), kCarteraVariable), u"400"_s);
  // The balance sheet itself ended as cancelled, yet its total holds the 400: accepting the first
  // detail page was enough to carry the amount up to it.
  EXPECT_EQ(valorEnFichero(rutaNativa(fichero), kTotalActivo), u"400"_s);
  EXPECT_EQ(valorEnFichero(rutaNativa(fichero), kCertificadosBanco), QString());
  EXPECT_TRUE(interaccion_.mensajes().isEmpty()) << interaccion_.textos().join(u'\n').toStdString();
}

}  // namespace
}  // namespace quelt::pruebas
