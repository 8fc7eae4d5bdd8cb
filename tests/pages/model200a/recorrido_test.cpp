#include "entornoestados.h"
#include "paginasprueba.h"

#include "controls/edtext.h"
#include "pages/template/pantallaapartado.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

// A detail button of a summary page and the page it opens.
struct Boton {
  int indice;
  const char16_t* ventana;
  const char16_t* titulo;
};

struct Resumen {
  const char16_t* clave;
  const char16_t* ventana;
  std::vector<Boton> botones;
};

const Resumen kResumenes[] = {
    {u"BAL_200A",
     u"frm200A_Bal",
     {{0, u"frm200A_Gas_Esta", u"Gastos de establecimiento"},
      {1, u"frm200A_Inmov_Inmat", u"Inmovilizado inmaterial"},
      {2, u"frm200A_Gas_A_Distrib", u"Gastos a distribuir en varios ejercicios"},
      {3, u"frm200A_Inv_Mat", u"Inversiones materiales"},
      {4, u"frm200A_Inv_Finan", u"Inversiones financieras en empresas del grupo y asociadas"},
      {5, u"frm200A_Otras_Inv_Fin", u"Otras inversiones financieras"},
      {6, u"frm200A_Part_Rea", u"Participación del reaseguro en las provisiones técnicas"},
      {7, u"frm200A_Creditos", u"Créditos"},
      {8, u"frm200A_Otros_Act", u"Otros activos"},
      {9, u"frm200A_Ajus_Per", u"Ajustes por periodificación"},
      {10, u"frm200A_Capital", u"Capital y reservas"},
      {11, u"frm200A_Prov_Tec", u"Provisiones técnicas"},
      {12, u"frm200A_Prov_Ries", u"Provisiones para riesgos y gastos"},
      {13, u"frm200A_Deudas", u"Deudas"}}},
    // Button 17 opens the group's volume of operations, a page of the
    // group's regime.
    {u"PYG_200A",
     u"frm200A_Pyg",
     {{0, u"frm200A_Prim_Novida", u"Primas imputadas al ejercicio, netas de reaseguro"},
      {1, u"frm200A_Ing_Inv_Novida", u"Ingresos de las inversiones"},
      {2, u"frm200A_Sinies_Novida", u"Siniestralidad del ejercicio, neta de reaseguro"},
      {3, u"frm200A_Par_Benef_Novida", u"Participación en beneficios y extornos"},
      {4, u"frm200A_Gas_Exp_Novida", u"Gastos de explotación netos"},
      {5, u"frm200A_Gas_Tec_Novida", u"Otros gastos técnicos"},
      {6, u"frm200A_Gas_Inv_Novida", u"Gastos de las inversiones"},
      {7, u"frm200A_Prim_Vida", u"Primas imputadas al ejercicio, netas de reaseguro"},
      {8, u"frm200A_Ing_Inv_Vida", u"Ingresos de las inversiones"},
      {9, u"frm200A_Sinies_Vida", u"Siniestralidad del ejercicio, neta de reaseguro"},
      {10, u"frm200A_Var_Prov_Tec", u"Variación de otras provisiones técnicas, netas de reaseguro"},
      {11, u"frm200A_Par_Benef_Vida", u"Participación en beneficios y extornos"},
      {12, u"frm200A_Gas_Exp_Vida", u"Gastos de explotación netos"},
      {13, u"frm200A_Gas_Tec_Vida", u"Otros gastos técnicos"},
      {14, u"frm200A_Gas_Inv_Vida", u"Gastos de las inversiones"},
      {15, u"frm200A_Ing_Inv_Notec", u"Ingresos de las inversiones"},
      {16, u"frm200A_Gas_Inv_Notec", u"Gastos de las inversiones"}}},
};

void PrintTo(const Resumen& r, std::ostream* os) { *os << QString::fromUtf16(r.clave).toStdString(); }

