// The balance sheet reached the way a user reaches it in the running
// program: a new model 200 declaration from the wizard, the declaration
// window's balance-sheet button, a detail button, amounts typed, both pages
// accepted, the declaration closed (saved) and opened again.

#include "programaestados.h"

#include "common/rutas.h"
#include "controls/edtext.h"
#include "declaration_window/frmdeclaracion.h"
#include "declarations/frmdeclaracionlista.h"
#include "declarations/listacatalogo.h"
#include "pages/template/pantallaapartado.h"
#include "shell/frmmain.h"
#include "shell/logic/aplicacion.h"
#include "sibling/agentecontrol.h"
#include "sibling/controlcalculos.h"
#include "sibling/datosdeclaracion.h"
#include "sibling/registrodatos.h"
#include "store/iagentecontrol.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

// Counters of the boxes the road fills (casillas/modelo200.tsv, resumen.tsv).
constexpr int kGastosID = 20052;        // INMOV_INMAT_200.C00
constexpr int kInmaterial = 20064;      // INMOV_INMAT_200.TOTAL
constexpr int kTotalActivo = 9213;      // ACTIVO_200.TOTAL
constexpr int kBaseResultado = 20284;   // BAS_REPARTO_200.C00
constexpr int kAPerdidas = 20300;       // DISTRIBUCION_200.C17
// Section buttons of the declaration window.
constexpr int kCuenta = 11;
constexpr int kDistribucion = 13;

using Programa = ProgramaEstados;

TEST_F(Programa, ElBalanceSeAbreDesdeLaDeclaracionYGuardaSusDetalles) {
  ASSERT_TRUE(booArrancar()) << interaccion_.textos().join(u'\n').toStdString();
  // The rule tables, as the calculation control holds them once loaded.
  ASSERT_TRUE(aplicacion()->objAgenteControl->objControlCalculos().booCargar())
      << interaccion_.textos().join(u'\n').toStdString();

  frmDeclaracion* ventana = nuevaDeclaracion(1);
  ASSERT_TRUE(ventana) << interaccion_.textos().join(u'\n').toStdString();
  const QString fichero = qobject_cast<QLabel*>(ventana->control(u"lblDato"_s, 26))->text();

  bool visto = false;
  PaginasPrueba::cuandoSeMuestre(u"frm200_BAL"_s, [&](PantallaApartado& bal) {
    PaginasPrueba::cuandoSeMuestre(u"frm200_INMOV_INMAT"_s, [&](PantallaApartado& p) {
      visto = true;
      teclear(p, 0, u"1000"_s, 1);
      teclear(p, 10, u"250"_s, 0);
      EXPECT_EQ(texto(p, 12), u"750,00"_s);
      PaginasPrueba::pulsar(p, u"Cmd"_s, 0);
    });
    PaginasPrueba::pulsar(bal, u"cmdPantalla"_s, 0);
    EXPECT_EQ(texto(bal, 2), u"750,00"_s);
    EXPECT_EQ(texto(bal, 15), u"750,00"_s);
    PaginasPrueba::pulsar(bal, u"Cmd"_s, 0);
  });
  qobject_cast<QPushButton*>(ventana->control(u"cmdApartado"_s, 12))->click();
  ASSERT_TRUE(visto) << interaccion_.textos().join(u'\n').toStdString();
  const RegistroPtr raiz = aplicacion()->objAgenteControl->objDeclaracion()->objRegistroRaiz();
  EXPECT_EQ(RegistroDatos::objRegistroDeclaracion(raiz, u"ACTIVO_200"_s)->strValor(u"TOTAL"_s), u"750"_s);

  // Closing saves; the file holds the boxes, and opening it again shows them.
  cerrarDeclaracion(ventana);
  EXPECT_EQ(valorEnFichero(rutaNativa(fichero), kGastosID), u"1000"_s);
  EXPECT_EQ(valorEnFichero(rutaNativa(fichero), kInmaterial), u"750"_s);
  EXPECT_EQ(valorEnFichero(rutaNativa(fichero), kTotalActivo), u"750"_s);
  ventana = abrirLaUnica();
  ASSERT_TRUE(ventana) << interaccion_.textos().join(u'\n').toStdString();
  bool reabierto = false;
  PaginasPrueba::cuandoSeMuestre(u"frm200_BAL"_s, [&](PantallaApartado& bal) {
    reabierto = true;
    EXPECT_EQ(texto(bal, 2), u"750,00"_s);
    EXPECT_EQ(texto(bal, 15), u"750,00"_s);
    PaginasPrueba::pulsar(bal, u"Cmd"_s, 1);
  });
  qobject_cast<QPushButton*>(ventana->control(u"cmdApartado"_s, 12))->click();
  EXPECT_TRUE(reabierto);
  EXPECT_TRUE(interaccion_.mensajes().isEmpty()) << interaccion_.textos().join(u'\n').toStdString();
}

