#include "paginasprueba.h"
#include "prueba200b.h"

#include "controls/edtext.h"
#include "pages/template/pantallaapartado.h"

#include <gtest/gtest.h>

#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

// A user's road through the model 200B statement pages, page by page.
class Recorrido200B : public Prueba200B {
 protected:
  static QString texto(PantallaApartado& pagina, int indice) { return PaginasPrueba::texto(pagina, indice); }
  static void detalle(PantallaApartado& resumen, int boton, const QString& ventana,
                      std::function<void(PantallaApartado&)> enDetalle) {
    PaginasPrueba::detalle(resumen, boton, ventana, std::move(enDetalle));
  }
};

// The balance sheet: a detail page of each side accepted, one cancelled,
// an amount typed on the summary itself; the summary accepted, saved and
// opened again.
TEST_F(Recorrido200B, BalanceConSusDetallesGuardadoYReabierto) {
  bool visto = false;
  PaginasPrueba::cuandoSeMuestre(u"frm200B_BAL"_s, [&](PantallaApartado& bal) {
    visto = true;
    detalle(bal, 0, u"frm200B_RENT_FIJA"_s, [](PantallaApartado& p) {
      teclear(p, 0, u"1000"_s, 1);
      teclear(p, 3, u"250,5"_s, 0);
      EXPECT_EQ(texto(p, 4), u"1.250,50"_s);
      PaginasPrueba::pulsar(p, u"Cmd"_s, 0);
      EXPECT_EQ(p.Estado(), 5);
    });
    EXPECT_EQ(texto(bal, 5), u"1.250,50"_s);
    EXPECT_EQ(texto(bal, 15), u"1.250,50"_s);

    // Fixed assets typed and cancelled: nothing changes.
    detalle(bal, 2, u"frm200B_INMOVILIZADO_200B"_s, [](PantallaApartado& p) {
      teclear(p, 1, u"900"_s, 2);
      EXPECT_EQ(texto(p, 4), u"900,00"_s);
      PaginasPrueba::pulsar(p, u"Cmd"_s, 1);
      EXPECT_EQ(p.Estado(), 6);
    });
    EXPECT_EQ(texto(bal, 8), QString());

    // Special funds: the insolvency fund, typed over its breakdown, is the
    // sum of the breakdown; without a breakdown it is what was typed.
    detalle(bal, 7, u"frm200B_FON_ESP"_s, [](PantallaApartado& p) {
      teclear(p, 3, u"70"_s, 4);
      EXPECT_EQ(texto(p, 3), u"70,00"_s);
      EXPECT_EQ(texto(p, 15), u"70,00"_s);
      teclear(p, 0, u"20"_s, 1);
      teclear(p, 1, u"30"_s, 2);
      EXPECT_EQ(texto(p, 3), u"50,00"_s);
      teclear(p, 3, u"99"_s, 4);
      EXPECT_EQ(texto(p, 3), u"50,00"_s);
      teclear(p, 14, u"10"_s, 0);
      EXPECT_EQ(texto(p, 15), u"60,00"_s);
      PaginasPrueba::pulsar(p, u"Cmd"_s, 0);
    });
    EXPECT_EQ(texto(bal, 25), u"60,00"_s);
    EXPECT_EQ(texto(bal, 30), u"60,00"_s);

    // Capital typed on the summary itself.
    teclear(bal, 26, u"1190,5"_s, 28);
    EXPECT_EQ(texto(bal, 30), u"1.250,50"_s);
    PaginasPrueba::pulsar(bal, u"Cmd"_s, 0);
    EXPECT_EQ(bal.Estado(), 5);
  });
  abrir(u"BAL_200B"_s);
  ASSERT_TRUE(visto);
  EXPECT_TRUE(interaccion_.textos().isEmpty()) << interaccion_.textos().join(u'\n').toStdString();

  const QList<std::pair<QString, QString>> esperados = {
      {u"RENT_FIJA_200B.C00"_s, u"1000"_s},   {u"RENT_FIJA_200B.C03"_s, u"250.5"_s},
      {u"RENT_FIJA_200B.TOTAL"_s, u"1250.5"_s}, {u"INMOVILIZADO_200B.C01"_s, QString()},
      {u"FON_ESP_200B.C03"_s, u"50"_s},        {u"FON_ESP_200B.TOTAL"_s, u"60"_s},
      {u"ACTIVO_200B.C05"_s, u"1250.5"_s},     {u"ACTIVO_200B.C08"_s, QString()},
      {u"ACTIVO_200B.TOTAL"_s, u"1250.5"_s},   {u"PASIVO_200B.C25"_s, u"60"_s},
      {u"PASIVO_200B.C26"_s, u"1190.5"_s},     {u"PASIVO_200B.TOTAL"_s, u"1250.5"_s}};
  comprobarGuardado(esperados);

  PaginasPrueba::cuandoSeMuestre(u"frm200B_BAL"_s, [&](PantallaApartado& bal) {
    EXPECT_EQ(texto(bal, 5), u"1.250,50"_s);
    EXPECT_EQ(texto(bal, 26), u"1.190,50"_s);
    EXPECT_EQ(texto(bal, 30), u"1.250,50"_s);
    PaginasPrueba::pulsar(bal, u"Cmd"_s, 1);
  });
  abrir(u"BAL_200B"_s);
}

