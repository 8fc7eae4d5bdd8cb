#include "modelo201.h"
#include "imprimirqt.h"
#include "paginasprueba.h"

#include "controls/edtext.h"
#include "pages/template/pantallaapartado.h"

#include <QApplication>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

using Recorrido201 = Prueba201;

// The profit and loss account of a model 201 declaration: wages typed and
// accepted on their page reach the account, the social charges typed and
// cancelled do not, income typed on the account gives the result and both
// totals; cancelling the account keeps what the wages page accepted, and the
// declaration's own calculation carries it to the result.
TEST_F(Recorrido201, LaCuentaCanceladaConservaElDetalleAceptado) {
  bool visto = false;
  PaginasPrueba::cuandoSeMuestre(u"frm201_PYG"_s, [&](PantallaApartado& pyg) {
    visto = true;
    EXPECT_EQ(PaginasPrueba::texto(pyg, 1), QString());
    PaginasPrueba::detalle(pyg, 0, u"frm201_Suel_Sal"_s, [](PantallaApartado& p) {
      teclear(p, 0, u"1000"_s, 2);
      teclear(p, 2, u"200"_s, 0);
      EXPECT_EQ(PaginasPrueba::texto(p, 3), u"1.200,00"_s);
      PaginasPrueba::pulsar(p, u"Cmd"_s, 0);
      EXPECT_EQ(p.Estado(), 5);
    });
    EXPECT_EQ(PaginasPrueba::texto(pyg, 1), u"1.200,00"_s);
    EXPECT_EQ(PaginasPrueba::texto(pyg, 3), u"1.200,00"_s);
    EXPECT_EQ(PaginasPrueba::texto(pyg, 32), u"1.200,00"_s);

    PaginasPrueba::detalle(pyg, 1, u"frm201_Cargas_Soc"_s, [](PantallaApartado& p) {
      teclear(p, 0, u"300"_s, 1);
      teclear(p, 3, u"25"_s, 1);
      EXPECT_EQ(PaginasPrueba::texto(p, 2), u"325,00"_s);
      PaginasPrueba::pulsar(p, u"Cmd"_s, 1);
      EXPECT_EQ(p.Estado(), 6);
    });
    EXPECT_EQ(PaginasPrueba::texto(pyg, 2), QString());
    EXPECT_EQ(PaginasPrueba::texto(pyg, 3), u"1.200,00"_s);

    teclear(pyg, 20, u"5000"_s, 21);
    EXPECT_EQ(PaginasPrueba::texto(pyg, 22), u"5.000,00"_s);
    EXPECT_EQ(PaginasPrueba::texto(pyg, 18), u"3.800,00"_s);
    EXPECT_EQ(PaginasPrueba::texto(pyg, 32), QString());
    EXPECT_EQ(PaginasPrueba::texto(pyg, 19), u"5.000,00"_s);
    EXPECT_EQ(PaginasPrueba::texto(pyg, 33), u"5.000,00"_s);
    PaginasPrueba::pulsar(pyg, u"Cmd"_s, 1);
    EXPECT_EQ(pyg.Estado(), 6);
  });
  abrir(u"PYG_201"_s);
  ASSERT_TRUE(visto);
  EXPECT_TRUE(interaccion_.textos().isEmpty()) << interaccion_.textos().join(u'\n').toStdString();
  EXPECT_EQ(entorno().importe(u"SUEL_SAL_201"_s, u"TOTAL"_s), u"1200"_s);
  EXPECT_EQ(entorno().importe(u"CARGAS_SOC_201"_s, u"C00"_s), QString());
  EXPECT_EQ(entorno().importe(u"HABER_201"_s, u"C20"_s), QString());
  EXPECT_EQ(entorno().importe(u"DEBE_201"_s, u"C01"_s), u"1200"_s);
  EXPECT_EQ(entorno().importe(u"HABER_201"_s, u"RESULTADO"_s), u"1200"_s);
  EXPECT_EQ(entorno().importe(u"PASIVO_201"_s, u"C24"_s), u"-1200"_s);

  // A second opening shows what stands in the declaration, on fresh copies.
  bool otraVez = false;
  PaginasPrueba::cuandoSeMuestre(u"frm201_PYG"_s, [&](PantallaApartado& pyg) {
    otraVez = true;
    EXPECT_EQ(PaginasPrueba::texto(pyg, 1), u"1.200,00"_s);
    EXPECT_EQ(PaginasPrueba::texto(pyg, 20), QString());
    PaginasPrueba::detalle(pyg, 0, u"frm201_Suel_Sal"_s, [](PantallaApartado& p) {
      EXPECT_EQ(PaginasPrueba::texto(p, 0), u"1.000,00"_s);
      EXPECT_EQ(PaginasPrueba::texto(p, 3), u"1.200,00"_s);
      PaginasPrueba::pulsar(p, u"Cmd"_s, 1);
    });
    PaginasPrueba::pulsar(pyg, u"Cmd"_s, 1);
  });
  abrir(u"PYG_201"_s);
  EXPECT_TRUE(otraVez);
}

