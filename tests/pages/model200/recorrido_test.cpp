#include "entornoestados.h"
#include "paginasprueba.h"

#include "controls/edtext.h"
#include "pages/template/pantallaapartado.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

// A user's road through the balance sheet of a model 200 declaration: the
// summary, two detail pages accepted and one cancelled, an amount typed on
// the summary itself, acceptance, saving and reopening the file.
using Recorrido = PruebaEstados;

TEST_F(Recorrido, BalanceConSusDetallesGuardadoYReabierto) {
  bool resumenVisto = false;
  PaginasPrueba::cuandoSeMuestre(u"frm200_BAL"_s, [&](PantallaApartado& bal) {
    resumenVisto = true;
    EXPECT_EQ(PaginasPrueba::texto(bal, 2), QString());

    // Intangible fixed assets: typed, totalled on the page, accepted.
    PaginasPrueba::detalle(bal, 0, u"frm200_INMOV_INMAT"_s, [](PantallaApartado& p) {
      teclear(p, 0, u"1000"_s, 1);
      teclear(p, 7, u"100"_s, 8);
      EXPECT_EQ(PaginasPrueba::texto(p, 12), u"900,00"_s);
      PaginasPrueba::pulsar(p, u"Cmd"_s, 0);
      EXPECT_EQ(p.Estado(), 5);
    });
    EXPECT_EQ(PaginasPrueba::texto(bal, 2), u"900,00"_s);
    EXPECT_EQ(PaginasPrueba::texto(bal, 15), u"900,00"_s);

    // Tangible fixed assets: typed and cancelled, so nothing changes.
    PaginasPrueba::detalle(bal, 1, u"frm200_INMOV_MAT"_s, [](PantallaApartado& p) {
      teclear(p, 0, u"500"_s, 1);
      EXPECT_EQ(PaginasPrueba::texto(p, 18), u"500,00"_s);
      PaginasPrueba::pulsar(p, u"Cmd"_s, 1);
      EXPECT_EQ(p.Estado(), 6);
    });
    EXPECT_EQ(PaginasPrueba::texto(bal, 3), QString());
    EXPECT_EQ(PaginasPrueba::texto(bal, 15), u"900,00"_s);

    // Short-term creditors, on the liabilities side.
    PaginasPrueba::detalle(bal, 10, u"frm200_ACRE_CORTO"_s, [](PantallaApartado& p) {
      teclear(p, 12, u"1150"_s, 13);
      PaginasPrueba::pulsar(p, u"Cmd"_s, 0);
    });
    EXPECT_EQ(PaginasPrueba::texto(bal, 20), u"1.150,00"_s);
    EXPECT_EQ(PaginasPrueba::texto(bal, 22), u"1.150,00"_s);

    // Cash, typed on the summary itself.
    teclear(bal, 13, u"250"_s, 14);
    EXPECT_EQ(PaginasPrueba::texto(bal, 15), u"1.150,00"_s);
    PaginasPrueba::pulsar(bal, u"Cmd"_s, 0);
    EXPECT_EQ(bal.Estado(), 5);
  });
  abrir(u"BAL_200"_s);
  ASSERT_TRUE(resumenVisto);
  EXPECT_TRUE(interaccion_.textos().isEmpty()) << interaccion_.textos().join(u'\n').toStdString();

  const QList<std::pair<QString, QString>> esperados = {
      {u"INMOV_INMAT_200.C00"_s, u"1000"_s}, {u"INMOV_INMAT_200.C07"_s, u"100"_s},
      {u"INMOV_INMAT_200.TOTAL"_s, u"900"_s}, {u"INMOV_MAT_200.C00"_s, QString()},
      {u"INMOV_MAT_200.TOTAL"_s, QString()}, {u"ACRE_CORTO_200.C12"_s, u"1150"_s},
      {u"ACRE_CORTO_200.C14"_s, u"1150"_s}, {u"ACRE_CORTO_200.TOTAL"_s, u"1150"_s},
      {u"ACTIVO_200.C02"_s, u"900"_s}, {u"ACTIVO_200.C13"_s, u"250"_s}, {u"ACTIVO_200.TOTAL"_s, u"1150"_s},
      {u"PASIVO_200.C20"_s, u"1150"_s}, {u"PASIVO_200.TOTAL"_s, u"1150"_s}};
  comprobarGuardado(esperados);

  // The reopened summary shows them.
  PaginasPrueba::cuandoSeMuestre(u"frm200_BAL"_s, [&](PantallaApartado& bal) {
    EXPECT_EQ(PaginasPrueba::texto(bal, 2), u"900,00"_s);
    EXPECT_EQ(PaginasPrueba::texto(bal, 13), u"250,00"_s);
    EXPECT_EQ(PaginasPrueba::texto(bal, 15), u"1.150,00"_s);
    EXPECT_EQ(PaginasPrueba::texto(bal, 22), u"1.150,00"_s);
    PaginasPrueba::pulsar(bal, u"Cmd"_s, 1);
  });
  abrir(u"BAL_200"_s);
}

