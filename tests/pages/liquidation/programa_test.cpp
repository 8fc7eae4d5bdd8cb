// The corrections and the liquidation reached the way a user reaches them
// in the running program: a new model 200 declaration, its profit and loss
// account with a detail page and a fixed-asset disposal page, the
// corrections page with increases, decreases and the other corrections'
// detail page, the effective quota with another tax rate chosen in its
// dialog, the liquidation result with its detail page, the summary of the
// declaration window, saving, closing and opening it again; and the pages of
// a patrimonial company.

#include "programaprueba.h"

#include "common/rutas.h"
#include "controls/edtext.h"
#include "declaration_window/frmdeclaracion.h"
#include "entornoliquidacion.h"
#include "pages/template/pantallaapartado.h"
#include "shell/frmmain.h"
#include "shell/logic/aplicacion.h"
#include "sibling/agentecontrol.h"
#include "sibling/controlcalculos.h"
#include "sibling/registrodatos.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

// Counters of the boxes the road fills (casillas/resumen.tsv, liquidacion.tsv).
constexpr int kBaseImponiblePrevia = 9242;  // COR_G.BASE_IMP
constexpr int kOtrasCorrecciones = 35152;   // OTRAS_CORR_G.DESC_2

class ProgramaCorrecciones : public ProgramaPrueba {
 protected:
  using L = Liquidacion;
  static QString resumen(frmDeclaracion& v, int i) {
    auto* caja = qobject_cast<edText*>(v.control(u"edText"_s, i));
    return caja ? caja->Text() : u"<sin caja>"_s;
  }
  static void apartado(frmDeclaracion& v, int i) {
    qobject_cast<QPushButton*>(v.control(u"cmdApartado"_s, i))->click();
  }
  static QString tipoResultado(frmDeclaracion& v) {
    auto* l = qobject_cast<QLabel*>(v.control(u"lblTipoResultado"_s, -1));
    return l ? l->text() : u"<sin etiqueta>"_s;
  }
  static void marcar(PantallaApartado& p, const QString& control, int i) {
    qobject_cast<QAbstractButton*>(p.objWidget(control, i))->click();
  }
  // Sales of the model 200 profit and loss account, typed on its detail page.
  void ventas(frmDeclaracion& ventana, const QString& importe) {
    bool cuenta = false;
    L::cuandoSeMuestre(u"frm200_PYG"_s, [&](PantallaApartado& pyg) {
      cuenta = true;
      L::cuandoSeMuestre(u"frm200_IMP_NET_CIF"_s, [&](PantallaApartado& p) {
        L::teclear(p, 0, importe, 1);
        L::pulsar(p, u"Cmd"_s, 0);
      });
      L::pulsar(pyg, u"cmdPantalla"_s, 8);
      L::pulsar(pyg, u"Cmd"_s, 0);
    });
    apartado(ventana, 11);
    EXPECT_TRUE(cuenta) << interaccion_.textos().join(u'\n').toStdString();
  }
  bool arrancar() {
    if (!booArrancar()) return false;
    return aplicacion()->objAgenteControl->objControlCalculos().booCargar();
  }
};

