/*
 * Checks Spanish tax numbers from two sides: clasificar takes a complete number and gives its
 * class and whether its control character is right, and caracterControl takes the number without
 * that character and works it out. The last test joins the two, completing a number with the one
 * and validating it with the other.
 */
#include "sibling/nif.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace quelt;
using namespace Qt::StringLiterals;

TEST(Nif, ClasificaNumerosCompletos) {
  // The class depends on the form of the number and valido on its control character, so 12345678A
  // is still a Dni of type NIF, though not valid. Only an unrecognised form loses its type.
  struct Caso {
    QString numero;
    nif::Clase clase;
    bool valido;
    QString tipo;
  };
  // For Y1234567 the digits become 11234567, whose remainder by 23 is 10, the letter X. For the
  // entity body 1234567, the even places add 2 + 4 + 6 = 12 and the doubled odd ones, with their
  // digits added, 2 + 6 + 1 + 5 = 14. The sum 26 needs 4 to reach the next ten.
  const std::vector<Caso> casos = {
      // Identity cards: 12345678 mod 23 = 14 -> Z; 0 -> T.
      {u"12345678Z"_s, nif::Clase::Dni, true, u"NIF"_s},
      {u"12345678z"_s, nif::Clase::Dni, true, u"NIF"_s},
      {u" 12345678-Z "_s, nif::Clase::Dni, true, u"NIF"_s},
      {u"12.345.678 Z"_s, nif::Clase::Dni, true, u"NIF"_s},
      {u"00000000T"_s, nif::Clase::Dni, true, u"NIF"_s},
      {u"12345678A"_s, nif::Clase::Dni, false, u"NIF"_s},
      // Foreigners: X, Y, Z stand for 0, 1, 2.
      {u"X1234567L"_s, nif::Clase::Extranjero, true, u"NIF"_s},
      {u"y1234567x"_s, nif::Clase::Extranjero, true, u"NIF"_s},
      {u"Z1234567R"_s, nif::Clase::Extranjero, true, u"NIF"_s},
      {u"X1234567X"_s, nif::Clase::Extranjero, false, u"NIF"_s},
      // Natural persons without identity card: letter of the seven digits.
      {u"K1234567L"_s, nif::Clase::PersonaEspecial, true, u"NIF"_s},
      {u"M1234567Z"_s, nif::Clase::PersonaEspecial, false, u"NIF"_s},
      // Legal entities: 1234567 gives the digit 4 and the letter D.
      {u"B12345674"_s, nif::Clase::Entidad, true, u"CIF"_s},
      {u"B1234567D"_s, nif::Clase::Entidad, false, u"CIF"_s},  // a company takes the digit
      {u"P1234567D"_s, nif::Clase::Entidad, true, u"CIF"_s},
      {u"P12345674"_s, nif::Clase::Entidad, false, u"CIF"_s},  // a public body takes the letter
      {u"G12345674"_s, nif::Clase::Entidad, true, u"CIF"_s},   // either
      {u"g1234567d"_s, nif::Clase::Entidad, true, u"CIF"_s},
      {u"A58818501"_s, nif::Clase::Entidad, true, u"CIF"_s},
      {u"A58818502"_s, nif::Clase::Entidad, false, u"CIF"_s},
      // Not recognisable: wrong length, unknown first letter, letters inside.
      {u""_s, nif::Clase::Ninguna, false, u""_s},
      {u"   "_s, nif::Clase::Ninguna, false, u""_s},
      {u"1234567Z"_s, nif::Clase::Ninguna, false, u""_s},
      {u"123456789Z"_s, nif::Clase::Ninguna, false, u""_s},
      {u"B1234567"_s, nif::Clase::Ninguna, false, u""_s},
      {u"T1234567A"_s, nif::Clase::Ninguna, false, u""_s},
      {u"I12345674"_s, nif::Clase::Ninguna, false, u""_s},
      {u"B12A45674"_s, nif::Clase::Ninguna, false, u""_s},
      {u"1234X678Z"_s, nif::Clase::Ninguna, false, u""_s},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.numero.toStdString());
    const auto c = nif::clasificar(caso.numero);
    EXPECT_EQ(c.clase, caso.clase);
    EXPECT_EQ(c.valido, caso.valido);
    EXPECT_EQ(c.strTipo(), caso.tipo);
  }
}

TEST(Nif, CalculaElCaracterDeControl) {
  // The number comes without its control character; control is empty when none can be worked out,
  // as with a wrong length or an unknown first letter.
  struct Caso {
    QString numero;
    bool extranjera;
    std::optional<QString> control;
  };
  // Short plain numbers are filled with zeros on the left here, so 0 gives T, whereas clasificar
  // refuses the short 1234567Z. Numbers with a leading letter are not filled: B123456 gives
  // nothing. G changes from 4 to D with the option.
  const std::vector<Caso> casos = {
      {u"12345678"_s, false, u"Z"_s},
      {u"12345678"_s, true, u"Z"_s},  // the option only matters to legal forms
      {u"1234567"_s, false, u"L"_s},  // 01234567
      {u"0"_s, false, u"T"_s},
      {u" 1234 5678 "_s, false, u"Z"_s},
      {u"x1234567"_s, false, u"L"_s},
      {u"Y1234567"_s, false, u"X"_s},
      {u"K1234567"_s, false, u"L"_s},
      {u"B1234567"_s, false, u"4"_s},
      {u"B1234567"_s, true, u"4"_s},  // companies always take the digit
      {u"P1234567"_s, false, u"D"_s},  // public bodies always take the letter
      {u"Q1234567"_s, true, u"D"_s},
      {u"G1234567"_s, false, u"4"_s},
      {u"G1234567"_s, true, u"D"_s},
      {u"a5881850"_s, false, u"1"_s},
      {u""_s, false, std::nullopt},
      {u"123456789"_s, false, std::nullopt},
      {u"B123456"_s, false, std::nullopt},
      {u"B12345678"_s, false, std::nullopt},
      {u"T1234567"_s, false, std::nullopt},
      {u"N12X4567"_s, true, std::nullopt},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.numero.toStdString() + (caso.extranjera ? " extranjera" : " nacional"));
    EXPECT_EQ(nif::caracterControl(caso.numero, caso.extranjera), caso.control);
  }
}

TEST(Nif, ElCaracterCalculadoCompletaUnNumeroValido) {
  // W0000000 is the edge case of the entity sum: it is zero, so ten less its last digit has to
  // wrap round to 0.
  const QStringList cuerpos = {u"87654321"_s, u"X7654321"_s, u"L7654321"_s, u"A7654321"_s,
                               u"S7654321"_s, u"F7654321"_s, u"W0000000"_s};
  for (const auto& cuerpo : cuerpos) {
    for (bool extranjera : {false, true}) {
      SCOPED_TRACE(cuerpo.toStdString());
      const auto control = nif::caracterControl(cuerpo, extranjera);
      // Stops before the dereference below, which is undefined for an empty optional.
      ASSERT_TRUE(control.has_value());
      EXPECT_TRUE(nif::clasificar(cuerpo + *control).valido);
    }
  }
}
