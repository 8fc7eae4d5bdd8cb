/*
 * Runs a table of worked figures through the pages of model 200B. Each case names the boxes it
 * fills, as record, box and amount, and the totals and carried amounts it expects, and the one
 * parameterised test hands both lists to comprobarCalculos together with the order of the pages.
 * The figures travel from detail pages to the account, on to the balance sheet's own details, and
 * end in the summaries, so one input can show up in several records. Box names belong to records
 * such as DEBE_200B or ACTIVO_200B, while the page list holds keys such as PYG_200B and BAL_200B.
 */
#include "prueba200b.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

// Box names are those of each page (C07 is edText(7)).
const CasoCalculo kCasos[] = {
    {"carteras_e_inmovilizado",
     {{u"RENT_FIJA_200B", u"C00", 100}, {u"RENT_FIJA_200B", u"C03", 250}, {u"RENT_VAR_200B", u"C01", 40},
      {u"RENT_VAR_200B", u"C04", 60}, {u"INMOVILIZADO_200B", u"C01", 500}, {u"INMOVILIZADO_200B", u"C03", 75},
      {u"ACTIVO_200B", u"C00", 1000}, {u"ACTIVO_200B", u"C06", 5}},
     {{u"RENT_FIJA_200B", u"TOTAL", 350}, {u"RENT_VAR_200B", u"TOTAL", 100}, {u"INMOVILIZADO_200B", u"TOTAL", 575},
      {u"ACTIVO_200B", u"C05", 350}, {u"ACTIVO_200B", u"C07", 100}, {u"ACTIVO_200B", u"C08", 575},
      {u"ACTIVO_200B", u"TOTAL", 2030}}},
    {"cuentas_diversas_de_cada_lado",
     {{u"ACTIVO_CUEN_DIV_200B", u"C00", 30}, {u"ACTIVO_CUEN_DIV_200B", u"C01", 20}, {u"ACTIVO_CUEN_DIV_200B", u"C02", 10},
      {u"PASIVO_CUEN_DIV_200B", u"C00", 7}, {u"PASIVO_CUEN_DIV_200B", u"C01", 3}, {u"ACRE_OTR_RES_200B", u"C00", 400},
      {u"ACRE_OTR_RES_200B", u"C02", 300}, {u"ACRE_OTR_RES_200B", u"C04", 50}, {u"PASIVO_200B", u"C16", 200}},
     {{u"ACTIVO_CUEN_DIV_200B", u"TOTAL", 60}, {u"PASIVO_CUEN_DIV_200B", u"TOTAL", 10},
      {u"ACRE_OTR_RES_200B", u"TOTAL", 750}, {u"ACTIVO_200B", u"C12", 60}, {u"ACTIVO_200B", u"TOTAL", 60},
      {u"PASIVO_200B", u"C19", 750}, {u"PASIVO_200B", u"C23", 10}, {u"PASIVO_200B", u"TOTAL", 960}}},
    // "Fondo de insolvencias" is the sum of its three lines when one is filled.
    {"fondos_especiales_desglosados",
     {{u"FON_ESP_200B", u"C00", 10}, {u"FON_ESP_200B", u"C02", 5}, {u"FON_ESP_200B", u"C03", 999},
      {u"FON_ESP_200B", u"C04", 20}, {u"FON_ESP_200B", u"C14", 1}},
     {{u"FON_ESP_200B", u"C03", 15}, {u"FON_ESP_200B", u"TOTAL", 36}, {u"PASIVO_200B", u"C25", 36},
      {u"PASIVO_200B", u"TOTAL", 36}}},
    // Without them it is what the user typed.
    {"fondos_especiales_tecleados",
     {{u"FON_ESP_200B", u"C03", 80}, {u"FON_ESP_200B", u"C09", 20}, {u"RESERVAS_200B", u"C00", 300},
      {u"RESERVAS_200B", u"C02", 50}, {u"PASIVO_200B", u"C26", 1000}},
     {{u"FON_ESP_200B", u"C03", 80}, {u"FON_ESP_200B", u"TOTAL", 100}, {u"RESERVAS_200B", u"TOTAL", 350},
      {u"PASIVO_200B", u"C25", 100}, {u"PASIVO_200B", u"C27", 350}, {u"PASIVO_200B", u"TOTAL", 1450}}},
    // A profit of the year: the balance sheet's profits and the distribution.
    {"beneficio_del_ejercicio",
     {{u"HABER_200B", u"C16", 1000}, {u"DEBE_200B", u"C04", 300}, {u"BENEFICIOS_200B", u"C00", 50},
      {u"BAS_REPA_200B", u"C01", 50}, {u"DISTRIBUCION_200B", u"C05", 500}, {u"DISTRIBUCION_200B", u"C10", 250}},
     {{u"DEBE_200B", u"BENEFICIO", 700}, {u"DEBE_200B", u"TOTAL", 1000}, {u"HABER_200B", u"TOTAL", 1000},
      {u"BENEFICIOS_200B", u"C01", 700}, {u"BENEFICIOS_200B", u"TOTAL", 750}, {u"PASIVO_200B", u"C29", 750},
      {u"PASIVO_200B", u"TOTAL", 750}, {u"BAS_REPA_200B", u"C00", 700}, {u"BAS_REPA_200B", u"TOTAL", 750},
      {u"DISTRIBUCION_200B", u"TOTAL", 750}}},
    // A loss of the year: pending losses among the assets, a negative base.
    {"perdida_del_ejercicio",
     {{u"DEBE_200B", u"C01", 300}, {u"PERD_ANT_REG_200B", u"C00", 100}, {u"BAS_REPA_200B", u"C02", 400},
      {u"DISTRIBUCION_200B", u"C16", 100}},
     {{u"HABER_200B", u"PERDIDAS", 300}, {u"DEBE_200B", u"TOTAL", 300}, {u"HABER_200B", u"TOTAL", 300},
      {u"PERD_ANT_REG_200B", u"C01", 300}, {u"PERD_ANT_REG_200B", u"TOTAL", 400}, {u"ACTIVO_200B", u"C14", 400},
      {u"ACTIVO_200B", u"TOTAL", 400}, {u"BAS_REPA_200B", u"C00", -300}, {u"BAS_REPA_200B", u"TOTAL", 100},
      {u"DISTRIBUCION_200B", u"TOTAL", 100}}},
    {"intereses_y_dividendos",
     {{u"INT_REN_ASI_200B", u"C00", 100}, {u"INT_REN_ASI_200B", u"C06", 50}, {u"INT_CAR_ASI_200B", u"C03", 40},
      {u"INT_CAR_ASI_200B", u"C07", 10}, {u"DIVIDENDOS_200B", u"C00", 20}, {u"DIVIDENDOS_200B", u"C02", 5}},
     {{u"INT_REN_ASI_200B", u"TOTAL", 150}, {u"INT_CAR_ASI_200B", u"TOTAL", 50}, {u"DIVIDENDOS_200B", u"TOTAL", 25},
      {u"HABER_200B", u"C14", 150}, {u"HABER_200B", u"C15", 25}, {u"DEBE_200B", u"C00", 50},
      {u"DEBE_200B", u"BENEFICIO", 125}, {u"DEBE_200B", u"TOTAL", 175}, {u"HABER_200B", u"TOTAL", 175},
      {u"BENEFICIOS_200B", u"C01", 125}, {u"BENEFICIOS_200B", u"TOTAL", 125}, {u"PASIVO_200B", u"C29", 125},
      {u"PASIVO_200B", u"TOTAL", 125}, {u"BAS_REPA_200B", u"C00", 125}, {u"BAS_REPA_200B", u"TOTAL", 125}}},
    {"operaciones_financieras_personal_y_amortizaciones",
     {{u"BENEF_OPE_FIN_200B", u"C00", 300}, {u"BENEF_OPE_FIN_200B", u"C06", 100}, {u"PER_OPE_FIN_200B", u"C02", 80},
      {u"GAS_PER_200B", u"C00", 200}, {u"GAS_PER_200B", u"C01", 50}, {u"AMO_SAN_INMO_ACT_INMA_200B", u"C02", 30},
      {u"AMO_SAN_INMO_ACT_INMA_200B", u"C05", 20}},
     {{u"BENEF_OPE_FIN_200B", u"TOTAL", 400}, {u"PER_OPE_FIN_200B", u"TOTAL", 80}, {u"GAS_PER_200B", u"TOTAL", 250},
      {u"AMO_SAN_INMO_ACT_INMA_200B", u"TOTAL", 50}, {u"HABER_200B", u"C17", 400}, {u"DEBE_200B", u"C02", 80},
      {u"DEBE_200B", u"C03", 250}, {u"DEBE_200B", u"C06", 50}, {u"DEBE_200B", u"BENEFICIO", 20},
      {u"DEBE_200B", u"TOTAL", 400}, {u"HABER_200B", u"TOTAL", 400}, {u"BENEFICIOS_200B", u"C01", 20},
      {u"BENEFICIOS_200B", u"TOTAL", 20}, {u"PASIVO_200B", u"C29", 20}, {u"PASIVO_200B", u"TOTAL", 20},
      {u"BAS_REPA_200B", u"C00", 20}, {u"BAS_REPA_200B", u"TOTAL", 20}}},
    // Extraordinary results and the tax on profits give a loss.
    {"extraordinarios_con_perdida",
     {{u"BENEF_EXT_ATI_200B", u"C01", 100}, {u"BENEF_EXT_ATI_200B", u"C02", 10}, {u"QUE_EXTRA_200B", u"C03", 200},
      {u"QUE_EXTRA_200B", u"C04", 50}, {u"DEBE_200B", u"C10", 20}},
     {{u"BENEF_EXT_ATI_200B", u"TOTAL", 110}, {u"QUE_EXTRA_200B", u"TOTAL", 250}, {u"HABER_200B", u"C20", 110},
      {u"DEBE_200B", u"C09", 250}, {u"HABER_200B", u"PERDIDAS", 160}, {u"DEBE_200B", u"TOTAL", 270},
      {u"HABER_200B", u"TOTAL", 270}, {u"PERD_ANT_REG_200B", u"C01", 160}, {u"PERD_ANT_REG_200B", u"TOTAL", 160},
      {u"ACTIVO_200B", u"C14", 160}, {u"ACTIVO_200B", u"TOTAL", 160}, {u"BAS_REPA_200B", u"C00", -160},
      // Nothing covers the loss: it goes to negative results of earlier years.
      {u"BAS_REPA_200B", u"TOTAL", -160}, {u"DISTRIBUCION_200B", u"C19", 160}, {u"DISTRIBUCION_200B", u"TOTAL", -160}}},
};

