/*
 * Checks amounts of money held as whole cents: how they are written for the database, the screen
 * and a file, how the first two are read back, and how sums and rates are worked out. A reader
 * returns an ImporteLeido, which carries both an amount and a failure, so a failed reading still
 * has an amount to look at. The conversions show no message themselves, and an
 * InteraccionGrabadora confirms it. Unit "E" has two decimals and unit "P" has none.
 */
#include "common/importes.h"
#include "common/moneda.h"
#include "imprimirqt.h"
#include "interacciongrabadora.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

using namespace quelt;
using namespace Qt::StringLiterals;

namespace {

Moneda centimos(qint64 c) { return Moneda::desdeCentimos(c); }

// One amount with its three written forms; the amount is in cents whatever the unit.
struct CasoSalida {
  Moneda importe;
  QString unidad;
  QString base;
  QString pantalla;
  QString fichero;
};

// The expected result is in cents even for unit "P", so 1235 whole units are 123500.
struct CasoLectura {
  QString texto;
  QString unidad;
  qint64 centimos;
};

using Lector = ImporteLeido (*)(const QString&, QStringView);

// Both readers share one signature, so one loop serves them. Beyond the amount it demands success,
// which makes texts such as "" and "abc" a plain zero and not a failure.
void comprobarLecturas(Lector leer, const std::vector<CasoLectura>& casos) {
  pruebas::InteraccionGrabadora grabadora;
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.texto.toStdString() + " " + caso.unidad.toStdString());
    const ImporteLeido leido = leer(caso.texto, caso.unidad);
    EXPECT_EQ(leido.curImporte.centimos(), caso.centimos);
    EXPECT_TRUE(leido.objFallo) << leido.objFallo.strMensaje().toStdString();
  }
  EXPECT_TRUE(grabadora.mensajes().isEmpty());
}

}  // namespace

TEST(Importes, UnImporteSeEscribeEnSusTresFormas) {
  // The database form uses a point and drops trailing zeros, so 123450 cents are "1234.5". The
  // screen form groups thousands and leaves zero empty. The file form is digits alone: it loses
  // the sign and the separator but keeps a digit for the units, so -75 cents give "075", while
  // zero is a single "0". The lowest qint64 is here because its absolute value does not fit in a
  // qint64, so plain negation would overflow.
  const std::vector<CasoSalida> casos = {
      {centimos(123450), u"E"_s, u"1234.5"_s, u"1.234,50"_s, u"123450"_s},
      {centimos(-123450), u"E"_s, u"-1234.5"_s, u"-1.234,50"_s, u"123450"_s},
      {centimos(-75), u"E"_s, u"-0.75"_s, u"-0,75"_s, u"075"_s},
      {centimos(0), u"E"_s, u"0"_s, u""_s, u"0"_s},
      {centimos(50), u"E"_s, u"0.5"_s, u"0,50"_s, u"050"_s},
      {centimos(-300), u"E"_s, u"-3"_s, u"-3,00"_s, u"300"_s},
      {centimos(-5), u"E"_s, u"-0.05"_s, u"-0,05"_s, u"005"_s},
      {centimos(123456789), u"E"_s, u"1234567.89"_s, u"1.234.567,89"_s, u"123456789"_s},
      {centimos(99), u"E"_s, u"0.99"_s, u"0,99"_s, u"099"_s},
      // Pesetas: whole units, rounded half away from zero.
      {centimos(123450), u"P"_s, u"1235"_s, u"1.235"_s, u"1235"_s},
      {centimos(-123450), u"P"_s, u"-1235"_s, u"-1.235"_s, u"1235"_s},
      {centimos(49), u"P"_s, u"0"_s, u""_s, u"0"_s},
      {centimos(-50), u"P"_s, u"-1"_s, u"-1"_s, u"1"_s},
      {centimos(std::numeric_limits<qint64>::min()), u"E"_s, u"-92233720368547758.08"_s,
       u"-92.233.720.368.547.758,08"_s, u"9223372036854775808"_s},
  };
  pruebas::InteraccionGrabadora grabadora;
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.base.toStdString() + " " + caso.unidad.toStdString());
    EXPECT_EQ(strCurrencyVAL_BAS(caso.importe, caso.unidad), caso.base);
    EXPECT_EQ(strCurrencyVAL_PAN(caso.importe, caso.unidad), caso.pantalla);
    EXPECT_EQ(strCurrencyVAL_FIC(caso.importe, caso.unidad), caso.fichero);
  }
  EXPECT_EQ(strCurrencyVAL_PAN(centimos(123450)), u"1.234,50"_s);  // euros by default
  EXPECT_TRUE(grabadora.mensajes().isEmpty());
}

