/*
 * Feeds tables of texts to the numeric text helpers and compares the results with the expected
 * ones. The two splitting tests gather sign, whole part and fraction in a Partes, filled through
 * output arguments, and hand it to comprobarPartes. In the long table of small helpers a row pairs
 * a lambda with the text it must give. The loops written here put the input in a SCOPED_TRACE, so
 * a failure names its row and the remaining rows still run.
 */
#include "common/textonumerico.h"
#include "casostexto.h"
#include "interacciongrabadora.h"

#include <gtest/gtest.h>

#include <vector>

using namespace quelt;
using namespace Qt::StringLiterals;

namespace {

struct Partes {
  QString signo;
  QString entero;
  QString fraccion;
};

// EXPECT rather than ASSERT, so a wrong sign does not hide a wrong fraction in the same row.
void comprobarPartes(const Partes& obtenidas, const Partes& esperadas) {
  EXPECT_EQ(obtenidas.signo, esperadas.signo);
  EXPECT_EQ(obtenidas.entero, esperadas.entero);
  EXPECT_EQ(obtenidas.fraccion, esperadas.fraccion);
}

}  // namespace

TEST(TextoNumerico, TrocearPorElUltimoSeparador) {
  struct Caso {
    QString texto;
    QString separador;
    Partes esperadas;
  };
  // The given separator marks the decimals and the other one is dropped: with a comma 1.234,560
  // gives 1234 and 56, while 1,5 read with a dot gives 15 and 0. When it repeats, the last one
  // splits, so 1,2,3 becomes 12 and 3. Outer zeros go, and a missing sign or part comes back as +
  // or 0.
  const std::vector<Caso> casos = {
      {u"1.234,560"_s, u","_s, {u"+"_s, u"1234"_s, u"56"_s}},
      {u"1,5"_s, u"."_s, {u"+"_s, u"15"_s, u"0"_s}},
      {u""_s, u","_s, {u"+"_s, u"0"_s, u"0"_s}},
      {u" -,5"_s, u","_s, {u"-"_s, u"0"_s, u"5"_s}},
      {u"+ 007,050"_s, u","_s, {u"+"_s, u"7"_s, u"05"_s}},
      {u"1,2,3"_s, u","_s, {u"+"_s, u"12"_s, u"3"_s}},
      {u"abc"_s, u","_s, {u"+"_s, u"0"_s, u"0"_s}},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.texto.toStdString());
    Partes p;
    voidTrocearNumero(caso.texto, p.signo, p.entero, p.fraccion, caso.separador);
    comprobarPartes(p, caso.esperadas);
  }
}

TEST(TextoNumerico, TrocearAdivinandoElSeparador) {
  // Here the separator is worked out from the text and the parts stay raw: no + is added, 007
  // keeps its zeros and a missing part is empty. Repeated dots group thousands, but 1,2,3 splits
  // at its first comma into 1 and 23.
  const std::vector<std::pair<QString, Partes>> casos = {
      {u"1.234.567"_s, {u""_s, u"1234567"_s, u""_s}},
      {u"-12.5"_s, {u"-"_s, u"12"_s, u"5"_s}},
      {u"1.234,5"_s, {u""_s, u"1234"_s, u"5"_s}},
      {u"+007,050"_s, {u"+"_s, u"007"_s, u"050"_s}},
      {u"  "_s, {u""_s, u""_s, u""_s}},
      {u"1,2,3"_s, {u""_s, u"1"_s, u"23"_s}},
  };
  for (const auto& [texto, esperadas] : casos) {
    SCOPED_TRACE(texto.toStdString());
    // Filled beforehand, so the blank row proves that the outputs are overwritten.
    Partes p{u"x"_s, u"x"_s, u"x"_s};
    voidTrocearNumeroSinSeparador(texto, p.signo, p.entero, p.fraccion);
    comprobarPartes(p, esperadas);
  }
}

