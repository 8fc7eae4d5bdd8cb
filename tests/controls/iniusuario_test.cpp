/*
 * Drives the INI helpers against a path that cannot be read as a file and checks both their
 * fallback results and the messages they show. The unreadable file is made by creating a directory
 * with the file's name, which works without changing permissions.
 */
#include "controls/logic/iniusuario.h"

#include "common/rutas.h"
#include "imprimirqt.h"
#include "interacciongrabadora.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace quelt;
using namespace Qt::StringLiterals;

namespace {

struct Uso {
  const char* nombre;
  std::function<void(const QString& fichero)> usar;
};

class IniUsuario : public ::testing::TestWithParam<Uso> {
 protected:
  QTemporaryDir dir_;
  // Belongs to the fixture, so each helper starts with no recorded messages.
  pruebas::InteraccionGrabadora grabadora_;
};

// Each helper shows the failure of an unreadable file under the
// application's own title, without an icon, naming the file; a read shows
// it once until the file changes.
TEST_P(IniUsuario, UnFicheroIlegibleSeAvisaConSuErrorSinIcono) {
  // The inner directory keeps ROTO.INI from being empty, so it cannot simply be removed to make
  // way for a file.
  QDir().mkpath(dir_.path() + u"/ROTO.INI/dentro"_s);
  const QString fichero = rutaPrograma(dir_.path() + u"/ROTO.INI"_s);
  GetParam().usar(fichero);
  GetParam().usar(fichero);
  // Without this check the loop would pass on an empty list.
  ASSERT_FALSE(grabadora_.mensajes().isEmpty());
  for (const auto& m : grabadora_.mensajes()) {
    EXPECT_TRUE(m.titulo.isEmpty());
    EXPECT_EQ(m.icono, Icono::Ninguno);
    EXPECT_TRUE(m.texto.contains(u"ROTO.INI"_s)) << m.texto.toStdString();
  }
}

// Each lambda also checks what its helper returns on failure; the read gives its default back
// trimmed, " def " as "def".
INSTANTIATE_TEST_SUITE_P(
    Ayudas, IniUsuario,
    ::testing::Values(
        Uso{"leer",
            [](const QString& f) { EXPECT_EQ(strLeerIni(f, u"S"_s, u"k"_s, u" def "_s), u"def"_s); }},
        Uso{"escribir", [](const QString& f) { EXPECT_FALSE(EscribirIni(f, u"S"_s, u"k"_s, u"v"_s)); }},
        Uso{"secciones", [](const QString& f) { EXPECT_TRUE(seccionesIni(f).isEmpty()); }},
        Uso{"claves", [](const QString& f) { EXPECT_TRUE(clavesIni(f, u"S"_s).isEmpty()); }}),
    [](const ::testing::TestParamInfo<Uso>& i) { return std::string(i.param.nombre); });

TEST(IniUsuarioLectura, UnaLecturaAvisaUnaVezHastaQueElFicheroCambiaYUnFicheroBuenoNada) {
  QTemporaryDir dir;
  pruebas::InteraccionGrabadora grabadora;
  QDir().mkpath(dir.path() + u"/DANADO.INI"_s);
  const QString fichero = rutaPrograma(dir.path() + u"/DANADO.INI"_s);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(strLeerIni(fichero, u"S"_s, u"k"_s, u"d"_s), u"d"_s);
  EXPECT_EQ(grabadora.mensajes().size(), 1);
  // The directory is empty this time, so rmdir succeeds and the write can create a real file under
  // the same path.
  ASSERT_TRUE(QDir().rmdir(dir.path() + u"/DANADO.INI"_s));
  EXPECT_TRUE(EscribirIni(fichero, u"S"_s, u"k"_s, u"bien"_s));
  EXPECT_EQ(strLeerIni(fichero, u"S"_s, u"k"_s, u"d"_s), u"bien"_s);
  EXPECT_EQ(seccionesIni(fichero), QStringList{u"S"_s});
  // The section was written as "S" and is found as "s": section names are matched without regard
  // to case.
  EXPECT_EQ(clavesIni(fichero, u"s"_s), QStringList{u"k"_s});
  // Still the one message from the three failed reads; the good write and reads added none.
  EXPECT_EQ(grabadora.mensajes().size(), 1);
}

}  // namespace
