// The insurance balance sheet reached the way a user reaches it in the
// running program: a new model 200A declaration from the wizard, the
// declaration window's balance-sheet button, two detail pages filled and
// accepted, an amount typed on the summary, the summary accepted, the
// declaration closed (saved) and opened again from the list.

#include "programaestados.h"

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
#include "store/iagentecontrol.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

// The wizard's option for model 200A and the declaration window's button of
// the balance sheet.
constexpr int kOpcion200A = 3;
constexpr int kBotonResultados = 11;
constexpr int kBotonBalance = 12;
constexpr int kBotonDistribucion = 13;

// Counters of the boxes the road fills (casillas/modelo200a_balance.tsv,
// resumen.tsv).
constexpr int kCartera = 21005;       // INMOV_INMAT_200A.C00
constexpr int kAmortizaciones = 21007;  // INMOV_INMAT_200A.C02
constexpr int kInmaterial = 21009;    // INMOV_INMAT_200A.TOTAL
constexpr int kAccionistas = 21106;   // ACTIVO_200A.C00
constexpr int kCapital = 21080;       // CAPITAL_200A.TOTAL
constexpr int kTotalActivo = 9223;    // ACTIVO_200A.TOTAL
constexpr int kTotalPasivo = 9224;    // PASIVO_200A.TOTAL
// (casillas/modelo200a_resultados.tsv)
constexpr int kPrimasNoVida = 21208;    // PRIM_NOVIDA_200A.TOTAL
constexpr int kPrimasVida = 21248;      // PRIM_VIDA_200A.TOTAL
constexpr int kResultado = 21331;       // CTA_NOTEC_200A.RESULTADO
constexpr int kBeneficio = 9221;        // CTA_NOTEC_200A.BENEFICIO
constexpr int kResultadoCapital = 21078;  // CAPITAL_200A.C09
constexpr int kFondoReserva = 21338;    // DISTRIBUCION_200A.FON_RES
constexpr int kFechaDividendos = 21348;  // DISTRIBUCION_200A.FECHA_DIV
constexpr int kTotalDistribuido = 9226;  // DISTRIBUCION_200A.TOTAL

class Programa : public ProgramaEstados {
 protected:
  // The program started and a new model 200A declaration in the declaration
  // window; `ruta_` is its file.
  frmDeclaracion* nueva200A() {
    EXPECT_TRUE(arrancar()) << interaccion_.textos().join(u'\n').toStdString();
    if (!aplicacion()) return nullptr;
    frmDeclaracion* ventana = nuevaDeclaracion(kOpcion200A);
    EXPECT_TRUE(ventana) << interaccion_.textos().join(u'\n').toStdString();
    if (ventana) ruta_ = rutaNativa(qobject_cast<QLabel*>(ventana->control(u"lblDato"_s, 26))->text());
    return ventana;
  }

  QString ruta_;
};

