#include "modelo201.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

// Box numbers are those of each page (C07 is edText(7)). Negative results of
// earlier years, the interim dividend and own shares for a capital reduction
// are typed positive and subtracted from equity.
const CasoCalculo kCasos[] = {
    {"balance_cuadrado",
     {{u"ACTIVO_201", u"C00", 10}, {u"ACTIVO_201", u"C03", 1000}, {u"ACTIVO_201", u"C09", 200},
      {u"ACTIVO_201", u"C13", 300}, {u"PASIVO_201", u"C16", 1000}, {u"PASIVO_201", u"C21", 200},
      {u"PASIVO_201", u"C23", 100}, {u"PASIVO_201", u"C25", 50}, {u"PASIVO_201", u"C26", 20},
      {u"PASIVO_201", u"C31", 480}, {u"PASIVO_201", u"C34", 70}, {u"PASIVO_201", u"C36", 30},
      {u"PASIVO_201", u"C37", 20}},
     {{u"ACTIVO_201", u"TOTAL", 1510}, {u"PASIVO_201", u"C27", 1030}, {u"PASIVO_201", u"TOTAL", 1510},
      {u"PASIVO_201", u"C38", 50}}},
    {"beneficio_con_gastos_de_personal",
     {{u"SUEL_SAL_201", u"C00", 1000}, {u"SUEL_SAL_201", u"C02", 200}, {u"CARGAS_SOC_201", u"C00", 300},
      {u"CARGAS_SOC_201", u"C01", 50}, {u"CARGAS_SOC_201", u"C03", 25}, {u"DEBE_201", u"C00", 2000},
      {u"DEBE_201", u"C15", 100}, {u"HABER_201", u"C20", 5000}, {u"HABER_201", u"C21", 500},
      {u"HABER_201", u"C23", 25}},
     {{u"SUEL_SAL_201", u"TOTAL", 1200}, {u"CARGAS_SOC_201", u"TOTAL", 375}, {u"DEBE_201", u"C01", 1200},
      {u"DEBE_201", u"C02", 375}, {u"DEBE_201", u"C03", 1575}, {u"HABER_201", u"C22", 5500},
      {u"DEBE_201", u"RESULTADO", 1850}, {u"DEBE_201", u"TOTAL", 5525}, {u"HABER_201", u"TOTAL", 5525},
      {u"PASIVO_201", u"C24", 1850}, {u"PASIVO_201", u"C27", 1850}, {u"PASIVO_201", u"TOTAL", 1850},
      {u"BASE_REPARTO_201", u"C00", 1850}, {u"BASE_REPARTO_201", u"TOTAL", 1850}}},
    {"perdidas_compensadas_con_reservas",
     {{u"DEBE_201", u"C04", 800}, {u"DEBE_201", u"C07", 200}, {u"HABER_201", u"C28", 300},
      {u"BASE_REPARTO_201", u"C01", 1000}, {u"BASE_REPARTO_201", u"C02", 200},
      {u"DISTRIBUCION_201", u"C12", 300}, {u"DISTRIBUCION_201", u"C13", 200}},
     {{u"HABER_201", u"RESULTADO", 700}, {u"DEBE_201", u"TOTAL", 1000}, {u"HABER_201", u"TOTAL", 1000},
      {u"PASIVO_201", u"C24", -700}, {u"PASIVO_201", u"C27", -700}, {u"PASIVO_201", u"TOTAL", -700},
      {u"BASE_REPARTO_201", u"C00", -700}, {u"BASE_REPARTO_201", u"TOTAL", 500},
      {u"DISTRIBUCION_201", u"TOTAL", 500}}},
    {"cuenta_sin_resultado",
     {{u"DEBE_201", u"C06", 100}, {u"HABER_201", u"C20", 100}},
     {{u"HABER_201", u"C22", 100}, {u"DEBE_201", u"TOTAL", 100}, {u"HABER_201", u"TOTAL", 100}}},
};

// The pages in an order in which each reads only what the pages before it
// have accepted: the staff costs, the account, the distribution, the balance.
const QStringList kPaginas = {u"SUEL_SAL_201"_s, u"CARGAS_SOC_201"_s, u"PYG_201"_s, u"DIS_201"_s, u"BAL_201"_s};

class Calculos201 : public Prueba201, public ::testing::WithParamInterface<CasoCalculo> {};

TEST_P(Calculos201, LasPaginasYLaDeclaracionCalculanLoMismo) {
  comprobarCalculos(kPaginas, GetParam().entradas, GetParam().esperados);
}

INSTANTIATE_TEST_SUITE_P(Modelo201, Calculos201, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<CasoCalculo>& info) { return info.param.nombre; });

}  // namespace
}  // namespace quelt::pruebas
