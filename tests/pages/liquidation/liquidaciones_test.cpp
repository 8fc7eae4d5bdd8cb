// Worked liquidations on the program's definitions: from the accounting
// result through the corrections, the effective quota (general or
// patrimonial) and the result to pay or to refund, the same whether the
// figures are typed on the pages or put into the declaration and calculated
// as a whole.

#include "entornoliquidacion.h"
#include "filadeduccion.h"

#include "pages/template/pantallaapartado.h"
#include "sibling/definicioncampo.h"
#include "sibling/definicionregistro.h"
#include "sibling/registrodatos.h"
#include "sibling/resultadoliquidacion.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

using Importe = ValorCaso;

struct Caso {
  const char* nombre;
  QStringList marcas;
  // Sales and staff costs of the model 200 account: the accounting result.
  qint64 ventas;
  qint64 personal;
  // Typed on the pages of their records (or put into the declaration); the
  // deduction kinds' switches and limits are put into the declaration.
  std::vector<Importe> entradas;
  // Rows of the deduction lists, in the declaration from the start: the
  // liquidation takes what they apply.
  std::vector<std::pair<const char16_t*, FilaDeduccion>> filas;
  // What the liquidation must give; "" is an empty (zero) box.
  std::vector<Importe> esperados;
  ResultadoLiquidacion::Tipo tipo;
};

using T = ResultadoLiquidacion::Tipo;

