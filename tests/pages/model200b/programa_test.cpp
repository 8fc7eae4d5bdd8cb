// The model 200B statements reached the way a user reaches them in the
// running program: a new credit-institution declaration from the wizard,
// the declaration window's section buttons, the summaries' detail buttons,
// amounts typed, pages accepted, the declaration closed (saved) and opened
// again from the declaration list.

#include "programaestados.h"

#include "common/rutas.h"
#include "shell/frmmain.h"
#include "sibling/datosdeclaracion.h"
#include "sibling/registrodatos.h"
#include "store/iagentecontrol.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

// Counters of boxes the roads fill (casillas/modelo200b.tsv, resumen.tsv).
constexpr int kCertificadosBanco = 25030;     // RENT_FIJA_200B.C00
constexpr int kParticipacionesGrupo = 25036;  // RENT_VAR_200B.C01
constexpr int kCarteraVariable = 25040;       // RENT_VAR_200B.TOTAL
constexpr int kTotalActivo = 9233;            // ACTIVO_200B.TOTAL
constexpr int kTotalPasivo = 9234;            // PASIVO_200B.TOTAL
constexpr int kTotalReparto = 9235;           // BAS_REPA_200B.TOTAL
constexpr int kFechaDividendos = 25101;       // DISTRIBUCION_200B.C18
constexpr int kBeneficioDelEjercicio = 25083; // BENEFICIOS_200B.C01
constexpr int kTotalDebe = 25221;             // DEBE_200B.TOTAL
constexpr int kInteresesBancoEspana = 25223;  // INT_REN_ASI_200B.C00
constexpr int kDividendos = 25244;            // DIVIDENDOS_200B.TOTAL
constexpr int kSueldos = 25261;               // GAS_PER_200B.C00
constexpr int kBeneficio = 9231;              // DEBE_200B.BENEFICIO

// Section buttons of the declaration window.
constexpr int kCuenta = 11;
constexpr int kBalance = 12;
constexpr int kDistribucion = 13;

using Programa200B = ProgramaEstados;

