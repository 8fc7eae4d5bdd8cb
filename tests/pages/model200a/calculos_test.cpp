/*
 * Checks the arithmetic of model 200A case by case, from typed boxes to totals. Each row of
 * `kCasos` holds a name, the amounts typed and the amounts expected, both written as record, box
 * and amount. The single test hands the two lists to `comprobarCalculos` with the page order of
 * `ordenPaginas`, because a total accepted on one page is the input of a later one. The first
 * three cases type only into balance sheet records; the others start from premiums and claims and
 * follow the result of the year into the capital and the base of distribution.
 */
#include "entornoestados.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

// Box numbers are those of each page (C07 is edText(7)). Amounts are typed
// positive; the lines marked "(-)" are subtracted, and so is the
// reinsurance share on the assets side of the balance sheet; other lines
// enter with their sign. On the profit and loss account, expenses and the
// variations of provisions are subtracted from the income.
const CasoCalculo kCasos[] = {
    {"inmovilizado_e_inversiones_materiales",
     {{u"INMOV_INMAT_200A", u"C00", 1000}, {u"INMOV_INMAT_200A", u"C01", 500}, {u"INMOV_INMAT_200A", u"C02", 200},
      {u"INMOV_INMAT_200A", u"C03", 50}, {u"INV_MAT_200A", u"C00", 3000}, {u"INV_MAT_200A", u"C02", 250},
      {u"INV_MAT_200A", u"C03", 400}, {u"INV_MAT_200A", u"C04", 100}, {u"ACTIVO_200A", u"C00", 100},
      {u"PART_REA_200A", u"C00", 300}, {u"PART_REA_200A", u"C02", 200}},
     {{u"INMOV_INMAT_200A", u"TOTAL", 1250}, {u"INV_MAT_200A", u"TOTAL", 2750}, {u"PART_REA_200A", u"TOTAL", 500},
      {u"ACTIVO_200A", u"C02", 1250}, {u"ACTIVO_200A", u"C04", 2750}, {u"ACTIVO_200A", u"C09", 500},
      {u"ACTIVO_200A", u"TOTAL", 3600}}},
    {"inversiones_financieras_y_creditos",
     {{u"GAS_ESTA_200A", u"C00", 10}, {u"GAS_ESTA_200A", u"C01", 20}, {u"GAS_ESTA_200A", u"C02", 30},
      {u"GAS_A_DISTRIB_200A", u"C00", 40}, {u"GAS_A_DISTRIB_200A", u"C02", 5},
      {u"INV_FINAN_200A", u"C00", 800}, {u"INV_FINAN_200A", u"C01", 100}, {u"INV_FINAN_200A", u"C02", 60},
      {u"INV_FINAN_200A", u"C04", 10}, {u"INV_FINAN_200A", u"C07", 30}, {u"INV_FINAN_200A", u"C08", 80},
      {u"OTRAS_INV_FIN_200A", u"C00", 500}, {u"OTRAS_INV_FIN_200A", u"C01", 50}, {u"OTRAS_INV_FIN_200A", u"C08", 70},
      {u"OTRAS_INV_FIN_200A", u"C09", 20}, {u"CREDITOS_200A", u"C00", 400}, {u"CREDITOS_200A", u"C01", 40},
      {u"CREDITOS_200A", u"C02", 100}, {u"CREDITOS_200A", u"C03", 10}, {u"CREDITOS_200A", u"C08", 5},
      {u"OTROS_ACT_200A", u"C00", 200}, {u"OTROS_ACT_200A", u"C01", 60}, {u"OTROS_ACT_200A", u"C02", 15},
      {u"OTROS_ACT_200A", u"C03", 90}, {u"OTROS_ACT_200A", u"C05", 7}, {u"OTROS_ACT_200A", u"C06", 2},
      {u"AJUS_PER_200A", u"C00", 12}, {u"AJUS_PER_200A", u"C03", 8}, {u"ACTIVO_200A", u"C07", 25},
      {u"ACTIVO_200A", u"C08", 35}},
     {{u"GAS_ESTA_200A", u"TOTAL", 60}, {u"GAS_A_DISTRIB_200A", u"TOTAL", 45}, {u"INV_FINAN_200A", u"TOTAL", 700},
      {u"OTRAS_INV_FIN_200A", u"TOTAL", 500}, {u"CREDITOS_200A", u"TOTAL", 445}, {u"OTROS_ACT_200A", u"TOTAL", 220},
      {u"AJUS_PER_200A", u"TOTAL", 20}, {u"ACTIVO_200A", u"C01", 60}, {u"ACTIVO_200A", u"C03", 45},
      {u"ACTIVO_200A", u"C05", 700}, {u"ACTIVO_200A", u"C06", 500}, {u"ACTIVO_200A", u"C10", 445},
      {u"ACTIVO_200A", u"C11", 220}, {u"ACTIVO_200A", u"C12", 20}, {u"ACTIVO_200A", u"TOTAL", 2050}}},
    {"pasivo",
     {{u"CAPITAL_200A", u"C00", 5000}, {u"CAPITAL_200A", u"C01", 300}, {u"CAPITAL_200A", u"C04", 700},
      {u"CAPITAL_200A", u"C05", 100}, {u"CAPITAL_200A", u"C06", 50}, {u"CAPITAL_200A", u"C07", 400},
      {u"CAPITAL_200A", u"C10", 150}, {u"PROV_TEC_200A", u"C00", 900}, {u"PROV_TEC_200A", u"C02", 600},
      {u"PROV_TEC_200A", u"C05", 40}, {u"PROV_RIES_200A", u"C01", 30}, {u"PROV_RIES_200A", u"C03", 20},
      {u"DEUDAS_200A", u"C00", 11}, {u"DEUDAS_200A", u"C05", 100}, {u"DEUDAS_200A", u"C11", 9},
      {u"PASIVO_200A", u"C15", 5}, {u"PASIVO_200A", u"C16", 6}, {u"PASIVO_200A", u"C18", 7},
      {u"PASIVO_200A", u"C20", 8}, {u"PASIVO_200A", u"C22", 9}},
     {{u"CAPITAL_200A", u"TOTAL", 5400}, {u"PROV_TEC_200A", u"TOTAL", 1540}, {u"PROV_RIES_200A", u"TOTAL", 50},
      {u"DEUDAS_200A", u"TOTAL", 120}, {u"PASIVO_200A", u"C14", 5400}, {u"PASIVO_200A", u"C17", 1540},
      {u"PASIVO_200A", u"C19", 50}, {u"PASIVO_200A", u"C21", 120}, {u"PASIVO_200A", u"TOTAL", 7145}}},
    // Both technical accounts and the non-technical one end in a profit,
    // which reaches the capital, the base of distribution and the summary.
    {"beneficio_de_las_tres_cuentas",
     {{u"PRIM_NOVIDA_200A", u"C00", 1000}, {u"PRIM_NOVIDA_200A", u"C01", 200}, {u"PRIM_NOVIDA_200A", u"C02", -50},
      {u"PRIM_NOVIDA_200A", u"C03", 100}, {u"PRIM_NOVIDA_200A", u"C04", -80}, {u"PRIM_NOVIDA_200A", u"C06", 30},
      {u"ING_INV_NOVIDA_200A", u"C00", 40}, {u"ING_INV_NOVIDA_200A", u"C03", 10},
      {u"CTA_TEC_NOVIDA_200A", u"C02", 5}, {u"SINIES_NOVIDA_200A", u"C00", 400},
      {u"SINIES_NOVIDA_200A", u"C02", -60}, {u"SINIES_NOVIDA_200A", u"C03", 50}, {u"SINIES_NOVIDA_200A", u"C06", 20},
      {u"CTA_TEC_NOVIDA_200A", u"C04", 10}, {u"PAR_BENEF_NOVIDA_200A", u"C00", 15},
      {u"PAR_BENEF_NOVIDA_200A", u"C01", 5}, {u"GAS_EXP_NOVIDA_200A", u"C00", 150},
      {u"GAS_EXP_NOVIDA_200A", u"C01", 100}, {u"GAS_EXP_NOVIDA_200A", u"C02", -30},
      {u"CTA_TEC_NOVIDA_200A", u"C07", 25}, {u"GAS_TEC_NOVIDA_200A", u"C00", 8}, {u"GAS_TEC_NOVIDA_200A", u"C03", 2},
      {u"GAS_INV_NOVIDA_200A", u"C00", 12}, {u"GAS_INV_NOVIDA_200A", u"C01", 8},
      {u"PRIM_VIDA_200A", u"C00", 2000}, {u"PRIM_VIDA_200A", u"C03", -300}, {u"ING_INV_VIDA_200A", u"C01", 500},
      {u"CTA_TEC_VIDA_200A", u"C13", 30}, {u"CTA_TEC_VIDA_200A", u"C14", 10}, {u"SINIES_VIDA_200A", u"C00", 900},
      {u"SINIES_VIDA_200A", u"C02", 100}, {u"VAR_PROV_TEC_200A", u"C00", 600}, {u"VAR_PROV_TEC_200A", u"C02", -100},
      {u"PAR_BENEF_VIDA_200A", u"C00", 50}, {u"GAS_EXP_VIDA_200A", u"C00", 200}, {u"GAS_EXP_VIDA_200A", u"C01", -20},
      {u"GAS_EXP_VIDA_200A", u"C02", 80}, {u"GAS_EXP_VIDA_200A", u"C03", 40}, {u"GAS_TEC_VIDA_200A", u"C02", 10},
      {u"GAS_INV_VIDA_200A", u"C05", 40}, {u"CTA_TEC_VIDA_200A", u"C21", 20}, {u"ING_INV_NOTEC_200A", u"C02", 100},
      {u"GAS_INV_NOTEC_200A", u"C00", 20}, {u"GAS_INV_NOTEC_200A", u"C01", 30}, {u"CTA_NOTEC_200A", u"C27", 15},
      {u"CTA_NOTEC_200A", u"C28", 5}, {u"CTA_NOTEC_200A", u"C29", 10}, {u"CTA_NOTEC_200A", u"C30", 10},
      {u"CTA_NOTEC_200A", u"C31", 300}, {u"DISTRIBUCION_200A", u"C05", 500}, {u"DISTRIBUCION_200A", u"C12", 200}},
     {{u"PRIM_NOVIDA_200A", u"TOTAL", 1000}, {u"ING_INV_NOVIDA_200A", u"TOTAL", 50},
      {u"SINIES_NOVIDA_200A", u"TOTAL", 410}, {u"PAR_BENEF_NOVIDA_200A", u"TOTAL", 20},
      {u"GAS_EXP_NOVIDA_200A", u"TOTAL", 220}, {u"GAS_TEC_NOVIDA_200A", u"TOTAL", 10},
      {u"GAS_INV_NOVIDA_200A", u"TOTAL", 20}, {u"CTA_TEC_NOVIDA_200A", u"C00", 1000},
      {u"CTA_TEC_NOVIDA_200A", u"C01", 50}, {u"CTA_TEC_NOVIDA_200A", u"C03", 410}, {u"CTA_TEC_NOVIDA_200A", u"C05", 20},
      {u"CTA_TEC_NOVIDA_200A", u"C06", 220}, {u"CTA_TEC_NOVIDA_200A", u"C08", 10}, {u"CTA_TEC_NOVIDA_200A", u"C09", 20},
      {u"CTA_TEC_NOVIDA_200A", u"RESULTADO", 340}, {u"PRIM_VIDA_200A", u"TOTAL", 1700},
      {u"ING_INV_VIDA_200A", u"TOTAL", 500}, {u"SINIES_VIDA_200A", u"TOTAL", 800}, {u"VAR_PROV_TEC_200A", u"TOTAL", 500},
      {u"PAR_BENEF_VIDA_200A", u"TOTAL", 50}, {u"GAS_EXP_VIDA_200A", u"TOTAL", 220}, {u"GAS_TEC_VIDA_200A", u"TOTAL", 10},
      {u"GAS_INV_VIDA_200A", u"TOTAL", 40}, {u"CTA_TEC_VIDA_200A", u"C11", 1700}, {u"CTA_TEC_VIDA_200A", u"C12", 500},
      {u"CTA_TEC_VIDA_200A", u"C15", 800}, {u"CTA_TEC_VIDA_200A", u"C16", 500}, {u"CTA_TEC_VIDA_200A", u"C17", 50},
      {u"CTA_TEC_VIDA_200A", u"C18", 220}, {u"CTA_TEC_VIDA_200A", u"C19", 10}, {u"CTA_TEC_VIDA_200A", u"C20", 40},
      {u"CTA_TEC_VIDA_200A", u"RESULTADO", 600}, {u"ING_INV_NOTEC_200A", u"TOTAL", 100},
      {u"GAS_INV_NOTEC_200A", u"TOTAL", 50}, {u"CTA_NOTEC_200A", u"C23", 340}, {u"CTA_NOTEC_200A", u"C24", 600},
      {u"CTA_NOTEC_200A", u"C25", 100}, {u"CTA_NOTEC_200A", u"C26", 50}, {u"CTA_NOTEC_200A", u"RESULTADO", 700},
      {u"CTA_NOTEC_200A", u"BENEFICIO", 700}, {u"CAPITAL_200A", u"C09", 700}, {u"CAPITAL_200A", u"TOTAL", 700},
      {u"PASIVO_200A", u"C14", 700}, {u"PASIVO_200A", u"TOTAL", 700}, {u"BASE_REPARTO_200A", u"C00", 700},
      {u"BASE_REPARTO_200A", u"TOTAL", 700}, {u"DISTRIBUCION_200A", u"TOTAL", 700}}},
    // A loss: negative on the capital and on the base of distribution.
    {"perdida",
     {{u"PRIM_NOVIDA_200A", u"C00", 500}, {u"SINIES_NOVIDA_200A", u"C00", 900}, {u"SINIES_NOVIDA_200A", u"C05", -100},
      {u"CTA_NOTEC_200A", u"C29", 50}, {u"CAPITAL_200A", u"C00", 1000}, {u"BASE_REPARTO_200A", u"C01", 400},
      {u"DISTRIBUCION_200A", u"C14", 150}},
     {{u"PRIM_NOVIDA_200A", u"TOTAL", 500}, {u"SINIES_NOVIDA_200A", u"TOTAL", 800},
      {u"CTA_TEC_NOVIDA_200A", u"C00", 500}, {u"CTA_TEC_NOVIDA_200A", u"C03", 800},
      {u"CTA_TEC_NOVIDA_200A", u"RESULTADO", -300}, {u"CTA_NOTEC_200A", u"C23", -300},
      {u"CTA_NOTEC_200A", u"RESULTADO", -250}, {u"CTA_NOTEC_200A", u"PERDIDAS", 250}, {u"CAPITAL_200A", u"C09", -250},
      {u"CAPITAL_200A", u"TOTAL", 750}, {u"PASIVO_200A", u"C14", 750}, {u"PASIVO_200A", u"TOTAL", 750},
      {u"BASE_REPARTO_200A", u"C00", -250}, {u"BASE_REPARTO_200A", u"TOTAL", 150},
      {u"DISTRIBUCION_200A", u"TOTAL", 150}}},
    // The same amounts on twin pages: the ceded premiums are subtracted on
    // the non-life page and added on the life one, the ceded claims paid the
    // other way round, and only the life commissions carry the mark.
    {"paginas_gemelas",
     {{u"PRIM_NOVIDA_200A", u"C00", 1000}, {u"PRIM_NOVIDA_200A", u"C03", 100}, {u"PRIM_VIDA_200A", u"C00", 1000},
      {u"PRIM_VIDA_200A", u"C03", 100}, {u"SINIES_NOVIDA_200A", u"C00", 500}, {u"SINIES_NOVIDA_200A", u"C02", 50},
      {u"SINIES_VIDA_200A", u"C00", 500}, {u"SINIES_VIDA_200A", u"C02", 50}, {u"GAS_EXP_NOVIDA_200A", u"C00", 100},
      {u"GAS_EXP_NOVIDA_200A", u"C02", 20}, {u"GAS_EXP_VIDA_200A", u"C00", 100}, {u"GAS_EXP_VIDA_200A", u"C03", 20}},
     {{u"PRIM_NOVIDA_200A", u"TOTAL", 900}, {u"PRIM_VIDA_200A", u"TOTAL", 1100},
      {u"SINIES_NOVIDA_200A", u"TOTAL", 550}, {u"SINIES_VIDA_200A", u"TOTAL", 450},
      {u"GAS_EXP_NOVIDA_200A", u"TOTAL", 120}, {u"GAS_EXP_VIDA_200A", u"TOTAL", 80},
      {u"CTA_TEC_NOVIDA_200A", u"C00", 900}, {u"CTA_TEC_NOVIDA_200A", u"C03", 550}, {u"CTA_TEC_NOVIDA_200A", u"C06", 120},
      {u"CTA_TEC_NOVIDA_200A", u"RESULTADO", 230}, {u"CTA_TEC_VIDA_200A", u"C11", 1100},
      {u"CTA_TEC_VIDA_200A", u"C15", 450}, {u"CTA_TEC_VIDA_200A", u"C18", 80}, {u"CTA_TEC_VIDA_200A", u"RESULTADO", 570},
      {u"CTA_NOTEC_200A", u"C23", 230}, {u"CTA_NOTEC_200A", u"C24", 570}, {u"CTA_NOTEC_200A", u"RESULTADO", 800},
      {u"CTA_NOTEC_200A", u"BENEFICIO", 800}, {u"CAPITAL_200A", u"C09", 800}, {u"CAPITAL_200A", u"TOTAL", 800},
      {u"PASIVO_200A", u"C14", 800}, {u"PASIVO_200A", u"TOTAL", 800}, {u"BASE_REPARTO_200A", u"C00", 800},
      {u"BASE_REPARTO_200A", u"TOTAL", 800}}},
};