// Cancelling the summary keeps what a detail page accepted, and drops only
// what was typed on the summary.
TEST_F(Recorrido200B, BalanceCanceladoConservaElDetalleAceptado) {
  PaginasPrueba::cuandoSeMuestre(u"frm200B_BAL"_s, [&](PantallaApartado& bal) {
    detalle(bal, 5, u"frm200B_ACRE_OTR_RES"_s, [](PantallaApartado& p) {
      teclear(p, 0, u"300"_s, 1);
      teclear(p, 4, u"20"_s, 0);
      PaginasPrueba::pulsar(p, u"Cmd"_s, 0);
    });
    EXPECT_EQ(texto(bal, 19), u"320,00"_s);
    teclear(bal, 16, u"5"_s, 17);
    EXPECT_EQ(texto(bal, 30), u"325,00"_s);
    PaginasPrueba::pulsar(bal, u"Cmd"_s, 1);
  });
  abrir(u"BAL_200B"_s);
  EXPECT_EQ(entorno().importe(u"ACRE_OTR_RES_200B"_s, u"TOTAL"_s), u"320"_s);
  EXPECT_EQ(entorno().importe(u"PASIVO_200B"_s, u"C16"_s), QString());
  EXPECT_EQ(entorno().importe(u"PASIVO_200B"_s, u"C19"_s), u"320"_s);
  EXPECT_EQ(entorno().importe(u"PASIVO_200B"_s, u"TOTAL"_s), u"320"_s);
}

// The distribution refuses to close while it does not distribute the whole
// base: the message, titled with the page, puts the focus on the first
// application; once it does, the page is accepted with its date.
TEST_F(Recorrido200B, LaDistribucionIncompletaSeQuedaAbiertaHastaCuadrar) {
  entorno().poner(u"BAS_REPA_200B"_s, u"C01"_s, u"100"_s);
  bool visto = false;
  PaginasPrueba::cuandoSeMuestre(u"frm200B_DIS"_s, [&](PantallaApartado& dis) {
    visto = true;
    EXPECT_EQ(texto(dis, 4), u"100,00"_s);
    teclear(dis, 10, u"60"_s, 11);
    EXPECT_EQ(texto(dis, 17), u"60,00"_s);
    PaginasPrueba::pulsar(dis, u"Cmd"_s, 0);
    EXPECT_EQ(dis.Estado(), 4);
    ASSERT_EQ(interaccion_.mensajes().size(), 1);
    EXPECT_EQ(interaccion_.mensajes()[0].titulo, u"Distribución de Resultados"_s);
    EXPECT_EQ(interaccion_.mensajes()[0].texto,
              u"El total de la distribución debe coincidir con el total de la base de reparto. "_s);
    EXPECT_TRUE(PaginasPrueba::caja(dis, 5)->cajaTexto()->hasFocus());
    teclear(dis, 18, u"30/06/2003"_s, 1);
    // The last application, accepted while its box still has the focus: it
    // is read and totalled before the check.
    PaginasPrueba::teclear(dis, 16, u"40"_s);
    PaginasPrueba::pulsar(dis, u"Cmd"_s, 0);
    EXPECT_EQ(dis.Estado(), 5);
  });
  abrir(u"DIS_200B"_s);
  ASSERT_TRUE(visto);
  EXPECT_EQ(entorno().importe(u"DISTRIBUCION_200B"_s, u"C10"_s), u"60"_s);
  EXPECT_EQ(entorno().importe(u"DISTRIBUCION_200B"_s, u"C16"_s), u"40"_s);
  EXPECT_EQ(entorno().importe(u"DISTRIBUCION_200B"_s, u"TOTAL"_s), u"100"_s);
  EXPECT_EQ(entorno().importe(u"DISTRIBUCION_200B"_s, u"C18"_s), u"20030630"_s);
}

