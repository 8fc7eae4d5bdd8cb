// The progress window: its bar, its lines, its place and its closing.

#include "franjaventana.h"
#include "imprimirqt.h"

#include "declaration_window/frmactividad.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

TEST(Actividad, AlMostrarseQuedaEncimaCentradaConSuTituloYLaBarraEnUno) {
  frmActividad ventana;
  ventana.strTituloInicial(u"Abriendo la declaración ..."_s);
  ventana.Mostrar();
  EXPECT_TRUE(ventana.isVisible());
  EXPECT_TRUE(ventana.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_EQ(ventana.lblTitulo()->text(), u"Abriendo la declaración ..."_s);
  EXPECT_EQ(ventana.lblMensaje()->text(), QString());
  EXPECT_EQ(ventana.Pgb()->value(), 1);
  const QRect pantalla = ventana.screen()->geometry();
  EXPECT_EQ(ventana.x(), pantalla.x() + (pantalla.width() - ventana.width()) / 2);
  EXPECT_EQ(ventana.y(), pantalla.y() + (pantalla.height() - ventana.height()) / 2 - ventana.height());
  // A title set afterwards replaces the first one.
  ventana.strTitulo(u"Guardando la declaración ..."_s);
  EXPECT_EQ(ventana.lblTitulo()->text(), u"Guardando la declaración ..."_s);
  ventana.Descargar();
}

// As tall as its lines and its bar, in either state: no empty strip below.
TEST(Actividad, NoDejaFranjaVaciaAbajo) {
  frmActividad ventana;
  ventana.strTituloInicial(u"Abriendo la declaración ..."_s);
  ventana.Mostrar();
  EXPECT_EQ(franjaAbajo(ventana), std::nullopt);
  ventana.Descargar();
}

TEST(Actividad, CadaMensajeAvanzaUnPasoYTrasElFinalVuelveAlPrincipio) {
  struct Caso {
    int mensajes;  // messages after loading
    int valor;
  };
  const QList<Caso> casos = {{0, 1},
                             {1, 2},
                             {frmActividad::kMaximo - 1, frmActividad::kMaximo},
                             {frmActividad::kMaximo, frmActividad::kMinimo + 1},
                             {frmActividad::kMaximo + 3, frmActividad::kMinimo + 4}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.mensajes);
    frmActividad ventana;
    ventana.Mostrar();
    // Empty messages advance the bar as any other.
    for (int i = 0; i < caso.mensajes; ++i) ventana.strMensaje(i % 2 ? QString() : u"Paso %1"_s.arg(i));
    EXPECT_EQ(ventana.Pgb()->value(), caso.valor);
    ventana.Descargar();
  }
}

TEST(Actividad, DescargarLlenaLaBarraDesdeSuPrincipioYCierra) {
  for (const int mensajes : {0, 7, frmActividad::kMaximo - 1}) {
    SCOPED_TRACE(mensajes);
    frmActividad ventana;
    ventana.Mostrar();
    for (int i = 0; i < mensajes; ++i) ventana.strMensaje(u"Paso"_s);
    QList<int> valores;
    QObject::connect(ventana.Pgb(), &QProgressBar::valueChanged, [&valores](int v) { valores << v; });
    ventana.Descargar();
    QList<int> barrido;
    for (int v = frmActividad::kMinimo; v <= frmActividad::kMaximo; ++v) barrido << v;
    EXPECT_EQ(valores, barrido);
    EXPECT_EQ(ventana.Pgb()->value(), frmActividad::kMaximo);
    EXPECT_FALSE(ventana.isVisible());
  }
}

TEST(Actividad, SinMostrarseRecibeLosPasosDelCalculo) {
  frmActividad ventana;
  IndicadorProgreso& progreso = ventana;
  progreso.strMensaje(u"Calculando la declaración ..."_s);
  progreso.strMensaje(u"Validando la declaración ..."_s);
  EXPECT_FALSE(ventana.isVisible());
  EXPECT_EQ(ventana.lblMensaje()->text(), u"Validando la declaración ..."_s);
  EXPECT_EQ(ventana.Pgb()->value(), frmActividad::kMinimo + 2);
}

}  // namespace
}  // namespace quelt::pruebas
