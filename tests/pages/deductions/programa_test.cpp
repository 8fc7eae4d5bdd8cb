#include "entornodeducciones.h"
#include "paginasprueba.h"
#include "programaprueba.h"

#include "declaration_window/frmdeclaracion.h"
#include "controls/edtext.h"
#include "declarations/frmdeclaracionlista.h"
#include "pages/deductions/frmdeducciones_g.h"
#include "pages/deductions/frmdeduccionesmnt_g.h"
#include "pages/template/pantallaapartado.h"
#include "shell/frmmain.h"
#include "shell/logic/aplicacion.h"
#include "sibling/agentecontrol.h"
#include "sibling/controlcalculos.h"
#include "sibling/datosdeclaracion.h"
#include "sibling/listaregistros.h"
#include "sibling/registrodatos.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

using P = PruebaDeducciones;

// The running program with a new model 200 declaration in its declaration
// window.
class ProgramaDeducciones : public ProgramaPrueba {
 protected:
  void SetUp() override {
    ProgramaPrueba::SetUp();
    ASSERT_TRUE(booArrancar()) << interaccion_.textos().join(u'\n').toStdString();
    ASSERT_TRUE(aplicacion()->objAgenteControl->objControlCalculos().booCargar())
        << interaccion_.textos().join(u'\n').toStdString();
    ASSERT_TRUE(nuevaDeclaracion(1)) << interaccion_.textos().join(u'\n').toStdString();
  }

  frmDeclaracion* ventana() const { return hija<frmDeclaracion>(); }
  static RegistroPtr raiz() { return aplicacion()->objAgenteControl->objDeclaracion()->objRegistroRaiz(); }
  static ListaPtr lista(const QString& nombre) { return RegistroDatos::objListaDeclaracion(raiz(), nombre); }

  // The corrections page from its section button: an increase typed, so
  // that the tax base before compensation is `base`.
  void baseImponible(const QString& base) {
    bool visto = false;
    PaginasPrueba::cuandoSeMuestre(u"frmCOR_G"_s, [&](PantallaApartado& p) {
      visto = true;
      PaginasPrueba::teclearYSalir(p, 0, base, 22);
      PaginasPrueba::pulsar(p, u"cmd"_s, 0);
    });
    auto* boton = qobject_cast<QPushButton*>(ventana()->control(u"cmdApartado"_s, 14));
    ASSERT_TRUE(boton);
    boton->click();
    EXPECT_TRUE(visto);
  }

  // The effective quota page from its section button: `accion` run on it,
  // then accepted.
  void enLaCuotaEfectiva(const std::function<void(PantallaApartado&)>& accion) {
    bool cuota = false;
    PaginasPrueba::cuandoSeMuestre(u"frmLIQ_CUO_EFE_G"_s, [&](PantallaApartado& p) {
      cuota = true;
      accion(p);
      PaginasPrueba::pulsar(p, u"Cmd"_s, 0);
      EXPECT_EQ(p.Estado(), 5) << interaccion_.textos().join(u'\n').toStdString();
    });
    auto* apartado = qobject_cast<QPushButton*>(ventana()->control(u"cmdApartado"_s, 15));
    ASSERT_TRUE(apartado);
    apartado->click();
    EXPECT_TRUE(cuota);
  }
  // Its detail button `boton` pressed (what it opens is the caller's to
  // drive).
  void desdeLaCuotaEfectiva(int boton) {
    enLaCuotaEfectiva([&](PantallaApartado& p) { PaginasPrueba::pulsar(p, u"cmdPantalla"_s, boton); });
  }
  // Box i of the declaration window's summary ("* Cuota líquida" is 10,
  // "* Cuota efectiva" 11).
  QString resumen(int i) const {
    auto* caja = qobject_cast<edText*>(ventana()->control(u"edText"_s, i));
    EXPECT_TRUE(caja) << i;
    return caja ? caja->Text() : QString();
  }

  // "Declaración > Cerrar": saved and closed; then "Abrir" on it in the list.
  void cerrarYReabrir() {
    qobject_cast<QAction*>(ventana()->control(u"mnuDec"_s, 1))->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(ventana());
    ASSERT_TRUE(abrirLaUnica());
  }
};

