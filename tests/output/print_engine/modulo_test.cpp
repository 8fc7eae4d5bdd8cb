// The run of the print module by the print engine and the rule by which its
// error log tells a usable output from an unusable one: the programs run
// here are small scripts standing in for the module, in a program folder of
// the test's with the build's log layout.

#include "ficherosprueba.h"
#include "abridorgrabador.h"
#include "entornoimpresion.h"
#include "rutas.h"

#include "common/rutas.h"
#include "common/textoansi.h"
#include "output/print_engine/clsimpresion.h"
#include "output/print_engine/registroerrores.h"
#include "sibling/gestorficheros.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

// Resolves against the current program folder: the build's for the rule tests, and the fixture's
// copy once SetUp() has redirected it for the launch tests.
QString formatoRegistro() {
  return rutaPrograma(QDir(carpetaPrograma()).filePath(u"MODIMP/_TAB/F_LOG_200.TXT"_s));
}

// Log lines with these values of TIPO_ERROR; "" stands for a blank line.
QByteArray registro(const QStringList& tipos) {
  // The fields are written by name through the layout itself, so no column position is fixed here.
  // The checks are EXPECT because ASSERT cannot be used in a function that returns a value.
  GestorFicheros f;
  EXPECT_TRUE(f.booCargarFormato(formatoRegistro()));
  QByteArray bytes;
  for (const QString& t : tipos) {
    if (t.isEmpty()) {
      // A blank line is three spaces and a line end, so the reader meets a line with no fields
      // filled rather than one of zero length.
      bytes += "   \r\n";
      continue;
    }
    QString linea = f.strNuevaLinea(QString());
    EXPECT_TRUE(f.booEscribirCampo(linea, u"2003/06/30 10:00:00"_s, u"FECHA_HORA"_s, {}));
    EXPECT_TRUE(f.booEscribirCampo(linea, t, u"TIPO_ERROR"_s, {}));
    EXPECT_TRUE(f.booEscribirCampo(linea, u"Texto del suceso"_s, u"TEXTO"_s, {}));
    bytes += bytesAnsi(linea) + "\r\n";
  }
  return bytes;
}

// Each entry of tipos becomes one log line, and an empty list gives a file of zero bytes. nombre
// ends up in the test's name, so it must be unique and hold only letters, digits or underscores.
struct CasoRegistro {
  const char* nombre;
  QStringList tipos;
  EstadoRegistroErrores esperado;
};

class ReglaDelRegistro : public ::testing::TestWithParam<CasoRegistro> {};

TEST_P(ReglaDelRegistro, SoloGrvOGraveEnMayusculasSonGraves) {
  QTemporaryDir carpeta;
  const QString log = carpeta.filePath(u"ERRORES.TXT"_s);
  ASSERT_TRUE(escribirFichero(log, registro(GetParam().tipos)));
  QString detalle;
  EXPECT_EQ(estadoRegistroErrores(rutaPrograma(log), formatoRegistro(), detalle), GetParam().esperado);
}

using E = EstadoRegistroErrores;
// GraveTrasOtras puts GRV fourth of five lines, after a blank one and before an INFO, so a reader
// that stopped at the blank or judged by the last line would fail. Vacio shows that a log that
// exists but is empty counts as having no grave error, unlike a missing one.
INSTANTIATE_TEST_SUITE_P(
    Registro, ReglaDelRegistro,
    ::testing::Values(CasoRegistro{"Grv", {u"GRV"_s}, E::ErrorGrave},
                      CasoRegistro{"GrvConBlancos", {u" GRV "_s}, E::ErrorGrave},
                      CasoRegistro{"Grave", {u"GRAVE"_s}, E::ErrorGrave},
                      CasoRegistro{"MinusculasNo", {u"grv"_s}, E::SinErrorGrave},
                      CasoRegistro{"MixtaNo", {u"Grave"_s}, E::SinErrorGrave},
                      CasoRegistro{"CortadaNo", {u"GRAV"_s}, E::SinErrorGrave},
                      CasoRegistro{"AvisosNo", {u"AVISO"_s, u"INFO"_s}, E::SinErrorGrave},
                      CasoRegistro{"GraveTrasOtras", {u"INFO"_s, u""_s, u"AVISO"_s, u"GRV"_s, u"INFO"_s},
                                   E::ErrorGrave},
                      CasoRegistro{"SoloBlancas", {u""_s, u""_s}, E::SinErrorGrave},
                      CasoRegistro{"Vacio", {}, E::SinErrorGrave}),
    [](const ::testing::TestParamInfo<CasoRegistro>& info) { return std::string(info.param.nombre); });

