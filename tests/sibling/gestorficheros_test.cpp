// The record-layout engine on small layouts of its own format.

#include "rutas.h"

#include "common/rutas.h"
#include "sibling/gestorficheros.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

using Fallo = GestorFicheros::Fallo;

// The default header for cargar(); one test passes another header to see it refused.
const QString kCabecera = u"REGISTRO\tCAMPO\tLONGITUD\tTIPO\tDESCRIPCION\n"_s;

// Gives the tests one engine and a temporary folder. Every cargar() rewrites the same file and
// loads it into the same engine, so a second call shows what happens to the layout loaded before.
class Formato : public ::testing::Test {
 protected:
  // Loads a layout written from the lines given (after the header).
  bool cargar(const QString& lineas, const QString& cabecera = kCabecera) {
    const QString ruta = dir_.filePath(u"F.TXT"_s);
    QFile f(ruta);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write((u"# a layout\n\n"_s + cabecera + lineas).toUtf8());
    f.close();
    return gestor_.booCargarFormato(rutaPrograma(ruta));
  }
  QTemporaryDir dir_;
  GestorFicheros gestor_;
};

// Positions start at 1 and follow from the lengths. Both types share TIPO at 1 to 3 and NOMBRE at
// 4 to 9; then X1 has CUENTA at 10 to 13 and X2 has SALDO at 10 to 14. Lines are thus 13 and 14
// characters long.
const QString kDos = u"X1,X2\tTIPO\t3\tR\tTipo\n"
                     "X1,X2\tNOMBRE\t6\tA\tNombre\n"
                     "X1\tCUENTA\t4\tN\tCuenta\n"
                     "X2\tSALDO\t5\tS\tSaldo\n"_s;

TEST_F(Formato, LaLineaVaciaLlevaSuTipoYBlancos) {
  ASSERT_TRUE(cargar(kDos));
  EXPECT_EQ(gestor_.colTiposRegistro(), (QStringList{u"X1"_s, u"X2"_s}));
  // The two letters of the type plus 11 blanks make the 13 characters of X1; X2 needs 12 for its
  // 14. An unknown type gives an empty line.
  EXPECT_EQ(gestor_.strNuevaLinea(u"X1"_s), u"X1"_s + QString(11, u' '));
  EXPECT_EQ(gestor_.strNuevaLinea(u"x2"_s), u"X2"_s + QString(12, u' '));
  EXPECT_EQ(gestor_.strNuevaLinea(u"X3"_s), QString());
  EXPECT_EQ(gestor_.objRegistro(u"X2"_s)->objCampo(u"SALDO"_s)->intPosicion, 10);
}

// One write into a new line of kDos. The expected line doubles as the switch: when it is empty the
// write must be refused for the reason in fallo.
struct CasoEscritura {
  const char* nombre;
  const char* tipo;
  const char* campo;
  const char* valor;
  const char* linea;  // "" when refused
  Fallo fallo;
};

class Escritura : public Formato, public ::testing::WithParamInterface<CasoEscritura> {};

TEST_P(Escritura, ColocaElValorORechazaSinTocarLaLinea) {
  const CasoEscritura& c = GetParam();
  ASSERT_TRUE(cargar(kDos));
  const QString tipo = QString::fromUtf8(c.tipo);
  QString linea = gestor_.strNuevaLinea(tipo);
  // Kept to prove that a refused write leaves the line exactly as it was, with nothing cut to fit.
  const QString antes = linea;
  const bool bien = gestor_.booEscribirCampo(linea, QString::fromUtf8(c.valor), QString::fromUtf8(c.campo), tipo);
  EXPECT_EQ(gestor_.fallo(), c.fallo);
  if (*c.linea) {
    EXPECT_TRUE(bien);
    EXPECT_EQ(linea, QString::fromUtf8(c.linea));
    // Compares the end of the field because CUENTA is filled with zeros: 42 reads back as 0042.
    EXPECT_TRUE(gestor_.strLeerCampo(linea, QString::fromUtf8(c.campo), tipo).trimmed().endsWith(QString::fromUtf8(c.valor)));
  } else {
    EXPECT_FALSE(bien);
    EXPECT_EQ(linea, antes);
  }
}