// The profit and loss account: a detail page accepted, the result of the
// year and both totals follow; a total typed over is recalculated; the
// account cancelled keeps what the detail page accepted.
TEST_F(Recorrido, CuentaDeResultadosCanceladaConservaElDetalleAceptado) {
  bool visto = false;
  PaginasPrueba::cuandoSeMuestre(u"frm200_PYG"_s, [&](PantallaApartado& pyg) {
    visto = true;
    PaginasPrueba::detalle(pyg, 8, u"frm200_IMP_NET_CIF"_s, [](PantallaApartado& p) {
      teclear(p, 0, u"5000"_s, 1);
      teclear(p, 4, u"200"_s, 0);
      EXPECT_EQ(PaginasPrueba::texto(p, 5), u"4.800,00"_s);
      PaginasPrueba::pulsar(p, u"Cmd"_s, 0);
    });
    EXPECT_EQ(PaginasPrueba::texto(pyg, 18), u"4.800,00"_s);
    teclear(pyg, 14, u"800"_s, 15);
    EXPECT_EQ(PaginasPrueba::texto(pyg, 16), u"4.000,00"_s);
    EXPECT_EQ(PaginasPrueba::texto(pyg, 17), u"4.800,00"_s);
    EXPECT_EQ(PaginasPrueba::texto(pyg, 32), QString());
    // "Total haber" is computed: an output box, whatever is typed at it.
    PaginasPrueba::comprobarCaja(pyg, 33, true);
    teclear(pyg, 33, u"1"_s, 30);
    EXPECT_EQ(PaginasPrueba::texto(pyg, 33), u"4.800,00"_s);
    PaginasPrueba::pulsar(pyg, u"Cmd"_s, 1);
  });
  abrir(u"PYG_200"_s);
  ASSERT_TRUE(visto);
  EXPECT_EQ(entorno().importe(u"IMP_NET_CIF_200"_s, u"TOTAL"_s), u"4800"_s);
  EXPECT_EQ(entorno().importe(u"HABER_200"_s, u"C18"_s), u"4800"_s);
  EXPECT_EQ(entorno().importe(u"DEBE_200"_s, u"C14"_s), QString());
  EXPECT_EQ(entorno().importe(u"DEBE_200"_s, u"BENEFICIO"_s), u"4800"_s);
  EXPECT_EQ(entorno().importe(u"FONDOS_PROP_200"_s, u"C16"_s), u"4800"_s);
  EXPECT_EQ(entorno().importe(u"PASIVO_200"_s, u"TOTAL"_s), u"4800"_s);
}