TEST(Importes, LaFormaDeBaseDeDatosSeLeeRedondeandoALaUnidad) {
  // Rounding is half away from zero and looks at the whole fraction once: 0.005 gives 1 cent, but
  // 0.004999 gives 0 and does not climb digit by digit. In this form a lone point is the decimal
  // mark, so "1.234" is 1.23, or 123 cents. With unit "P" the rounding is to whole units: "1234.5"
  // becomes 1235, or 123500 cents.
  const std::vector<CasoLectura> casos = {
      {u"1234.5"_s, u"E"_s, 123450},
      {u"1234.556"_s, u"E"_s, 123456},
      {u"1234567.891"_s, u"E"_s, 123456789},
      {u"0.005"_s, u"E"_s, 1},
      {u"-0.005"_s, u"E"_s, -1},
      {u"0.004999"_s, u"E"_s, 0},
      {u"0.995"_s, u"E"_s, 100},
      {u"-0.994"_s, u"E"_s, -99},
      {u"12,5"_s, u"E"_s, 1250},  // the last non-digit is the separator
      {u"1.234"_s, u"E"_s, 123},
      {u"-3"_s, u"E"_s, -300},
      {u""_s, u"E"_s, 0},
      {u"abc"_s, u"E"_s, 0},
      {u"1234.5"_s, u"P"_s, 123500},
      {u"1234.4"_s, u"P"_s, 123400},
      {u"-0.5"_s, u"P"_s, -100},
      {u"922337203685477.99"_s, u"E"_s, 92233720368547799},
  };
  comprobarLecturas(leerImporteBaseDatos, casos);
}

TEST(Importes, LaFormaDePantallaSeLeeConComaDecimalYPuntosDeMiles) {
  // Here the point parts thousands, so "1.234" is 123400 cents, against 123 in the database form.
  // Blanks and the euro sign are skipped, the whole part may be missing ("-,5" is -50), and 1,999
  // rounds up to 2,00.
  const std::vector<CasoLectura> casos = {
      {u"1.234,567"_s, u"E"_s, 123457},
      {u""_s, u"E"_s, 0},
      {u"abc"_s, u"E"_s, 0},
      {u"-,5"_s, u"E"_s, -50},
      {u" + 1,999 "_s, u"E"_s, 200},
      {u"1.234"_s, u"E"_s, 123400},
      {u"1.234.567,89"_s, u"E"_s, 123456789},
      {u"1 234,5 €"_s, u"E"_s, 123450},
      {u"-0,004"_s, u"E"_s, 0},
      {u"1.234,5"_s, u"P"_s, 123500},
  };
  comprobarLecturas(leerImportePantalla, casos);
}

TEST(Importes, CadaFormaLeidaYEscritaDevuelveElMismoImporte) {
  pruebas::InteraccionGrabadora grabadora;
  // Zero is worth its place: its screen form is empty, and the empty text must read back as zero.
  for (const qint64 c : {0LL, 1LL, -1LL, 10LL, 99LL, 100LL, -12345LL, 100000000LL, 92233720368547799LL}) {
    SCOPED_TRACE(c);
    EXPECT_EQ(leerImporteBaseDatos(strCurrencyVAL_BAS(centimos(c))).curImporte.centimos(), c);
    EXPECT_EQ(leerImportePantalla(strCurrencyVAL_PAN(centimos(c))).curImporte.centimos(), c);
  }
  EXPECT_TRUE(grabadora.mensajes().isEmpty());
}

