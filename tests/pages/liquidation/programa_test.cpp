// The corrections reached the way a user reaches them in the running
// program: a new model 200 declaration, its profit and loss account with a
// detail page and a fixed-asset disposal page, the corrections page with
// increases, decreases and the other corrections' detail page, the summary
// of the declaration window, saving, closing and opening it again.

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

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace quelt::pruebas
