/*
 * Starts several copies of the declaration-making program on one work folder and checks that they
 * do not get in each other's way. Each copy waits for a signal file, so that all are running
 * before any begins, and prints the names it made. The tests then compare exit codes, names and
 * the folder's contents.
 */
#include "entornoalmacen.h"
#include "rutas.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>

#include <memory>
#include <vector>

namespace quelt::pruebas {
namespace {

using namespace Qt::StringLiterals;

TEST(Concurrencia, ProgramasQueCreanALaVezNuncaSePisanUnFichero) {
  EntornoAlmacen entorno{carpetaPrograma()};
  ASSERT_TRUE(entorno.valido());
  constexpr int kProgramas = 3;
  constexpr int kPorPrograma = 25;
  // Must not exist until every copy has started, as its mere presence sets them off.
  const QString senal = QDir(entorno.carpetaTrabajo()).filePath(u"ADELANTE"_s);

  std::vector<std::unique_ptr<QProcess>> programas;
  for (int i = 0; i < kProgramas; ++i) {
    auto p = std::make_unique<QProcess>();
    p->start(QStringLiteral(QUELT_CREADOR_DECLARACIONES),
             {entorno.carpetaPrograma(), entorno.carpetaTrabajo(), senal, QString::number(kPorPrograma)});
    // A copy gives up after 30 seconds without the signal, so the starts cannot be allowed to drag
    // on.
    ASSERT_TRUE(p->waitForStarted(10000));
    programas.push_back(std::move(p));
  }
  {
    // Opening for writing creates the file, and that is enough: the copies test only whether it
    // exists.
    QFile f(senal);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }

  QStringList nombres;
  for (auto& p : programas) {
    ASSERT_TRUE(p->waitForFinished(60000));
    EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
    // The code tells where a copy stopped: 3 no signal, 4 the catalogue did not start, 5 a
    // declaration was not made.
    EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
    const QStringList suyos =
        QString::fromUtf8(p->readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    EXPECT_EQ(suyos.size(), kPorPrograma);
    nombres << suyos;
  }

  // Every program drew the same letters, yet every file is its own.
  const QSet<QString> distintos(nombres.cbegin(), nombres.cend());
  // 3 programs by 25 files: 75 different names, or two programs were given the same one.
  EXPECT_EQ(distintos.size(), kProgramas * kPorPrograma);
  // Hidden files are listed too, so a temporary file left behind would show as a difference.
  QStringList enCarpeta = QDir(entorno.datos()).entryList(QDir::Files | QDir::Hidden);
  QStringList esperados = nombres;
  enCarpeta.sort();
  esperados.sort();
  EXPECT_EQ(enCarpeta, esperados);
  // A file still equal to the template was copied whole, with no other program writing over it.
  const QByteArray plantilla = contenido(entorno.plantilla());
  for (const QString& n : std::as_const(nombres)) {
    EXPECT_EQ(contenido(QDir(entorno.datos()).filePath(n)), plantilla) << n.toStdString();
  }
}

// Programs started together on a work folder that has no declarations
// folder yet: one of them makes it, and none takes the others' making it for
// a failure. A few rounds, as the moment of the race varies.
TEST(Concurrencia, OchoProgramasQueArrancanALaVezSinCarpetaDeDeclaracionesArrancanTodos) {
  constexpr int kProgramas = 8;
  constexpr int kRondas = 4;
  for (int ronda = 0; ronda < kRondas; ++ronda) {
    SCOPED_TRACE(ronda);
    EntornoAlmacen entorno{carpetaPrograma()};
    ASSERT_TRUE(entorno.valido());
    // Removed before any copy starts, so that all eight find it missing.
    ASSERT_TRUE(QDir(entorno.datos()).removeRecursively());
    const QString senal = QDir(entorno.carpetaTrabajo()).filePath(u"ADELANTE"_s);
    std::vector<std::unique_ptr<QProcess>> programas;
    for (int i = 0; i < kProgramas; ++i) {
      auto p = std::make_unique<QProcess>();
      p->start(QStringLiteral(QUELT_CREADOR_DECLARACIONES),
               {entorno.carpetaPrograma(), entorno.carpetaTrabajo(), senal, u"1"_s});
      ASSERT_TRUE(p->waitForStarted(10000));
      programas.push_back(std::move(p));
    }
    {
      QFile f(senal);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    for (auto& p : programas) {
      ASSERT_TRUE(p->waitForFinished(60000));
      EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
    }
    // Each copy makes one declaration, so eight files mean that none was lost while the folder was
    // being made.
    EXPECT_EQ(QDir(entorno.datos()).entryList(QDir::Files).size(), kProgramas);
  }
}

}  // namespace
}  // namespace quelt::pruebas