TEST_F(Programa200B, BalanceYDistribucionDeUnaEntidadDeCreditoSeGuardanYSeReabren) {
  ASSERT_TRUE(arrancar()) << interaccion_.textos().join(u'\n').toStdString();
  frmDeclaracion* ventana = nuevaDeclaracion(2);
  ASSERT_TRUE(ventana) << interaccion_.textos().join(u'\n').toStdString();
  ASSERT_EQ(aplicacion()->objAgenteControl->objDeclaracion()->objRegistroRaiz()->strValor(u"MODELO"_s), u"200B"_s);
  const QString fichero = qobject_cast<QLabel*>(ventana->control(u"lblDato"_s, 26))->text();

  // The balance sheet, with two detail pages and lines of its own.
  EXPECT_TRUE(seccion(ventana, kBalance, u"frm200B_BAL"_s, [](PantallaApartado& bal) {
    PaginasPrueba::detalle(bal, 1, u"frm200B_RENT_VAR"_s, [](PantallaApartado& p) {
      teclear(p, 1, u"400"_s, 2);
      teclear(p, 3, u"100"_s, 4);
      EXPECT_EQ(texto(p, 5), u"500,00"_s);
      PaginasPrueba::pulsar(p, u"Cmd"_s, 0);
    });
    EXPECT_EQ(texto(bal, 7), u"500,00"_s);
    PaginasPrueba::detalle(bal, 8, u"frm200B_RESERVAS"_s, [](PantallaApartado& p) {
      teclear(p, 2, u"150"_s, 0);
      PaginasPrueba::pulsar(p, u"Cmd"_s, 0);
    });
    EXPECT_EQ(texto(bal, 27), u"150,00"_s);
    teclear(bal, 0, u"250"_s, 1);
    teclear(bal, 26, u"600"_s, 28);
    EXPECT_EQ(texto(bal, 15), u"750,00"_s);
    EXPECT_EQ(texto(bal, 30), u"750,00"_s);
    PaginasPrueba::pulsar(bal, u"Cmd"_s, 0);
    EXPECT_EQ(bal.Estado(), 5);
  })) << interaccion_.textos().join(u'\n').toStdString();

  // The distribution of the reserves, with the date of the dividends.
  EXPECT_TRUE(seccion(ventana, kDistribucion, u"frm200B_DIS"_s, [](PantallaApartado& dis) {
    teclear(dis, 2, u"150"_s, 3);
    EXPECT_EQ(texto(dis, 4), u"150,00"_s);
    teclear(dis, 10, u"150"_s, 11);
    teclear(dis, 18, u"15/07/2003"_s, 1);
    PaginasPrueba::pulsar(dis, u"Cmd"_s, 0);
    EXPECT_EQ(dis.Estado(), 5);
  }));
  const QStringList figuras = {QString(), QString(), u"750,00"_s, u"750,00"_s, u"150,00"_s, u"150,00"_s};
  EXPECT_EQ(resumen(ventana), figuras);

  // Closing saves; the file holds the boxes.
  cerrarDeclaracion(ventana);
  EXPECT_EQ(valorEnFichero(rutaNativa(fichero), kParticipacionesGrupo), u"400"_s);
  EXPECT_EQ(valorEnFichero(rutaNativa(fichero), kCarteraVariable), u"500"_s);
  EXPECT_EQ(valorEnFichero(rutaNativa(fichero), kTotalActivo), u"750"_s);
  EXPECT_EQ(valorEnFichero(rutaNativa(fichero), kTotalPasivo), u"750"_s);
  EXPECT_EQ(valorEnFichero(rutaNativa(fichero), kTotalReparto), u"150"_s);
  EXPECT_EQ(valorEnFichero(rutaNativa(fichero), kFechaDividendos), u"20030715"_s);

  // Opened again from the list, the window and the pages show them.
  ventana = abrirLaUnica();
  ASSERT_TRUE(ventana) << interaccion_.textos().join(u'\n').toStdString();
  EXPECT_EQ(resumen(ventana), figuras);
  EXPECT_TRUE(seccion(ventana, kBalance, u"frm200B_BAL"_s, [](PantallaApartado& bal) {
    PaginasPrueba::detalle(bal, 1, u"frm200B_RENT_VAR"_s, [](PantallaApartado& p) {
      EXPECT_EQ(texto(p, 1), u"400,00"_s);
      EXPECT_EQ(texto(p, 5), u"500,00"_s);
      PaginasPrueba::pulsar(p, u"Cmd"_s, 1);
    });
    EXPECT_EQ(texto(bal, 27), u"150,00"_s);
    EXPECT_EQ(texto(bal, 30), u"750,00"_s);
    PaginasPrueba::pulsar(bal, u"Cmd"_s, 1);
  }));
  EXPECT_TRUE(seccion(ventana, kDistribucion, u"frm200B_DIS"_s, [](PantallaApartado& dis) {
    EXPECT_EQ(texto(dis, 18), u"15/07/2003"_s);
    PaginasPrueba::pulsar(dis, u"Cmd"_s, 1);
  }));
  EXPECT_TRUE(interaccion_.mensajes().isEmpty()) << interaccion_.textos().join(u'\n').toStdString();
}