// The pages in an order in which each reads only what the pages before it
// have accepted: the account's detail pages, the account (the result of the
// year), the balance sheet's detail pages (the capital takes that result),
// the balance sheet and the distribution.
QStringList ordenPaginas() {
  // The list names pages, while the cases name records, so ACTIVO_200A or CTA_NOTEC_200A is not
  // looked for here; DIS_200A, for one, is the page of the record DISTRIBUCION_200A. Moving a page
  // ahead of one it reads would leave it with an amount not yet accepted. In the profit case the
  // 1000 of PRIM_NOVIDA_200A has to be there before PYG_200A can take it as C00, and the 700 of
  // PYG_200A before CAPITAL_200A can take it as C09. BAL_200A in turn needs the capital's total
  // for C14. A new detail page goes before the page that shows its total.
  return {u"PRIM_NOVIDA_200A"_s,   u"ING_INV_NOVIDA_200A"_s, u"SINIES_NOVIDA_200A"_s, u"PAR_BENEF_NOVIDA_200A"_s,
          u"GAS_EXP_NOVIDA_200A"_s, u"GAS_TEC_NOVIDA_200A"_s, u"GAS_INV_NOVIDA_200A"_s, u"PRIM_VIDA_200A"_s,
          u"ING_INV_VIDA_200A"_s,   u"SINIES_VIDA_200A"_s,    u"VAR_PROV_TEC_200A"_s,  u"PAR_BENEF_VIDA_200A"_s,
          u"GAS_EXP_VIDA_200A"_s,   u"GAS_TEC_VIDA_200A"_s,   u"GAS_INV_VIDA_200A"_s,  u"ING_INV_NOTEC_200A"_s,
          u"GAS_INV_NOTEC_200A"_s,  u"PYG_200A"_s,            u"GAS_ESTA_200A"_s,      u"INMOV_INMAT_200A"_s,
          u"GAS_A_DISTRIB_200A"_s,  u"INV_MAT_200A"_s,        u"INV_FINAN_200A"_s,     u"OTRAS_INV_FIN_200A"_s,
          u"PART_REA_200A"_s,       u"CREDITOS_200A"_s,       u"OTROS_ACT_200A"_s,     u"AJUS_PER_200A"_s,
          u"CAPITAL_200A"_s,        u"PROV_TEC_200A"_s,       u"PROV_RIES_200A"_s,     u"DEUDAS_200A"_s,
          u"BAL_200A"_s,            u"DIS_200A"_s};
}