TEST_F(ProgramaCorrecciones, LaBaseImponiblePreviaDeLasCorreccionesLlegaAlResumenYSeGuarda) {
  ASSERT_TRUE(booArrancar()) << interaccion_.textos().join(u'\n').toStdString();
  ASSERT_TRUE(aplicacion()->objAgenteControl->objControlCalculos().booCargar())
      << interaccion_.textos().join(u'\n').toStdString();
  frmDeclaracion* ventana = nuevaDeclaracion(1);
  ASSERT_TRUE(ventana) << interaccion_.textos().join(u'\n').toStdString();
  const QString fichero = qobject_cast<QLabel*>(ventana->control(u"lblDato"_s, 26))->text();

  // The profit and loss account: sales 10.000 and a loss of 500 on
  // disposing of tangible fixed assets (2.000 for a book value of 2.500).
  bool cuenta = false;
  L::cuandoSeMuestre(u"frm200_PYG"_s, [&](PantallaApartado& pyg) {
    cuenta = true;
    L::cuandoSeMuestre(u"frm200_IMP_NET_CIF"_s, [&](PantallaApartado& p) {
      L::teclear(p, 0, u"10000"_s, 1);
      L::pulsar(p, u"Cmd"_s, 0);
    });
    L::pulsar(pyg, u"cmdPantalla"_s, 8);
    L::cuandoSeMuestre(u"frmPER_INM_G"_s, [&](PantallaApartado& p) {
      L::teclear(p, 3, u"2000"_s, 4);
      L::teclear(p, 4, u"2500"_s, 3);
      EXPECT_EQ(L::texto(p, 5), u"500,00"_s);
      L::pulsar(p, u"Cmd"_s, 0);
    });
    L::pulsar(pyg, u"cmdPantalla"_s, 7);
    EXPECT_EQ(L::texto(pyg, 10), u"500,00"_s);
    EXPECT_EQ(L::texto(pyg, 16), u"9.500,00"_s);
    L::pulsar(pyg, u"Cmd"_s, 0);
  });
  apartado(*ventana, 11);
  ASSERT_TRUE(cuenta) << interaccion_.textos().join(u'\n').toStdString();
  EXPECT_EQ(resumen(*ventana, 0), u"9.500,00"_s);

  // The corrections: increases of 3.000 (corporate income tax) and 200
  // (other corrections, described on their detail page), a decrease of
  // 1.200 (reinvestment exemption); a negative amount is refused first.
  // 9.500 + 3.200 - 1.200 = 11.500.
  bool correcciones = false;
  L::cuandoSeMuestre(u"frmCOR_G"_s, [&](PantallaApartado& p) {
    correcciones = true;
    EXPECT_EQ(L::texto(p, 47), u"9.500,00"_s);
    L::teclear(p, 4, u"3000"_s, 29);
    L::teclear(p, 29, u"-1200"_s, 4);
    L::pulsar(p, u"Cmd"_s, 0);
    EXPECT_EQ(p.Estado(), 4);
    EXPECT_EQ(interaccion_.textos().size(), 1);
    L::teclear(p, 29, u"1200"_s, 4);
    L::cuandoSeMuestre(u"frmOTRAS_CORR_G"_s, [&](PantallaApartado& d) {
      L::teclear(d, 1, u"Sanciones administrativas"_s, 0);
      L::pulsar(d, u"Cmd"_s, 0);
    });
    L::pulsar(p, u"cmdPantalla"_s, 1);
    L::teclear(p, 18, u"200"_s, 41);
    EXPECT_EQ(L::texto(p, 21), u"3.200,00"_s);
    EXPECT_EQ(L::texto(p, 46), u"1.200,00"_s);
    EXPECT_EQ(L::texto(p, 48), u"11.500,00"_s);
    L::pulsar(p, u"Cmd"_s, 0);
    EXPECT_EQ(p.Estado(), 5);
  });
  apartado(*ventana, 14);
  ASSERT_TRUE(correcciones);
  EXPECT_EQ(resumen(*ventana, 6), u"9.500,00"_s);
  EXPECT_EQ(resumen(*ventana, 7), u"11.500,00"_s);

  // Saved with the window's button, then closed and opened again.
  qobject_cast<QPushButton*>(ventana->control(u"Cmd"_s, 0))->click();
  EXPECT_EQ(valorEnFichero(rutaNativa(fichero), kBaseImponiblePrevia), u"11500"_s);
  EXPECT_EQ(valorEnFichero(rutaNativa(fichero), kOtrasCorrecciones), u"Sanciones administrativas"_s);
  cerrarDeclaracion(ventana);
  ventana = abrirLaUnica();
  ASSERT_TRUE(ventana) << interaccion_.textos().join(u'\n').toStdString();
  EXPECT_EQ(resumen(*ventana, 6), u"9.500,00"_s);
  EXPECT_EQ(resumen(*ventana, 7), u"11.500,00"_s);
  bool reabierta = false;
  L::cuandoSeMuestre(u"frmCOR_G"_s, [&](PantallaApartado& p) {
    reabierta = true;
    EXPECT_EQ(L::texto(p, 4), u"3.000,00"_s);
    EXPECT_EQ(L::texto(p, 29), u"1.200,00"_s);
    L::pulsar(p, u"Cmd"_s, 1);
  });
  apartado(*ventana, 14);
  EXPECT_TRUE(reabierta);
  EXPECT_EQ(interaccion_.textos(),
            QStringList{u"Las correcciones se consignan en positivo: un aumento o una disminución no puede ser "
                        u"negativo. "_s});
}