TEST(ReglaDelRegistroSinFichero, SinRegistroOIlegibleNoSonUnaSalidaCorrecta) {
  QTemporaryDir carpeta;
  QString detalle;
  EXPECT_EQ(estadoRegistroErrores(rutaPrograma(carpeta.filePath(u"NO_ESTA.TXT"_s)), formatoRegistro(), detalle),
            E::SinRegistro);
  EXPECT_EQ(estadoRegistroErrores(QString(), formatoRegistro(), detalle), E::SinRegistro);
  // A folder where the log should be cannot be read as one.
  ASSERT_TRUE(QDir(carpeta.path()).mkdir(u"CARPETA.TXT"_s));
  EXPECT_EQ(estadoRegistroErrores(rutaPrograma(carpeta.filePath(u"CARPETA.TXT"_s)), formatoRegistro(), detalle),
            E::SinRegistro);
  const QString log = carpeta.filePath(u"ERRORES.TXT"_s);
  ASSERT_TRUE(escribirFichero(log, registro({u"INFO"_s})));
  // The log is good this time and the layout is what is missing, which gives Ilegible instead of
  // SinRegistro.
  EXPECT_EQ(estadoRegistroErrores(rutaPrograma(log), rutaPrograma(carpeta.filePath(u"F_LOG.TXT"_s)), detalle),
            E::Ilegible);
}

// The engine over a program folder of the test's whose MODIMP\QVM03 is a
// script; each test writes the script it needs.
class LanzarModulo : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(e_.booCargado());
    ASSERT_TRUE(QDir(carpeta_.path()).mkpath(u"programa/MODIMP/_TAB"_s));
    programa_ = carpeta_.filePath(u"programa"_s);
    // Copied before the folder is redirected, while carpetaPrograma() still gives the build's
    // folder; afterwards source and destination would be the same path.
    ASSERT_TRUE(QFile::copy(QDir(carpetaPrograma()).filePath(u"MODIMP/_TAB/F_LOG_200.TXT"_s),
                            QDir(programa_).filePath(u"MODIMP/_TAB/F_LOG_200.TXT"_s)));
    establecerCarpetaPrograma(programa_);
    log_ = carpeta_.filePath(u"ERRORES.TXT"_s);
    parametros_ = carpeta_.filePath(u"PARAMETROS.INI"_s);
    ASSERT_TRUE(escribirFichero(parametros_, "[Parametros]\r\n"));
  }
  // The program folder is set through a free function and outlives the fixture, so it is reset
  // here for the tests that follow.
  void TearDown() override { establecerCarpetaPrograma(QString()); }

  // The stand-in module: a shell script run with the parameter file.
  void modulo(const QByteArray& cuerpo) {
    // The script has no extension although lanzar() asks for MODIMP\QVM03.EXE; the launch tests
    // depend on the engine finding one from the other.
    const QString ruta = QDir(programa_).filePath(u"MODIMP/QVM03"_s);
    ASSERT_TRUE(escribirFichero(ruta, "#!/bin/sh\n" + cuerpo + "\n"));
    QFile(ruta).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  // Two results: the return value tells whether the module was run to its end, and correcta
  // whether its log makes the output usable. The messages are kept after each launch for the tests
  // to examine.
  bool lanzar(bool& correcta) {
    const bool r = e_.impresion().booLanzarModuloImpresion(
        strComponerRuta(rutaPrograma(programa_), u"MODIMP\\QVM03.EXE"_s), rutaPrograma(parametros_),
        rutaPrograma(log_), correcta);
    mensajes_ = e_.impresion().colMensajes();
    return r;
  }

  EntornoImpresion e_;
  QTemporaryDir carpeta_;
  QString programa_, log_, parametros_;
  QList<PeticionMensaje> mensajes_;
  ConAbridor abridor_;
};

