// The print module's parameter file as the presentation road writes it and
// the module reads it, and the receipt list the module leaves behind.

#include "ficherosprueba.h"
#include "common/rutas.h"
#include "output/justificantes.h"
#include "output/parametrosmodulo.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

// The three destinations as the road fills the keys: no destination code of
// its own, the filled keys tell them apart.
struct CasoParametros {
  // Becomes the suffix of the test's name, for which GoogleTest takes only letters, digits and
  // underscores, without repeats.
  const char* nombre;
  ParametrosModulo parametros;
  // Compared byte for byte, so the key order, the CR LF ends and the empty keys all count.
  const char* fichero;  // the file's lines
};

// Fills what the three destinations share and takes as arguments what tells them apart. The
// expected files also carry KZR=S, which is not set here.
ParametrosModulo parametros(const QString& internet, qint16 interesado, qint16 administracion,
                            const QString& opciones, const QString& idioma) {
  ParametrosModulo p;
  p.strFicheroDatos = u"C:\\TMP\\QS1.TMP"_s;
  p.strFicheroErrores = u"C:\\TMP\\QS3.TXT"_s;
  p.strFicheroInternet = internet;
  p.intCopiasInteresado = interesado;
  p.intCopiasAdministracion = administracion;
  p.strFicheroSalida = u"C:\\TMP\\QS4.TXT"_s;
  p.strOpciones = opciones;
  p.strImpresora = u"Oficina 2"_s;
  p.strIdioma = idioma;
  return p;
}

class FicheroParametros : public ::testing::TestWithParam<CasoParametros> {};

// Writes the parameters, compares the bytes and reads them back. The round trip is compared
// through colClaves, the list of keys, instead of field by field.
TEST_P(FicheroParametros, LasClavesVanEnSuOrdenYSeLeenIgual) {
  QTemporaryDir carpeta;
  const QString ruta = carpeta.filePath(u"QS2.TMP"_s);
  QString error;
  ASSERT_TRUE(GetParam().parametros.booEscribir(rutaPrograma(ruta), error)) << error.toStdString();
  EXPECT_EQ(leerFichero(ruta), QByteArray(GetParam().fichero));
  ParametrosModulo leido;
  ASSERT_TRUE(ParametrosModulo::booLeer(rutaPrograma(ruta), leido, error)) << error.toStdString();
  EXPECT_EQ(leido.colClaves(), GetParam().parametros.colClaves());
}

// Paper has copies and no Internet file, Internet has the file and 0 copies, and loose sheets name
// theirs in OPCIONES. A key without a value is still written, as in "OPCIONES=".
INSTANTIATE_TEST_SUITE_P(
    Destinos, FicheroParametros,
    ::testing::Values(
        CasoParametros{"Impresos", parametros({}, 2, 1, {}, u"C"_s),
                       "[Parametros]\r\nFICHERODATOS=C:\\TMP\\QS1.TMP\r\nFICHEROERRORES=C:\\TMP\\QS3.TXT\r\n"
                       "FICHEROINTERNET=\r\nCOPIASINTERESADO=2\r\nCOPIASADMINISTRACION=1\r\n"
                       "FICHEROSALIDA=C:\\TMP\\QS4.TXT\r\nOPCIONES=\r\nIMPRESORA=Oficina 2\r\nKZR=S\r\nIDIOMA=C\r\n"},
        CasoParametros{"Internet", parametros(u"C:\\QUELT\\INTERNET\\A48000001.200"_s, 0, 0, {}, u"E"_s),
                       "[Parametros]\r\nFICHERODATOS=C:\\TMP\\QS1.TMP\r\nFICHEROERRORES=C:\\TMP\\QS3.TXT\r\n"
                       "FICHEROINTERNET=C:\\QUELT\\INTERNET\\A48000001.200\r\nCOPIASINTERESADO=0\r\n"
                       "COPIASADMINISTRACION=0\r\nFICHEROSALIDA=C:\\TMP\\QS4.TXT\r\nOPCIONES=\r\n"
                       "IMPRESORA=Oficina 2\r\nKZR=S\r\nIDIOMA=E\r\n"},
        CasoParametros{"HojasSueltas", parametros({}, 1, 0, u"C04,B01"_s, u"C"_s),
                       "[Parametros]\r\nFICHERODATOS=C:\\TMP\\QS1.TMP\r\nFICHEROERRORES=C:\\TMP\\QS3.TXT\r\n"
                       "FICHEROINTERNET=\r\nCOPIASINTERESADO=1\r\nCOPIASADMINISTRACION=0\r\n"
                       "FICHEROSALIDA=C:\\TMP\\QS4.TXT\r\nOPCIONES=C04,B01\r\nIMPRESORA=Oficina 2\r\nKZR=S\r\n"
                       "IDIOMA=C\r\n"}),
    [](const ::testing::TestParamInfo<CasoParametros>& info) { return std::string(info.param.nombre); });