// A user's road: the tax base from the corrections page, then the list of
// negative bases of earlier years, opened through the effective quota
// page's button (on the page's own records); three rows added through the row editor, automatic application
// switched on, the page left; the declaration saved, closed and opened
// again: rows, applied and pending amounts are back from the file, and the
// effective quota page and the liquidation summary take the amount applied.
TEST_F(ProgramaDeducciones, LaCompensacionDeBasesSeGuardaYVuelve) {
  baseImponible(u"6000"_s);
  EXPECT_EQ(raiz()->objRegistro(u"COR_G"_s)->strValor(u"BASE_IMP"_s), u"6000"_s);
  // Nothing compensated yet: 6.000 at 32,5 %.
  EXPECT_EQ(resumen(10), u"1.950,00"_s);
  struct Nueva {
    int normativa;
    const char16_t* ano;
    const char16_t* generado;
  };
  const Nueva nuevas[] = {{0, u"2001", u"5000"}, {1, u"1999", u"2500,50"}, {0, u"2002", u"1000"}};
  bool visto = false;
  P::cuandoSeMuestre<frmDeducciones_G>(frmDeducciones_G::kVentana, [&](frmDeducciones_G& p) {
    visto = true;
    for (const Nueva& n : nuevas) {
      P::cuandoSeMuestre<frmDeduccionesMNT_G>(frmDeduccionesMNT_G::kVentana, [&](frmDeduccionesMNT_G& e) {
        e.cbo(0)->setCurrentIndex(n.normativa);
        e.cbo(3)->setCurrentIndex(e.cbo(3)->findText(QString::fromUtf16(n.ano)));
        P::teclear(&e, u"edTxt"_s, 1, QString::fromUtf16(n.generado));
        P::pulsar(&e, u"cmd"_s, 0);
      });
      P::pulsar(&p, u"cmd"_s, 0);
    }
    EXPECT_EQ(p.lsv()->topLevelItemCount(), 3);
    // Automatic: the base of 6.000 is compensated oldest first.
    P::pulsar(&p, u"chk"_s, 0);
    P::pulsar(&p, u"cmd"_s, 3);
  });
  // The effective quota page's first button opens the list; back on the
  // page, its compensation line shows what the list applied.
  enLaCuotaEfectiva([](PantallaApartado& p) {
    PaginasPrueba::pulsar(p, u"cmdPantalla"_s, 0);
    EXPECT_EQ(PaginasPrueba::texto(p, 1), u"6.000,00"_s);
  });
  ASSERT_TRUE(visto);

  cerrarYReabrir();
  ASSERT_TRUE(ventana());
  const ListaPtr filas = lista(u"DED_COMP_BAS_LST"_s);
  ASSERT_TRUE(filas);
  ASSERT_EQ(filas->lngNumElementos(), 3);
  QStringList vistas;
  for (qint32 i = 1; i <= 3; ++i)
    vistas.append(filas->strValor(i, u"NORMATIVA"_s) + u' ' + filas->strValor(i, u"EJERCICIO"_s) + u' ' +
                  filas->strValor(i, u"GENERADO"_s) + u' ' + filas->strValor(i, u"APLICADO"_s) + u' ' +
                  filas->strValor(i, u"PENDIENTE"_s));
  EXPECT_EQ(vistas, (QStringList{u"F 2001 5000 3499.5 1500.5"_s, u"E 1999 2500.5 2500.5 "_s, u"F 2002 1000  1000"_s}));
  const RegistroPtr clase = raiz()->objRegistro(u"DED_COMP_BAS"_s);
  EXPECT_EQ(clase->strValor(u"APLICACION"_s), u"A"_s);
  const RegistroPtr totales = clase->objRegistro(u"DED_COMP_BAS_DAT"_s);
  EXPECT_EQ(totales->strValor(u"APLICADO"_s), u"6000"_s);
  EXPECT_EQ(totales->strValor(u"PENDIENTE"_s), u"2500.5"_s);
  // The whole base compensated: no quota left in the summary, and the
  // compensation line of the page is computed from the list.
  EXPECT_EQ(resumen(8), QString());
  EXPECT_EQ(resumen(10), QString());
  EXPECT_EQ(resumen(11), QString());
  enLaCuotaEfectiva([](PantallaApartado& p) {
    EXPECT_EQ(PaginasPrueba::texto(p, 0), u"6.000,00"_s);
    PaginasPrueba::comprobarCaja(p, 1, true);
    EXPECT_EQ(PaginasPrueba::texto(p, 1), u"6.000,00"_s);
    EXPECT_EQ(PaginasPrueba::texto(p, 10), QString());
  });
  EXPECT_TRUE(interaccion_.textos().isEmpty()) << interaccion_.textos().join(u'\n').toStdString();
}