// The profit and loss account: two detail pages accepted and one cancelled,
// an amount typed on the account; cancelled, the account keeps what its
// detail pages accepted, and the result of the year reaches the balance
// sheet's pending losses and the distribution.
TEST_F(Recorrido200B, CuentaDeResultadosConSusDetallesLlegaAlBalanceYALaDistribucion) {
  bool visto = false;
  PaginasPrueba::cuandoSeMuestre(u"frm200B_PYG"_s, [&](PantallaApartado& pyg) {
    visto = true;
    detalle(pyg, 5, u"frm200B_INT_REN_ASI"_s, [](PantallaApartado& p) {
      teclear(p, 0, u"1000"_s, 1);
      teclear(p, 7, u"200"_s, 0);
      EXPECT_EQ(texto(p, 8), u"1.200,00"_s);
      PaginasPrueba::pulsar(p, u"Cmd"_s, 0);
    });
    EXPECT_EQ(texto(pyg, 14), u"1.200,00"_s);
    EXPECT_EQ(texto(pyg, 12), u"1.200,00"_s);
    EXPECT_EQ(texto(pyg, 13), u"1.200,00"_s);
    EXPECT_EQ(texto(pyg, 23), u"1.200,00"_s);
    detalle(pyg, 2, u"frm200B_GAS_PER"_s, [](PantallaApartado& p) {
      teclear(p, 0, u"400"_s, 1);
      EXPECT_EQ(texto(p, 6), u"400,00"_s);
      PaginasPrueba::pulsar(p, u"Cmd"_s, 1);
    });
    EXPECT_EQ(texto(pyg, 3), QString());
    detalle(pyg, 4, u"frm200B_QUE_EXTRA"_s, [](PantallaApartado& p) {
      teclear(p, 4, u"1500"_s, 0);
      EXPECT_EQ(texto(p, 5), u"1.500,00"_s);
      PaginasPrueba::pulsar(p, u"Cmd"_s, 0);
    });
    EXPECT_EQ(texto(pyg, 9), u"1.500,00"_s);
    EXPECT_EQ(texto(pyg, 12), QString());
    EXPECT_EQ(texto(pyg, 21), u"300,00"_s);
    EXPECT_EQ(texto(pyg, 23), u"1.500,00"_s);
    // Commissions typed on the account turn the loss into a profit.
    teclear(pyg, 16, u"500"_s, 18);
    EXPECT_EQ(texto(pyg, 12), u"200,00"_s);
    EXPECT_EQ(texto(pyg, 21), QString());
    EXPECT_EQ(texto(pyg, 13), u"1.700,00"_s);
    PaginasPrueba::pulsar(pyg, u"Cmd"_s, 1);
  });
  abrir(u"PYG_200B"_s);
  ASSERT_TRUE(visto);
  EXPECT_TRUE(interaccion_.textos().isEmpty()) << interaccion_.textos().join(u'\n').toStdString();
  comprobarGuardado({{u"INT_REN_ASI_200B.TOTAL"_s, u"1200"_s}, {u"GAS_PER_200B.C00"_s, QString()},
                     {u"QUE_EXTRA_200B.TOTAL"_s, u"1500"_s}, {u"HABER_200B.C16"_s, QString()},
                     {u"HABER_200B.PERDIDAS"_s, u"300"_s}, {u"DEBE_200B.BENEFICIO"_s, QString()},
                     {u"PERD_ANT_REG_200B.C01"_s, u"300"_s}, {u"ACTIVO_200B.C14"_s, u"300"_s},
                     {u"BAS_REPA_200B.C00"_s, u"-300"_s}});

  PaginasPrueba::cuandoSeMuestre(u"frm200B_BAL"_s, [&](PantallaApartado& bal) {
    EXPECT_EQ(texto(bal, 14), u"300,00"_s);
    detalle(bal, 4, u"frm200B_PERD_ANT_REG"_s, [](PantallaApartado& p) {
      EXPECT_EQ(texto(p, 1), u"300,00"_s);
      // Accepted with the typed box still holding the focus: it is read first.
      PaginasPrueba::teclear(p, 0, u"50"_s);
      PaginasPrueba::pulsar(p, u"Cmd"_s, 0);
      EXPECT_EQ(p.Estado(), 5);
    });
    EXPECT_EQ(texto(bal, 15), u"350,00"_s);
    PaginasPrueba::pulsar(bal, u"Cmd"_s, 0);
  });
  abrir(u"BAL_200B"_s);
  PaginasPrueba::cuandoSeMuestre(u"frm200B_DIS"_s, [&](PantallaApartado& dis) {
    EXPECT_EQ(texto(dis, 0), u"-300,00"_s);
    PaginasPrueba::pulsar(dis, u"Cmd"_s, 1);
  });
  abrir(u"DIS_200B"_s);
  EXPECT_EQ(entorno().importe(u"ACTIVO_200B"_s, u"TOTAL"_s), u"350"_s);
}

}  // namespace
}  // namespace quelt::pruebas