// Accepting the distribution checks that it distributes the whole base: a
// distribution that falls short or goes over shows the message titled with
// the page's title, puts the focus on the first line of the distribution and
// keeps the page open; the date of the dividends is no amount of the total.
struct CasoDistribucion {
  const char* nombre;
  std::vector<std::pair<int, const char16_t*>> tecleos;
  bool aceptada;
};

const CasoDistribucion kDistribuciones[] = {
    {"completa", {{1, u"1000"}, {5, u"600"}, {10, u"400"}, {11, u"30/06/2004"}}, true},
    {"falta_por_distribuir", {{1, u"1000"}, {5, u"600"}}, false},
    {"distribuye_de_mas", {{1, u"1000"}, {5, u"600"}, {10, u"500"}}, false},
};

class Distribucion201 : public Prueba201, public ::testing::WithParamInterface<CasoDistribucion> {};

TEST_P(Distribucion201, AlAceptarLaDistribucionHaDeSerLaBase) {
  const CasoDistribucion& caso = GetParam();
  bool visto = false;
  PaginasPrueba::cuandoSeMuestre(u"frm201_DIS"_s, [&](PantallaApartado& dis) {
    visto = true;
    for (const auto& [i, t] : caso.tecleos) teclear(dis, i, QString::fromUtf16(t), 12);
    PaginasPrueba::pulsar(dis, u"Cmd"_s, 0);
    if (caso.aceptada) {
      EXPECT_EQ(dis.Estado(), 5);
      return;
    }
    EXPECT_EQ(dis.Estado(), 4);
    ASSERT_EQ(interaccion_.mensajes().size(), 1);
    EXPECT_EQ(interaccion_.titulos().value(0), u"Distribución de resultados"_s);
    EXPECT_EQ(interaccion_.textos().value(0).trimmed(),
              u"El total de la distribución debe coincidir con el total de la base de reparto."_s);
    EXPECT_TRUE(PaginasPrueba::caja(dis, 5)->isAncestorOf(QApplication::focusWidget()));
    EXPECT_EQ(PaginasPrueba::texto(dis, 5), u"600,00"_s);
    PaginasPrueba::pulsar(dis, u"Cmd"_s, 1);
  });
  abrir(u"DIS_201"_s);
  ASSERT_TRUE(visto);
  if (!caso.aceptada) {
    EXPECT_EQ(entorno().importe(u"DISTRIBUCION_201"_s, u"C05"_s), QString());
    return;
  }
  EXPECT_TRUE(interaccion_.textos().isEmpty()) << interaccion_.textos().join(u'\n').toStdString();
  EXPECT_EQ(entorno().importe(u"BASE_REPARTO_201"_s, u"TOTAL"_s), u"1000"_s);
  EXPECT_EQ(entorno().importe(u"DISTRIBUCION_201"_s, u"TOTAL"_s), u"1000"_s);
  EXPECT_EQ(entorno().importe(u"DISTRIBUCION_201"_s, u"C11"_s), u"20040630"_s);
}

INSTANTIATE_TEST_SUITE_P(Modelo201, Distribucion201, ::testing::ValuesIn(kDistribuciones),
                         [](const ::testing::TestParamInfo<CasoDistribucion>& info) { return info.param.nombre; });

}  // namespace
}  // namespace quelt::pruebas