const Caso kCasos[] = {
    // A profitable company at the general rate of 32,5 %.
    // Result 150.000 - 50.000 = 100.000; corporate income tax +5.000,
    // reinvestment exemption -1.000: prior base 104.000. Compensation 4.000:
    // base 100.000, taxable 100.000. Quota 100.000 x 32,5 % = 32.500; internal
    // double taxation 500: 32.000; deductions with limit 2.000: effective
    // quota 30.000. Payments on account 12.000: 18.000 to pay. The
    // compensation is a negative base of 6.000 applied automatically up to
    // the limit of 4.000 (2.000 stay pending); the deductions with limit,
    // applied automatically, fit well within 45 % of 32.000.
    {"beneficio_tipo_general",
     {},
     150000,
     50000,
     {{u"COR_G", u"C04", u"5000"},
      {u"COR_G", u"C29", u"1000"},
      {u"DED_COMP_BAS", u"APLICACION", u"A"},
      {u"DED_COMP_BAS", u"LIMITE", u"4000"},
      {u"DED_CON_LIM", u"APLICACION", u"A"},
      {u"LIQ_RDO_G", u"RET_ING_CTA", u"12000"}},
     {{u"DED_COMP_BAS_LST", {u"F"_s, u"BF01"_s, 2001, u"6000"_s}},
      {u"DED_DOB_IMP_LST", {u"F"_s, u"DF01"_s, 2002, u"500"_s, u"500"_s, u"I"_s}},
      {u"DED_CON_LIM_LST", {u"F"_s, u"CL37"_s, 2000, u"2000"_s}}},
     {{u"COR_G", u"BASE_IMP", u"104000"},
      {u"DED_COMP_BAS_DAT", u"PENDIENTE", u"2000"},
      {u"LIQ_CUO_EFE_G", u"COMP_BAS", u"4000"},
      {u"LIQ_CUO_EFE_G", u"DDI_INTERNA", u"500"},
      {u"LIQ_CUO_EFE_G", u"DDI_INTERNAC", u""},
      {u"LIQ_CUO_EFE_G", u"DED_CON_LIM", u"2000"},
      {u"LIQ_CUO_EFE_G", u"BAS_IMP", u"100000"},
      {u"LIQ_CUO_EFE_G", u"BAS_LIQ", u"100000"},
      {u"LIQ_CUO_EFE_G", u"BASE_RESTO", u"100000"},
      {u"LIQ_CUO_EFE_G", u"CUO_INT", u"32500"},
      {u"LIQ_CUO_EFE_G", u"CUO_LIQ", u"32000"},
      {u"LIQ_CUO_EFE_G", u"CUO_EFE", u"30000"},
      {u"LIQ_RDO_G", u"CUO_EFE", u"30000"},
      {u"LIQ_RDO_G", u"DIFERENCIA", u"18000"},
      {u"LIQ_RDO_G", u"CUO_DIFERENCIAL", u"18000"},
      {u"LIQ_RDO_G", u"TOTAL", u"18000"}},
     T::Ingresar},
    // A small company: the first 100.000 at 30 %, the rest at 32,5 %.
    // Result 180.000 - 30.000 = 150.000 = base. 100.000 x 30 % = 30.000;
    // 50.000 x 32,5 % = 16.250; quota 46.250. Payments 40.000: 6.250 to pay.
    {"pequena_empresa_tramo_reducido",
     {u"PEQ_EMP"_s},
     180000,
     30000,
     {{u"LIQ_RDO_G", u"RET_ING_CTA", u"40000"}},
     {},
     {{u"LIQ_CUO_EFE_G", u"BAS_LIQ", u"150000"},
      {u"LIQ_CUO_EFE_G", u"PEQ_HASTA", u"100000"},
      {u"LIQ_CUO_EFE_G", u"TIPO_PEQ_HASTA", u"30"},
      {u"LIQ_CUO_EFE_G", u"PEQ_RESTO", u"50000"},
      {u"LIQ_CUO_EFE_G", u"TIPO_PEQ_RESTO", u"32.5"},
      {u"LIQ_CUO_EFE_G", u"BASE_RESTO", u""},
      {u"LIQ_CUO_EFE_G", u"CUO_INT", u"46250"},
      {u"LIQ_CUO_EFE_G", u"CUO_EFE", u"46250"},
      {u"LIQ_RDO_G", u"TOTAL", u"6250"}},
     T::Ingresar},
    // A loss year: 20.000 - 45.000 = -25.000; corporate income tax +2.000:
    // prior base and base -23.000 (kept negative for later years), taxable
    // base 0, no quota and nothing to pay or refund.
    {"ejercicio_con_perdidas",
     {},
     20000,
     45000,
     {{u"COR_G", u"C04", u"2000"}},
     {},
     {{u"COR_G", u"RESULTADO", u"-25000"},
      {u"COR_G", u"BASE_IMP", u"-23000"},
      {u"LIQ_CUO_EFE_G", u"BAS_IMP", u"-23000"},
      {u"LIQ_CUO_EFE_G", u"BAS_LIQ", u""},
      {u"LIQ_CUO_EFE_G", u"CUO_INT", u""},
      {u"LIQ_CUO_EFE_G", u"CUO_EFE", u""},
      {u"LIQ_RDO_G", u"TOTAL", u""}},
     T::Cero},
    // A refund: 30.000 - 20.000 = 10.000; quota 3.250; deductions without
    // limit 250 (applied by hand on their list): 3.000. Withholdings 4.000 and 500: 3.000 - 4.500 = -1.500,
    // not floored: 1.500 to refund.
    {"devolucion",
     {},
     30000,
     20000,
     {{u"LIQ_RDO_G", u"RET_ING_CTA", u"4000"},
      {u"LIQ_RDO_G", u"RET_CAP_INM", u"500"}},
     {{u"DED_SIN_LIM_LST", {u"F"_s, u"SL44"_s, 2002, u"250"_s, u"250"_s}}},
     {{u"LIQ_CUO_EFE_G", u"CUO_INT", u"3250"},
      {u"LIQ_CUO_EFE_G", u"DED_SIN_LIM", u"250"},
      {u"LIQ_CUO_EFE_G", u"CUO_EFE", u"3000"},
      {u"LIQ_RDO_G", u"CUO_EFE_RED", u"3000"},
      {u"LIQ_RDO_G", u"DIFERENCIA", u"-1500"},
      {u"LIQ_RDO_G", u"CUO_DIFERENCIAL", u"-1500"},
      {u"LIQ_RDO_G", u"TOTAL", u"-1500"}},
     T::Devolver},
    // A patrimonial company. Result 30.000 - 10.000 = 20.000, no corrections.
    // General base: 20.000 + gains of one year or less 5.000 = 25.000, less
    // compensation 1.000 (a negative base of 1.500 of group 1, applied
    // automatically up to its limit of 1.000, all to the general base) =
    // 24.000 x 40 % = 9.600. Special base: gains of more
    // than a year 12.000 less updating 2.000 = 10.000 x 15 % = 1.500. Quota
    // 11.100; patronage: donation 1.000 x 20 % = 200. Effective quota
    // 10.900; payments 3.000: 7.900 to pay.
    {"sociedad_patrimonial",
     {u"SOC_PATR"_s},
     30000,
     10000,
     {{u"GAN_PER_INF_PATR", u"C00", u"5000"},
      {u"GAN_PER_SUP_PATR", u"C05", u"12000"},
      {u"GAN_PER_SUP_PATR", u"C08", u"2000"},
      {u"ACT_MEC_PATR", u"C00", u"1000"},
      {u"DED_COMP_BAS_GR1", u"APLICACION", u"A"},
      {u"DED_COMP_BAS_GR1", u"LIMITE", u"1000"},
      {u"LIQ_RDO_G", u"RET_ING_CTA", u"3000"}},
     {{u"DED_COMP_BAS_GR1_LST", {u"F"_s, u"BF01"_s, 2000, u"1500"_s}}},
     {{u"LIQ_CUO_EFE_PATR", u"RDO_CORREGIDO", u"20000"},
      {u"LIQ_CUO_EFE_PATR", u"COMP_BAS", u"1000"},
      {u"LIQ_CUO_EFE_PATR", u"COMP_BAS_ESP", u""},
      {u"LIQ_CUO_EFE_PATR", u"GP_INF", u"5000"},
      // What group 1 may compensate: the whole general base before it, and
      // the special base.
      {u"LIQ_CUO_EFE_PATR", u"TOPE_COMP_NEG_ANT_GEN", u"25000"},
      {u"LIQ_CUO_EFE_PATR", u"TOPE_COMP_NEG_ANT_ESP", u"10000"},
      {u"LIQ_CUO_EFE_PATR", u"BASE_GEN", u"24000"},
      {u"LIQ_CUO_EFE_PATR", u"CUO_INT_GEN", u"9600"},
      {u"LIQ_CUO_EFE_PATR", u"GP_SUP", u"10000"},
      {u"LIQ_CUO_EFE_PATR", u"BASE_ESP", u"10000"},
      {u"LIQ_CUO_EFE_PATR", u"CUO_INT_ESP", u"1500"},
      {u"LIQ_CUO_EFE_PATR", u"CUO_INT", u"11100"},
      {u"ACT_MEC_PATR", u"APLICADO", u"200"},
      {u"LIQ_CUO_EFE_PATR", u"DED_MECENAZGO", u"200"},
      {u"LIQ_CUO_EFE_PATR", u"CUO_EFE", u"10900"},
      {u"LIQ_RDO_G", u"CUO_EFE", u"10900"},
      {u"LIQ_RDO_G", u"TOTAL", u"7900"}},
     T::Ingresar},
};