// Type A fills from the left, N from the right with zeros and S from the right with blanks. Length
// is counted in characters, so Ibáñez fits the 6 of NOMBRE although its UTF-8 form is longer. TIPO
// is reported as an unknown field, since the type of a line is set when the line is made.
INSTANTIATE_TEST_SUITE_P(
    GestorFicheros, Escritura,
    ::testing::Values(
        CasoEscritura{"TextoALaIzquierda", "X1", "NOMBRE", "Ana", "X1 Ana       ", Fallo::Ninguno},
        CasoEscritura{"TextoJusto", "X1", "nombre", "Ibáñez", "X1 Ibáñez    ", Fallo::Ninguno},
        CasoEscritura{"DigitosConCeros", "X1", "CUENTA", "42", "X1       0042", Fallo::Ninguno},
        CasoEscritura{"EnteroConBlancos", "X2", "SALDO", "-17", "X2         -17", Fallo::Ninguno},
        CasoEscritura{"TextoLargoNoSeCorta", "X1", "NOMBRE", "Ibáñez!", "", Fallo::NoCabe},
        CasoEscritura{"NumeroLargoNoSeCorta", "X1", "CUENTA", "12345", "", Fallo::NoCabe},
        CasoEscritura{"EnteroLargoNoSeCorta", "X2", "SALDO", "-12345", "", Fallo::NoCabe},
        CasoEscritura{"DigitosSinSigno", "X1", "CUENTA", "-1", "", Fallo::NoNumerico},
        CasoEscritura{"DigitosSinPunto", "X1", "CUENTA", "1.5", "", Fallo::NoNumerico},
        CasoEscritura{"CaracterFueraDeLaPagina", "X1", "NOMBRE", "Łódź", "", Fallo::Caracter},
        CasoEscritura{"CampoDeOtroTipo", "X1", "SALDO", "1", "", Fallo::CampoDesconocido},
        CasoEscritura{"ElTipoNoSeEscribe", "X1", "TIPO", "X2", "", Fallo::CampoDesconocido},
        CasoEscritura{"TipoQueNoExiste", "X9", "NOMBRE", "A", "", Fallo::TipoDesconocido}),
    [](const ::testing::TestParamInfo<CasoEscritura>& info) { return std::string(info.param.nombre); });

TEST_F(Formato, EscribirDeNuevoReemplazaYVacioBorra) {
  ASSERT_TRUE(cargar(kDos));
  QString linea = gestor_.strNuevaLinea(u"X1"_s);
  ASSERT_TRUE(gestor_.booEscribirCampo(linea, u"Ana"_s, u"NOMBRE"_s, u"X1"_s));
  ASSERT_TRUE(gestor_.booEscribirCampo(linea, u"7"_s, u"CUENTA"_s, u"X1"_s));
  ASSERT_TRUE(gestor_.booEscribirCampo(linea, u"Luis"_s, u"NOMBRE"_s, u"X1"_s));
  EXPECT_EQ(linea, u"X1 Luis  0007"_s);
  // An empty value blanks the whole field, even in CUENTA's neighbour position order: the 0007
  // after it must not move.
  ASSERT_TRUE(gestor_.booEscribirCampo(linea, QString(), u"NOMBRE"_s, u"X1"_s));
  EXPECT_EQ(linea, u"X1       0007"_s);
  // A line of another type is not written into.
  QString otra = gestor_.strNuevaLinea(u"X2"_s);
  // CUENTA does belong to X1, so the refusal comes from the line itself, which starts with X2.
  EXPECT_FALSE(gestor_.booEscribirCampo(otra, u"1"_s, u"CUENTA"_s, u"X1"_s));
  EXPECT_EQ(gestor_.fallo(), Fallo::LineaAjena);
}

TEST_F(Formato, UnaLineaSeLeePorSuTipo) {
  ASSERT_TRUE(cargar(kDos));
  EXPECT_EQ(gestor_.strTipoLinea(u"X2 Ana      -17"_s), u"X2"_s);
  EXPECT_EQ(gestor_.strTipoLinea(u"Z9 Ana"_s), QString());
  // A short line reads as if filled with blanks.
  EXPECT_EQ(gestor_.strLeerCampo(u"X2 Ana"_s, u"SALDO"_s, u"X2"_s), u"     "_s);
  // Without a type only a layout of one type can be read.
  EXPECT_EQ(gestor_.strLeerCampo(u"X1 Ana   0001"_s, u"NOMBRE"_s), QString());
  // With a single type the type argument can be left out, even though this layout has no R field.
  // TEXTO covers positions 6 to 15, so the last letter of "lleno" falls outside it.
  ASSERT_TRUE(cargar(u"LOG\tTIPO_ERROR\t5\tA\t\nLOG\tTEXTO\t10\tA\t\n"_s));
  EXPECT_EQ(gestor_.strLeerCampo(u"GRV  disco lleno"_s, u"TEXTO"_s).trimmed(), u"disco llen"_s);
}

// A field is found by its name in any case and with blanks around it, in
// a layout of plain names and in one that has a name with other letters.
struct CasoNombre {
  const char* nombre;
  QString lineas;
  const char* buscado;
  int posicion;  // 0 when not found
};

class NombreDeCampo : public Formato, public ::testing::WithParamInterface<CasoNombre> {};

TEST_P(NombreDeCampo, SeEncuentraSinMirarMayusculasNiBlancos) {
  const CasoNombre& c = GetParam();
  ASSERT_TRUE(cargar(c.lineas));
  // The record type is searched for as loosely as the field name: " x1 " finds X1.
  const RegistroFormato* r = gestor_.objRegistro(u" x1 "_s);
  ASSERT_TRUE(r);
  const CampoFormato* campo = r->objCampo(QString::fromUtf8(c.buscado));
  EXPECT_EQ(campo ? campo->intPosicion : 0, c.posicion);
  // Writing finds it the same way.
  QString linea = gestor_.strNuevaLinea(u"X1"_s);
  // Writing has to succeed exactly when the lookup did, so both must treat names alike.
  EXPECT_EQ(gestor_.booEscribirCampo(linea, u"1"_s, QString::fromUtf8(c.buscado), u"x1"_s), c.posicion > 0);
}