// Rounding takes only the digits after the decimal point: 567 to two places is 0.57, 125 goes up
// to 0.13 and 996 carries into 1. Leading zeros count (05 is 0.05) and trailing ones are dropped.
TEST(TextoNumerico, AyudasDeCifrasYTextos) {
  // StrValorPantalla cuts where strRedondearDecimales rounds: 567 with two decimals shows 56. When
  // nothing but zeros would be shown the result is empty, as with 0 and 9 at no decimals.
  const std::vector<pruebas::CasoTexto> casos = {
      {"redondear", [] { return strRedondearDecimales(u"567"_s, 2).value(); }, u"0.57"_s},
      {"redondear", [] { return strRedondearDecimales(u"996"_s, 2).value(); }, u"1"_s},
      {"redondear", [] { return strRedondearDecimales(u"9949"_s, 2).value(); }, u"0.99"_s},
      {"redondear", [] { return strRedondearDecimales(u"125"_s, 2).value(); }, u"0.13"_s},
      {"redondear", [] { return strRedondearDecimales(u"5"_s, 2).value(); }, u"0.5"_s},
      {"redondear", [] { return strRedondearDecimales(u"05"_s, 2).value(); }, u"0.05"_s},
      {"redondear", [] { return strRedondearDecimales(u"5"_s, 0).value(); }, u"1"_s},
      {"redondear", [] { return strRedondearDecimales(u"49999"_s, 0).value(); }, u"0"_s},
      {"redondear", [] { return strRedondearDecimales(u"00"_s, 2).value(); }, u"0"_s},
      {"redondear", [] { return strRedondearDecimales(u"123456789012345678901234567"_s, 20).value(); },
       u"0.12345678901234567890"_s.chopped(1)},
      {"pantalla", [] { return StrValorPantalla(u"+"_s, u"0"_s, u"0"_s, 2, true); }, u""_s},
      {"pantalla", [] { return StrValorPantalla(u"-"_s, u"1234567"_s, u"5"_s, 2, true); }, u"-1.234.567,50"_s},
      {"pantalla", [] { return StrValorPantalla(u""_s, u"001234"_s, u"567"_s, 2, false); }, u"1234,56"_s},
      {"pantalla", [] { return StrValorPantalla(u"-"_s, u""_s, u"5"_s, 2, true); }, u"-0,50"_s},
      {"pantalla", [] { return StrValorPantalla(u"+"_s, u"0"_s, u"9"_s, 0, true); }, u""_s},
      {"pantalla", [] { return StrValorPantalla(u"-"_s, u"1234"_s, u""_s, 0, true); }, u"-1.234"_s},
      {"miles", [] { return strIncorporarSeparadoresDeMiles(u"1234567"_s, u"."_s); }, u"1.234.567"_s},
      {"miles", [] { return strIncorporarSeparadoresDeMiles(u" 123456 "_s, u"."_s); }, u"123.456"_s},
      {"miles", [] { return strIncorporarSeparadoresDeMiles(u"123"_s, u"."_s); }, u"123"_s},
      {"sin miles", [] { return strEliminarSeparadoresDeMiles(u"1.234.567"_s, u"."_s); }, u"1234567"_s},
      {"sin miles", [] { return strEliminarSeparadoresDeMiles(u".5 "_s, u"."_s); }, u"5"_s},
      {"sin miles", [] { return strEliminarSeparadoresDeMiles(u" 12 ."_s, u"."_s); }, u"12"_s},
      {"sin miles", [] { return strEliminarSeparadoresDeMiles(u" 1.2 "_s, u"."_s); }, u" 12 "_s},
      {"cifras", [] { return strEliminarCaracteresNoNumericos(u"a1-b2,3"_s); }, u"123"_s},
      {"cifras", [] { return strEliminarCaracteresNoNumericos(u"xyz"_s); }, u"0"_s},
      {"ceros izq", [] { return strEliminarCerosIzquierda(u"00120"_s); }, u"120"_s},
      {"ceros izq", [] { return strEliminarCerosIzquierda(u"000"_s); }, u"0"_s},
      {"ceros izq", [] { return strEliminarCerosIzquierda(u""_s); }, u""_s},
      {"ceros der", [] { return strEliminarCerosDerecha(u"01200"_s); }, u"012"_s},
      {"ceros der", [] { return strEliminarCerosDerecha(u"000"_s); }, u"0"_s},
      {"cero", [] { return strCeroSiVacio(u"   "_s); }, u"0"_s},
      {"cero", [] { return strCeroSiVacio(u" 5 "_s); }, u"5"_s},
      {"potencia", [] { return QString::number(lngPotencia(10, 2)); }, u"100"_s},
      {"potencia", [] { return QString::number(lngPotencia(2, 0)); }, u"1"_s},
      {"potencia", [] { return QString::number(lngPotencia(10, -1)); }, u"0"_s},
  };
  pruebas::comprobarTextos(casos);
}

TEST(TextoNumerico, RedondearUnaFraccionQueNoSonCifrasNoDaNada) {
  pruebas::InteraccionGrabadora grabadora;
  // A fraction with a letter gives no value, and silently, while blanks around the digits are
  // tolerated.
  EXPECT_EQ(strRedondearDecimales(u"5x"_s, 2), std::nullopt);
  EXPECT_EQ(strRedondearDecimales(u" 5 "_s, 2), u"0.5"_s);
  EXPECT_TRUE(grabadora.mensajes().isEmpty());
}

TEST(TextoNumerico, JustificarRellenaOCortaAlAncho) {
  struct Caso {
    QString texto;
    qint16 tipo;
    qint16 alineacion;
    qint32 ancho;
    QString esperado;
  };
  // Texts are trimmed first, then padded or cut to the width. Right alignment keeps the last
  // characters, so 123456 in 4 is 3456, and left alignment the first. Centring puts the odd filler
  // on the right: ABC in 8 gets 2 and 3 blanks. Numbers lose their sign and fill with zeros, so +7
  // centred in 4 is 0700. An unknown alignment leaves AB as it is, and a negative width gives
  // nothing.
  const std::vector<Caso> casos = {
      {u"ABC"_s, kJustificarTexto, kAlinearCentro, 8, u"  ABC   "_s},
      {u"-42"_s, kJustificarNumero, kAlinearDerecha, 5, u"00042"_s},
      {u"ABCDEF"_s, kJustificarTexto, kAlinearIzquierda, 4, u"ABCD"_s},
      {u"123456"_s, kJustificarNumero, kAlinearDerecha, 4, u"3456"_s},
      {u" AB "_s, kJustificarTexto, kAlinearDerecha, 4, u"  AB"_s},
      {u"AB"_s, kJustificarTexto, kAlinearIzquierda, 4, u"AB  "_s},
      {u"AB"_s, kJustificarTexto, 99, 4, u"AB"_s},
      {u"AB"_s, kJustificarTexto, kAlinearIzquierda, -1, u""_s},
      {u"AB CD"_s, kJustificarTexto, kAlinearIzquierda, 3, u"AB "_s},
      {u"+7"_s, kJustificarNumero, kAlinearCentro, 4, u"0700"_s},
      {u"NIF"_s, kJustificarTexto, kAlinearIzquierda, 40, u"NIF"_s + QString(37, u' ')},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto.toStdString() + " " + std::to_string(c.ancho));
    EXPECT_EQ(strJustificar(c.texto, c.tipo, c.alineacion, c.ancho), c.esperado);
  }
}
