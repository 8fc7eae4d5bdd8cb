/*
 * Runs ConfigurarRed over the fixture's work folder and checks both the messages the user gets and
 * the state of the manager that comes back. Each test prepares the disk first and then creates an
 * InteraccionGrabadora, which has to exist before the call because the messages are read from it
 * afterwards. Texts reach ConfigurarRed through a lookup by group and number, which the tests
 * supply as a lambda. An unusable lock database leaves the manager registered but not connected; a
 * failed registration leaves it inactive and without a database path.
 */
#include "entornored.h"
#include "interacciongrabadora.h"

#include "common/rutas.h"
#include "shell/logic/clsgestorred.h"
#include "shell/logic/configurarred.h"

#include <QFile>

using namespace quelt;
using namespace quelt::pruebas;

namespace {

using ConfigurarRedInicio = EntornoRed;

const QString kBloqueado = QStringLiteral("El programa está bloqueado por otro usuario.");

TEST_F(ConfigurarRedInicio, UnaBaseDeBloqueosInservibleSeAvisaYElProgramaSigue) {
  enum class Base { Buena, Ausente, SoloLectura, Ajena, OcupadaEnExclusiva };
  struct Caso {
    const char* nombre;
    Base base;
  };
  const Caso casos[] = {{"buena", Base::Buena},
                        {"ausente", Base::Ausente},
                        {"solo lectura", Base::SoloLectura},
                        {"fichero ajeno", Base::Ajena},
                        {"ocupada en exclusiva", Base::OcupadaEnExclusiva}};
  const QString base = nativa(baseBloqueos());
  const QByteArray ajeno = "Esto no es una base de datos.\n";
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // The read-only case leaves a file that some platforms refuse to delete, so write permission
    // comes back first. Both results are ignored, since a pass may find no file here.
    QFile::setPermissions(base, QFile::ReadOwner | QFile::WriteOwner);
    QFile::remove(base);
    if (c.base == Base::Ajena) {
      QFile f(base);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(ajeno);
    } else if (c.base != Base::Ausente) {
      ASSERT_TRUE(crearBaseBloqueos(baseBloqueos()));
    }
    if (c.base == Base::SoloLectura) QFile::setPermissions(base, QFile::ReadOwner | QFile::ReadGroup);
    std::unique_ptr<clsGestorRed> solo;
    // The exclusive holder is declared outside this block so that it keeps its hold until the pass
    // ends, after ConfigurarRed has met the occupied database.
    if (c.base == Base::OcupadaEnExclusiva) {
      solo = std::make_unique<clsGestorRed>();
      ASSERT_TRUE(solo->booInicializar(usuarios()));
      solo->setStrBD_RED(baseBloqueos());
      ASSERT_TRUE(solo->booConectarAccesoExclusivo());
    }

    pruebas::InteraccionGrabadora grabadora;
    QStringList pedidos;
    // The lookup answers every request with the same word and notes what was asked. As the only
    // request is GENERAL/100, the title comes from the lookup and the body does not.
    auto gestor = ConfigurarRed(trabajo(), [&](const QString& grupo, int numero) {
      pedidos << grupo + u'/' + QString::number(numero);
      return QStringLiteral("Atención");
    });

    ASSERT_TRUE(gestor);
    EXPECT_TRUE(gestor->booActivo());  // registered all the same
    EXPECT_EQ(gestor->strBD_RED(), strComponerRuta(trabajo(), QStringLiteral("QV03RED.mdb")));
    if (c.base == Base::Buena) {
      EXPECT_TRUE(gestor->booConectado());
      EXPECT_TRUE(grabadora.mensajes().isEmpty());
      EXPECT_TRUE(gestor->booBloquear(QStringLiteral("DECL"), QStringLiteral("1")));
      continue;
    }
    EXPECT_FALSE(gestor->booConectado());
    ASSERT_EQ(grabadora.mensajes().size(), 1);
    EXPECT_EQ(grabadora.mensajes()[0].texto, kBloqueado);
    EXPECT_EQ(grabadora.mensajes()[0].titulo, QStringLiteral("Atención"));
    EXPECT_EQ(pedidos, QStringList{QStringLiteral("GENERAL/100")});
    // Without a connection a lock is refused, not granted unchecked.
    EXPECT_FALSE(gestor->booBloquear(QStringLiteral("DECL"), QStringLiteral("1")));
    // Nothing is made in place of a missing database, nothing foreign is changed.
    if (c.base == Base::Ausente) {
      EXPECT_FALSE(QFile::exists(base));
    }
    if (c.base == Base::Ajena) {
      QFile f(base);
      ASSERT_TRUE(f.open(QIODevice::ReadOnly));
      EXPECT_EQ(f.readAll(), ajeno);
    }
  }
  QFile::setPermissions(base, QFile::ReadOwner | QFile::WriteOwner);
}

TEST_F(ConfigurarRedInicio, SinTextoEnLaTablaElAvisoLlevaElTituloDelPrograma) {
  QFile::remove(nativa(baseBloqueos()));
  pruebas::InteraccionGrabadora grabadora;
  // With an empty answer the warning still appears with its full body, and the empty title is
  // passed on as it is.
  auto gestor = ConfigurarRed(trabajo(), [](const QString&, int) { return QString(); });
  ASSERT_EQ(grabadora.mensajes().size(), 1);
  EXPECT_EQ(grabadora.mensajes()[0].texto, kBloqueado);
  EXPECT_TRUE(grabadora.mensajes()[0].titulo.isEmpty());
}

TEST_F(ConfigurarRedInicio, UnRegistroFallidoDicePorQueYElProgramaSigue) {
  // The work folder's users folder cannot be made: its place is taken by a file.
  QFile(nativa(usuarios())).open(QIODevice::WriteOnly);
  pruebas::InteraccionGrabadora grabadora;
  // RED/1 is the template and RED/2 the reason: %1 takes the users folder and %2 becomes "no hay
  // carpeta".
  auto gestor = ConfigurarRed(trabajo(), [](const QString& grupo, int numero) {
    if (grupo == u"GENERAL" && numero == 100) return QStringLiteral("Atención");
    if (grupo == u"RED" && numero == 1) return QStringLiteral("Sin alta en '%1': %2");
    if (grupo == u"RED" && numero == 2) return QStringLiteral("no hay carpeta");
    return QString();
  });
  ASSERT_TRUE(gestor);
  EXPECT_FALSE(gestor->booActivo());
  EXPECT_TRUE(gestor->strBD_RED().isEmpty());
  ASSERT_EQ(grabadora.mensajes().size(), 1);
  EXPECT_EQ(grabadora.mensajes()[0].titulo, QStringLiteral("Atención"));
  EXPECT_EQ(grabadora.mensajes()[0].texto, QStringLiteral("Sin alta en '%1': no hay carpeta").arg(usuarios()));
}

}  // namespace
