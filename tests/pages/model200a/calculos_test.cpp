#include "entornoestados.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

// Box numbers are those of each page (C07 is edText(7)). Amounts are typed
// positive; the lines marked "(-)" are subtracted, and so is the
// reinsurance share on the assets side of the balance sheet.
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
};

// The detail pages, then the summary that reads them.
QStringList ordenPaginas() {
  return {u"GAS_ESTA_200A"_s,  u"INMOV_INMAT_200A"_s, u"GAS_A_DISTRIB_200A"_s, u"INV_MAT_200A"_s,
          u"INV_FINAN_200A"_s, u"OTRAS_INV_FIN_200A"_s, u"PART_REA_200A"_s,   u"CREDITOS_200A"_s,
          u"OTROS_ACT_200A"_s, u"AJUS_PER_200A"_s,     u"CAPITAL_200A"_s,      u"PROV_TEC_200A"_s,
          u"PROV_RIES_200A"_s, u"DEUDAS_200A"_s,       u"BAL_200A"_s};
}

class Calculos : public PruebaEstados, public ::testing::WithParamInterface<CasoCalculo> {};

TEST_P(Calculos, LasPaginasYLaDeclaracionCalculanLoMismo) {
  comprobarCalculos(ordenPaginas(), GetParam().entradas, GetParam().esperados);
}

INSTANTIATE_TEST_SUITE_P(Modelo200A, Calculos, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<CasoCalculo>& info) { return info.param.nombre; });

}  // namespace
}  // namespace quelt::pruebas