// A user's road through the summary of deductions with limit, opened from
// the effective quota page's button: a row of earlier years added in the
// list page through its "..." button, then the summary cancelled: the row
// stands, since it lives in the declaration's own record; another change
// accepted stands as well; the declaration saved, closed and opened again
// gives all the figures back.
TEST_F(ProgramaDeducciones, ElResumenConLimiteYSuLista) {
  // A net quota of 13.000: a base of 40.000 at 32,5 %.
  baseImponible(u"40000"_s);
  auto abrirResumen = [&](const std::function<void(PantallaApartado&)>& accion) {
    bool visto = false;
    PaginasPrueba::cuandoSeMuestre(u"frmDED_CON_LIM_G"_s, [&](PantallaApartado& p) {
      visto = true;
      accion(p);
    });
    desdeLaCuotaEfectiva(2);
    EXPECT_TRUE(visto);
  };
  abrirResumen([&](PantallaApartado& p) {
    const qint32 entradas = p.colRegistros().lngNumElementos();
    bool vistaLista = false;
    P::cuandoSeMuestre<frmDeducciones_G>(frmDeducciones_G::kVentana, [&](frmDeducciones_G& l) {
      vistaLista = true;
      EXPECT_TRUE(p.colRegistros().booExiste(u"DED_TEMPORAL"_s));
      P::cuandoSeMuestre<frmDeduccionesMNT_G>(frmDeduccionesMNT_G::kVentana, [&](frmDeduccionesMNT_G& e) {
        e.cbo(0)->setCurrentIndex(0);
        e.cbo(1)->setCurrentIndex(0);
        e.cbo(3)->setCurrentIndex(e.cbo(3)->findText(u"2000"_s));
        P::teclear(&e, u"edTxt"_s, 1, u"3000"_s);
        P::teclear(&e, u"edTxt"_s, 2, u"2000"_s);
        P::pulsar(&e, u"cmd"_s, 0);
      });
      P::pulsar(&l, u"cmd"_s, 0);
      EXPECT_EQ(l.lsv()->topLevelItemCount(), 1);
      P::pulsar(&l, u"cmd"_s, 3);
    });
    PaginasPrueba::pulsar(p, u"cmdPantalla"_s, 0);
    EXPECT_TRUE(vistaLista);
    // Back on the summary: its collection as it was, its boxes recalculated.
    EXPECT_EQ(p.colRegistros().lngNumElementos(), entradas);
    EXPECT_EQ(PaginasPrueba::texto(p, 1), u"3.000,00"_s);
    EXPECT_EQ(PaginasPrueba::texto(p, 2), u"2.000,00"_s);
    EXPECT_EQ(PaginasPrueba::texto(p, 3), u"1.000,00"_s);
    PaginasPrueba::pulsar(p, u"cmd"_s, 1);
  });
  ASSERT_EQ(lista(u"DED_CON_LIM_LST"_s)->lngNumElementos(), 1);
  EXPECT_EQ(raiz()->objRegistro(u"DED_CON_LIM_G"_s)->strValor(u"ANT_APLICADO"_s), u"2000"_s);
  abrirResumen([&](PantallaApartado& p) {
    PaginasPrueba::teclearYSalir(p, 13, u"1000"_s, 17);
    EXPECT_EQ(PaginasPrueba::texto(p, 14), u"1.000,00"_s);
    PaginasPrueba::pulsar(p, u"cmd"_s, 0);
  });
  EXPECT_EQ(raiz()->objRegistro(u"DED_CON_LIM_G"_s)->strValor(u"ACT_FIJ_DEDUCCION"_s), u"1000"_s);

  cerrarYReabrir();
  ASSERT_TRUE(ventana());
  ASSERT_EQ(lista(u"DED_CON_LIM_LST"_s)->lngNumElementos(), 1);
  EXPECT_EQ(lista(u"DED_CON_LIM_LST"_s)->strValor(1, u"APLICADO"_s), u"2000"_s);
  const RegistroPtr resumen = raiz()->objRegistro(u"DED_CON_LIM_G"_s);
  EXPECT_EQ(resumen->strValor(u"ACT_FIJ_DEDUCCION"_s), u"1000"_s);
  EXPECT_EQ(resumen->strValor(u"ACT_FIJ_APLICADO"_s), u"1000"_s);
  EXPECT_EQ(resumen->strValor(u"ANT_PENDIENTE"_s), u"1000"_s);
  EXPECT_EQ(resumen->strValor(u"TOPE_APLICADO"_s), u"3000"_s);
  // The effective quota takes the 3.000 applied: 13.000 - 3.000.
  EXPECT_EQ(this->resumen(11), u"10.000,00"_s);
  enLaCuotaEfectiva([](PantallaApartado& p) {
    PaginasPrueba::comprobarCaja(p, 17, true);
    EXPECT_EQ(PaginasPrueba::texto(p, 17), u"3.000,00"_s);
    EXPECT_EQ(PaginasPrueba::texto(p, 19), u"10.000,00"_s);
  });
  EXPECT_TRUE(interaccion_.textos().isEmpty()) << interaccion_.textos().join(u'\n').toStdString();
}

}  // namespace
}  // namespace quelt::pruebas