TEST_F(Programa, ElBalanceDeUnaAseguradoraSeRellenaSeGuardaYSeReabre) {
  frmDeclaracion* ventana = nueva200A();
  ASSERT_TRUE(ventana);
  EXPECT_EQ(qobject_cast<QLabel*>(ventana->control(u"pnlDato"_s, 4))->text(), u"200 (Entidades aseguradoras)"_s);

  EXPECT_TRUE(seccion(ventana, kBotonBalance, u"frm200A_Bal"_s, [&](PantallaApartado& bal) {
    EXPECT_EQ(bal.strTitulo(), u"Balance: Activo y pasivo"_s);
    // Intangible fixed assets: a line and a deductive line.
    PaginasPrueba::detalle(bal, 1, u"frm200A_Inmov_Inmat"_s, [](PantallaApartado& p) {
      teclear(p, 0, u"1000"_s, 1);
      teclear(p, 2, u"250"_s, 3);
      EXPECT_EQ(texto(p, 4), u"750,00"_s);
      PaginasPrueba::pulsar(p, u"Cmd"_s, 0);
    });
    EXPECT_EQ(texto(bal, 2), u"750,00"_s);
    EXPECT_EQ(texto(bal, 13), u"750,00"_s);

    // Capital and reserves, on the liabilities side.
    PaginasPrueba::detalle(bal, 10, u"frm200A_Capital"_s, [](PantallaApartado& p) {
      teclear(p, 0, u"2000"_s, 2);
      teclear(p, 5, u"300"_s, 6);
      EXPECT_EQ(texto(p, 11), u"1.700,00"_s);
      PaginasPrueba::pulsar(p, u"Cmd"_s, 0);
    });
    EXPECT_EQ(texto(bal, 14), u"1.700,00"_s);
    EXPECT_EQ(texto(bal, 23), u"1.700,00"_s);

    // The uncalled capital, typed on the summary itself.
    teclear(bal, 0, u"50"_s, 7);
    EXPECT_EQ(texto(bal, 13), u"800,00"_s);
    PaginasPrueba::pulsar(bal, u"Cmd"_s, 0);
    EXPECT_EQ(bal.Estado(), 5);
  })) << interaccion_.textos().join(u'\n').toStdString();
  const RegistroPtr raiz = aplicacion()->objAgenteControl->objDeclaracion()->objRegistroRaiz();
  EXPECT_EQ(RegistroDatos::objRegistroDeclaracion(raiz, u"ACTIVO_200A"_s)->strValor(u"TOTAL"_s), u"800"_s);
  // The declaration window's summary shows both totals.
  EXPECT_EQ(resumen(ventana)[2], u"800,00"_s);
  EXPECT_EQ(resumen(ventana)[3], u"1.700,00"_s);

  // Closing saves; the file holds the boxes, and opening it again shows them.
  cerrarDeclaracion(ventana);
  EXPECT_EQ(valorEnFichero(ruta_, kCartera), u"1000"_s);
  EXPECT_EQ(valorEnFichero(ruta_, kAmortizaciones), u"250"_s);
  EXPECT_EQ(valorEnFichero(ruta_, kInmaterial), u"750"_s);
  EXPECT_EQ(valorEnFichero(ruta_, kAccionistas), u"50"_s);
  EXPECT_EQ(valorEnFichero(ruta_, kCapital), u"1700"_s);
  EXPECT_EQ(valorEnFichero(ruta_, kTotalActivo), u"800"_s);
  EXPECT_EQ(valorEnFichero(ruta_, kTotalPasivo), u"1700"_s);

  ventana = abrirLaUnica();
  ASSERT_TRUE(ventana) << interaccion_.textos().join(u'\n').toStdString();
  EXPECT_EQ(resumen(ventana)[2], u"800,00"_s);
  EXPECT_TRUE(seccion(ventana, kBotonBalance, u"frm200A_Bal"_s, [&](PantallaApartado& bal) {
    EXPECT_EQ(texto(bal, 0), u"50,00"_s);
    EXPECT_EQ(texto(bal, 2), u"750,00"_s);
    EXPECT_EQ(texto(bal, 13), u"800,00"_s);
    EXPECT_EQ(texto(bal, 14), u"1.700,00"_s);
    EXPECT_EQ(texto(bal, 23), u"1.700,00"_s);
    PaginasPrueba::detalle(bal, 1, u"frm200A_Inmov_Inmat"_s, [](PantallaApartado& p) {
      EXPECT_EQ(texto(p, 0), u"1.000,00"_s);
      EXPECT_EQ(texto(p, 2), u"250,00"_s);
      EXPECT_EQ(texto(p, 4), u"750,00"_s);
      PaginasPrueba::pulsar(p, u"Cmd"_s, 1);
    });
    PaginasPrueba::pulsar(bal, u"Cmd"_s, 1);
  }));
  EXPECT_TRUE(interaccion_.mensajes().isEmpty()) << interaccion_.textos().join(u'\n').toStdString();
}

