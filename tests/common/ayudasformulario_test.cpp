/*
 * Checks three helpers: splitting a number's text into fixed-width parts, asking the shell to open
 * a file with its associated program, and making insertion keys from the clock and a random
 * number. The shell, the clock and the random source are replaced by recording or fixed ones, so
 * the tests see exactly what was asked of them. An InteraccionGrabadora catches messages, which
 * shows whether a helper reported something itself or left it to its caller.
 */
#include "abridorgrabador.h"
#include "common/abridorprogramas.h"
#include "common/ayudasformulario.h"
#include "common/claveinsercion.h"
#include "common/reloj.h"
#include "common/rutas.h"
#include "imprimirqt.h"
#include "interacciongrabadora.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

using namespace quelt;
using namespace Qt::StringLiterals;

namespace {

using pruebas::AbridorGrabador;
using pruebas::ConAbridor;

}  // namespace

TEST(DescomponerNumero, SeparaSignoEnteroYDecimalesAnchoFijo) {
  struct Caso {
    QString numero;
    qint32 anchoEntero;
    qint32 anchoDecimales;
    QString signo;
    QString entero;
    QString decimales;
  };
  // A width above zero pads or cuts: the whole part keeps its last digits ("12345" in 3 gives
  // "345"), while decimals are filled with zeros or cut without rounding ("0,129" in 2 gives
  // "12"). With width 0 or -1 the whole part stays as it is. A single point can be the decimal
  // mark, as in "-12.5", but the repeated points of "+1.234.567" part thousands.
  const std::vector<Caso> casos = {
      {u"-1.234,5"_s, 12, 2, u"-"_s, u"000000001234"_s, u"50"_s},
      {u"12345"_s, 3, 2, u"+"_s, u"345"_s, u"00"_s},
      {u"12345"_s, 0, 0, u"+"_s, u"12345"_s, u""_s},
      {u"0,129"_s, 0, 2, u"+"_s, u"0"_s, u"12"_s},
      {u"-12.5"_s, 4, 3, u"-"_s, u"0012"_s, u"500"_s},
      {u""_s, 3, 2, u"+"_s, u"000"_s, u"00"_s},
      {u"+1.234.567"_s, -1, -1, u"+"_s, u"1234567"_s, u""_s},
  };
  pruebas::InteraccionGrabadora grabadora;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.numero.toStdString());
    QString signo, entero, decimales;
    DescomponerNumero(c.numero, signo, entero, decimales, c.anchoEntero, c.anchoDecimales);
    EXPECT_EQ(signo, c.signo);
    EXPECT_EQ(entero, c.entero);
    EXPECT_EQ(decimales, c.decimales);
  }
  EXPECT_TRUE(grabadora.mensajes().isEmpty());
}

TEST(AbrirConProgramaAsociado, PideAlShellAbrirElFicheroConSusDatos) {
  QTemporaryDir dir;
  // The folder is "Modimp" on disk and is asked for as "MODIMP"; the request must carry the
  // spelling found on disk.
  QDir().mkpath(dir.path() + u"/Modimp"_s);
  const QString carpeta = rutaPrograma(dir.path());
  ConAbridor con;
  pruebas::InteraccionGrabadora grabadora;
  EXPECT_TRUE(booAbrirConProgramaAsociado(7, carpeta + uR"(\MODIMP\ERRORES 200.LOG)"_s, 3,
                                          carpeta + uR"(\MODIMP)"_s));
  // A blank working folder must reach the shell as an empty one.
  EXPECT_TRUE(booAbrirConProgramaAsociado(0, carpeta + uR"(\MODIMP\A.PDF)"_s, 3, u" "_s));
  ASSERT_EQ(con.abridor->peticiones.size(), 2);
  const PeticionAbrir& p = con.abridor->peticiones.first();
  EXPECT_EQ(p.verbo, u"open"_s);
  // Separate values for the shell: no quotes around blanks.
  EXPECT_EQ(p.fichero, dir.path() + u"/Modimp/ERRORES 200.LOG"_s);
  EXPECT_EQ(p.parametros, u"3"_s);
  EXPECT_EQ(p.carpetaTrabajo, dir.path() + u"/Modimp"_s);
  EXPECT_EQ(p.ventana, WId(7));
  EXPECT_TRUE(con.abridor->peticiones.last().carpetaTrabajo.isEmpty());
  EXPECT_TRUE(grabadora.mensajes().isEmpty());
}

TEST(AbrirConProgramaAsociado, UnFicheroQueNoSePuedeAbrirDaSuFalloAlQueLlama) {
  ConAbridor con;
  // Makes the recording opener refuse the request.
  con.abridor->respuesta = false;
  pruebas::InteraccionGrabadora grabadora;
  const Resultado apertura = booAbrirConProgramaAsociado(0, uR"(C:\NO\EXISTE.LOG)"_s, 3, QString());
  EXPECT_FALSE(apertura);
  EXPECT_TRUE(grabadora.mensajes().isEmpty());
  // The failure is returned silently; mostrar() is what shows it, once, and it still hands back a
  // false result.
  EXPECT_FALSE(mostrar(apertura));
  ASSERT_EQ(grabadora.mensajes().size(), 1);
  EXPECT_EQ(grabadora.mensajes().first().icono, Icono::Informacion);
  EXPECT_EQ(grabadora.titulos().first(), u"Abrir con programa asociado"_s);
  EXPECT_TRUE(grabadora.textos().first().contains(uR"(C:\NO\EXISTE.LOG)"_s));
}

TEST(ClaveInsercion, FechaYHoraSeguidasDeUnNumeroDe01A99) {
  struct RelojFijo : Reloj {
    QDateTime ahora() const override { return QDateTime(QDate(2004, 7, 7), QTime(15, 30, 42)); }
  };
  struct AzarFijo : Aleatorio {
    explicit AzarFijo(int v) : valor(v) {}
    // Returns the fixed value whatever the range, and notes the range so that the test can check
    // the limits asked for.
    int entero(int minimo, int maximo) override {
      pedidos.append({minimo, maximo});
      return valor;
    }
    int valor;
    QList<std::pair<int, int>> pedidos;
  };
  auto relojAnterior = instalarReloj(std::make_unique<RelojFijo>());
  for (const auto& [valor, esperada] : std::vector<std::pair<int, QString>>{
           {7, u"2004070715304207"_s}, {1, u"2004070715304201"_s}, {99, u"2004070715304299"_s}}) {
    auto azar = std::make_unique<AzarFijo>(valor);
    // Ownership moves to the installed source, so this plain pointer is good just until the
    // previous source is put back at the end of the loop.
    AzarFijo* vista = azar.get();
    auto azarAnterior = instalarAleatorio(std::move(azar));
    EXPECT_EQ(strNuevaClaveInsercion(), esperada);
    ASSERT_EQ(vista->pedidos.size(), 1);
    EXPECT_EQ(vista->pedidos.first(), std::make_pair(1, 99));
    instalarAleatorio(std::move(azarAnterior));
  }
  instalarReloj(std::move(relojAnterior));

  // With the real clock and random source.
  for (int i = 0; i < 200; ++i) {
    // Fourteen digits of date and time plus two of the number make 16, with 1 written as "01".
    const QString clave = strNuevaClaveInsercion();
    ASSERT_EQ(clave.size(), 16);
    bool numero = false;
    clave.toLongLong(&numero);
    ASSERT_TRUE(numero) << clave.toStdString();
    const int final = clave.right(2).toInt();
    ASSERT_GE(final, 1);
    ASSERT_LE(final, 99);
  }
}
