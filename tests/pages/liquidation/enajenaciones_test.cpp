// The fixed-asset disposal pages of the profit and loss account: the
// profit or the loss of each line and their total, recalculated on leaving
// a changed box, reach boxes 10 and 27 of the model 200 account.

#include "entornoliquidacion.h"

#include "pages/template/pantallaapartado.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

struct Linea {
  int fila;  // 0 intangible, 1 tangible, 2 group holdings, 3 associated holdings
  const char16_t* transmision;
  const char16_t* contable;
  const char16_t* resultado;  // as the page shows it
};

struct Caso {
  const char* nombre;
  const char16_t* ventana;
  int boton;                  // of the model 200 account
  int casillaCuenta;          // the account's box that takes the total
  const char16_t* campoCuenta;
  std::vector<Linea> lineas;
  const char16_t* total;      // shown
  const char16_t* totalBase;  // in database form
};

const Caso kCasos[] = {
    // Profits: 5.000 - 3.000 = 2.000; 1.200 - 200 = 1.000; a sale below its
    // book value is no profit (it is a loss, for the other page): 0.
    {"beneficios", u"frmBENEF_ENAJEN_G", 15, 27, u"HABER_200.C27",
     {{0, u"5000", u"3000", u"2.000,00"}, {1, u"1200", u"200", u"1.000,00"}, {3, u"100", u"400", u""}},
     u"3.000,00", u"3000"},
    // Losses: 3.000 - 2.500 = 500; 750,50 - 0 = 750,50.
    {"perdidas", u"frmPER_INM_G", 7, 10, u"DEBE_200.C10",
     {{0, u"2500", u"3000", u"500,00"}, {2, u"", u"750,50", u"750,50"}}, u"1.250,50", u"1250.5"},
};

class Enajenaciones : public Liquidacion, public ::testing::WithParamInterface<Caso> {};

TEST_P(Enajenaciones, ElResultadoDeCadaLineaYSuTotalLleganALaCuenta) {
  const Caso& c = GetParam();
  abrir(u"PYG_200"_s, u"frm200_PYG"_s, [&](PantallaApartado& pyg) {
    bool vista = false;
    cuandoSeMuestre(QString::fromUtf16(c.ventana), [&](PantallaApartado& p) {
      vista = true;
      EXPECT_FALSE(pyg.objWidget(u"fraArea"_s)->isEnabled());
      for (const Linea& l : c.lineas) {
        teclear(p, 3 * l.fila, QString::fromUtf16(l.transmision), 3 * l.fila + 1);
        teclear(p, 3 * l.fila + 1, QString::fromUtf16(l.contable), 3 * l.fila);
        // Leaving the changed box has recalculated the line and the total.
        EXPECT_EQ(texto(p, 3 * l.fila + 2), QString::fromUtf16(l.resultado)) << l.fila;
        EXPECT_FALSE(booEscribible(p, 3 * l.fila + 2));
      }
      EXPECT_EQ(texto(p, 12), QString::fromUtf16(c.total));
      pulsar(p, u"Cmd"_s, 0);
      EXPECT_EQ(p.Estado(), 5);
    });
    pulsar(pyg, u"cmdPantalla"_s, c.boton);
    EXPECT_TRUE(vista);
    EXPECT_EQ(texto(pyg, c.casillaCuenta), QString::fromUtf16(c.total));
    pulsar(pyg, u"Cmd"_s, 0);
  });
  const QString cuenta = QString::fromUtf16(c.campoCuenta);
  EXPECT_EQ(valor(cuenta.section(u'.', 0, 0), cuenta.section(u'.', 1)), QString::fromUtf16(c.totalBase));
  EXPECT_TRUE(interaccion.textos().isEmpty()) << interaccion.textos().join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Paginas, Enajenaciones, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<Caso>& info) { return info.param.nombre; });

using EnajenacionesPagina = Liquidacion;

// A negative value is refused on accepting; the page stays open and its
// opener changes nothing.
TEST_F(EnajenacionesPagina, UnValorNegativoNoSeAcepta) {
  abrir(u"PER_INM_G"_s, u"frmPER_INM_G"_s, [&](PantallaApartado& p) {
    teclear(p, 4, u"-10"_s, 3);
    pulsar(p, u"Cmd"_s, 0);
    EXPECT_EQ(p.Estado(), 4);
    EXPECT_EQ(interaccion.textos(),
              QStringList{u"El valor de transmisión y el valor neto contable no pueden ser negativos. "_s});
    pulsar(p, u"Cmd"_s, 1);
  });
  EXPECT_EQ(valor(u"PER_INM_G"_s, u"C04"_s), QString());
}

}  // namespace
}  // namespace quelt::pruebas