// The profit and loss account of a credit institution with three detail
// pages: the result of the year is the window's profit, the balance sheet's
// profit of the year and the distribution's net profit, before and after
// the declaration is saved and opened again.
TEST_F(Programa200B, LaCuentaDeResultadosConTresDetallesLlevaSuResultadoAlBalance) {
  ASSERT_TRUE(arrancar()) << interaccion_.textos().join(u'\n').toStdString();
  frmDeclaracion* ventana = nuevaDeclaracion(2);
  ASSERT_TRUE(ventana) << interaccion_.textos().join(u'\n').toStdString();
  const QString fichero = qobject_cast<QLabel*>(ventana->control(u"lblDato"_s, 26))->text();

  EXPECT_TRUE(seccion(ventana, kCuenta, u"frm200B_PYG"_s, [](PantallaApartado& pyg) {
    PaginasPrueba::detalle(pyg, 5, u"frm200B_INT_REN_ASI"_s, [](PantallaApartado& p) {
      teclear(p, 0, u"2000"_s, 3);
      teclear(p, 3, u"500"_s, 4);
      EXPECT_EQ(texto(p, 8), u"2.500,00"_s);
      PaginasPrueba::pulsar(p, u"Cmd"_s, 0);
    });
    PaginasPrueba::detalle(pyg, 6, u"frm200B_DIVIDENDOS"_s, [](PantallaApartado& p) {
      teclear(p, 1, u"300"_s, 2);
      PaginasPrueba::pulsar(p, u"Cmd"_s, 0);
    });
    PaginasPrueba::detalle(pyg, 2, u"frm200B_GAS_PER"_s, [](PantallaApartado& p) {
      teclear(p, 0, u"1200"_s, 1);
      teclear(p, 1, u"300"_s, 2);
      PaginasPrueba::pulsar(p, u"Cmd"_s, 0);
    });
    EXPECT_EQ(texto(pyg, 14), u"2.500,00"_s);
    EXPECT_EQ(texto(pyg, 15), u"300,00"_s);
    EXPECT_EQ(texto(pyg, 3), u"1.500,00"_s);
    teclear(pyg, 10, u"250"_s, 11);
    EXPECT_EQ(texto(pyg, 12), u"1.050,00"_s);
    EXPECT_EQ(texto(pyg, 13), u"2.800,00"_s);
    EXPECT_EQ(texto(pyg, 23), u"2.800,00"_s);
    PaginasPrueba::pulsar(pyg, u"Cmd"_s, 0);
    EXPECT_EQ(pyg.Estado(), 5);
  })) << interaccion_.textos().join(u'\n').toStdString();
  EXPECT_EQ(resumen(ventana).first(), u"1.050,00"_s);

  cerrarDeclaracion(ventana);
  EXPECT_EQ(valorEnFichero(rutaNativa(fichero), kInteresesBancoEspana), u"2000"_s);
  EXPECT_EQ(valorEnFichero(rutaNativa(fichero), kDividendos), u"300"_s);
  EXPECT_EQ(valorEnFichero(rutaNativa(fichero), kSueldos), u"1200"_s);
  EXPECT_EQ(valorEnFichero(rutaNativa(fichero), kTotalDebe), u"2800"_s);
  EXPECT_EQ(valorEnFichero(rutaNativa(fichero), kBeneficio), u"1050"_s);
  EXPECT_EQ(valorEnFichero(rutaNativa(fichero), kBeneficioDelEjercicio), u"1050"_s);

  ventana = abrirLaUnica();
  ASSERT_TRUE(ventana) << interaccion_.textos().join(u'\n').toStdString();
  const QStringList figuras = {u"1.050,00"_s, QString(), QString(), u"1.050,00"_s, u"1.050,00"_s, QString()};
  EXPECT_EQ(resumen(ventana), figuras);
  EXPECT_TRUE(seccion(ventana, kBalance, u"frm200B_BAL"_s, [](PantallaApartado& bal) {
    EXPECT_EQ(texto(bal, 29), u"1.050,00"_s);
    EXPECT_EQ(texto(bal, 30), u"1.050,00"_s);
    PaginasPrueba::detalle(bal, 9, u"frm200B_BENEFICIOS"_s, [](PantallaApartado& p) {
      EXPECT_EQ(texto(p, 1), u"1.050,00"_s);
      EXPECT_EQ(texto(p, 2), u"1.050,00"_s);
      PaginasPrueba::pulsar(p, u"Cmd"_s, 1);
    });
    PaginasPrueba::pulsar(bal, u"Cmd"_s, 1);
  }));
  EXPECT_TRUE(seccion(ventana, kCuenta, u"frm200B_PYG"_s, [](PantallaApartado& pyg) {
    EXPECT_EQ(texto(pyg, 12), u"1.050,00"_s);
    PaginasPrueba::detalle(pyg, 2, u"frm200B_GAS_PER"_s, [](PantallaApartado& p) {
      EXPECT_EQ(texto(p, 1), u"300,00"_s);
      EXPECT_EQ(texto(p, 6), u"1.500,00"_s);
      PaginasPrueba::pulsar(p, u"Cmd"_s, 1);
    });
    PaginasPrueba::pulsar(pyg, u"Cmd"_s, 1);
  }));
  EXPECT_TRUE(seccion(ventana, kDistribucion, u"frm200B_DIS"_s, [](PantallaApartado& dis) {
    EXPECT_EQ(texto(dis, 0), u"1.050,00"_s);
    EXPECT_EQ(texto(dis, 4), u"1.050,00"_s);
    PaginasPrueba::pulsar(dis, u"Cmd"_s, 1);
  }));
  EXPECT_TRUE(interaccion_.mensajes().isEmpty()) << interaccion_.textos().join(u'\n').toStdString();
}

