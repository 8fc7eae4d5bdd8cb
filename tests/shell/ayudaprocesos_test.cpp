/*
 * Checks the help manager against an opener that records its requests, and the process manager
 * against real child processes run through sh or a small script. Both fixtures work in a temporary
 * folder and read back the recorded messages to see what the user would be told. The help fixture
 * replaces the installed program opener during a test, so its set-up and tear-down must stay
 * paired.
 */
#include "interacciongrabadora.h"

#include "abridorgrabador.h"
#include "common/abridorprogramas.h"
#include "common/rutas.h"
#include "shell/logic/clsgestorayuda.h"
#include "shell/logic/clsgestorprocesos.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

namespace quelt::pruebas {
namespace {

class GestorAyudaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(carpeta_.isValid());
    auto a = std::make_unique<AbridorGrabador>();
    abridor_ = a.get();
    // The installer takes ownership, so the plain pointer has to be taken before the move. It
    // returns the opener that was in place before, kept so that TearDown can put it back.
    anterior_ = instalarAbridorProgramas(std::move(a));
    // The help folder is written "_Html" by callers, whatever its case on disk.
    QDir(carpeta_.path()).mkdir(QStringLiteral("_HTML"));
    QFile f(carpeta_.filePath(QStringLiteral("_HTML/KX03_E.HTML")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The path says _Html while the folder on disk is _HTML. The tests expect requests with the
    // spelling on disk, so the name has to be matched whatever its case.
    ayuda_.strRuta = strComponerRuta(rutaPrograma(carpeta_.path()), QStringLiteral("_Html"));
  }
  void TearDown() override { instalarAbridorProgramas(std::move(anterior_)); }

  QString libro() const { return carpeta_.filePath(QStringLiteral("_HTML/KX03_E.HTML")); }

  QTemporaryDir carpeta_;
  InteraccionGrabadora interaccion_;
  AbridorGrabador* abridor_ = nullptr;
  std::unique_ptr<AbridorProgramas> anterior_;
  clsGestorAyuda ayuda_;
};

TEST_F(GestorAyudaTest, AbreElLibroDelIdiomaConOSinMarcador) {
  EXPECT_EQ(clsGestorAyuda::strFicheroAyuda(QStringLiteral("C:\\QUELT\\_Html"), QStringLiteral("KX03"),
                                            QStringLiteral("C")),
            QStringLiteral("C:\\QUELT\\_Html\\KX03_C.HTML"));
  ayuda_.MostrarAyuda(QStringLiteral("KX03"), QStringLiteral("E"), QStringLiteral("  "));
  // Blanks around a marker are trimmed: two blanks count as no marker and leave the parameters
  // empty, while this one becomes #cuentas after the full path of the book.
  ayuda_.MostrarAyuda(QStringLiteral("KX03"), QStringLiteral("E"), QStringLiteral(" cuentas "));
  ASSERT_EQ(abridor_->peticiones.size(), 2);
  EXPECT_EQ(abridor_->peticiones.at(0).verbo, QStringLiteral("open"));
  EXPECT_EQ(abridor_->peticiones.at(0).fichero, libro());
  EXPECT_TRUE(abridor_->peticiones.at(0).parametros.isEmpty());
  EXPECT_EQ(abridor_->peticiones.at(1).fichero, libro());
  EXPECT_EQ(abridor_->peticiones.at(1).parametros, libro() + QStringLiteral("#cuentas"));
  EXPECT_TRUE(interaccion_.mensajes().isEmpty());
}

TEST_F(GestorAyudaTest, UnLibroQueFaltaOSinProgramaAsociadoSeAvisa) {
  struct Caso {
    const char* idioma;
    const char* marcador;
    bool responde;
    const char* texto;
  };
  // SetUp creates just the E book, so the C cases fail even with the opener set to answer true.
  // The E cases fail because the opener refuses.
  const Caso casos[] = {
      {"C", "", true, "File not found"},
      {"C", "indice", true, "File not found"},
      {"E", "indice", false, "No association for file extension"},
      {"E", "", false, "No association for file extension"},
  };
  for (const Caso& c : casos) {
    interaccion_.limpiar();
    abridor_->respuesta = c.responde;
    ayuda_.MostrarAyuda(QStringLiteral("KX03"), QString::fromLatin1(c.idioma),
                        QString::fromLatin1(c.marcador));
    ASSERT_EQ(interaccion_.mensajes().size(), 1) << c.idioma << c.marcador;
    EXPECT_EQ(interaccion_.mensajes().first().texto, QString::fromLatin1(c.texto));
    EXPECT_EQ(interaccion_.mensajes().first().icono, Icono::Ninguno);
    EXPECT_TRUE(interaccion_.mensajes().first().titulo.isEmpty());
  }
  EXPECT_EQ(clsGestorAyuda::strTextoError(27), QStringLiteral("Incomplete or invalid file association"));
  EXPECT_EQ(clsGestorAyuda::strTextoError(99), QStringLiteral("Unknown error"));
}

class GestorProcesosTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(carpeta_.isValid()); }
  QString fichero(const char* nombre) const { return carpeta_.filePath(QString::fromLatin1(nombre)); }
  static QString leer(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
  }

