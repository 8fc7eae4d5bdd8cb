/*
 * Checks the identification rules as plain functions, without opening a page: table loops feed a
 * text and compare the whole result. Checks that need lists or people run on the Reglas fixture
 * and its agente(), while zero padding and the import question take just their arguments and use a
 * bare TEST. Optional results keep "no answer" apart from an answer such as "000".
 */
#include "entornoidentificacion.h"

#include "pages/identification/logic/reglasidentificacion.h"
#include "sibling/datosdeclaracion.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

namespace r = reglas_identificacion;

using Reglas = Identificacion;

// A number yields a form only when its control character fits: 12345678 mod 23 is 14, which stands
// for Z, so the same digits with A give nullopt, as does an empty number.
TEST_F(Reglas, LaFormaJuridicaSaleDelNumero) {
  struct Caso {
    QString numero;
    std::optional<QString> forma;
  };
  for (const Caso& c : {Caso{u"12345678Z"_s, u"F"_s}, Caso{u"X1234567L"_s, u"F"_s}, Caso{u"B12345674"_s, u"J"_s},
                        Caso{u"A58818501"_s, u"J"_s}, Caso{u"12345678A"_s, std::nullopt},
                        Caso{u"A58818502"_s, std::nullopt}, Caso{QString(), std::nullopt}})
    EXPECT_EQ(r::formaJuridica(agente(), c.numero), c.forma) << c.numero.toStdString();
}

TEST_F(Reglas, ElTerritorioYLosCodigosDeLasListas) {
  EXPECT_EQ(r::strTextoTerritorio(u"  tarvenia "_s), u"TARVENA"_s);
  // One letter more and the name stays as it is: the replacement needs the whole text, not a
  // prefix.
  EXPECT_EQ(r::strTextoTerritorio(u"TARVENIAS"_s), u"TARVENIAS"_s);
  struct Caso {
    QString texto;
    bool noResidente;
    std::optional<QString> codigo;
  };
  // The flag picks the list, so FRANCIA is 250 for a non-resident but 000 among the provinces.
  // Text that matches nothing gives 000; blank text gives nullopt.
  for (const Caso& c : {Caso{u"TARVENA"_s, false, u"48"_s}, Caso{u" zaragoza"_s, false, u"50"_s},
                        Caso{u"Ávila"_s, false, u"05"_s}, Caso{u"NARNIA"_s, false, u"000"_s},
                        Caso{u"FRANCIA"_s, false, u"000"_s}, Caso{u"francia"_s, true, u"250"_s},
                        Caso{u"Frantzia"_s, true, u"250"_s}, Caso{u"   "_s, false, std::nullopt},
                        Caso{QString(), true, std::nullopt}})
    EXPECT_EQ(r::codigoLista(agente(), c.texto, u"CAS"_s, r::strListaProvincia(c.noResidente)), c.codigo)
        << c.texto.toStdString();
}

// Bank codes take their zeros on the left, postal codes (province first) on
// the right.
TEST(ReglasSinDeclaracion, LosCodigosCortosSeRellenanPorSuLado) {
  struct Caso {
    QString texto;
    int longitud;
    r::Relleno lado;
    QString resultado;
  };
  constexpr auto kIzquierda = r::Relleno::Izquierda;
  constexpr auto kDerecha = r::Relleno::Derecha;
  // Blanks go before the zeros are counted: " 2 " to width 5 on the right is 20000. Empty text
  // stays empty instead of becoming all zeros, and width 0 cuts nothing.
  for (const Caso& c : {Caso{u"49"_s, 4, kIzquierda, u"0049"_s}, Caso{u"48"_s, 5, kDerecha, u"48000"_s},
                        Caso{u" 7 "_s, 2, kIzquierda, u"07"_s}, Caso{u" 2 "_s, 5, kDerecha, u"20000"_s},
                        Caso{u"2095"_s, 4, kIzquierda, u"2095"_s}, Caso{u"48001"_s, 5, kDerecha, u"48001"_s},
                        Caso{QString(), 4, kIzquierda, QString()}, Caso{QString(), 5, kDerecha, QString()},
                        Caso{u"49"_s, 0, kIzquierda, u"49"_s}, Caso{u"48"_s, 0, kDerecha, u"48"_s}})
    EXPECT_EQ(r::strRellenarCeros(c.texto, c.longitud, c.lado), c.resultado) << c.texto.toStdString() << c.longitud;
  EXPECT_EQ(r::strPreguntaImportar(u"¿Importar?"_s, u"B12345674"_s), u"¿Importar? B12345674 ?"_s);
}

TEST_F(Reglas, LaPersonaSeBuscaPorSuNumeroEntreLasDeLaDeclaracion) {
  nuevaFila(u"REL_ADM_LST"_s, {{u"NIF"_s, u"12345678Z"_s}, {u"NOMBRE"_s, u"PEREZ"_s}});
  rehacerPersonas();
  // Positions count from 1, leaving 0 for no match, an empty number or a null declaration. The
  // lower-case z still finds the row stored with Z.
  EXPECT_GT(r::lngPosicionPersona(agente().objDeclaracion().get(), u"12345678z"_s), 0);
  EXPECT_EQ(r::lngPosicionPersona(agente().objDeclaracion().get(), u"B12345674"_s), 0);
  EXPECT_EQ(r::lngPosicionPersona(agente().objDeclaracion().get(), QString()), 0);
  EXPECT_EQ(r::lngPosicionPersona(nullptr, u"12345678Z"_s), 0);
}

}  // namespace
}  // namespace quelt::pruebas