TEST_F(LanzarModulo, UnModuloQueNoEstaDaUnSoloMensajeYNoArrancaNada) {
  // Starts as the opposite of the expected value, so the check proves that the call writes it even
  // when nothing is started.
  bool correcta = true;
  EXPECT_FALSE(lanzar(correcta));
  EXPECT_FALSE(correcta);
  ASSERT_EQ(mensajes_.size(), 1);
  EXPECT_EQ(mensajes_[0].texto, u"No se encuentra '"_s + strComponerRuta(rutaPrograma(programa_), u"MODIMP\\QVM03.EXE"_s) +
                                    u"'."_s);
  EXPECT_TRUE(mensajes_[0].titulo.isEmpty());
}

TEST_F(LanzarModulo, RecibeSoloElFicheroDeParametrosComoUnicoArgumento) {
  const QString eco = carpeta_.filePath(u"ARGUMENTOS"_s);
  // printf repeats its format for each argument, so two arguments would give "a|b|" and a path
  // split at a space would show as well. The script then creates an empty log, without which the
  // output would not be usable.
  modulo(QStringLiteral("printf '%s|' \"$@\" > '%1'; : > '%2'").arg(eco, log_).toUtf8());
  bool correcta = false;
  EXPECT_TRUE(lanzar(correcta));
  EXPECT_TRUE(correcta);
  EXPECT_TRUE(mensajes_.isEmpty());
  QFile f(eco);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromUtf8(f.readAll()), parametros_ + u'|');
}

TEST_F(LanzarModulo, UnModuloSinRegistroEsUnaSalidaQueNoSirve) {
  modulo("exit 0");
  bool correcta = true;
  EXPECT_TRUE(lanzar(correcta));
  EXPECT_FALSE(correcta);
  ASSERT_EQ(mensajes_.size(), 1);
  EXPECT_TRUE(mensajes_[0].texto.contains(rutaPrograma(log_))) << mensajes_[0].texto.toStdString();
  EXPECT_TRUE(abridor_.abridor->peticiones.isEmpty());
}

TEST_F(LanzarModulo, UnRegistroConGrvSeAbrePorElUsuarioYLaSalidaNoSirve) {
  // Prepared under another name and copied by the script, so that the log appears at log_ through
  // the module's run.
  ASSERT_TRUE(escribirFichero(carpeta_.filePath(u"GRAVE.TXT"_s), registro({u"INFO"_s, u"GRV"_s})));
  modulo(QStringLiteral("cp '%1' '%2'").arg(carpeta_.filePath(u"GRAVE.TXT"_s), log_).toUtf8());
  bool correcta = true;
  EXPECT_TRUE(lanzar(correcta));
  EXPECT_FALSE(correcta);
  EXPECT_TRUE(mensajes_.isEmpty());
  ASSERT_EQ(abridor_.abridor->peticiones.size(), 1);
  EXPECT_EQ(abridor_.abridor->peticiones[0].verbo, u"open"_s);
  EXPECT_EQ(abridor_.abridor->peticiones[0].fichero, log_);
}

TEST_F(LanzarModulo, LaEsperaDejaPintarLasVentanasYTieneUnLimite) {
  int latidos = 0;
  QTimer latido;
  QObject::connect(&latido, &QTimer::timeout, [&] { ++latidos; });
  latido.start(20);
  const QString pid = carpeta_.filePath(u"PID"_s);
  // exec keeps the shell's process number for sleep, so the number written is that of the process
  // that must end.
  modulo(QStringLiteral("echo $$ > '%1'; exec sleep 60").arg(pid).toUtf8());
  e_.impresion().lngLimiteEspera(800);
  QElapsedTimer reloj;
  reloj.start();
  bool correcta = true;
  EXPECT_FALSE(lanzar(correcta));
  // Far below the 60 seconds of the sleep, so the wait can only have ended by its limit.
  EXPECT_LT(reloj.elapsed(), 10000);
  EXPECT_FALSE(correcta);
  // Ten beats of 20 ms need about 200 ms of event handling during the wait; a wait that blocked
  // the event loop would give none.
  EXPECT_GE(latidos, 10);
  ASSERT_EQ(mensajes_.size(), 1);
  EXPECT_TRUE(mensajes_[0].texto.contains(u"QVM03"_s)) << mensajes_[0].texto.toStdString();
  // The process is gone.
  QFile f(pid);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // trimmed() drops the newline that echo adds; with it the path would never exist and the check
  // would pass whatever happened.
  EXPECT_FALSE(QDir(u"/proc/"_s + QString::fromLatin1(f.readAll()).trimmed()).exists());
}

}  // namespace
}  // namespace quelt::pruebas
