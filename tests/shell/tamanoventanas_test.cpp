// The windows inside the main frame keep the state the user gave them, a
// page opens where its whole form and its buttons can be seen, and the
// frame itself comes back where the user left it.

#include "programaestados.h"

#include "controls/logic/iniusuario.h"
#include "common/rutas.h"
#include "shell/frmmain.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

constexpr int kModelo200 = 1;  // the wizard's option of model 200
constexpr int kCuenta = 11;    // section buttons of the declaration window
constexpr int kBalance = 12;

QMdiSubWindow* marcoDe(QWidget* ventana) {
  for (QWidget* w = ventana; w; w = w->parentWidget())
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w)) return sub;
  return nullptr;
}

class TamanoVentanas : public ProgramaEstados {
 protected:
  void SetUp() override {
    ProgramaEstados::SetUp();
    ASSERT_TRUE(arrancar()) << interaccion_.textos().join(u'\n').toStdString();
    marco()->showNormal();
    marco()->resize(1280, 960);
  }

  QMdiArea* area() const { return marco()->areaHijas(); }

  // The part of the MDI area the user sees, in its viewport's coordinates.
  QRect visible() const { return area()->viewport()->rect(); }

  // Every button of the page and the page's frame lie in the visible area.
  void todoALaVista(PantallaApartado& p) const {
    QMdiSubWindow* sub = marcoDe(&p);
    ASSERT_TRUE(sub) << p.objectName().toStdString();
    EXPECT_TRUE(visible().contains(sub->geometry()))
        << p.objectName().toStdString() << " " << sub->geometry().x() << "," << sub->geometry().y() << " "
        << sub->geometry().width() << "x" << sub->geometry().height();
    const QList<QAbstractButton*> botones = p.findChildren<QAbstractButton*>();
    EXPECT_FALSE(botones.isEmpty());
    for (QAbstractButton* b : botones) {
      if (!b->isVisibleTo(&p)) continue;
      const QRect donde(b->mapTo(area()->viewport(), QPoint(0, 0)), b->size());
      EXPECT_TRUE(visible().contains(donde)) << p.objectName().toStdString() << " " << b->objectName().toStdString();
    }
    // The page is shown whole, not clipped by its frame.
    EXPECT_EQ(p.size(), p.minimumSize()) << p.objectName().toStdString();
  }
};

struct Resumen {
  const char* nombre;
  int seccion;
  const char* ventana;
  int detalle;
  const char* ventanaDetalle;
};

const Resumen kResumenes[] = {
    {"cuenta_de_resultados", kCuenta, "frm200_PYG", 8, "frm200_IMP_NET_CIF"},
    {"balance", kBalance, "frm200_BAL", 0, "frm200_INMOV_INMAT"},
};

class ResumenYDetalle : public TamanoVentanas, public ::testing::WithParamInterface<Resumen> {};

// A maximised declaration window stays maximised while its pages come and
// go; the summary and its detail page are seen whole at 1024x720; a summary
// the user maximised stays so once its detail page has closed.
TEST_P(ResumenYDetalle, LasVentanasConservanSuEstadoYSeVenEnteras) {
  const Resumen& r = GetParam();
  frmDeclaracion* ventana = nuevaDeclaracion(kModelo200);
  ASSERT_TRUE(ventana) << interaccion_.textos().join(u'\n').toStdString();
  QMdiSubWindow* declaracion = marcoDe(ventana);
  ASSERT_TRUE(declaracion && declaracion->isMaximized());

  bool visto = false;
  EXPECT_TRUE(seccion(ventana, r.seccion, QString::fromLatin1(r.ventana), [&](PantallaApartado& resumen) {
    visto = true;
    todoALaVista(resumen);
    const QRect antes = marcoDe(&resumen)->geometry();
    PaginasPrueba::detalle(resumen, r.detalle, QString::fromLatin1(r.ventanaDetalle), [&](PantallaApartado& d) {
      todoALaVista(d);
      PaginasPrueba::pulsar(d, u"Cmd"_s, 1);
    });
    EXPECT_FALSE(marcoDe(&resumen)->isMaximized());
    EXPECT_EQ(marcoDe(&resumen)->geometry(), antes);
    EXPECT_TRUE(declaracion->isMaximized());

    marcoDe(&resumen)->showMaximized();
    PaginasPrueba::detalle(resumen, r.detalle, QString::fromLatin1(r.ventanaDetalle),
                           [&](PantallaApartado& d) { PaginasPrueba::pulsar(d, u"Cmd"_s, 1); });
    EXPECT_TRUE(marcoDe(&resumen)->isMaximized());
    PaginasPrueba::pulsar(resumen, u"Cmd"_s, 1);
  })) << interaccion_.textos().join(u'\n').toStdString();
  EXPECT_TRUE(visto);
  EXPECT_TRUE(declaracion->isMaximized());
  EXPECT_EQ(declaracion->geometry(), visible());
}

INSTANTIATE_TEST_SUITE_P(Declaracion, ResumenYDetalle, ::testing::ValuesIn(kResumenes),
                         [](const ::testing::TestParamInfo<Resumen>& i) { return std::string(i.param.nombre); });