// Both technical accounts and the distribution of an insurer filled through
// the declaration window, saved and opened again: the result of the year is
// the same on the profit and loss account, the distribution and the capital.
TEST_F(Programa, LasCuentasYLaDistribucionDeUnaAseguradoraSeGuardanYSeReabren) {
  frmDeclaracion* ventana = nueva200A();
  ASSERT_TRUE(ventana);

  EXPECT_TRUE(seccion(ventana, kBotonResultados, u"frm200A_Pyg"_s, [](PantallaApartado& pyg) {
    EXPECT_EQ(pyg.strTitulo(), u"Cuenta de pérdidas y ganancias"_s);
    PaginasPrueba::detalle(pyg, 0, u"frm200A_Prim_Novida"_s, [](PantallaApartado& p) {
      teclear(p, 0, u"2000"_s, 1);
      teclear(p, 3, u"500"_s, 4);
      PaginasPrueba::pulsar(p, u"Cmd"_s, 0);
    });
    PaginasPrueba::detalle(pyg, 9, u"frm200A_Sinies_Vida"_s, [](PantallaApartado& p) {
      teclear(p, 0, u"700"_s, 1);
      teclear(p, 2, u"200"_s, 3);
      EXPECT_EQ(texto(p, 7), u"500,00"_s);
      PaginasPrueba::pulsar(p, u"Cmd"_s, 0);
    });
    PaginasPrueba::detalle(pyg, 7, u"frm200A_Prim_Vida"_s, [](PantallaApartado& p) {
      teclear(p, 0, u"800"_s, 1);
      PaginasPrueba::pulsar(p, u"Cmd"_s, 0);
    });
    EXPECT_EQ(texto(pyg, 10), u"1.500,00"_s);
    EXPECT_EQ(texto(pyg, 22), u"300,00"_s);
    teclear(pyg, 31, u"600"_s, 30);
    EXPECT_EQ(texto(pyg, 32), u"1.200,00"_s);
    PaginasPrueba::pulsar(pyg, u"Cmd"_s, 0);
  })) << interaccion_.textos().join(u'\n').toStdString();
  EXPECT_EQ(resumen(ventana)[0], u"1.200,00"_s);
  EXPECT_EQ(resumen(ventana)[4], u"1.200,00"_s);

  EXPECT_TRUE(seccion(ventana, kBotonDistribucion, u"frm200A_Dis"_s, [](PantallaApartado& dis) {
    EXPECT_EQ(texto(dis, 0), u"1.200,00"_s);
    teclear(dis, 6, u"200"_s, 7);
    teclear(dis, 12, u"1000"_s, 13);
    teclear(dis, 17, u"15/07/2003"_s, 1);
    EXPECT_EQ(texto(dis, 16), u"1.200,00"_s);
    PaginasPrueba::pulsar(dis, u"Cmd"_s, 0);
    EXPECT_EQ(dis.Estado(), 5);
  }));
  EXPECT_EQ(resumen(ventana)[5], u"1.200,00"_s);

  cerrarDeclaracion(ventana);
  for (const auto& [contador, valor] : {std::pair{kPrimasNoVida, u"1500"_s}, {kPrimasVida, u"800"_s},
                                        {kResultado, u"1200"_s}, {kBeneficio, u"1200"_s},
                                        {kResultadoCapital, u"1200"_s}, {kFondoReserva, u"200"_s},
                                        {kFechaDividendos, u"20030715"_s}, {kTotalDistribuido, u"1200"_s}})
    EXPECT_EQ(valorEnFichero(ruta_, contador), valor) << contador;

  ventana = abrirLaUnica();
  ASSERT_TRUE(ventana) << interaccion_.textos().join(u'\n').toStdString();
  EXPECT_EQ(resumen(ventana)[0], u"1.200,00"_s);
  EXPECT_TRUE(seccion(ventana, kBotonResultados, u"frm200A_Pyg"_s, [](PantallaApartado& pyg) {
    EXPECT_EQ(texto(pyg, 32), u"1.200,00"_s);
    PaginasPrueba::pulsar(pyg, u"Cmd"_s, 1);
  }));
  EXPECT_TRUE(seccion(ventana, kBotonDistribucion, u"frm200A_Dis"_s, [](PantallaApartado& dis) {
    EXPECT_EQ(texto(dis, 0), u"1.200,00"_s);
    EXPECT_EQ(texto(dis, 6), u"200,00"_s);
    EXPECT_EQ(texto(dis, 17), u"15/07/2003"_s);
    PaginasPrueba::pulsar(dis, u"Cmd"_s, 1);
  }));
  EXPECT_TRUE(seccion(ventana, kBotonBalance, u"frm200A_Bal"_s, [](PantallaApartado& bal) {
    PaginasPrueba::detalle(bal, 10, u"frm200A_Capital"_s, [](PantallaApartado& p) {
      EXPECT_EQ(texto(p, 9), u"1.200,00"_s);
      PaginasPrueba::pulsar(p, u"Cmd"_s, 1);
    });
    EXPECT_EQ(texto(bal, 14), u"1.200,00"_s);
    PaginasPrueba::pulsar(bal, u"Cmd"_s, 1);
  }));
  EXPECT_TRUE(interaccion_.mensajes().isEmpty()) << interaccion_.textos().join(u'\n').toStdString();
}