// The liquidation of a model 200 declaration: sales 20.000 and corporate
// income tax 3.000 give a prior base and a taxable base of 23.000; at the
// other rate of 20 % the quota is 4.600; withholdings of 5.000 leave 400 to
// refund.
TEST_F(ProgramaCorrecciones, LaLiquidacionLlegaAlResumenConSuResultadoYSeGuarda) {
  ASSERT_TRUE(arrancar()) << interaccion_.textos().join(u'\n').toStdString();
  frmDeclaracion* ventana = nuevaDeclaracion(1);
  ASSERT_TRUE(ventana) << interaccion_.textos().join(u'\n').toStdString();
  ventas(*ventana, u"20000"_s);
  L::cuandoSeMuestre(u"frmCOR_G"_s, [&](PantallaApartado& p) {
    L::teclear(p, 4, u"3000"_s, 0);
    L::pulsar(p, u"Cmd"_s, 0);
  });
  apartado(*ventana, 14);
  EXPECT_EQ(resumen(*ventana, 7), u"23.000,00"_s);

  bool cuota = false;
  L::cuandoSeMuestre(u"frmLIQ_CUO_EFE_G"_s, [&](PantallaApartado& p) {
    cuota = true;
    EXPECT_EQ(L::texto(p, 0), u"23.000,00"_s);
    EXPECT_EQ(L::texto(p, 10), u"7.475,00"_s);
    marcar(p, u"chk"_s, 0);
    L::cuandoSeMuestre(u"frmOTRO_TGRAVAMEN"_s, [&](PantallaApartado& d) {
      marcar(d, u"opt"_s, 1);
      L::pulsar(d, u"cmd"_s, 0);
    });
    L::pulsar(p, u"cmdPantalla"_s, 6);
    EXPECT_EQ(L::texto(p, 10), u"4.600,00"_s);
    L::pulsar(p, u"Cmd"_s, 0);
    EXPECT_EQ(p.Estado(), 5) << interaccion_.textos().join(u'\n').toStdString();
  });
  apartado(*ventana, 15);
  ASSERT_TRUE(cuota) << interaccion_.textos().join(u'\n').toStdString();
  EXPECT_EQ(resumen(*ventana, 8), u"23.000,00"_s);
  EXPECT_EQ(resumen(*ventana, 9), u"4.600,00"_s);
  EXPECT_EQ(tipoResultado(*ventana), u"A ingresar"_s);

  bool resultado = false;
  L::cuandoSeMuestre(u"frmLIQ_RDO_G"_s, [&](PantallaApartado& p) {
    resultado = true;
    EXPECT_EQ(L::texto(p, 0), u"4.600,00"_s);
    L::teclear(p, 4, u"5000"_s, 0);
    L::cuandoSeMuestre(u"frmINC_PER_BEN_DESC"_s, [&](PantallaApartado& d) {
      L::teclear(d, 0, u"Sin incremento"_s, 1);
      L::pulsar(d, u"Cmd"_s, 0);
    });
    L::pulsar(p, u"cmdPantalla"_s, 1);
    EXPECT_EQ(L::texto(p, 19), u"-400,00"_s);
    L::pulsar(p, u"Cmd"_s, 0);
    EXPECT_EQ(p.Estado(), 5) << interaccion_.textos().join(u'\n').toStdString();
  });
  apartado(*ventana, 18);
  ASSERT_TRUE(resultado) << interaccion_.textos().join(u'\n').toStdString();
  EXPECT_EQ(resumen(*ventana, 15), u"-400,00"_s);
  EXPECT_EQ(tipoResultado(*ventana), u"A devolver"_s);

  qobject_cast<QPushButton*>(ventana->control(u"Cmd"_s, 0))->click();
  cerrarDeclaracion(ventana);
  ventana = abrirLaUnica();
  ASSERT_TRUE(ventana) << interaccion_.textos().join(u'\n').toStdString();
  EXPECT_EQ(resumen(*ventana, 9), u"4.600,00"_s);
  EXPECT_EQ(resumen(*ventana, 15), u"-400,00"_s);
  EXPECT_EQ(tipoResultado(*ventana), u"A devolver"_s);
  bool reabierta = false;
  L::cuandoSeMuestre(u"frmLIQ_CUO_EFE_G"_s, [&](PantallaApartado& p) {
    reabierta = true;
    EXPECT_TRUE(qobject_cast<QAbstractButton*>(p.objWidget(u"Opb"_s, 1))->isChecked());
    L::pulsar(p, u"Cmd"_s, 1);
  });
  apartado(*ventana, 15);
  EXPECT_TRUE(reabierta);
  EXPECT_TRUE(interaccion_.textos().isEmpty()) << interaccion_.textos().join(u'\n').toStdString();
}