// Short-term creditors typed box after box, as a user corrects an entry:
// every amount left is shown in its screen form and its subtotal and the
// page's total follow at once, also when the same amount is typed again,
// a box is emptied or a subtotal drops to zero; the page accepted keeps the
// last of them.
TEST_F(Recorrido, CadaImporteTecleadoRepintaSusTotalesAlMomento) {
  struct Paso {
    int caja;
    int siguiente;  // where the focus goes
    const char16_t* texto;
    const char16_t* mostrado;  // by the box once left
    const char16_t* subtotal;  // C04, box 4
    const char16_t* total;     // TOTAL, box 22
  };
  const std::vector<Paso> pasos = {
      {0, 1, u"1000", u"1.000,00", u"1.000,00", u"1.000,00"},
      {1, 2, u"250,5", u"250,50", u"1.250,50", u"1.250,50"},
      {0, 1, u"1000", u"1.000,00", u"1.250,50", u"1.250,50"},
      {5, 6, u"10", u"10,00", u"1.250,50", u"1.260,50"},
      {0, 1, u"\b", u"", u"250,50", u"260,50"},  // emptied
      {1, 2, u"0", u"", u"", u"10,00"},
      {3, 5, u"2000,25", u"2.000,25", u"2.000,25", u"2.010,25"},
  };
  bool visto = false;
  PaginasPrueba::cuandoSeMuestre(u"frm200_ACRE_CORTO"_s, [&](PantallaApartado& p) {
    visto = true;
    for (const Paso& paso : pasos) {
      SCOPED_TRACE(QString::fromUtf16(paso.texto).toStdString());
      teclear(p, paso.caja, QString::fromUtf16(paso.texto), paso.siguiente);
      EXPECT_EQ(PaginasPrueba::texto(p, paso.caja), QString::fromUtf16(paso.mostrado));
      EXPECT_EQ(PaginasPrueba::texto(p, 4), QString::fromUtf16(paso.subtotal));
      EXPECT_EQ(PaginasPrueba::texto(p, 22), QString::fromUtf16(paso.total));
    }
    PaginasPrueba::pulsar(p, u"Cmd"_s, 0);
    EXPECT_EQ(p.Estado(), 5);
  });
  abrir(u"ACRE_CORTO_200"_s);
  ASSERT_TRUE(visto);
  EXPECT_TRUE(interaccion_.textos().isEmpty()) << interaccion_.textos().join(u'\n').toStdString();
  comprobarGuardado({{u"ACRE_CORTO_200.C00"_s, QString()},
                     {u"ACRE_CORTO_200.C01"_s, QString()},
                     {u"ACRE_CORTO_200.C03"_s, u"2000.25"_s},
                     {u"ACRE_CORTO_200.C04"_s, u"2000.25"_s},
                     {u"ACRE_CORTO_200.C05"_s, u"10"_s},
                     {u"ACRE_CORTO_200.TOTAL"_s, u"2010.25"_s},
                     {u"PASIVO_200.C20"_s, u"2010.25"_s}});
}

// A page whose boxes change after it has opened (a box made again in its
// place, a box hidden) keeps repainting what it shows now.
TEST_F(Recorrido, UnaCajaRehechaUOcultaTrasAbrirLaPaginaSigueMostrandoSuTotal) {
  bool visto = false;
  PaginasPrueba::cuandoSeMuestre(u"frm200_ACRE_CORTO"_s, [&](PantallaApartado& p) {
    visto = true;
    teclear(p, 0, u"1000"_s, 1);
    ASSERT_EQ(PaginasPrueba::texto(p, 4), u"1.000,00"_s);

    // The subtotal's box made again, in the same place.
    edText* antigua = PaginasPrueba::caja(p, 4);
    ASSERT_NE(antigua, nullptr);
    auto* nueva = new edText(antigua->parentWidget());
    nueva->setGeometry(antigua->geometry());
    delete antigua;
    nueva->setObjectName(u"edText"_s);
    nueva->setProperty("Index", 4);
    nueva->show();
    teclear(p, 1, u"250"_s, 2);
    EXPECT_EQ(PaginasPrueba::caja(p, 4), nueva);
    EXPECT_EQ(nueva->Text(), u"1.250,00"_s);

    // The page's total hidden: still painted.
    PaginasPrueba::caja(p, 22)->hide();
    teclear(p, 0, u"2000"_s, 1);
    EXPECT_EQ(nueva->Text(), u"2.250,00"_s);
    EXPECT_EQ(PaginasPrueba::texto(p, 22), u"2.250,00"_s);
    PaginasPrueba::pulsar(p, u"Cmd"_s, 1);
  });
  abrir(u"ACRE_CORTO_200"_s);
  EXPECT_TRUE(visto);
  EXPECT_TRUE(interaccion_.textos().isEmpty()) << interaccion_.textos().join(u'\n').toStdString();
}

}  // namespace
}  // namespace quelt::pruebas