  QTemporaryDir carpeta_;
  InteraccionGrabadora interaccion_;
  clsGestorProcesos procesos_;
};

TEST_F(GestorProcesosTest, SinProgramaNoSeLanzaNadaYEsCorrecto) {
  EXPECT_TRUE(procesos_.booLanzarProceso(QString(), {}, true));
  EXPECT_TRUE(procesos_.booLanzarProceso(QStringLiteral("   "), {QStringLiteral("x")}, false));
  EXPECT_TRUE(interaccion_.mensajes().isEmpty());
}

TEST_F(GestorProcesosTest, UnProgramaQueNoExisteSeAvisaYFalla) {
  for (bool esperar : {true, false}) {
    interaccion_.limpiar();
    // Failure to start is reported in both modes: a caller that does not wait still gets false and
    // one message.
    EXPECT_FALSE(procesos_.booLanzarProceso(
        strComponerRuta(rutaPrograma(carpeta_.path()), QStringLiteral("MODIMP\\QVM03.EXE")), {}, esperar));
    ASSERT_EQ(interaccion_.mensajes().size(), 1) << esperar;
    EXPECT_EQ(interaccion_.mensajes().first().titulo, QStringLiteral("booLanzarProceso"));
    EXPECT_FALSE(interaccion_.mensajes().first().texto.isEmpty());
  }
}

TEST_F(GestorProcesosTest, EsperarDuraHastaQueTerminaSinCongelarLasVentanas) {
  int latidos = 0;
  QTimer latido;
  QObject::connect(&latido, &QTimer::timeout, [&] { ++latidos; });
  // The timer ticks only while events are processed. A wait of 400 ms has room for about 20 ticks,
  // and one that blocked the event loop would leave the count at 0.
  latido.start(20);
  // The argument reaches the program exactly as given, blanks, quotes and
  // shell signs included.
  const QString raro = QStringLiteral("a b;'c\" $(x)");
  // After -c and its script, sh takes the next word as $0, hence the extra sh; raro is then $1 and
  // the output file $2. printf %s adds no line end, so the file must equal raro exactly.
  EXPECT_TRUE(procesos_.booLanzarProceso(
      QStringLiteral("sh"),
      {QStringLiteral("-c"), QStringLiteral("sleep 0.4; printf %s \"$1\" > \"$2\""), QStringLiteral("sh"), raro,
       fichero("hecho")},
      true));
  EXPECT_EQ(leer(fichero("hecho")), raro);
  EXPECT_GE(latidos, 5);
  EXPECT_TRUE(interaccion_.mensajes().isEmpty());
}

TEST_F(GestorProcesosTest, SinEsperarVuelveNadaMasArrancar) {
  QElapsedTimer reloj;
  reloj.start();
  EXPECT_TRUE(procesos_.booLanzarProceso(
      QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("sleep 1; touch \"$1\""), QStringLiteral("sh"), fichero("tarde")},
      false));
  // The child sleeps one second before creating the file, so a quick return with no file present
  // shows that the call did not wait.
  EXPECT_LT(reloj.elapsed(), 700);
  EXPECT_FALSE(QFile::exists(fichero("tarde")));
}

TEST_F(GestorProcesosTest, UnProgramaDeLaCarpetaSeNombraConSuExe) {
  QDir(carpeta_.path()).mkdir(QStringLiteral("MODIMP"));
  // The script is stored without an extension but launched as MODIMP\QVM03.EXE, so both the
  // backslash and the .EXE ending have to be resolved.
  const QString programa = carpeta_.filePath(QStringLiteral("MODIMP/QVM03"));
  QFile f(programa);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("#!/bin/sh\necho \"$1\" > \"$2\"\n");
  // The contents must be flushed before the launch, and Linux refuses to execute a file that is
  // still open for writing.
  f.close();
  f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  EXPECT_TRUE(procesos_.booLanzarProceso(
      strComponerRuta(rutaPrograma(carpeta_.path()), QStringLiteral("MODIMP\\QVM03.EXE")),
      {QStringLiteral("PARAM.INI"), fichero("salida")}, true));
  EXPECT_EQ(leer(fichero("salida")), QStringLiteral("PARAM.INI\n"));
}

}  // namespace
}  // namespace quelt::pruebas