QString texto(PantallaApartado& pagina, int indice) { return PaginasPrueba::texto(pagina, indice); }

class Recorrido : public PruebaEstados {
 protected:
  static constexpr auto detalle = &PaginasPrueba::detalle;
};

class BotonesResumen : public Recorrido, public ::testing::WithParamInterface<Resumen> {};

// Every detail button opens the page of its key under that page's title;
// cancelled, it leaves the summary usable with the focus on the button.
TEST_P(BotonesResumen, CadaBotonAbreSuPagina) {
  const Resumen& r = GetParam();
  bool visto = false;
  PaginasPrueba::cuandoSeMuestre(QString::fromUtf16(r.ventana), [&](PantallaApartado& resumen) {
    visto = true;
    for (const Boton& b : r.botones) {
      SCOPED_TRACE(b.indice);
      detalle(resumen, b.indice, QString::fromUtf16(b.ventana), [&](PantallaApartado& p) {
        EXPECT_EQ(p.strTitulo(), QString::fromUtf16(b.titulo));
        PaginasPrueba::pulsar(p, u"Cmd"_s, 1);
        EXPECT_EQ(p.Estado(), 6);
      });
    }
    PaginasPrueba::pulsar(resumen, u"Cmd"_s, 1);
  });
  abrir(QString::fromUtf16(r.clave));
  EXPECT_TRUE(visto);
  EXPECT_TRUE(interaccion_.textos().isEmpty()) << interaccion_.textos().join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Modelo200A, BotonesResumen, ::testing::ValuesIn(kResumenes),
                         [](const ::testing::TestParamInfo<Resumen>& info) {
                           return QString::fromUtf16(info.param.clave).toStdString();
                         });

