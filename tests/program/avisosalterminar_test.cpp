#include "interacciongrabadora.h"
#include "controls/logic/avisosservidor.h"
#include "program/avisosalterminar.h"
#include "sibling/servidoraplicaciones.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

using namespace quelt;
using namespace Qt::StringLiterals;

namespace {

// What the code that acted did not show is shown once its action is over,
// and only once; what it showed itself is not shown again.
TEST(AvisosAlTerminar, LoQueNadieMostroSeMuestraUnaVezAlAcabarLaAccion) {
  pruebas::InteraccionGrabadora grabadora;
  // Without its database every definition asked for leaves a notice.
  ServidorAplicaciones servidor;
  {
    AvisosAlTerminar avisos(servidor);
    // An action that leaves two notices and shows neither.
    EXPECT_EQ(servidor.objDefRegistro(u"NO_EXISTE"_s), nullptr);
    EXPECT_EQ(servidor.objDefPantalla(u"NO_EXISTE"_s), nullptr);
    EXPECT_TRUE(grabadora.mensajes().isEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(grabadora.titulos(), (QStringList{u"objDefRegistro"_s, u"objDefPantalla"_s}));
    QCoreApplication::processEvents();
    EXPECT_EQ(grabadora.mensajes().size(), 2);

    // An action that shows its own notice where it acted.
    grabadora.limpiar();
    EXPECT_EQ(servidor.objDefAccesoBD(u"NO_EXISTE"_s), nullptr);
    EXPECT_FALSE(mostrarAvisos(servidor));
    QCoreApplication::processEvents();
    EXPECT_EQ(grabadora.titulos(), QStringList{u"objDefAccesoBD"_s});
    EXPECT_TRUE(mostrarAvisos(servidor));
  }
  // Gone, it shows nothing: the notice waits for whoever takes it.
  grabadora.limpiar();
  EXPECT_EQ(servidor.objDefRegistro(u"NO_EXISTE"_s), nullptr);
  QCoreApplication::processEvents();
  EXPECT_TRUE(grabadora.mensajes().isEmpty());
  EXPECT_EQ(servidor.colTomarAvisos().size(), 1);
}

}  // namespace
