/*
 * Runs the account converter by itself, with files as its only way in and out. A parameter INI
 * names the action, the model, the input and the output; ejecutar returns a code, and on success
 * writes the path of what it made back into the same INI. The tests therefore judge a run by three
 * things together: the code, that entry and the output file. A configuration run makes the user's
 * account table, which later conversions read along with the program's own.
 */
#include "interacciongrabadora.h"
#include "rutas.h"

#include "common/ini.h"
#include "common/rutas.h"
#include "conversorcuentas.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

// The converter on its own, over a folder that holds what it reads of the
// program folder: the layout and its account table.
class Conversor : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(carpeta_.isValid());
    // mkpath comes first because QFile::copy makes no folders; it also succeeds when the folder is
    // already there, as for the second _PGC file.
    for (const QString& f : {u"_TAB/F_ENT_PGC.TXT"_s, u"_PGC/KX03.INI"_s, u"_PGC/KX03_CUENTAS.TXT"_s}) {
      ASSERT_TRUE(QDir().mkpath(QFileInfo(ruta(f)).path()));
      ASSERT_TRUE(QFile::copy(QDir(carpetaPrograma()).filePath(f), ruta(f))) << f.toStdString();
    }
  }
  QString ruta(const QString& relativa) const { return carpeta_.filePath(relativa); }
  // Replaces the whole content of the file. It returns nothing because a gtest ASSERT can only be
  // used in a void function.
  static void escribir(const QString& ruta, const QByteArray& texto) {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(texto);
  }
  // A missing file and an empty one both read as empty text, so a test that must tell them apart
  // also asks for obtenido() or QFile::exists.
  static QString leer(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
  }
  // A parameter file for one run.
  QString parametros(const QString& accion, const QString& modelo, const QByteArray& entrada) {
    const QString p = ruta(u"PARAM.INI"_s);
    // QFile::copy doesn't overwrite, so the old file goes first. The fresh copy also drops the
    // FicheroObtenido of an earlier run, which could pass for a result of this one.
    QFile::remove(p);
    QFile::copy(ruta(u"_PGC/KX03.INI"_s), p);
    escribir(ruta(u"ENTRADA.TXT"_s), entrada);
    // An output left by an earlier run would hide that this one wrote none.
    QFile::remove(ruta(u"SALIDA.TXT"_s));
    escribirIni(p, u"PARAMETROS"_s, u"Accion"_s, accion);
    escribirIni(p, u"PARAMETROS"_s, u"Modelo"_s, modelo);
    // Paths are stored in the program's form, so what the converter writes back goes through
    // rutaNativa before it is compared.
    escribirIni(p, u"PARAMETROS"_s, u"FicheroEntrada"_s, rutaPrograma(ruta(u"ENTRADA.TXT"_s)));
    escribirIni(p, u"PARAMETROS"_s, u"FicheroSalida"_s, rutaPrograma(ruta(u"SALIDA.TXT"_s)));
    return rutaPrograma(p);
  }
  // Empty when the run has written no such entry, which is how a failed run shows.
  QString obtenido() const { return leerIni(ruta(u"PARAM.INI"_s), u"PARAMETROS"_s, u"FicheroObtenido"_s, {}).strValor; }

  QTemporaryDir carpeta_;
  InteraccionGrabadora interaccion_;
};

// Account 430 with 12345 cents and account 8000 with -100. The program's table has a box for 430
// in models 200 and 201, and none for 8000.
const QByteArray kCuentas =
    "A03000000000000430+000000000012345\r\nA03000000000008000-000000000000100\r\n";