// Joins the environment of `PruebaEstados` to a `CasoCalculo` parameter and adds no state of its
// own. `WithParamInterface` is used instead of `TestWithParam` because the base already brings
// `::testing::Test`, which a fixture may inherit only once.
class Calculos : public PruebaEstados, public ::testing::WithParamInterface<CasoCalculo> {};

// The case "perdida" shows the path of the figures. Claims of 900 and a variation of -100 make
// 800; premiums of 500 less 800 give a technical result of -300. The 50 of extraordinary income in
// C29 brings the result of the year to -250, which is expected twice: signed in RESULTADO and as a
// positive 250 in PERDIDAS, where a profit fills BENEFICIO. The capital then totals 1000 - 250 =
// 750. The base of distribution is -250 + 400 = 150, the same 150 that the case distributes
// through C14.
TEST_P(Calculos, LasPaginasYLaDeclaracionCalculanLoMismo) {
  comprobarCalculos(ordenPaginas(), GetParam().entradas, GetParam().esperados);
}

// Runs the test once for each row of `kCasos`, so a new row needs no other change. The row's name
// ends the test's name, as in Modelo200A/Calculos.LasPaginasYLaDeclaracionCalculanLoMismo/perdida,
// and can be used in a filter. GoogleTest wants these names unique, not empty and made of ASCII
// letters, digits and underscores, which is why they carry no accents or spaces.
INSTANTIATE_TEST_SUITE_P(Modelo200A, Calculos, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<CasoCalculo>& info) { return info.param.nombre; });

}  // namespace
}  // namespace quelt::pruebas
