// Temporary names of the output roads: distinct within and across
// processes, in the system's temporary folder, reusable with another
// extension.

#include "rutas.h"

#include "common/rutas.h"
#include "sibling/ficherostemporales.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

TEST(FicherosTemporales, SinCarpetaDaUnFicheroNuevoDelPrefijoEnLaCarpetaTemporal) {
  FicherosTemporales servicio;
  const QString nombre = servicio.strNombreTemporal(QString(), FicherosTemporales::strPrefijoSalida(), 0);
  ASSERT_FALSE(nombre.isEmpty());
  const QFileInfo info(rutaNativa(nombre));
  EXPECT_EQ(info.absolutePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());
  EXPECT_TRUE(info.fileName().startsWith(u"QV"_s));
  EXPECT_EQ(FicherosTemporales::strPrefijoSalida().size(), 2);
  // The name is taken: the file exists, empty, and is the program's to delete.
  EXPECT_TRUE(info.exists());
  EXPECT_EQ(info.size(), 0);
  EXPECT_TRUE(QFile::remove(info.filePath()));
}

TEST(FicherosTemporales, LosNombresDeVariosProcesosALaVezNoSeRepiten) {
  QTemporaryDir carpeta;
  const QString ayudante = QDir(carpetaPruebas()).filePath(u"ayudante_temporales"_s);
  QList<QProcess*> procesos;
  for (int i = 0; i < 4; ++i) {
    auto* p = new QProcess;
    p->start(ayudante, {rutaPrograma(carpeta.path()), u"50"_s});
    procesos.append(p);
  }
  QSet<QString> raices;
  int total = 0;
  for (QProcess* p : procesos) {
    ASSERT_TRUE(p->waitForFinished(30000));
    for (const QString& n : QString::fromUtf8(p->readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts)) {
      ++total;
      raices.insert(strExtraerNombre(n));
      EXPECT_TRUE(QFileInfo::exists(rutaNativa(n))) << n.toStdString();
    }
    delete p;
  }
  EXPECT_EQ(total, 200);
  EXPECT_EQ(raices.size(), 200);
  EXPECT_EQ(QDir(carpeta.path()).entryList(QDir::Files).size(), 200);
}

TEST(FicherosTemporales, UnNombreNoLoTieneNingunFicheroConOtraExtension) {
  QTemporaryDir carpeta;
  FicherosTemporales servicio;
  const QString primero = servicio.strNombreTemporal(rutaPrograma(carpeta.path()), u"QV"_s);
  ASSERT_FALSE(primero.isEmpty());
  // The road turns the name into its error log; a later name never meets it.
  const QString registro = strCambiarExtension(primero, u"TXT"_s);
  QFile(rutaNativa(registro)).open(QIODevice::WriteOnly);
  QFile::remove(rutaNativa(primero));
  for (int i = 0; i < 20; ++i) {
    const QString otro = servicio.strNombreTemporal(rutaPrograma(carpeta.path()), u"QV"_s);
    EXPECT_NE(strExtraerNombre(otro), strExtraerNombre(primero));
  }
  // A folder that does not exist gives no name.
  EXPECT_EQ(servicio.strNombreTemporal(rutaPrograma(carpeta.filePath(u"NO_HAY"_s)), u"QV"_s), QString());
}

}  // namespace
}  // namespace quelt::pruebas