// The records the figures are typed into.
const QStringList kEntradas = {u"COR_G"_s,        u"LIQ_CUO_EFE_G"_s,    u"GAN_PER_INF_PATR"_s, u"GAN_PER_SUP_PATR"_s,
                               u"ACT_MEC_PATR"_s, u"LIQ_CUO_EFE_PATR"_s, u"LIQ_RDO_G"_s};

class Liquidaciones : public Liquidacion, public ::testing::WithParamInterface<Caso> {
 protected:
  void vaciar(const QString& nombre) {
    const RegistroPtr r = registro(nombre);
    for (int i = 1; i <= r->objDefinicion()->intNumCampos(); ++i)
      if (r->objDefinicion()->objCampo(i)->objTipo().booEscalar())
        r->EstablecerNulo(r->objDefinicion()->objCampo(i)->strNombre());
  }
  void comprobar(const Caso& c, const char* camino) {
    comprobarValores(c.esperados, [this](const QString& r, const QString& f) { return valor(r, f); }, camino);
    EXPECT_EQ(ResultadoLiquidacion(raiz()).tipo(), c.tipo) << camino;
  }
  // Types the case's figures of record `nombre` on the page shown, into the
  // boxes screen `pantalla` binds them to.
  void teclearDe(PantallaApartado& p, const Caso& c, const QString& pantalla, const QString& nombre) {
    for (const Importe& e : c.entradas) {
      if (e.strRegistro() != nombre) continue;
      const int indice = cajaDe(pantalla, e.strCampo());
      ASSERT_TRUE(booEscribible(p, indice)) << pantalla.toStdString() << " " << indice;
      teclear(p, indice, e.strValor(), 0);
    }
  }
  void aceptar(PantallaApartado& p) {
    pulsar(p, u"Cmd"_s, 0);
    EXPECT_EQ(p.Estado(), 5) << p.strPantalla().toStdString() << ": "
                             << interaccion.textos().join(u'\n').toStdString();
  }
};

