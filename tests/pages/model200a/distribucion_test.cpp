#include "entornoestados.h"
#include "paginasprueba.h"

#include "controls/edtext.h"
#include "controls/logic/colorvb.h"
#include "pages/model200a_results/dis_200a.h"
#include "pages/template/pantallaapartado.h"
#include "sibling/campopantalla.h"
#include "sibling/definicionpantalla.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

// The boxes of the distribution proper, the cooperative funds among them.
constexpr int kPrimera = 5;
constexpr int kUltima = 15;
constexpr int kFondoReserva = 6;
constexpr int kFondoEducacion = 7;

// A definition that binds the cooperative-fund fields to boxes: field and
// box index; none at all when `enlaces` is empty.
struct CasoFondos {
  const char* nombre;
  std::optional<std::vector<std::pair<const char16_t*, int>>> enlaces;
  std::vector<int> abiertas;
  int mensajes;
};

const CasoFondos kCasos[] = {
    {"como_la_pantalla", {{{u"FON_RES", kFondoReserva}, {u"FON_EDU", kFondoEducacion}}},
     {kFondoReserva, kFondoEducacion}, 0},
    {"sin_fondo_de_reserva", {{{u"FON_EDU", kFondoEducacion}}}, {kFondoEducacion}, 1},
    {"sin_ninguno", {{}}, {}, 2},
    {"en_otras_casillas", {{{u"FON_RES", 9}, {u"FON_EDU", kPrimera}}}, {9, kPrimera}, 0},
    {"sin_definicion", std::nullopt, {}, 2},
};

void PrintTo(const CasoFondos& c, std::ostream* os) { *os << c.nombre; }

class Fondos : public PruebaEstados, public ::testing::WithParamInterface<CasoFondos> {};

// Whatever the binding made of the boxes, the cooperative funds come out as
// entry boxes, found by their fields; a field without a box is told, and
// the other one is still opened; no other box is touched.
TEST_P(Fondos, LosFondosCooperativosQuedanAbiertosALaEntrada) {
  const CasoFondos& caso = GetParam();
  const std::unique_ptr<PantallaApartado> pagina = mostrar(u"frm200A_Dis"_s, u"DIS_200A"_s);
  ASSERT_TRUE(pagina);
  // As the page loads from the program's definition: both open, black on white.
  for (int i : {kFondoReserva, kFondoEducacion}) {
    edText* c = PaginasPrueba::caja(*pagina, i);
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(c->booDeSalida()) << i;
    EXPECT_TRUE(c->Enabled()) << i;
    EXPECT_EQ(colorVB(c->BackColor()), QColor(Qt::white)) << i;
    EXPECT_EQ(colorVB(c->ForeColor()), QColor(Qt::black)) << i;
  }

  // A binding that makes every line an output box.
  for (int i = kPrimera; i <= kUltima; ++i) PaginasPrueba::caja(*pagina, i)->booDeSalida(true);
  std::optional<DefinicionPantalla> definicion;
  if (caso.enlaces) {
    QList<CampoPantalla> campos;
    for (const auto& [campo, indice] : *caso.enlaces)
      campos << CampoPantalla({{u"CONTROL"_s, u"edText"_s}, {u"INDICE"_s, indice},
                               {u"REGISTRO"_s, u"DISTRIBUCION_200A"_s}, {u"CAMPO"_s, QString::fromUtf16(campo)}});
    definicion.emplace(QHash<QString, QVariant>{{u"PANTALLA"_s, u"DIS_200A"_s}}, campos);
  }
  interaccion_.limpiar();
  DIS_200A::INICIALIZAR_PANTALLAS(*pagina, definicion ? &*definicion : nullptr);

  ASSERT_EQ(interaccion_.mensajes().size(), caso.mensajes) << interaccion_.textos().join(u'\n').toStdString();
  for (const QString& titulo : interaccion_.titulos()) EXPECT_EQ(titulo, u"INICIALIZAR_PANTALLAS"_s);
  if (caso.mensajes > 0) {
    EXPECT_TRUE(interaccion_.textos().first().startsWith(u"No se encuentra en la pantalla la casilla del campo FON_"_s))
        << interaccion_.textos().first().toStdString();
  }
  for (int i = kPrimera; i <= kUltima; ++i) {
    SCOPED_TRACE(i);
    const bool abierta = std::find(caso.abiertas.begin(), caso.abiertas.end(), i) != caso.abiertas.end();
    edText* c = PaginasPrueba::caja(*pagina, i);
    EXPECT_EQ(c->booDeSalida(), !abierta);
    EXPECT_EQ(c->Enabled(), abierta);
    if (abierta) {
      EXPECT_EQ(colorVB(c->BackColor()), QColor(Qt::white));
    }
  }
  EXPECT_EQ(pagina->Estado(), 4);
  PaginasPrueba::pulsar(*pagina, u"Cmd"_s, 1);
}

INSTANTIATE_TEST_SUITE_P(Modelo200A, Fondos, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<CasoFondos>& info) { return info.param.nombre; });

}  // namespace
}  // namespace quelt::pruebas