TEST(FicheroParametrosLeido, FaltaUnaClaveOElFichero) {
  QTemporaryDir carpeta;
  const QString ruta = carpeta.filePath(u"P.INI"_s);
  // One file covers several rules: a lower-case section and key, blanks around a value, a number
  // that is not one, and an IDIOMA that belongs to another section.
  ASSERT_TRUE(escribirFichero(ruta, "[parametros]\r\nficherodatos= D.TMP \r\nCOPIASINTERESADO=tres\r\n[Otra]\r\nIDIOMA=E\r\n"));
  ParametrosModulo p;
  // Set beforehand to show that reading clears old values: IDIOMA is present only under [Otra], so
  // the C must give way to an empty string.
  p.strIdioma = u"C"_s;
  QString error;
  ASSERT_TRUE(ParametrosModulo::booLeer(rutaPrograma(ruta), p, error));
  // Section and keys without regard to case; what is missing stays empty.
  EXPECT_EQ(p.strFicheroDatos, u"D.TMP"_s);
  // "tres" cannot be read as a number and counts as 0, without making the reading fail.
  EXPECT_EQ(p.intCopiasInteresado, 0);
  EXPECT_TRUE(p.strIdioma.isEmpty());
  EXPECT_TRUE(p.strFicheroErrores.isEmpty());
  // A missing key is accepted, but a missing file is a failure with its reason in error.
  EXPECT_FALSE(ParametrosModulo::booLeer(rutaPrograma(carpeta.filePath(u"NO.INI"_s)), p, error));
  EXPECT_FALSE(error.isEmpty());
}

// The temporary folder starts empty, so its subfolder NO does not exist and the file cannot be
// created; the writer has to report that and not create the folder.
TEST(FicheroParametrosEscrito, UnaCarpetaQueNoExisteEsUnFalloConSuMotivo) {
  QTemporaryDir carpeta;
  QString error;
  EXPECT_FALSE(ParametrosModulo().booEscribir(rutaPrograma(carpeta.filePath(u"NO/P.INI"_s)), error));
  EXPECT_FALSE(error.isEmpty());
}

struct CasoJustificantes {
  const char* nombre;
  // A null pointer leaves the file out altogether, which is a different case from a file with
  // blank lines only.
  const char* bytes;  // nullptr: no file
  QStringList lineas;
};

class ListaJustificantes : public ::testing::TestWithParam<CasoJustificantes> {};

TEST_P(ListaJustificantes, LineasRecortadasSinLasVacias) {
  QTemporaryDir carpeta;
  const QString ruta = carpeta.filePath(u"QS4.TXT"_s);
  if (GetParam().bytes) {
    ASSERT_TRUE(escribirFichero(ruta, GetParam().bytes));
  }
  // The list starts with an entry of its own, so each case also proves that old content is
  // replaced, even when there is no file to read.
  QStringList lineas{u"antes"_s};
  QString error;
  // Success is expected in the case without a file too: no receipt list means no receipts, not an
  // error.
  ASSERT_TRUE(booLeerJustificantes(rutaPrograma(ruta), lineas, error)) << error.toStdString();
  EXPECT_EQ(lineas, GetParam().lineas);
}

// Lines of blanks or tabs are dropped and the others trimmed at both ends. Byte BA must come out
// as º, its meaning in Windows-1252. A bare LF also ends a line, and the last line counts without
// any ending: "Uno\nDos" gives two.
INSTANTIATE_TEST_SUITE_P(
    Salida, ListaJustificantes,
    ::testing::Values(CasoJustificantes{"SinFichero", nullptr, {}},
                      CasoJustificantes{"SoloBlancas", "  \r\n\r\n\t\r\n", {}},
                      CasoJustificantes{"TresLineas", "  Impresos en PDF: C:\\A.PDF \r\n\r\nFichero n\xba 2\r\n",
                                        {u"Impresos en PDF: C:\\A.PDF"_s, u"Fichero nº 2"_s}},
                      CasoJustificantes{"SinFinDeLinea", "Uno\nDos", {u"Uno"_s, u"Dos"_s}}),
    [](const ::testing::TestParamInfo<CasoJustificantes>& info) { return std::string(info.param.nombre); });

}  // namespace
}  // namespace quelt::pruebas