// A year closed with a loss: the distribution page carries the loss to
// negative results of earlier years, is accepted without a message, and the
// declaration keeps it through closing and opening again.
TEST_F(Programa, UnAnoConPerdidasSeDistribuyeSeGuardaYSeReabre) {
  ASSERT_TRUE(arrancar()) << interaccion_.textos().join(u'\n').toStdString();
  frmDeclaracion* ventana = nuevaDeclaracion(1);
  ASSERT_TRUE(ventana) << interaccion_.textos().join(u'\n').toStdString();
  const QString fichero = qobject_cast<QLabel*>(ventana->control(u"lblDato"_s, 26))->text();
  interaccion_.limpiar();

  ASSERT_TRUE(seccion(ventana, kCuenta, u"frm200_PYG"_s, [](PantallaApartado& pyg) {
    teclear(pyg, 0, u"500"_s, 15);
    PaginasPrueba::pulsar(pyg, u"Cmd"_s, 0);
    EXPECT_EQ(pyg.Estado(), 5);
  }));
  const auto comprobar = [](PantallaApartado& dis) {
    EXPECT_EQ(texto(dis, 0), u"-500,00"_s);
    EXPECT_EQ(texto(dis, 4), u"-500,00"_s);
    EXPECT_EQ(texto(dis, 17), u"500,00"_s);
    EXPECT_EQ(texto(dis, 18), u"-500,00"_s);
  };
  ASSERT_TRUE(seccion(ventana, kDistribucion, u"frm200_DIS"_s, [&](PantallaApartado& dis) {
    comprobar(dis);
    PaginasPrueba::pulsar(dis, u"Cmd"_s, 0);
    EXPECT_EQ(dis.Estado(), 5);
  }));
  EXPECT_TRUE(interaccion_.mensajes().isEmpty()) << interaccion_.textos().join(u'\n').toStdString();

  cerrarDeclaracion(ventana);
  EXPECT_EQ(valorEnFichero(rutaNativa(fichero), kBaseResultado), u"-500"_s);
  EXPECT_EQ(valorEnFichero(rutaNativa(fichero), kAPerdidas), u"500"_s);
  ventana = abrirLaUnica();
  ASSERT_TRUE(ventana) << interaccion_.textos().join(u'\n').toStdString();
  ASSERT_TRUE(seccion(ventana, kDistribucion, u"frm200_DIS"_s, [&](PantallaApartado& dis) {
    comprobar(dis);
    PaginasPrueba::pulsar(dis, u"Cmd"_s, 0);
    EXPECT_EQ(dis.Estado(), 5);
  }));
  EXPECT_TRUE(interaccion_.mensajes().isEmpty()) << interaccion_.textos().join(u'\n').toStdString();
}

// The other models close a loss year the same way: a loss typed on the
// profit and loss account is carried on the distribution page to negative
// results of earlier years, the page is accepted without a message, and the
// declaration keeps the line through closing and opening again.
struct CasoPerdidas {
  const char* nombre;
  int opcion;  // the wizard's model option
  const char16_t* cuenta;
  int gasto;  // an expense box of the account, and the box typed after it
  int siguiente;
  const char16_t* distribucion;
  int aPerdidas;  // the distribution page's boxes: the loss carried, the total distributed
  int total;
  int contador;  // of the loss carried
};

const CasoPerdidas kPerdidas[] = {
    {"modelo_201", 0, u"frm201_PYG", 0, 1, u"frm201_DIS", 18, 15, 30091},
    {"modelo_200B", 2, u"frm200B_PYG", 10, 11, u"frm200B_DIS", 19, 17, 25285},
    {"modelo_200A", 3, u"frm200A_Pyg", 31, 30, u"frm200A_Dis", 20, 16, 21349},
};

class Perdidas : public Programa, public ::testing::WithParamInterface<CasoPerdidas> {};

TEST_P(Perdidas, UnAnoConPerdidasSeDistribuyeSeGuardaYSeReabre) {
  const CasoPerdidas& c = GetParam();
  ASSERT_TRUE(arrancar()) << interaccion_.textos().join(u'\n').toStdString();
  frmDeclaracion* ventana = nuevaDeclaracion(c.opcion);
  ASSERT_TRUE(ventana) << interaccion_.textos().join(u'\n').toStdString();
  const QString fichero = qobject_cast<QLabel*>(ventana->control(u"lblDato"_s, 26))->text();
  interaccion_.limpiar();

  ASSERT_TRUE(seccion(ventana, kCuenta, QString::fromUtf16(c.cuenta), [&](PantallaApartado& pyg) {
    teclear(pyg, c.gasto, u"500"_s, c.siguiente);
    PaginasPrueba::pulsar(pyg, u"Cmd"_s, 0);
    EXPECT_EQ(pyg.Estado(), 5);
  }));
  const auto comprobar = [&](PantallaApartado& dis) {
    EXPECT_EQ(texto(dis, 0), u"-500,00"_s);
    EXPECT_EQ(texto(dis, 4), u"-500,00"_s);
    EXPECT_EQ(texto(dis, c.aPerdidas), u"500,00"_s);
    EXPECT_EQ(texto(dis, c.total), u"-500,00"_s);
    EXPECT_FALSE(PaginasPrueba::caja(dis, c.aPerdidas)->Enabled());
  };
  for (int vez = 0; vez < 2; ++vez) {
    ASSERT_TRUE(seccion(ventana, kDistribucion, QString::fromUtf16(c.distribucion), [&](PantallaApartado& dis) {
      comprobar(dis);
      PaginasPrueba::pulsar(dis, u"Cmd"_s, 0);
      EXPECT_EQ(dis.Estado(), 5);
    }));
    EXPECT_TRUE(interaccion_.mensajes().isEmpty()) << interaccion_.textos().join(u'\n').toStdString();
    cerrarDeclaracion(ventana);
    EXPECT_EQ(valorEnFichero(rutaNativa(fichero), c.contador), u"500"_s);
    ventana = abrirLaUnica();
    ASSERT_TRUE(ventana) << interaccion_.textos().join(u'\n').toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Modelos, Perdidas, ::testing::ValuesIn(kPerdidas),
                         [](const ::testing::TestParamInfo<CasoPerdidas>& info) { return info.param.nombre; });

}  // namespace
}  // namespace quelt::pruebas