// The pages in an order in which each reads only what the pages before it
// have accepted: the detail pages of the profit and loss account, the
// account, the balance sheet's detail pages (the result of the year among
// them), then the summaries.
const QStringList kPaginas = {
    u"INT_REN_ASI_200B"_s,  u"INT_CAR_ASI_200B"_s,    u"DIVIDENDOS_200B"_s,      u"BENEF_OPE_FIN_200B"_s,
    u"PER_OPE_FIN_200B"_s,  u"GAS_PER_200B"_s,        u"AMO_SAN_INMO_ACT_INMA_200B"_s, u"BENEF_EXT_ATI_200B"_s,
    u"QUE_EXTRA_200B"_s,    u"PYG_200B"_s,            u"RENT_FIJA_200B"_s,       u"RENT_VAR_200B"_s,
    u"INMOVILIZADO_200B"_s, u"ACTIVO_CUEN_DIV_200B"_s, u"PERD_ANT_REG_200B"_s,   u"ACRE_OTR_RES_200B"_s,
    u"PASIVO_CUEN_DIV_200B"_s, u"FON_ESP_200B"_s,     u"RESERVAS_200B"_s,        u"BENEFICIOS_200B"_s,
    u"BAL_200B"_s,          u"DIS_200B"_s};

// Joins the shared fixture with the parameter interface, which is what lets TEST_P call
// GetParam(). GoogleTest builds a new fixture object for each case, so nothing kept in the object
// itself passes from one case to the next. The body is empty because the cases differ only in
// their data.
class Calculos200B : public Prueba200B, public ::testing::WithParamInterface<CasoCalculo> {};

