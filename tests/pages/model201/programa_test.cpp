// The model 201 statement pages reached the way a user reaches them in the
// running program: a new model 201 declaration from the wizard, the
// declaration window's section buttons, the profit and loss account's
// detail pages, amounts typed, every page accepted, the declaration closed
// (saved) and opened again from the list.

#include "imprimirqt.h"
#include "programaestados.h"

#include "common/rutas.h"

#include <gtest/gtest.h>

#include <QLabel>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

// Counters of boxes the road fills (casillas/modelo201.tsv, resumen.tsv).
constexpr int kSueldos = 30084;       // SUEL_SAL_201.C00
constexpr int kCifraNegocios = 30071; // HABER_201.C20
constexpr int kBeneficio = 9201;      // DEBE_201.RESULTADO
constexpr int kTotalActivo = 9203;    // ACTIVO_201.TOTAL
constexpr int kTotalDistribucion = 9206;  // DISTRIBUCION_201.TOTAL

// The section buttons of the declaration window.
constexpr int kCuenta = 11;
constexpr int kBalance = 12;
constexpr int kDistribucion = 13;

using Programa201 = ProgramaEstados;

TEST_F(Programa201, LasTresPaginasSeRellenanGuardanYReabren) {
  ASSERT_TRUE(arrancar()) << interaccion_.textos().join(u'\n').toStdString();
  frmDeclaracion* ventana = nuevaDeclaracion(0);
  ASSERT_TRUE(ventana) << interaccion_.textos().join(u'\n').toStdString();
  const QString fichero = qobject_cast<QLabel*>(ventana->control(u"lblDato"_s, 26))->text();

  // The account: wages and social charges on their pages, the turnover on the account.
  EXPECT_TRUE(seccion(ventana, kCuenta, u"frm201_PYG"_s, [](PantallaApartado& pyg) {
    PaginasPrueba::detalle(pyg, 0, u"frm201_Suel_Sal"_s, [](PantallaApartado& p) {
      teclear(p, 0, u"1000"_s, 2);
      teclear(p, 2, u"200"_s, 0);
      PaginasPrueba::pulsar(p, u"Cmd"_s, 0);
    });
    PaginasPrueba::detalle(pyg, 1, u"frm201_Cargas_Soc"_s, [](PantallaApartado& p) {
      teclear(p, 0, u"300"_s, 1);
      teclear(p, 1, u"50"_s, 3);
      teclear(p, 3, u"25"_s, 0);
      EXPECT_EQ(texto(p, 2), u"375,00"_s);
      PaginasPrueba::pulsar(p, u"Cmd"_s, 0);
    });
    EXPECT_EQ(texto(pyg, 3), u"1.575,00"_s);
    teclear(pyg, 20, u"5000"_s, 21);
    EXPECT_EQ(texto(pyg, 18), u"3.425,00"_s);
    PaginasPrueba::pulsar(pyg, u"Cmd"_s, 0);
    EXPECT_EQ(pyg.Estado(), 5);
  }));
  // The balance sheet: the result of the year is already in the equity.
  EXPECT_TRUE(seccion(ventana, kBalance, u"frm201_BAL"_s, [](PantallaApartado& bal) {
    EXPECT_EQ(texto(bal, 24), u"3.425,00"_s);
    teclear(bal, 13, u"4425"_s, 14);
    teclear(bal, 16, u"1000"_s, 17);
    EXPECT_EQ(texto(bal, 27), u"4.425,00"_s);
    EXPECT_EQ(texto(bal, 15), u"4.425,00"_s);
    EXPECT_EQ(texto(bal, 33), u"4.425,00"_s);
    PaginasPrueba::pulsar(bal, u"Cmd"_s, 0);
    EXPECT_EQ(bal.Estado(), 5);
  }));
  // The distribution of the whole result.
  EXPECT_TRUE(seccion(ventana, kDistribucion, u"frm201_DIS"_s, [](PantallaApartado& dis) {
    EXPECT_EQ(texto(dis, 0), u"3.425,00"_s);
    teclear(dis, 5, u"425"_s, 10);
    teclear(dis, 10, u"3000"_s, 11);
    EXPECT_EQ(texto(dis, 15), u"3.425,00"_s);
    PaginasPrueba::pulsar(dis, u"Cmd"_s, 0);
    EXPECT_EQ(dis.Estado(), 5);
  }));
  const QStringList figuras = {u"3.425,00"_s, QString(), u"4.425,00"_s, u"4.425,00"_s, u"3.425,00"_s, u"3.425,00"_s};
  EXPECT_EQ(resumen(ventana), figuras);

  // Closing saves; the file holds the boxes, and opening it again shows them.
  cerrarDeclaracion(ventana);
  EXPECT_EQ(valorEnFichero(rutaNativa(fichero), kSueldos), u"1000"_s);
  EXPECT_EQ(valorEnFichero(rutaNativa(fichero), kCifraNegocios), u"5000"_s);
  EXPECT_EQ(valorEnFichero(rutaNativa(fichero), kBeneficio), u"3425"_s);
  EXPECT_EQ(valorEnFichero(rutaNativa(fichero), kTotalActivo), u"4425"_s);
  EXPECT_EQ(valorEnFichero(rutaNativa(fichero), kTotalDistribucion), u"3425"_s);
  ventana = abrirLaUnica();
  ASSERT_TRUE(ventana) << interaccion_.textos().join(u'\n').toStdString();
  EXPECT_EQ(resumen(ventana), figuras);
  EXPECT_TRUE(seccion(ventana, kCuenta, u"frm201_PYG"_s, [](PantallaApartado& pyg) {
    EXPECT_EQ(texto(pyg, 1), u"1.200,00"_s);
    EXPECT_EQ(texto(pyg, 2), u"375,00"_s);
    PaginasPrueba::detalle(pyg, 1, u"frm201_Cargas_Soc"_s, [](PantallaApartado& p) {
      EXPECT_EQ(texto(p, 3), u"25,00"_s);
      PaginasPrueba::pulsar(p, u"Cmd"_s, 1);
    });
    PaginasPrueba::pulsar(pyg, u"Cmd"_s, 1);
  }));
  EXPECT_TRUE(interaccion_.mensajes().isEmpty()) << interaccion_.textos().join(u'\n').toStdString();
}