// "Salir" while the balance sheet waits for an open detail page: both pages
// end as cancelled (the detail page, whose changes are not accepted, asks,
// and the user drops them), the program closes the declaration, saving what
// the pages accepted before, and ends.
TEST_F(Programa200B, SalirConUnaPaginaDeDetalleAbiertaGuardaLoAceptadoYTermina) {
  ASSERT_TRUE(arrancar()) << interaccion_.textos().join(u'\n').toStdString();
  frmDeclaracion* ventana = nuevaDeclaracion(2);
  ASSERT_TRUE(ventana) << interaccion_.textos().join(u'\n').toStdString();
  const QString fichero = qobject_cast<QLabel*>(ventana->control(u"lblDato"_s, 26))->text();

  qint32 estadoDetalle = 0;
  qint32 estadoResumen = 0;
  QString tituloDetalle;
  interaccion_.responder(Respuesta::No);
  EXPECT_TRUE(seccion(ventana, kBalance, u"frm200B_BAL"_s, [&](PantallaApartado& bal) {
    PaginasPrueba::detalle(bal, 1, u"frm200B_RENT_VAR"_s, [](PantallaApartado& p) {
      teclear(p, 1, u"400"_s, 2);
      PaginasPrueba::pulsar(p, u"Cmd"_s, 0);
    });
    PaginasPrueba::cuandoSeMuestre(u"frm200B_RENT_FIJA"_s, [&](PantallaApartado& p) {
      teclear(p, 0, u"999"_s, 1);
      tituloDetalle = p.strTitulo();
      marco()->accionMenu(u"mnuDeclaracion"_s, 9)->trigger();
      estadoDetalle = p.Estado();
    });
    PaginasPrueba::pulsar(bal, u"cmdPantalla"_s, 0);
    estadoResumen = bal.Estado();
  }));
  EXPECT_EQ(estadoDetalle, 6);
  EXPECT_EQ(estadoResumen, 6);
  EXPECT_TRUE(QTest::qWaitFor([&] { return arranque_->booTerminada(); }));
  EXPECT_EQ(valorEnFichero(rutaNativa(fichero), kParticipacionesGrupo), u"400"_s);
  EXPECT_EQ(valorEnFichero(rutaNativa(fichero), kCarteraVariable), u"400"_s);
  EXPECT_EQ(valorEnFichero(rutaNativa(fichero), kTotalActivo), u"400"_s);
  EXPECT_EQ(valorEnFichero(rutaNativa(fichero), kCertificadosBanco), QString());
  ASSERT_EQ(interaccion_.mensajes().size(), 1) << interaccion_.textos().join(u'\n').toStdString();
  EXPECT_EQ(interaccion_.mensajes().first().titulo, tituloDetalle);
  EXPECT_EQ(interaccion_.mensajes().first().botones, Botones::SiNoCancelar);
}

}  // namespace
}  // namespace quelt::pruebas