// A patrimonial company's section button opens its own effective quota,
// whose buttons reach its gains and losses and its patronage deduction.
// Sales 8.000 with a gain of 2.000 of one year or less: general base
// 10.000 x 40 % = 4.000; a donation of 500 x 20 % = 100; 3.900 to pay.
TEST_F(ProgramaCorrecciones, UnaSociedadPatrimonialLiquidaEnSusPaginas) {
  ASSERT_TRUE(arrancar()) << interaccion_.textos().join(u'\n').toStdString();
  frmDeclaracion* ventana = nuevaDeclaracion(1);
  ASSERT_TRUE(ventana) << interaccion_.textos().join(u'\n').toStdString();
  ventas(*ventana, u"8000"_s);
  // The mark the regimes page ticks.
  const RegistroPtr raiz = aplicacion()->objAgenteControl->objRegistroRaiz();
  ASSERT_TRUE(RegistroDatos::objRegistroDeclaracion(raiz, u"REG_FIS"_s)->booValor(u"SOC_PATR"_s, true));
  bool cuota = false;
  L::cuandoSeMuestre(u"frmLIQ_CUO_EFE_PATR"_s, [&](PantallaApartado& p) {
    cuota = true;
    EXPECT_EQ(L::texto(p, 0), u"8.000,00"_s);
    L::cuandoSeMuestre(u"frmGAN_PER_PATR"_s, [&](PantallaApartado& d) {
      L::teclear(d, 0, u"2000"_s, 1);
      L::pulsar(d, u"Cmd"_s, 0);
    });
    L::pulsar(p, u"cmdPantalla"_s, 0);
    L::cuandoSeMuestre(u"frmACT_MEC_PATR"_s, [&](PantallaApartado& d) {
      L::teclear(d, 0, u"500"_s, 3);
      L::pulsar(d, u"Cmd"_s, 0);
    });
    L::pulsar(p, u"cmdPantalla"_s, 8);
    EXPECT_EQ(L::texto(p, 7), u"10.000,00"_s);
    EXPECT_EQ(L::texto(p, 24), u"3.900,00"_s);
    L::pulsar(p, u"Cmd"_s, 0);
    EXPECT_EQ(p.Estado(), 5) << interaccion_.textos().join(u'\n').toStdString();
  });
  apartado(*ventana, 15);
  ASSERT_TRUE(cuota) << interaccion_.textos().join(u'\n').toStdString();
  EXPECT_EQ(resumen(*ventana, 11), u"3.900,00"_s);
  EXPECT_EQ(resumen(*ventana, 15), u"3.900,00"_s);
  EXPECT_EQ(tipoResultado(*ventana), u"A ingresar"_s);
  EXPECT_TRUE(interaccion_.textos().isEmpty()) << interaccion_.textos().join(u'\n').toStdString();
}

}  // namespace
}  // namespace quelt::pruebas
