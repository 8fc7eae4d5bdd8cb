/*
 * Places widgets and moves the focus through the window helpers, then reads position and focus
 * back from Qt. CentrarControl takes the space in twips, 15 to the pixel, while results are read
 * in pixels. Centrado nests a panel in an area and the area in a page, so a position is relative
 * to the widget around it. The recorder keeps the messages that the helpers give.
 */
#include "controls/ayudasventana.h"

#include <gtest/gtest.h>

#include <QFrame>
#include <QLineEdit>
#include <QMainWindow>
#include <QTest>

#include "controls/controlesventana.h"
#include "controls/edtext.h"
#include "interacciongrabadora.h"
#include "imprimirqt.h"

using namespace quelt;
using namespace Qt::StringLiterals;

namespace {

TEST(CentrarControl, EnMitadDelEspacioEnTwips) {
  QWidget padre;
  QWidget control(&padre);
  control.resize(100, 50);
  // 3000 twips are 200 pixels; less the control's 100, half of the rest is 50. In the same way
  // 1500 twips are 100 pixels, less 50, which gives 25.
  CentrarControl(&control, 3000, 1500);
  EXPECT_EQ(control.pos(), QPoint(50, 25));
  CentrarControl(&control, 1500, 750);  // wider than the space: negative left
  EXPECT_EQ(control.pos(), QPoint(0, 0));
  // There is no clamp at 0 here: (0 - 100) / 2 is -50. CentrarFormulario does stop at the corner.
  CentrarControl(&control, 0, 0);
  EXPECT_EQ(control.pos(), QPoint(-50, -25));
}

class Centrado : public ::testing::Test {
 protected:
  void SetUp() override {
    pagina.resize(900, 700);
    // The frames belong to their Qt parents, so these raw pointers need no delete.
    area = new QFrame(&pagina);
    area->setObjectName(u"fraArea"_s);
    area->resize(300, 200);
    panel = new QFrame(area);
    panel->setObjectName(u"ssPnlCentrar"_s);
    panel->resize(100, 100);
  }

  pruebas::InteraccionGrabadora grabadora;
  QWidget pagina;
  QFrame* area = nullptr;
  QFrame* panel = nullptr;
};

TEST_F(Centrado, ElAreaEnSuVentanaYElPanelEnElArea) {
  CentrarFormulario(&pagina, u"ssPnlCentrar"_s, true);
  EXPECT_EQ(area->pos(), QPoint(300, 250));
  EXPECT_EQ(panel->pos(), QPoint(100, 50));
  EXPECT_TRUE(grabadora.mensajes().isEmpty());
  // A window smaller than its area shows the area from its top left corner.
  pagina.resize(200, 150);
  CentrarFormulario(&pagina, u"ssPnlCentrar"_s, true);
  EXPECT_EQ(area->pos(), QPoint(0, 0));
}

TEST_F(Centrado, SinAreaNiContenedorSeAvisa) {
  CentrarFormulario(&pagina, u"pnlBase"_s, true);
  EXPECT_EQ(grabadora.textos(), QStringList({u"No se encontró el objeto Contenedor: pnlBase"_s}));
  // Renaming the area makes its lookup fail. The panel is moved to 1,1 first so that any centring
  // would show.
  area->setObjectName(u"otro"_s);
  panel->move(1, 1);
  grabadora.limpiar();
  CentrarFormulario(&pagina, u"ssPnlCentrar"_s, true);
  EXPECT_EQ(grabadora.textos(), QStringList({u"No se encontró el Frame: FraArea "_s}));
  EXPECT_EQ(panel->pos(), QPoint(1, 1));  // the container is left alone
  EXPECT_EQ(grabadora.mensajes().first().icono, Icono::Informacion);
}

TEST(PonerFoco, AlElementoDelArraySiPuedeTenerlo) {
  QWidget ventana;
  QList<edText*> cajas;
  for (int i = 0; i < 3; ++i) {
    auto* caja = new edText(&ventana);
    caja->setObjectName(u"edText"_s);
    ponerIndiceControl(caja, i);
    caja->move(0, 30 * i);
    cajas << caja;
  }
  auto* otra = new QLineEdit(&ventana);
  otra->move(0, 100);
  ventana.show();
  ventana.activateWindow();
  // Only the active window has a focused widget, so without this wait the focus checks below would
  // mean nothing.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
  otra->setFocus();

  cajas[1]->booDeSalida(true);
  PonerFoco(cajas, 1);  // disabled
  PonerFoco(cajas, 7);  // missing
  EXPECT_TRUE(otra->hasFocus());
  cajas[2]->hide();
  PonerFoco(&ventana, u"EDTEXT"_s, 2);  // hidden
  EXPECT_TRUE(otra->hasFocus());
  PonerFoco(&ventana, u"edText"_s, 0);
  EXPECT_TRUE(cajas[0]->cajaTexto()->hasFocus());
  // The focus is taken away again, or the last check would pass on the effect of the previous
  // call.
  otra->setFocus();
  PonerFoco(cajas, 0);
  EXPECT_TRUE(cajas[0]->cajaTexto()->hasFocus());
}

}  // namespace