TEST_P(Liquidaciones, ElResultadoEsElMismoPorLasPaginasYPorLaDeclaracion) {
  const Caso& c = GetParam();
  marcar(c.marcas);
  poner(u"IMP_NET_CIF_200"_s, u"C00"_s, QString::number(c.ventas));
  poner(u"GAS_PERS_200"_s, u"C00"_s, QString::number(c.personal));

  for (const auto& [lista, fila] : c.filas) agregarFilaDeduccion(raiz(), QString::fromUtf16(lista), fila);

  // The whole declaration, without opening any page.
  poner(c.entradas);
  CalcularDeclaracion();
  comprobar(c, "declaración");

  // The same figures typed on the pages, in the order of the chain.
  for (const QString& r : kEntradas) vaciar(r);
  CalcularDeclaracion();
  abrir(u"COR_G"_s, u"frmCOR_G"_s, [&](PantallaApartado& p) {
    teclearDe(p, c, u"COR_G"_s, u"COR_G"_s);
    aceptar(p);
  });
  if (!c.marcas.contains(u"SOC_PATR"_s)) {
    abrir(u"LIQ_CUO_EFE_G"_s, u"frmLIQ_CUO_EFE_G"_s, [&](PantallaApartado& p) {
      teclearDe(p, c, u"LIQ_CUO_EFE_G"_s, u"LIQ_CUO_EFE_G"_s);
      aceptar(p);
    });
  } else {
    abrir(u"LIQ_CUO_EFE_PATR"_s, u"frmLIQ_CUO_EFE_PATR"_s, [&](PantallaApartado& p) {
      // The gains and losses of each period and the patronage deduction
      // come from the pages of the page's buttons.
      const std::pair<int, QString> botones[] = {
          {0, u"GAN_PER_INF_PATR"_s}, {3, u"GAN_PER_SUP_PATR"_s}, {8, u"ACT_MEC_PATR"_s}};
      for (const auto& [boton, pantalla] : botones) {
        const QString ventana = pantalla == u"ACT_MEC_PATR" ? u"frmACT_MEC_PATR"_s : u"frmGAN_PER_PATR"_s;
        bool abierta = false;
        cuandoSeMuestre(ventana, [&](PantallaApartado& d) {
          abierta = true;
          teclearDe(d, c, pantalla, pantalla);
          aceptar(d);
        });
        pulsar(p, u"cmdPantalla"_s, boton);
        EXPECT_TRUE(abierta) << pantalla.toStdString();
      }
      teclearDe(p, c, u"LIQ_CUO_EFE_PATR"_s, u"LIQ_CUO_EFE_PATR"_s);
      aceptar(p);
    });
  }
  abrir(u"LIQ_RDO_G"_s, u"frmLIQ_RDO_G"_s, [&](PantallaApartado& p) {
    teclearDe(p, c, u"LIQ_RDO_G"_s, u"LIQ_RDO_G"_s);
    aceptar(p);
  });
  comprobar(c, "páginas");
  EXPECT_TRUE(interaccion.textos().isEmpty()) << interaccion.textos().join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Casos, Liquidaciones, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<Caso>& info) { return info.param.nombre; });