// The same three section buttons open the pages of the declaration's own
// model: a model 200 declaration never meets the model 201 pages.
struct CasoModelo {
  const char* nombre;
  int opcion;  // the wizard's model option
  const char16_t* cuenta;
  const char16_t* balance;
  const char16_t* distribucion;
};

const CasoModelo kModelos[] = {
    {"modelo_201", 0, u"frm201_PYG", u"frm201_BAL", u"frm201_DIS"},
    {"modelo_200", 1, u"frm200_PYG", u"frm200_BAL", u"frm200_DIS"},
};

class Secciones201 : public Programa201, public ::testing::WithParamInterface<CasoModelo> {};

TEST_P(Secciones201, CadaModeloAbreSusPaginas) {
  const CasoModelo& caso = GetParam();
  ASSERT_TRUE(arrancar()) << interaccion_.textos().join(u'\n').toStdString();
  frmDeclaracion* ventana = nuevaDeclaracion(caso.opcion);
  ASSERT_TRUE(ventana) << interaccion_.textos().join(u'\n').toStdString();
  for (const auto& [boton, pagina] : {std::pair{kCuenta, caso.cuenta}, std::pair{kBalance, caso.balance},
                                      std::pair{kDistribucion, caso.distribucion}})
    EXPECT_TRUE(seccion(ventana, boton, QString::fromUtf16(pagina),
                        [](PantallaApartado& p) { PaginasPrueba::pulsar(p, u"Cmd"_s, 1); }))
        << QString::fromUtf16(pagina).toStdString() << "\n" << interaccion_.textos().join(u'\n').toStdString();
  EXPECT_TRUE(interaccion_.mensajes().isEmpty()) << interaccion_.textos().join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Modelo201, Secciones201, ::testing::ValuesIn(kModelos),
                         [](const ::testing::TestParamInfo<CasoModelo>& info) { return info.param.nombre; });

}  // namespace
}  // namespace quelt::pruebas