// A declaration reopened comes back maximised, filling the area, and a page
// opened then is seen whole.
TEST_F(TamanoVentanas, UnaDeclaracionReabiertaLlenaElAreaYSusPaginasSeVenEnteras) {
  frmDeclaracion* ventana = nuevaDeclaracion(kModelo200);
  ASSERT_TRUE(ventana) << interaccion_.textos().join(u'\n').toStdString();
  cerrarDeclaracion(ventana);
  ventana = abrirLaUnica();
  ASSERT_TRUE(ventana) << interaccion_.textos().join(u'\n').toStdString();
  QMdiSubWindow* declaracion = marcoDe(ventana);
  ASSERT_TRUE(declaracion);
  EXPECT_TRUE(declaracion->isMaximized());
  EXPECT_EQ(declaracion->geometry(), visible());
  EXPECT_TRUE(seccion(ventana, kCuenta, u"frm200_PYG"_s, [&](PantallaApartado& pyg) {
    todoALaVista(pyg);
    PaginasPrueba::pulsar(pyg, u"Cmd"_s, 1);
  }));
}

// On a screen smaller than the page the page opens at the area's top left
// corner and the area scrolls to the rest of it.
TEST_F(TamanoVentanas, EnUnaPantallaPequenaLaPaginaSeDesplaza) {
  frmDeclaracion* ventana = nuevaDeclaracion(kModelo200);
  ASSERT_TRUE(ventana) << interaccion_.textos().join(u'\n').toStdString();
  marco()->resize(640, 480);
  EXPECT_TRUE(seccion(ventana, kCuenta, u"frm200_PYG"_s, [&](PantallaApartado& pyg) {
    QMdiSubWindow* sub = marcoDe(&pyg);
    ASSERT_TRUE(sub);
    EXPECT_EQ(sub->geometry().topLeft(), QPoint(0, 0));
    EXPECT_EQ(pyg.size(), pyg.minimumSize());
    EXPECT_TRUE(area()->verticalScrollBar()->isVisible());
    EXPECT_TRUE(area()->horizontalScrollBar()->isVisible());
    PaginasPrueba::pulsar(pyg, u"Cmd"_s, 1);
  }));
  EXPECT_TRUE(marcoDe(ventana)->isMaximized());
}

// The frame's size and place are kept in the program INI when the program
// ends and given back at the next start.
TEST_F(TamanoVentanas, ElMarcoVuelveConElTamanoYElSitioQueTenia) {
  marco()->showNormal();
  marco()->setGeometry(QRect(60, 40, 700, 500));
  const QRect dejado = marco()->geometry();
  marco()->accionMenu(u"mnuDeclaracion"_s, 9)->trigger();
  ASSERT_TRUE(QTest::qWaitFor([&] { return arranque_->booTerminada(); }));
  const QString ini = strRutaIniPrograma();
  EXPECT_EQ(strLeerIni(ini, u"Ventana Principal"_s, u"Ancho"_s, QString()), QString::number(dejado.width()));
  EXPECT_EQ(strLeerIni(ini, u"Ventana Principal"_s, u"Alto"_s, QString()), QString::number(dejado.height()));

  ASSERT_TRUE(booArrancar()) << interaccion_.textos().join(u'\n').toStdString();
  EXPECT_EQ(marco()->geometry(), dejado);
  EXPECT_FALSE(marco()->isMaximized());

  // Maximised stays maximised.
  marco()->showMaximized();
  marco()->accionMenu(u"mnuDeclaracion"_s, 9)->trigger();
  ASSERT_TRUE(QTest::qWaitFor([&] { return arranque_->booTerminada(); }));
  ASSERT_TRUE(booArrancar()) << interaccion_.textos().join(u'\n').toStdString();
  EXPECT_TRUE(marco()->isMaximized());
  marco()->showNormal();
  EXPECT_EQ(marco()->geometry(), dejado);
}

// A place written for another, larger screen is brought back onto this one.
TEST_F(TamanoVentanas, UnSitioFueraDeLaPantallaSeTraeAElla) {
  marco()->accionMenu(u"mnuDeclaracion"_s, 9)->trigger();
  ASSERT_TRUE(QTest::qWaitFor([&] { return arranque_->booTerminada(); }));
  const QString ini = strRutaIniPrograma();
  for (const auto& [clave, valor] : {std::pair{u"Izquierda"_s, u"5000"_s}, {u"Arriba"_s, u"4000"_s},
                                     {u"Ancho"_s, u"9000"_s}, {u"Alto"_s, u"300"_s}})
    ASSERT_TRUE(EscribirIni(ini, u"Ventana Principal"_s, clave, valor));
  ASSERT_TRUE(booArrancar()) << interaccion_.textos().join(u'\n').toStdString();
  const QRect pantalla = marco()->screen()->availableGeometry();
  EXPECT_TRUE(pantalla.contains(marco()->frameGeometry()) || pantalla.contains(marco()->geometry()))
      << marco()->geometry().x() << "," << marco()->geometry().y() << " " << marco()->geometry().width();
  EXPECT_EQ(marco()->height(), 300);
}

}  // namespace
}  // namespace quelt::pruebas