// The lines of the effective-quota pages that the deduction lists feed are
// computed boxes: each page shows what the lists applied, and the effective
// quota and the result take it, on the page and in the whole declaration.
struct Caja {
  int indice;
  const char16_t* texto;
};
struct LineasDeListas {
  const char* nombre;
  QStringList marcas;
  const char16_t* pantalla;
  const char16_t* ventana;
  std::vector<Importe> entradas;
  std::vector<std::pair<const char16_t*, FilaDeduccion>> filas;
  // The boxes the lists feed, then the effective quota's; the effective
  // quota in database form.
  std::vector<Caja> cajas;
  const char16_t* cuotaEfectiva;
};
const LineasDeListas kLineas[] = {
    // A prior base of 10.000, 1.000 compensated: 9.000 x 32,5 % = 2.925;
    // double taxation 200 internal and 100 international: 2.625; with limit
    // 300 (within 45 %), without limit 50: 2.275.
    {"general",
     {},
     u"LIQ_CUO_EFE_G",
     u"frmLIQ_CUO_EFE_G",
     {},
     {{u"DED_COMP_BAS_LST", {u"F"_s, u"BF01"_s, 2001, u"1000"_s, u"1000"_s}},
      {u"DED_DOB_IMP_LST", {u"F"_s, u"DF01"_s, 2002, u"200"_s, u"200"_s, u"I"_s}},
      {u"DED_DOB_IMP_LST", {u"F"_s, u"IF01"_s, 2002, u"100"_s, u"100"_s, u"N"_s}},
      {u"DED_CON_LIM_LST", {u"F"_s, u"CL37"_s, 2000, u"300"_s, u"300"_s}},
      {u"DED_SIN_LIM_LST", {u"F"_s, u"SL44"_s, 2002, u"50"_s, u"50"_s}}},
     {{1, u"1.000,00"}, {22, u""}, {13, u"200,00"}, {14, u"100,00"}, {17, u"300,00"}, {18, u"50,00"}, {19, u"2.275,00"}},
     u"2275"},
    // A patrimonial company with a corrected result of 10.000: group 4
    // compensates 500 and group 1 800, of which 300 go to the special base:
    // general base 9.000 x 40 % = 3.600; internal double taxation 200, with
    // limit 300, without limit 50: 3.050.
    {"patrimonial",
     {u"SOC_PATR"_s},
     u"LIQ_CUO_EFE_PATR",
     u"frmLIQ_CUO_EFE_PATR",
     {{u"DED_COMP_BAS_GR4", u"LIMITE", u"500"},
      {u"DED_COMP_BAS_GR1", u"LIMITE", u"800"},
      {u"DED_COMP_BAS_GR1", u"LIQ_APLICADO_ESPECIAL", u"300"}},
     {{u"DED_COMP_BAS_GR4_LST", {u"F"_s, u"BF01"_s, 2001, u"500"_s, u"500"_s}},
      {u"DED_COMP_BAS_GR1_LST", {u"F"_s, u"BF01"_s, 2000, u"800"_s, u"800"_s}},
      {u"DED_DOB_IMP_LST", {u"F"_s, u"DF01"_s, 2002, u"200"_s, u"200"_s, u"I"_s}},
      {u"DED_CON_LIM_LST", {u"F"_s, u"CL37"_s, 2000, u"300"_s, u"300"_s}},
      {u"DED_SIN_LIM_LST", {u"F"_s, u"SL44"_s, 2002, u"50"_s, u"50"_s}}},
     {{5, u"500,00"}, {6, u"500,00"}, {13, u"300,00"}, {19, u"300,00"}, {20, u"50,00"}, {22, u"200,00"}, {23, u""}, {24, u"3.050,00"}},
     u"3050"},
};

class LineasDeLasListas : public Liquidacion, public ::testing::WithParamInterface<LineasDeListas> {};

TEST_P(LineasDeLasListas, SonCalculadasYMuestranLoAplicado) {
  const LineasDeListas& c = GetParam();
  marcar(c.marcas);
  poner(u"COR_G"_s, u"C00"_s, u"10000"_s);
  poner(c.entradas);
  for (const auto& [lista, fila] : c.filas) agregarFilaDeduccion(raiz(), QString::fromUtf16(lista), fila);
  CalcularDeclaracion();
  const QString pantalla = QString::fromUtf16(c.pantalla);
  abrir(pantalla, QString::fromUtf16(c.ventana), [&](PantallaApartado& p) {
    for (const Caja& k : c.cajas) {
      PaginasPrueba::comprobarCaja(p, k.indice, true);
      EXPECT_EQ(texto(p, k.indice), QString::fromUtf16(k.texto)) << k.indice;
    }
    pulsar(p, u"Cmd"_s, 0);
    EXPECT_EQ(p.Estado(), 5) << interaccion.textos().join(u'\n').toStdString();
  });
  EXPECT_EQ(valor(pantalla, u"CUO_EFE"_s), QString::fromUtf16(c.cuotaEfectiva));
  EXPECT_EQ(valor(u"LIQ_RDO_G"_s, u"CUO_EFE"_s), QString::fromUtf16(c.cuotaEfectiva));
  EXPECT_TRUE(interaccion.textos().isEmpty()) << interaccion.textos().join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Paginas, LineasDeLasListas, ::testing::ValuesIn(kLineas),
                         [](const ::testing::TestParamInfo<LineasDeListas>& info) { return info.param.nombre; });

// Whether the declaration needs a bank account: to pay, and to receive a
// refund the declarant has not waived. A base of 10.000 gives a quota of
// 3.250; withholdings of 5.000 a refund of 1.750.
struct Cuenta {
  const char* nombre;
  const char16_t* retenciones;
  bool renuncia;
  ResultadoLiquidacion::Tipo tipo;
  bool necesita;
};
const Cuenta kCuentas[] = {
    {"a_ingresar", u"", false, T::Ingresar, true},
    {"a_devolver", u"5000", false, T::Devolver, true},
    {"a_devolver_con_renuncia", u"5000", true, T::Devolver, false},
    {"cero", u"3250", false, T::Cero, false},
};