// What a detail page accepts reaches the declaration at once and stays when
// the summary is cancelled; what it cancels, and what is typed on the
// summary and then cancelled, never does.
TEST_F(Recorrido, ElBalanceCanceladoConservaLoQueSusDetallesAceptaron) {
  bool visto = false;
  PaginasPrueba::cuandoSeMuestre(u"frm200A_Bal"_s, [&](PantallaApartado& bal) {
    visto = true;
    // Deposits for accepted reinsurance, typed on the summary and not accepted.
    teclear(bal, 7, u"40"_s, 8);
    EXPECT_EQ(texto(bal, 13), u"40,00"_s);

    // Material investments, accepted.
    detalle(bal, 3, u"frm200A_Inv_Mat"_s, [&](PantallaApartado& p) {
      teclear(p, 0, u"3000"_s, 1);
      teclear(p, 3, u"400"_s, 4);
      teclear(p, 4, u"100"_s, 0);
      EXPECT_EQ(texto(p, 5), u"2.500,00"_s);
      PaginasPrueba::pulsar(p, u"Cmd"_s, 0);
      EXPECT_EQ(p.Estado(), 5);
    });
    EXPECT_EQ(entorno().importe(u"INV_MAT_200A"_s, u"TOTAL"_s), u"2500"_s);
    EXPECT_EQ(entorno().importe(u"ACTIVO_200A"_s, u"C07"_s), QString());
    EXPECT_EQ(texto(bal, 4), u"2.500,00"_s);
    EXPECT_EQ(texto(bal, 7), u"40,00"_s);
    EXPECT_EQ(texto(bal, 13), u"2.540,00"_s);

    // The reinsurance share, typed and cancelled: nothing changes, and the
    // summary still shows what it showed.
    detalle(bal, 6, u"frm200A_Part_Rea"_s, [&](PantallaApartado& p) {
      teclear(p, 0, u"500"_s, 1);
      EXPECT_EQ(texto(p, 4), u"500,00"_s);
      PaginasPrueba::pulsar(p, u"Cmd"_s, 1);
    });
    EXPECT_EQ(entorno().importe(u"PART_REA_200A"_s, u"C00"_s), QString());
    EXPECT_EQ(texto(bal, 9), QString());
    EXPECT_EQ(texto(bal, 13), u"2.540,00"_s);

    // The reinsurance share accepted is subtracted from the assets.
    detalle(bal, 6, u"frm200A_Part_Rea"_s, [&](PantallaApartado& p) {
      EXPECT_EQ(texto(p, 0), QString());
      teclear(p, 2, u"300"_s, 3);
      PaginasPrueba::pulsar(p, u"Cmd"_s, 0);
    });
    EXPECT_EQ(texto(bal, 9), u"300,00"_s);
    EXPECT_EQ(texto(bal, 13), u"2.240,00"_s);
    PaginasPrueba::pulsar(bal, u"Cmd"_s, 1);
    EXPECT_EQ(bal.Estado(), 6);
  });
  abrir(u"BAL_200A"_s);
  ASSERT_TRUE(visto);
  EXPECT_TRUE(interaccion_.textos().isEmpty()) << interaccion_.textos().join(u'\n').toStdString();
  EXPECT_EQ(entorno().importe(u"INV_MAT_200A"_s, u"C03"_s), u"400"_s);
  EXPECT_EQ(entorno().importe(u"PART_REA_200A"_s, u"TOTAL"_s), u"300"_s);
  EXPECT_EQ(entorno().importe(u"ACTIVO_200A"_s, u"C07"_s), QString());
  EXPECT_EQ(entorno().importe(u"ACTIVO_200A"_s, u"C04"_s), u"2500"_s);
  EXPECT_EQ(entorno().importe(u"ACTIVO_200A"_s, u"TOTAL"_s), u"2200"_s);

  // Accepted, the summary's own line reaches the declaration.
  PaginasPrueba::cuandoSeMuestre(u"frm200A_Bal"_s, [&](PantallaApartado& bal) {
    EXPECT_EQ(texto(bal, 7), QString());
    teclear(bal, 7, u"40"_s, 8);
    PaginasPrueba::pulsar(bal, u"Cmd"_s, 0);
  });
  abrir(u"BAL_200A"_s);
  EXPECT_EQ(entorno().importe(u"ACTIVO_200A"_s, u"C07"_s), u"40"_s);
  EXPECT_EQ(entorno().importe(u"ACTIVO_200A"_s, u"TOTAL"_s), u"2240"_s);
}

