/*
 * Checks the conversion between a field's stored form and its screen form, in both directions and
 * without a window. Values are stored in a record, shown with strValorPantalla and read back with
 * booValorDesdePantalla, whose result says whether the field took the text while a separate
 * Resultado carries any warning. The second test covers amounts at the edge of the range.
 */
#include "declaracionprueba.h"

#include "sibling/definicionregistro.h"
#include "sibling/registrodatos.h"
#include "sibling/valorpantalla.h"
#include "common/resultado.h"

#include <gtest/gtest.h>

#include <vector>

using namespace quelt;
using namespace quelt::pruebas;
using namespace Qt::StringLiterals;

TEST(ValorPantalla, DeLaBaseDeDatosALaPantallaYDeVuelta) {
  DefinicionesRegistrosPrueba defs;
  defs.definir(u"R"_s, {u"IMPORTE:IM"_s, u"ANO:N0"_s, u"PORC:PR"_s, u"TRES:N3"_s, u"FECHA:FE"_s, u"MARCA:MR"_s,
                        u"TEXTO:TX"_s});
  const RegistroPtr r = defs.objDefinicion(u"R"_s)->objNuevoRegistro();
  struct Caso {
    QString campo;
    QString base;      // stored
    QString pantalla;  // shown
    QString tecleado;  // typed back
    QString leido;     // stored after reading it
  };
  // A zero amount is shown as an empty box and reads back as empty, while a zero in the N0 field
  // ANO stays 0 both ways.
  const std::vector<Caso> casos = {
      {u"IMPORTE"_s, u"1234.5"_s, u"1.234,50"_s, u"1.234,5"_s, u"1234.5"_s},
      {u"IMPORTE"_s, u"-0.05"_s, u"-0,05"_s, u"-0,05"_s, u"-0.05"_s},
      {u"IMPORTE"_s, u"0"_s, u""_s, u""_s, u""_s},
      {u"ANO"_s, u"2003"_s, u"2003"_s, u"2003"_s, u"2003"_s},
      {u"ANO"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s},
      {u"PORC"_s, u"12.5"_s, u"12,50"_s, u"7,25"_s, u"7.25"_s},
      {u"TRES"_s, u"1.234"_s, u"1,234"_s, u"0,5"_s, u"0.5"_s},
      {u"FECHA"_s, u"20030131"_s, u"31/01/2003"_s, u"15/02/2003"_s, u"20030215"_s},
      {u"MARCA"_s, u"1"_s, u"1"_s, u"0"_s, u"0"_s},
      {u"TEXTO"_s, u" con blancos "_s, u" con blancos "_s, u"otro"_s, u"otro"_s},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE((c.campo + u" "_s + c.base).toStdString());
    ASSERT_TRUE(r->strValor(c.campo, c.base));
    EXPECT_EQ(strValorPantalla(*r, c.campo), c.pantalla);
    // A new Resultado for each case tests as true while it holds no warning.
    Resultado aviso;
    EXPECT_TRUE(booValorDesdePantalla(*r, c.campo, c.tecleado, aviso));
    EXPECT_TRUE(aviso);
    EXPECT_EQ(r->strValor(c.campo), c.leido);
  }
  Resultado aviso;
  // The field keeps 20030215 from the last date in the table. Both refusals show in the return
  // value only, so aviso still tests as true at the end.
  EXPECT_FALSE(booValorDesdePantalla(*r, u"FECHA"_s, u"32/13/2003"_s, aviso));
  EXPECT_EQ(r->strValor(u"FECHA"_s), u"20030215"_s);
  EXPECT_FALSE(booValorDesdePantalla(*r, u"NO_EXISTE"_s, u"1"_s, aviso));
  EXPECT_EQ(strValorPantalla(*r, u"NO_EXISTE"_s), u""_s);
  EXPECT_TRUE(aviso);
}

// An amount typed beyond the range keeps its rounded fraction and gives the
// overflow for the page to show; one stored beyond the range is not an
// amount, as a longer one never was, so it is refused instead of turning
// into its fraction.
TEST(ValorPantalla, UnImporteFueraDeRangoSeAvisaDesdeLaPantallaYSeRechazaDesdeLaBaseDeDatos) {
  DefinicionesRegistrosPrueba defs;
  defs.definir(u"R"_s, {u"IMPORTE:IM"_s});
  const RegistroPtr r = defs.objDefinicion(u"R"_s)->objNuevoRegistro();
  Resultado aviso;
  // The call succeeds despite the overflow, so a caller has to look at aviso to learn of it.
  EXPECT_TRUE(booValorDesdePantalla(*r, u"IMPORTE"_s, u"1.000.000.000.000.000,25"_s, aviso));
  EXPECT_EQ(r->strValor(u"IMPORTE"_s), u"0.25"_s);
  EXPECT_EQ(aviso.strTitulo(), u"KGZ_COMUN:curCrearCurrency"_s);
  EXPECT_EQ(aviso.strMensaje(), u"Desbordamiento"_s);

  for (const QString& base : {u"1000000000000000.25"_s, u"922337203685478"_s, u"-922337203685477.995"_s}) {
    SCOPED_TRACE(base.toStdString());
    EXPECT_FALSE(r->strValor(u"IMPORTE"_s, base));
    // A refused store leaves the earlier 0.25 untouched.
    EXPECT_EQ(r->strValor(u"IMPORTE"_s), u"0.25"_s);
  }
  // The largest whole part accepted here is 922337203685477; with .99 it makes 92233720368547799
  // cents, and 922337203685478 was refused above.
  EXPECT_TRUE(r->strValor(u"IMPORTE"_s, u"922337203685477.99"_s));
  EXPECT_EQ(r->curValor(u"IMPORTE"_s).centimos(), 92233720368547799);
}