class CuentaBancaria : public Liquidacion, public ::testing::WithParamInterface<Cuenta> {};

TEST_P(CuentaBancaria, SeNecesitaParaIngresarYParaUnaDevolucionNoRenunciada) {
  const Cuenta& c = GetParam();
  poner(u"COR_G"_s, u"C00"_s, u"10000"_s);
  if (*c.retenciones) poner(u"LIQ_RDO_G"_s, u"RET_ING_CTA"_s, QString::fromUtf16(c.retenciones));
  if (c.renuncia) poner(u"DECLARACION"_s, u"RENUNCIA_DEVOLUCION"_s, u"1"_s);
  CalcularDeclaracion();
  const ResultadoLiquidacion r(raiz());
  EXPECT_EQ(r.tipo(), c.tipo);
  EXPECT_EQ(r.booNecesitaCuenta(), c.necesita);
}

INSTANTIATE_TEST_SUITE_P(Resultados, CuentaBancaria, ::testing::ValuesIn(kCuentas),
                         [](const ::testing::TestParamInfo<Cuenta>& info) { return info.param.nombre; });

// The boxes of a patrimonial company's own pages (its effective quota and
// its patronage deduction) hold figures for a patrimonial company alone: any
// other company has them empty, also one that was patrimonial before, and
// takes its effective quota from the general page.
struct CasoNoPatrimonial {
  const char* nombre;
  QStringList antes;  // marks of REG_FIS for a first calculation, taken off after it
  QStringList marcas;
};
const CasoNoPatrimonial kNoPatrimoniales[] = {
    {"nunca_lo_fue", {}, {}},
    {"deja_de_serlo", {u"SOC_PATR"_s}, {}},
    {"pequena_empresa", {}, {u"PEQ_EMP"_s}},
};

class NoPatrimonial : public Liquidacion, public ::testing::WithParamInterface<CasoNoPatrimonial> {};

TEST_P(NoPatrimonial, SusPaginasPatrimonialesQuedanVacias) {
  const CasoNoPatrimonial& c = GetParam();
  // Result 150.000 - 50.000 = 100.000.
  poner(u"IMP_NET_CIF_200"_s, u"C00"_s, u"150000"_s);
  poner(u"GAS_PERS_200"_s, u"C00"_s, u"50000"_s);
  marcar(c.antes);
  CalcularDeclaracion();
  if (!c.antes.isEmpty()) {
    ASSERT_EQ(valor(u"LIQ_CUO_EFE_PATR"_s, u"CUO_INT"_s), u"40000"_s);
    ASSERT_EQ(valor(u"LIQ_CUO_EFE_PATR"_s, u"TIPO_GEN"_s), u"40"_s);
  }
  for (const QString& m : c.antes) registro(u"REG_FIS"_s)->booValor(m, false);
  marcar(c.marcas);
  CalcularDeclaracion();
  int vistos = 0;
  for (const QString& nombre : {u"LIQ_CUO_EFE_PATR"_s, u"ACT_MEC_PATR"_s}) {
    const RegistroPtr r = registro(nombre);
    for (int i = 1; i <= r->objDefinicion()->intNumCampos(); ++i) {
      const QString campo = r->objDefinicion()->objCampo(i)->strNombre();
      if (!r->objDefinicion()->objCampo(i)->objTipo().booEscalar()) continue;
      ++vistos;
      EXPECT_EQ(valor(nombre, campo), QString()) << nombre.toStdString() << "." << campo.toStdString();
    }
  }
  EXPECT_GT(vistos, 30);
  EXPECT_NE(valor(u"LIQ_CUO_EFE_G"_s, u"CUO_EFE"_s), QString());
  EXPECT_EQ(valor(u"LIQ_RDO_G"_s, u"CUO_EFE"_s), valor(u"LIQ_CUO_EFE_G"_s, u"CUO_EFE"_s));
}

INSTANTIATE_TEST_SUITE_P(Casos, NoPatrimonial, ::testing::ValuesIn(kNoPatrimoniales),
                         [](const ::testing::TestParamInfo<CasoNoPatrimonial>& info) { return info.param.nombre; });

}  // namespace
}  // namespace quelt::pruebas
