#include "sibling/ui/valorpantallaventana.h"

#include "declaracionprueba.h"
#include "imprimirqt.h"
#include "interacciongrabadora.h"
#include "sibling/definicionregistro.h"
#include "sibling/registrodatos.h"

#include <gtest/gtest.h>

using namespace quelt;
using namespace quelt::pruebas;
using namespace Qt::StringLiterals;

// A page's amount typed beyond the range is told to the user as the
// conversion's overflow, and the field keeps the rounded fraction.
TEST(ValorPantallaVentana, UnImporteFueraDeRangoSeAvisaAlUsuario) {
  DefinicionesRegistrosPrueba defs;
  defs.definir(u"R"_s, {u"IMPORTE:IM"_s});
  const RegistroPtr r = defs.objDefinicion(u"R"_s)->objNuevoRegistro();
  InteraccionGrabadora grabadora;
  EXPECT_TRUE(booValorDesdePantalla(*r, u"IMPORTE"_s, u"1.234,50"_s));
  EXPECT_TRUE(grabadora.mensajes().isEmpty());
  EXPECT_TRUE(booValorDesdePantalla(*r, u"IMPORTE"_s, u"1.000.000.000.000.000,25"_s));
  EXPECT_EQ(r->strValor(u"IMPORTE"_s), u"0.25"_s);
  ASSERT_EQ(grabadora.mensajes().size(), 1);
  EXPECT_EQ(grabadora.mensajes().first().titulo, u"KGZ_COMUN:curCrearCurrency"_s);
  EXPECT_EQ(grabadora.mensajes().first().texto, u"Desbordamiento"_s);
}