TEST_F(Conversor, CasosDeUnaEjecucion) {
  using C = kx03::ConversorCuentas;
  struct Caso {
    const char* nombre;
    QString accion;
    QString modelo;
    QByteArray entrada;
    C::Codigo codigo;
    QString salida;  // the converted file, when one is obtained
  };
  // An account with a box comes out as an A line with the box number in place of the account and a
  // blank for the plus sign; one without comes out as an N line with its own number and sign. A
  // model with no rows (200B) is still a model, so all its accounts become N lines; 300 is none,
  // and the run fails.
  const std::vector<Caso> casos{
      {"una casilla y una cuenta sin casilla", u"CONVERTIR"_s, u"200"_s, kCuentas, C::kHecho,
       u"A03000000000020150 000000000012345\r\nN03000000000008000-000000000000100\r\n"_s},
      {"el mismo saldo en el modelo 201", u"CONVERTIR"_s, u"201"_s, kCuentas, C::kHecho,
       u"A03000000000030011 000000000012345\r\nN03000000000008000-000000000000100\r\n"_s},
      {"un modelo sin filas informa de todas sus cuentas", u"CONVERTIR"_s, u"200B"_s, kCuentas, C::kHecho,
       u"N03000000000000430+000000000012345\r\nN03000000000008000-000000000000100\r\n"_s},
      {"un fichero de entrada vacío", u"CONVERTIR"_s, u"200"_s, QByteArray(), C::kHecho, u""_s},
      {"sin modelo no se supone ninguno", u"CONVERTIR"_s, QString(), kCuentas, C::kModelo, {}},
      {"un modelo que no existe", u"CONVERTIR"_s, u"300"_s, kCuentas, C::kModelo, {}},
      {"una acción desconocida", u"BORRAR"_s, u"200"_s, kCuentas, C::kParametros, {}},
      {"una línea que no es de cuenta", u"CONVERTIR"_s, u"200"_s, "P01A11111111EMPRESA\r\n", C::kEntrada, {}},
      {"un importe que no es un número", u"CONVERTIR"_s, u"200"_s, "A03000000000000430+0000000000123X5\r\n",
       C::kEntrada, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // A converter for each case, so strError speaks of this run alone.
    C conversor(rutaPrograma(carpeta_.path()));
    EXPECT_EQ(conversor.ejecutar(parametros(c.accion, c.modelo, c.entrada)), c.codigo) << conversor.strError().toStdString();
    if (c.codigo == C::kHecho) {
      // This also proves that the empty input gave an empty output file's path, which leer alone
      // could not show.
      EXPECT_EQ(rutaNativa(obtenido()), ruta(u"SALIDA.TXT"_s));
      EXPECT_EQ(leer(ruta(u"SALIDA.TXT"_s)), c.salida);
    } else {
      // Nothing is obtained from a run that failed.
      EXPECT_EQ(obtenido(), QString());
      EXPECT_FALSE(QFile::exists(ruta(u"SALIDA.TXT"_s)));
      EXPECT_FALSE(conversor.strError().isEmpty());
    }
  }
  // The converter shows nothing itself.
  EXPECT_TRUE(interaccion_.mensajes().isEmpty());
}

TEST_F(Conversor, SinFormatoNiParametrosNoHaceNada) {
  using C = kx03::ConversorCuentas;
  C conversor(rutaPrograma(carpeta_.path()));
  // A parameter file that doesn't exist gives the same code as an unknown action.
  EXPECT_EQ(conversor.ejecutar(rutaPrograma(ruta(u"NO_EXISTE.INI"_s))), C::kParametros);
  const QString p = parametros(u"CONVERTIR"_s, u"200"_s, kCuentas);
  // The layout goes away after the converter has been built and has run once, so kFormato shows
  // that it is looked for in the run itself. The same object is used again after its failure.
  QFile::remove(ruta(u"_TAB/F_ENT_PGC.TXT"_s));
  EXPECT_EQ(conversor.ejecutar(p), C::kFormato);
  EXPECT_EQ(obtenido(), QString());
}

TEST_F(Conversor, LaConfiguracionCreaLaTablaDelUsuarioQueLuegoManda) {
  using C = kx03::ConversorCuentas;
  C conversor(rutaPrograma(carpeta_.path()));
  ASSERT_EQ(conversor.ejecutar(parametros(u"CONFIGURAR"_s, u"200"_s, {})), C::kHecho);
  // A configuration run leaves the path of the table here and not in FicheroObtenido, and writes
  // no output file.
  const QString tabla = leerIni(ruta(u"PARAM.INI"_s), u"PARAMETROS"_s, u"FicheroConfiguracion"_s, {}).strValor;
  ASSERT_EQ(rutaNativa(tabla), ruta(u"_PGC/KX03_USUARIO.TXT"_s));
  EXPECT_FALSE(QFile::exists(ruta(u"SALIDA.TXT"_s)));
  // The user sends account 8000 to a box of model 200.
  QFile f(rutaNativa(tabla));
  ASSERT_TRUE(f.open(QIODevice::Append));
  // The account column holds the start of an account number: 80 takes in 8000. With + the balance
  // keeps its sign, so -100 reaches box 20180 as -100.
  f.write("200\t80\t20180\t+\tOtros servicios\n");
  f.close();
  // A second configuration keeps the user's rows.
  ASSERT_EQ(conversor.ejecutar(parametros(u"CONFIGURAR"_s, u"200"_s, {})), C::kHecho);
  // The conversion is left to a new converter, so the added row can only come from the table on
  // disk.
  C otra(rutaPrograma(carpeta_.path()));
  ASSERT_EQ(otra.ejecutar(parametros(u"CONVERTIR"_s, u"200"_s, kCuentas)), C::kHecho) << otra.strError().toStdString();
  EXPECT_EQ(leer(ruta(u"SALIDA.TXT"_s)),
            u"A03000000000020150 000000000012345\r\nA03000000000020180-000000000000100\r\n"_s);
  // A damaged row of the user's table stops the conversion, which then
  // obtains nothing.
  ASSERT_TRUE(f.open(QIODevice::Append));
  // The second column should hold an account number and holds a word. The rows for 430 and 8000
  // are still good, yet the whole conversion stops.
  f.write("200\tcuenta\t1\t+\n");
  f.close();
  C tercera(rutaPrograma(carpeta_.path()));
  EXPECT_EQ(tercera.ejecutar(parametros(u"CONVERTIR"_s, u"200"_s, kCuentas)), C::kTablas);
  EXPECT_EQ(obtenido(), QString());
}

}  // namespace
}  // namespace quelt::pruebas