// One body serves every case, so a new rule of calculation is covered by adding a row to kCasos.
// Signs need care when writing one. In perdida_del_ejercicio the loss stands as a positive 300 in
// HABER_200B PERDIDAS and in PERD_ANT_REG_200B C01, but enters BAS_REPA_200B C00 as -300, and with
// the 400 typed in C02 gives a total of 100. In extraordinarios_con_perdida DISTRIBUCION_200B C19
// holds a positive 160 while the total of that record is -160.
TEST_P(Calculos200B, LasPaginasYLaDeclaracionCalculanLoMismo) {
  // The order of kPaginas matters as much as the figures. In perdida_del_ejercicio the 300 of
  // DEBE_200B C01 makes PERDIDAS 300 on PYG_200B, PERD_ANT_REG_200B adds the 100 of earlier years
  // to reach 400, and BAL_200B shows that 400 in ACTIVO_200B C14. Were BAL_200B moved ahead of
  // PERD_ANT_REG_200B, it would be worked out before the 400 had been accepted. A page added to
  // the list must therefore come after every page whose results it reads.
  comprobarCalculos(kPaginas, GetParam().entradas, GetParam().esperados);
}

// The lambda turns the name of the case into the last part of the test name, so a failure tells
// which row broke. GoogleTest refuses repeated names and names with blanks or punctuation, hence
// the plain letters and underscores of nombre.
INSTANTIATE_TEST_SUITE_P(Modelo200B, Calculos200B, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<CasoCalculo>& info) { return info.param.nombre; });

}  // namespace
}  // namespace quelt::pruebas
