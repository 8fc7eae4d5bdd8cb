#include "rutas.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

namespace quelt::pruebas {
namespace {

constexpr int kEspera = 15000;  // ms; every wait on a helper is bounded

// A copy of the program's instance check running in a process of its own.
class Copia {
 public:
  Copia(const QString& carpeta, const char* modo) {
    proceso_.setProgram(QDir(carpetaPruebas()).filePath(QStringLiteral("ayudante_instancia")));
    proceso_.setArguments({carpeta, QString::fromLatin1(modo)});
    proceso_.start();
  }
  ~Copia() {
    if (proceso_.state() != QProcess::NotRunning) {
      proceso_.kill();
      proceso_.waitForFinished(kEspera);
    }
  }
  // Waits for a line of its output; empty after the bounded wait.
  QString linea() {
    while (!proceso_.canReadLine()) {
      if (!proceso_.waitForReadyRead(kEspera)) return {};
    }
    return QString::fromUtf8(proceso_.readLine()).trimmed();
  }
  int terminar() {
    EXPECT_TRUE(proceso_.waitForFinished(kEspera));
    return proceso_.exitCode();
  }
  QString resto() { return QString::fromUtf8(proceso_.readAll()); }
  void soltar() {
    proceso_.write("\n");
    proceso_.closeWriteChannel();
  }
  void matar() {
    proceso_.kill();
    proceso_.waitForFinished(kEspera);
  }
  bool vivo() const { return proceso_.state() == QProcess::Running; }

 private:
  QProcess proceso_;
};

TEST(InstanciaTest, UnaSegundaCopiaSeRechazaMientrasLaPrimeraSigue) {
  QTemporaryDir carpeta;
  ASSERT_TRUE(carpeta.isValid());
  Copia primera(carpeta.path(), "mantener");
  ASSERT_EQ(primera.linea(), QStringLiteral("ADQUIRIDA"));

  Copia segunda(carpeta.path(), "probar");
  EXPECT_EQ(segunda.linea(),
            QStringLiteral("MENSAJE|Razovovo vovud Ivaderiviz - Uzizad 200/201|Error iniciando la "
                           "aplicación./Posiblemente la aplicación ya esté ejecutándose."));
  EXPECT_EQ(segunda.linea(), QStringLiteral("RECHAZADA"));
  EXPECT_EQ(segunda.terminar(), 1);

  // The first copy is unaffected and ends normally; then the folder is free.
  EXPECT_TRUE(primera.vivo());
  primera.soltar();
  EXPECT_EQ(primera.linea(), QStringLiteral("FIN"));
  EXPECT_EQ(primera.terminar(), 0);
  Copia tercera(carpeta.path(), "probar");
  EXPECT_EQ(tercera.linea(), QStringLiteral("ADQUIRIDA"));
  EXPECT_EQ(tercera.terminar(), 0);
}

TEST(InstanciaTest, UnaCopiaQueMuereSinTerminarNoBloqueaLaSiguiente) {
  QTemporaryDir carpeta;
  ASSERT_TRUE(carpeta.isValid());
  Copia caida(carpeta.path(), "mantener");
  ASSERT_EQ(caida.linea(), QStringLiteral("ADQUIRIDA"));
  caida.matar();
  // The lock file stays behind, but nobody holds it any more.
  EXPECT_TRUE(QFileInfo::exists(carpeta.filePath(QStringLiteral("QUELT_2003.lck"))));
  Copia siguiente(carpeta.path(), "probar");
  EXPECT_EQ(siguiente.linea(), QStringLiteral("ADQUIRIDA"));
  EXPECT_EQ(siguiente.terminar(), 0);
}

TEST(InstanciaTest, OtraCarpetaDeProgramaEsOtroPrograma) {
  QTemporaryDir una, otra;
  ASSERT_TRUE(una.isValid() && otra.isValid());
  Copia primera(una.path(), "mantener");
  ASSERT_EQ(primera.linea(), QStringLiteral("ADQUIRIDA"));
  Copia segunda(otra.path(), "probar");
  EXPECT_EQ(segunda.linea(), QStringLiteral("ADQUIRIDA"));
  EXPECT_EQ(segunda.terminar(), 0);
}

}  // namespace
}  // namespace quelt::pruebas
