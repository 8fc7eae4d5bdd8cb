/*
 * Reads amounts from several text forms through the user-facing conversions and checks both the
 * value in hundredths and the message shown. A recorder stands in for the user during each case,
 * so a conversion has to run while that case's recorder is alive.
 */
#include "controls/logic/importeusuario.h"

#include "imprimirqt.h"
#include "interacciongrabadora.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace quelt;
using namespace Qt::StringLiterals;

// The conversions for the user show an overflow at once, under the module's
// title with the information icon, and keep the rounded fraction; an amount
// in range shows nothing.
TEST(ImporteUsuario, UnImporteFueraDeRangoSeAvisaUnaVezYSeQuedaConLaFraccion) {
  struct Caso {
    const char* nombre;
    std::function<Moneda()> leer;
    qint64 centimos;
    QString titulo;  // empty: no message
    QString texto;
  };
  // In "base" .999 rounds to 1.00, so 100 remains once the integer part is given up; in "pantalla"
  // the fraction keeps its sign, -25. With kUnidadPesetas 1234.5 rounds to 1235 whole units,
  // stored as 123500.
  const std::vector<Caso> casos = {
      {"base", [] { return curBAS_VAL(u"922337203685477.999"_s); }, 100, u"KGZ_COMUN:curCrearCurrency"_s,
       u"Desbordamiento"_s},
      {"pantalla", [] { return curPAN_VAL(u"-1.000.000.000.000.000,25"_s); }, -25,
       u"KGZ_COMUN:curCrearCurrency"_s, u"Desbordamiento"_s},
      {"partes", [] { return curCrearCurrency(u"+"_s, u"12a"_s, u"25"_s); }, 25, u"KGZ_COMUN:curCrearCurrency"_s,
       u"No coinciden los tipos"_s},
      {"fraccion", [] { return curCrearCurrency(u"+"_s, u"1"_s, u"2x"_s); }, 100,
       u"KGZ_COMUN:strRedondearDecimales"_s, u"No coinciden los tipos"_s},
      {"en_rango", [] { return curPAN_VAL(u"922.337.203.685.477,99"_s); }, 92233720368547799, {}, {}},
      {"pesetas", [] { return curBAS_VAL(u"1234.5"_s, kUnidadPesetas); }, 123500, {}, {}},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    // Created anew on each turn, so messages of earlier cases are not counted.
    pruebas::InteraccionGrabadora grabadora;
    EXPECT_EQ(caso.leer().centimos(), caso.centimos);
    if (caso.titulo.isEmpty()) {
      EXPECT_TRUE(grabadora.mensajes().isEmpty());
      continue;
    }
    // Fatal on purpose: first() on an empty list is not allowed. A failure here also ends the
    // remaining cases.
    ASSERT_EQ(grabadora.mensajes().size(), 1);
    EXPECT_EQ(grabadora.mensajes().first().titulo, caso.titulo);
    EXPECT_EQ(grabadora.mensajes().first().texto, caso.texto);
    EXPECT_EQ(grabadora.mensajes().first().icono, Icono::Informacion);
  }
}
