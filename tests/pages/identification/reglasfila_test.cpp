/*
 * Checks three small rules of the identification rows through static calls, with no declaration or
 * page behind them. They differ in how they treat blanks and case, and the tables pin that down
 * for each one.
 */
#include "pages/identification/logic/marcanoresidente.h"
#include "pages/identification/logic/nombreadministrador.h"
#include "pages/identification/logic/panelesestablecimiento.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

TEST(PanelesEstablecimiento, LaClaveDiceQuePanelesSeVen) {
  struct Caso {
    QString clave;
    bool conocida, arrendador, alquiler;
  };
  // The key is trimmed but its case counts: " CE " shows the landlord panel, while "ar" is
  // unknown. Empty or blank is a known key with both panels hidden, so booConocida is what tells
  // it from "XX", which hides them too.
  for (const Caso& c : {Caso{QString(), true, false, false}, Caso{u"  "_s, true, false, false},
                        Caso{u"PR"_s, true, false, false}, Caso{u" CE "_s, true, true, false},
                        Caso{u"AR"_s, true, true, true}, Caso{u"ar"_s, false, false, false},
                        Caso{u"XX"_s, false, false, false}}) {
    SCOPED_TRACE(c.clave.toStdString());
    const auto d = PanelesEstablecimiento::deClave(c.clave);
    EXPECT_EQ(d.booConocida, c.conocida);
    EXPECT_EQ(d.booArrendador, c.arrendador);
    EXPECT_EQ(d.booAlquiler, c.alquiler);
  }
}

TEST(MarcaNoResidente, SoloUnaXExactaEsNoResidente) {
  EXPECT_EQ(MarcaNoResidente::strDeCasilla(true), u"X"_s);
  EXPECT_EQ(MarcaNoResidente::strDeCasilla(false), u"R"_s);
  // No trimming or case folding here, unlike the panel key: " X" and "x" count as resident, as do
  // an empty mark and an unexpected letter.
  for (const auto& [marca, noResidente] : {std::pair{u"X"_s, true}, std::pair{u"R"_s, false},
                                            std::pair{QString(), false}, std::pair{u"x"_s, false},
                                            std::pair{u" X"_s, false}, std::pair{u"S"_s, false}}) {
    SCOPED_TRACE(marca.toStdString());
    EXPECT_EQ(MarcaNoResidente::booNoResidente(marca), noResidente);
  }
}

TEST(NombreAdministrador, LosBlancosNoSonUnNombre) {
  // A tab counts as blank too, and one letter is enough; blanks around a real name don't
  // invalidate it.
  for (const auto& [nombre, valido] : {std::pair{QString(), false}, std::pair{u"   "_s, false},
                                        std::pair{u"\t"_s, false}, std::pair{u"A"_s, true},
                                        std::pair{u"  Ana Etxeberria  "_s, true}}) {
    SCOPED_TRACE(nombre.toStdString());
    EXPECT_EQ(NombreAdministrador::booValido(nombre), valido);
  }
}

}  // namespace
}  // namespace quelt