// The result of the year, made on the profit and loss account, reaches the
// capital of the balance sheet and the base of the distribution whether or
// not their pages are opened; the distribution is accepted only once it
// distributes the whole base.
TEST_F(Recorrido, ElResultadoDelEjercicioLlegaAlBalanceYALaDistribucion) {
  bool visto = false;
  PaginasPrueba::cuandoSeMuestre(u"frm200A_Pyg"_s, [&](PantallaApartado& pyg) {
    visto = true;
    // Non-life premiums: the ceded ones subtracted.
    detalle(pyg, 0, u"frm200A_Prim_Novida"_s, [](PantallaApartado& p) {
      teclear(p, 0, u"1000"_s, 1);
      teclear(p, 3, u"100"_s, 4);
      EXPECT_EQ(texto(p, 7), u"900,00"_s);
      PaginasPrueba::pulsar(p, u"Cmd"_s, 0);
    });
    EXPECT_EQ(texto(pyg, 0), u"900,00"_s);
    EXPECT_EQ(texto(pyg, 10), u"900,00"_s);
    EXPECT_EQ(texto(pyg, 23), u"900,00"_s);
    // Life premiums: the ceded ones enter with their sign.
    detalle(pyg, 7, u"frm200A_Prim_Vida"_s, [](PantallaApartado& p) {
      teclear(p, 0, u"600"_s, 1);
      teclear(p, 3, u"-100"_s, 4);
      EXPECT_EQ(texto(p, 7), u"500,00"_s);
      PaginasPrueba::pulsar(p, u"Cmd"_s, 0);
    });
    EXPECT_EQ(texto(pyg, 22), u"500,00"_s);
    EXPECT_EQ(texto(pyg, 24), u"500,00"_s);
    // The tax, typed on the summary.
    teclear(pyg, 31, u"400"_s, 30);
    EXPECT_EQ(texto(pyg, 32), u"1.000,00"_s);
    PaginasPrueba::pulsar(pyg, u"Cmd"_s, 0);
    EXPECT_EQ(pyg.Estado(), 5);
  });
  abrir(u"PYG_200A"_s);
  ASSERT_TRUE(visto);
  EXPECT_TRUE(interaccion_.textos().isEmpty()) << interaccion_.textos().join(u'\n').toStdString();
  for (const auto& [registro, campo] : {std::pair{u"CTA_NOTEC_200A"_s, u"RESULTADO"_s}, {u"CTA_NOTEC_200A"_s, u"BENEFICIO"_s},
                                        {u"CAPITAL_200A"_s, u"C09"_s}, {u"PASIVO_200A"_s, u"TOTAL"_s},
                                        {u"BASE_REPARTO_200A"_s, u"C00"_s}, {u"BASE_REPARTO_200A"_s, u"TOTAL"_s}})
    EXPECT_EQ(entorno().importe(registro, campo), u"1000"_s) << registro.toStdString() << "." << campo.toStdString();

  // The distribution: half distributed is refused, with the message on the
  // first line of the distribution; the whole base is accepted.
  visto = false;
  PaginasPrueba::cuandoSeMuestre(u"frm200A_Dis"_s, [&](PantallaApartado& dis) {
    visto = true;
    EXPECT_EQ(texto(dis, 0), u"1.000,00"_s);
    EXPECT_EQ(texto(dis, 4), u"1.000,00"_s);
    teclear(dis, 12, u"500"_s, 13);
    PaginasPrueba::pulsar(dis, u"Cmd"_s, 0);
    EXPECT_EQ(dis.Estado(), 4);
    ASSERT_EQ(interaccion_.mensajes().size(), 1);
    EXPECT_EQ(interaccion_.titulos(), QStringList{u"Distribución de resultados"_s});
    EXPECT_EQ(interaccion_.textos().first().trimmed(),
              u"El total de la distribución debe coincidir con el total de la base de reparto."_s);
    EXPECT_EQ(dis.focusWidget(), PaginasPrueba::caja(dis, 5)->focusProxy());
    // The cooperative fund, accepted while its box still has the focus: it
    // is read and totalled before the check.
    PaginasPrueba::teclear(dis, 6, u"500"_s);
    PaginasPrueba::pulsar(dis, u"Cmd"_s, 0);
    EXPECT_EQ(dis.Estado(), 5);
  });
  abrir(u"DIS_200A"_s);
  ASSERT_TRUE(visto);
  EXPECT_EQ(entorno().importe(u"DISTRIBUCION_200A"_s, u"FON_RES"_s), u"500"_s);
  EXPECT_EQ(entorno().importe(u"DISTRIBUCION_200A"_s, u"C12"_s), u"500"_s);
  EXPECT_EQ(entorno().importe(u"DISTRIBUCION_200A"_s, u"TOTAL"_s), u"1000"_s);

  // The capital shows the result, and takes no typing there.
  visto = false;
  PaginasPrueba::cuandoSeMuestre(u"frm200A_Capital"_s, [&](PantallaApartado& p) {
    visto = true;
    EXPECT_EQ(texto(p, 9), u"1.000,00"_s);
    EXPECT_FALSE(PaginasPrueba::caja(p, 9)->Enabled());
    EXPECT_EQ(texto(p, 11), u"1.000,00"_s);
    PaginasPrueba::pulsar(p, u"Cmd"_s, 1);
  });
  abrir(u"CAPITAL_200A"_s);
  EXPECT_TRUE(visto);
}

}  // namespace
}  // namespace quelt::pruebas