// TIPO takes 1 to 3, AÑO 4 to 7 and CUENTA 8 to 9. CUENTA is there to show that a plain name is
// still found in a layout that also has a name with Ñ.
const QString kConEnye = u"X1\tTIPO\t3\tR\t\nX1\tAÑO\t4\tN\t\nX1\tCUENTA\t2\tN\t\n"_s;

// Ignoring case covers Ñ as well, but the letter itself counts: ANO does not find AÑO.
INSTANTIATE_TEST_SUITE_P(
    GestorFicheros, NombreDeCampo,
    ::testing::Values(CasoNombre{"Igual", kDos, "CUENTA", 10},
                      CasoNombre{"EnMinusculas", kDos, "cuenta", 10},
                      CasoNombre{"ConBlancos", kDos, " Cuenta\t", 10},
                      CasoNombre{"OtroNombre", kDos, "CUENTAS", 0},
                      CasoNombre{"DeOtroTipo", kDos, "SALDO", 0},
                      CasoNombre{"ConEnye", kConEnye, "año", 4},
                      CasoNombre{"SimpleTrasUnaEnye", kConEnye, " cuenta", 8},
                      CasoNombre{"EnyeSinEnye", kConEnye, "ANO", 0}),
    [](const ::testing::TestParamInfo<CasoNombre>& info) { return std::string(info.param.nombre); });

// A layout that must not load, with the reason and the line of the file to be blamed; 0 means that
// no single line is.
struct CasoRoto {
  const char* nombre;
  const char* lineas;
  Fallo fallo;
  int linea;
};

class FormatoRoto : public Formato, public ::testing::WithParamInterface<CasoRoto> {};

TEST_P(FormatoRoto, NoSeCargaYDiceDonde) {
  const CasoRoto& c = GetParam();
  // A good layout goes in first, so that the checks at the end can tell a cleared engine from one
  // that was never loaded.
  ASSERT_TRUE(cargar(kDos));
  EXPECT_FALSE(cargar(QString::fromUtf8(c.lineas)));
  EXPECT_EQ(gestor_.fallo(), c.fallo);
  EXPECT_EQ(gestor_.intLineaFallo(), c.linea);
  // What was loaded before is gone: nothing half-loaded is used.
  EXPECT_FALSE(gestor_.booCargado());
  EXPECT_EQ(gestor_.strNuevaLinea(u"X1"_s), QString());
}

INSTANTIATE_TEST_SUITE_P(
    GestorFicheros, FormatoRoto,
    ::testing::Values(CasoRoto{"LongitudQueNoEsNumero", "A\tB\tdos\tA\t\n", Fallo::LineaErronea, 4},
                      CasoRoto{"LongitudCero", "A\tB\t0\tA\t\n", Fallo::LineaErronea, 4},
                      CasoRoto{"TipoDesconocido", "A\tB\t1\tA\t\nA\tC\t1\tZ\t\n", Fallo::LineaErronea, 5},
                      CasoRoto{"SinNombreDeCampo", "A\t\t1\tA\t\n", Fallo::LineaErronea, 4},
                      CasoRoto{"CampoRepetido", "A,B\tC\t1\tA\t\nB\tC\t2\tN\t\n", Fallo::CampoRepetido, 5},
                      CasoRoto{"TipoDosVecesEnSuLista", "A\tB\t1\tA\t\nA, a\tC\t1\tA\t\n", Fallo::CampoRepetido, 5},
                      CasoRoto{"CampoRepetidoEnMinusculas", "A\tCuenta\t1\tA\t\nA\tCUENTA\t2\tN\t\n",
                               Fallo::CampoRepetido, 5},
                      CasoRoto{"CampoConEnyeRepetido", "A\tB\t1\tA\t\nA\tAño\t1\tA\t\nA\taÑo\t2\tN\t\n",
                               Fallo::CampoRepetido, 6},
                      CasoRoto{"TipoMasLargoQueSuCampo", "LARGO\tT\t2\tR\t\n", Fallo::LineaErronea, 0},
                      CasoRoto{"SinRegistros", "", Fallo::SinRegistros, 0}),
    [](const ::testing::TestParamInfo<CasoRoto>& info) { return std::string(info.param.nombre); });

TEST_F(Formato, SinCabeceraOSinFicheroNoSeCarga) {
  // This header lacks LONGITUD, so the layout is refused as a faulty line; a file that does not
  // exist has a reason of its own.
  EXPECT_FALSE(cargar(u"A\tB\t1\tA\n"_s, u"REGISTRO\tCAMPO\tTIPO\n"_s));
  EXPECT_EQ(gestor_.fallo(), Fallo::LineaErronea);
  EXPECT_FALSE(gestor_.booCargarFormato(rutaPrograma(dir_.filePath(u"NO_HAY.TXT"_s))));
  EXPECT_EQ(gestor_.fallo(), Fallo::FicheroIlegible);
}

}  // namespace
}  // namespace quelt::pruebas
