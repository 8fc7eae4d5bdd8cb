#include "pages/template/logic/ensanchecolumnas.h"

#include <gtest/gtest.h>

#include <QList>
#include <QRect>

using namespace quelt;

namespace {

struct CasoColumnas {
  const char* nombre;
  QList<QRect> piezas;
  QList<int> extras;
  QList<QRect> esperadas;
  int total;
};

void PrintTo(const CasoColumnas& c, std::ostream* os) { *os << c.nombre; }

class EnsancheColumnas : public ::testing::TestWithParam<CasoColumnas> {};

TEST_P(EnsancheColumnas, HaceSitioSinRomperLasColumnas) {
  const CasoColumnas& c = GetParam();
  int total = -1;
  EXPECT_EQ(colEnsancharColumnas(c.piezas, c.extras, total), c.esperadas);
  EXPECT_EQ(total, c.total);
}

// A label and its box in each row, the buttons under them at the right.
const QRect kEtiqueta1(0, 0, 100, 20), kEtiqueta2(0, 30, 100, 20);
const QRect kCaja1(110, 0, 100, 20), kCaja2(110, 30, 100, 20);
const QRect kBoton(160, 60, 50, 20);

INSTANTIATE_TEST_SUITE_P(
    Casos, EnsancheColumnas,
    ::testing::Values(
        CasoColumnas{"TodoCabe", {kEtiqueta1, kCaja1, kBoton}, {0, 0, 0}, {kEtiqueta1, kCaja1, kBoton}, 0},
        // The column widens as one by its widest need; what begins at its
        // right edge or after it moves; the labels stay.
        CasoColumnas{"UnaColumnaDeCajas",
                     {kEtiqueta1, kCaja1, kEtiqueta2, kCaja2, QRect(210, 0, 40, 20)},
                     {0, 30, 0, 10, 0},
                     {kEtiqueta1, QRect(110, 0, 130, 20), kEtiqueta2, QRect(110, 30, 130, 20), QRect(240, 0, 40, 20)},
                     30},
        // A piece that spans the edge (a title over the columns, the buttons
        // under them) widens with it.
        CasoColumnas{"LoQueCruzaSeEnsancha",
                     {QRect(0, 0, 300, 20), kCaja2, kBoton},
                     {0, 25, 0},
                     {QRect(0, 0, 325, 20), QRect(110, 30, 125, 20), QRect(160, 60, 75, 20)},
                     25},
        // Two columns: the room of the first moves the second, which then
        // takes its own.
        CasoColumnas{"DosColumnas",
                     {QRect(0, 0, 100, 20), QRect(120, 0, 100, 20)},
                     {20, 10},
                     {QRect(0, 0, 120, 20), QRect(140, 0, 110, 20)},
                     30}),
    [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