// The largest amount goes through the database, screen and file forms and
// back unchanged; one that rounds past it is refused when read, never stored
// in a form that reads back as something else.
TEST(Importes, ElMayorImporteVuelveIgualPorLasTresFormas) {
  pruebas::InteraccionGrabadora grabadora;
  // The whole part may reach 922337203685477, and with 99 cents that is the largest amount the
  // readers take.
  const qint64 mayor = 92233720368547799LL;
  for (const qint64 c : {mayor, -mayor}) {
    SCOPED_TRACE(c);
    const QString base = strCurrencyVAL_BAS(centimos(c));
    const QString pantalla = strCurrencyVAL_PAN(centimos(c));
    EXPECT_EQ(leerImporteBaseDatos(base).curImporte.centimos(), c);
    EXPECT_EQ(leerImportePantalla(pantalla).curImporte.centimos(), c);
    // Goes from the screen form to an amount, to the database form and back, as a value typed and
    // then stored would.
    EXPECT_EQ(leerImporteBaseDatos(strCurrencyVAL_BAS(leerImportePantalla(pantalla).curImporte)).curImporte.centimos(), c);
    // The file form has no sign, so both amounts give the same digits.
    EXPECT_EQ(strCurrencyVAL_FIC(centimos(c)), u"92233720368547799"_s);
  }
  EXPECT_TRUE(grabadora.mensajes().isEmpty());
  // Both fractions round to a full unit, which would carry the whole part to 922337203685478, one
  // past the limit.
  for (const QString& texto : {u"922337203685477.999"_s, u"-922337203685477.995"_s}) {
    SCOPED_TRACE(texto.toStdString());
    const ImporteLeido leido = leerImporteBaseDatos(texto);
    EXPECT_EQ(leido.objFallo.strMensaje(), u"Desbordamiento"_s);
    // The amount left after the failure must also survive being written and read again.
    EXPECT_EQ(leerImporteBaseDatos(strCurrencyVAL_BAS(leido.curImporte)).curImporte.centimos(), leido.curImporte.centimos());
  }
  const ImporteLeido pantalla = leerImportePantalla(u"922.337.203.685.477,999"_s);
  // The whole part is dropped and the rounded fraction stays: ,999 becomes 1,00, which is 100
  // cents.
  EXPECT_EQ(pantalla.curImporte.centimos(), 100);
  EXPECT_EQ(pantalla.objFallo.strMensaje(), u"Desbordamiento"_s);
  // The conversions show nothing themselves.
  EXPECT_TRUE(grabadora.mensajes().isEmpty());
}

TEST(Importes, NormalizarDejaLaFormaDeBaseDeDatos) {
  // The last separator is taken as the decimal one, so "1.234" stays as it is while "1.234,50"
  // loses its point. Leading and trailing zeros go, "-0,00" loses its sign, and "-.5" gains a
  // zero. Decimals are not cut to two here.
  const std::vector<std::pair<QString, QString>> casos = {
      {u"+007,500"_s, u"7.5"_s}, {u"-0,00"_s, u"0"_s},   {u"1.234"_s, u"1.234"_s},
      {u""_s, u"0"_s},           {u" - "_s, u"0"_s},     {u"  -12  "_s, u"-12"_s},
      {u"abc"_s, u"0"_s},        {u"-.5"_s, u"-0.5"_s},  {u"100"_s, u"100"_s},
      {u"1.234,50"_s, u"1234.5"_s},
  };
  for (const auto& [texto, esperado] : casos) {
    SCOPED_TRACE(texto.toStdString());
    EXPECT_EQ(strFormalizarValorBaseDatos(texto), esperado);
  }
}