// Quitting the program while the balance sheet and one of its detail pages
// are open cancels both pages (each asks about its changes, the detail page
// first, and the user drops them), saves the declaration without what they
// held and ends the program.
TEST_F(Programa, SalirConElBalanceYUnDetalleAbiertosLosCancelaYGuardaLaDeclaracion) {
  frmDeclaracion* ventana = nueva200A();
  ASSERT_TRUE(ventana);

  bool visto = false;
  interaccion_.responder(Respuesta::No);
  interaccion_.responder(Respuesta::No);
  QStringList titulos;
  EXPECT_TRUE(seccion(ventana, kBotonBalance, u"frm200A_Bal"_s, [&](PantallaApartado& bal) {
    teclear(bal, 0, u"50"_s, 7);
    PaginasPrueba::cuandoSeMuestre(u"frm200A_Inmov_Inmat"_s, [&](PantallaApartado& p) {
      visto = true;
      titulos = QStringList{p.strTitulo(), bal.strTitulo()};
      teclear(p, 0, u"1000"_s, 1);
      marco()->accionMenu(u"mnuDeclaracion"_s, 9)->trigger();
    });
    PaginasPrueba::pulsar(bal, u"cmdPantalla"_s, 1);
  }));
  ASSERT_TRUE(visto);
  // The shut-down runs once the section's button is done with its pages.
  EXPECT_TRUE(QTest::qWaitFor([&] { return arranque_->booTerminada(); }));
  EXPECT_EQ(aplicacion(), nullptr);
  EXPECT_EQ(valorEnFichero(ruta_, kCartera), QString());
  EXPECT_EQ(valorEnFichero(ruta_, kAccionistas), QString());
  EXPECT_EQ(valorEnFichero(ruta_, 1213), u"200A"_s);
  EXPECT_EQ(interaccion_.titulos(), titulos) << interaccion_.textos().join(u'\n').toStdString();
}

// Closing the declaration while its balance sheet is open cancels the page
// (it asks about what was typed on it, and the user drops it): the detail
// page it accepted stays in the declaration, what was typed on the summary
// is dropped, nothing is written back afterwards, and the declaration closes
// once the page has gone.
TEST_F(Programa, CerrarLaDeclaracionConElBalanceAbiertoCancelaLaPagina) {
  frmDeclaracion* ventana = nueva200A();
  ASSERT_TRUE(ventana);

  bool visto = false;
  QString titulo;
  interaccion_.responder(Respuesta::No);
  EXPECT_TRUE(seccion(ventana, kBotonBalance, u"frm200A_Bal"_s, [&](PantallaApartado& bal) {
    visto = true;
    PaginasPrueba::cuandoSeMuestre(u"frm200A_Inmov_Inmat"_s, [&](PantallaApartado& p) {
      teclear(p, 0, u"1000"_s, 1);
      PaginasPrueba::pulsar(p, u"Cmd"_s, 0);
    });
    PaginasPrueba::pulsar(bal, u"cmdPantalla"_s, 1);
    teclear(bal, 0, u"50"_s, 7);
    titulo = bal.strTitulo();
    qobject_cast<QAction*>(ventana->control(u"mnuDec"_s, 1))->trigger();
    EXPECT_FALSE(bal.isVisible());
    EXPECT_EQ(bal.Estado(), 6);
  }));
  ASSERT_TRUE(visto);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !hija<frmDeclaracion>(); }));
  EXPECT_FALSE(aplicacion()->objAgenteControl->booDeclaracionAbierta());
  EXPECT_EQ(valorEnFichero(ruta_, kCartera), u"1000"_s);
  EXPECT_EQ(valorEnFichero(ruta_, kInmaterial), u"1000"_s);
  EXPECT_EQ(valorEnFichero(ruta_, kTotalActivo), u"1000"_s);
  EXPECT_EQ(valorEnFichero(ruta_, kAccionistas), QString());
  EXPECT_EQ(interaccion_.titulos(), QStringList{titulo}) << interaccion_.textos().join(u'\n').toStdString();
}

}  // namespace
}  // namespace quelt::pruebas