TEST(Importes, UnaParteEnteraDemasiadoGrandeAvisaYSeQuedaConLaFraccion) {
  struct Caso {
    QString signo;
    QString entero;
    QString fraccion;
    qint64 centimos;
    QString error;
  };
  // The fraction is rounded first and its carry counts towards the limit: 922337203685477 with
  // "99" fits, with "999" it overflows and leaves 100 cents. The sign holds for what is left, so
  // "-" with "995" gives -100. A whole part that is not digits fails with another message and also
  // leaves the fraction, while an empty one counts as zero without failing.
  const std::vector<Caso> casos = {
      {u"+"_s, u"922337203685477"_s, u"5"_s, 92233720368547750, QString()},
      {u"+"_s, u"922337203685478"_s, u"5"_s, 50, u"Desbordamiento"_s},
      {u"+"_s, u"922337203685477"_s, u"99"_s, 92233720368547799, QString()},
      {u"+"_s, u"922337203685477"_s, u"999"_s, 100, u"Desbordamiento"_s},
      {u"-"_s, u"922337203685477"_s, u"995"_s, -100, u"Desbordamiento"_s},
      {u"-"_s, u"99999999999999999999999"_s, u"996"_s, -100, u"Desbordamiento"_s},
      {u"+"_s, u"12a"_s, u"25"_s, 25, u"No coinciden los tipos"_s},
      {u"+"_s, u""_s, u"25"_s, 25, QString()},
  };
  pruebas::InteraccionGrabadora grabadora;
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.entero.toStdString());
    const ImporteLeido leido = leerImporteDePartes(caso.signo, caso.entero, caso.fraccion);
    EXPECT_EQ(leido.curImporte.centimos(), caso.centimos);
    // An empty error in the table means the reading must succeed.
    if (caso.error.isEmpty()) {
      EXPECT_TRUE(leido.objFallo);
    } else {
      EXPECT_FALSE(leido.objFallo);
      EXPECT_EQ(leido.objFallo.strTitulo(), u"KGZ_COMUN:curCrearCurrency"_s);
      EXPECT_EQ(leido.objFallo.strMensaje(), caso.error);
    }
  }
  // A fraction that is not digits counts as none, and is the failure given.
  const ImporteLeido fraccion = leerImporteDePartes(u"+"_s, u"12a"_s, u"5x"_s);
  // Both parts are bad here. The title checked next tells the two failures apart: the fraction's
  // comes from strRedondearDecimales, the whole part's would come from curCrearCurrency.
  EXPECT_EQ(fraccion.curImporte.centimos(), 0);
  EXPECT_EQ(fraccion.objFallo.strTitulo(), u"KGZ_COMUN:strRedondearDecimales"_s);
  EXPECT_EQ(fraccion.objFallo.strMensaje(), u"No coinciden los tipos"_s);
  // A database text beyond the range goes the same way.
  const ImporteLeido base = leerImporteBaseDatos(u"-1000000000000000.25"_s);
  // The whole part is dropped and the sign stays with the fraction, -0.25.
  EXPECT_EQ(base.curImporte.centimos(), -25);
  EXPECT_EQ(base.objFallo.strMensaje(), u"Desbordamiento"_s);
  EXPECT_TRUE(grabadora.mensajes().isEmpty());
}

TEST(Moneda, LasCuentasSonExactasYLasTasasRedondeanAlCentimo) {
  struct Caso {
    qint64 centimos;
    qint64 numerador;
    qint64 denominador;
    qint64 esperado;
  };
  // Halves round away from zero whichever factor holds the sign: 5 * -1 / 2 is -2.5 and gives -3,
  // as does 5 * 1 / -2. A denominator of zero gives zero. 123456789 * 325 / 1000 is 40123456.425
  // and gives 40123456. The last case has a result just under the top of a qint64 and must come
  // out exact.
  const std::vector<Caso> casos = {
      {100000, 35, 100, 35000}, {1, 1, 2, 1},     {-1, 1, 2, -1},  {3, 1, 2, 2},
      {333, 1, 3, 111},         {100, 1, 0, 0},   {5, -1, 2, -3},  {5, 1, -2, -3},
      {-5, -1, 2, 3},           {4, 1, 10, 0},    {123456789, 325, 1000, 40123456},
      {std::numeric_limits<qint64>::max() / 2, 2, 1, std::numeric_limits<qint64>::max() - 1},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.centimos) + " * " + std::to_string(c.numerador) + "/" +
                 std::to_string(c.denominador));
    EXPECT_EQ(centimos(c.centimos).multiplicada(c.numerador, c.denominador).centimos(), c.esperado);
  }
  // A Moneda made without a value is zero, which the sum starts from and the subtraction below
  // returns to.
  Moneda suma;
  for (int i = 0; i < 10; ++i) suma += centimos(10);  // ten times 0.10 is exactly 1.00
  EXPECT_EQ(suma, Moneda::desdeUnidades(1));
  EXPECT_EQ(suma - centimos(100), Moneda());
  EXPECT_TRUE((-suma).esNegativa());
  EXPECT_EQ((-suma).absoluta(), suma);
  EXPECT_LT(centimos(-1), centimos(0));
  EXPECT_EQ(centimos(7) * 3, centimos(21));
}
