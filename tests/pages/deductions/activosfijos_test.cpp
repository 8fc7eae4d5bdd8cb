#include "entornodeducciones.h"

#include "controls/edtext.h"
#include "pages/template/pantallaapartado.h"
#include "sibling/registrodatos.h"

#include <QCheckBox>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

const QString kPagina = u"ACT_FIJ_MAT_NUE_G"_s;
const QString kVentana = u"frmACT_FIJ_MAT_NUE_G"_s;

class ActivosFijos : public PruebaDeducciones {
 protected:
  void abrirPagina(std::function<void(PantallaApartado&)> accion) {
    bool visto = false;
    cuandoSeMuestre<PantallaApartado>(kVentana, [&](PantallaApartado& p) {
      visto = true;
      accion(p);
      if (p.Estado() == 4) pulsar(&p, u"Cmd"_s, 1);
    });
    entorno().Ejecutar(kPagina, TipoAccion::PanMantenimiento, -1, QString(), QString(), false, nullptr);
    EXPECT_TRUE(visto);
  }
  static edText* caja(PantallaApartado& p, int i) { return qobject_cast<edText*>(p.objWidget(u"edText"_s, i)); }
  static QCheckBox* marca(PantallaApartado& p, int i) { return qobject_cast<QCheckBox*>(p.objWidget(u"chk"_s, i)); }
};

// A worked page: two groups of accounts and the buildings line; the per
// cents, bases and totals on the page are those of the whole declaration.
//   215: (a) 20.000, (b) 5.000 -> 25,00 %, subsidies 1.000 -> base 4.000
//   223: (a) 10.000, (b) 2.500 -> 25,00 %, no subsidy      -> base 2.500
//   23+220+224: 30.000; total (a) 60.000, depreciation 12.000 -> (f) 48.000
//   (e) 7.500; 100 x 7.500 / 48.000 = 15,625 -> 15,63 %; total base 6.500
TEST_F(ActivosFijos, LasCifrasDeLaPaginaSonLasDeLaDeclaracion) {
  abrirPagina([&](PantallaApartado& p) {
    teclear(&p, u"edText"_s, 0, u"20000"_s);
    teclear(&p, u"edText"_s, 13, u"5000"_s);
    teclear(&p, u"edText"_s, 33, u"1000"_s);
    teclear(&p, u"edText"_s, 3, u"10000"_s);
    teclear(&p, u"edText"_s, 16, u"2500"_s);
    teclear(&p, u"edText"_s, 9, u"30000"_s);
    teclear(&p, u"edText"_s, 11, u"12000"_s);
    EXPECT_EQ(caja(p, 24)->Text(), u"25,00"_s);
    EXPECT_EQ(caja(p, 42)->Text(), u"4.000,00"_s);
    EXPECT_EQ(caja(p, 45)->Text(), u"2.500,00"_s);
    EXPECT_EQ(caja(p, 10)->Text(), u"60.000,00"_s);
    EXPECT_EQ(caja(p, 12)->Text(), u"48.000,00"_s);
    EXPECT_EQ(caja(p, 22)->Text(), u"7.500,00"_s);
    EXPECT_EQ(caja(p, 23)->Text(), u"15,63"_s);
    EXPECT_EQ(caja(p, 52)->Text(), u"6.500,00"_s);
    pulsar(&p, u"Cmd"_s, 0);
    EXPECT_EQ(p.Estado(), 5);
  });
  EXPECT_EQ(entorno().valor(kPagina, u"TOTAL_BASE"_s), u"6500"_s);
  // The whole declaration, from the typed figures alone, gives the same.
  for (const QString& campo : {u"PORC_215"_s, u"BASE_215"_s, u"VBC_TOTAL"_s, u"VCN"_s, u"PGC_TOTAL_IMP_INV"_s,
                               u"RATIO_INVERSION"_s, u"TOTAL_BASE"_s})
    entorno().registro(kPagina)->EstablecerNulo(campo);
  entorno().CalcularDeclaracion();
  EXPECT_EQ(entorno().valor(kPagina, u"PORC_215"_s), u"25"_s);
  EXPECT_EQ(entorno().valor(kPagina, u"RATIO_INVERSION"_s), u"15.63"_s);
  EXPECT_EQ(entorno().valor(kPagina, u"TOTAL_BASE"_s), u"6500"_s);
  EXPECT_TRUE(interaccion_.textos().isEmpty()) << interaccion_.textos().join(u'\n').toStdString();
}

// Article 37.5 is offered up to its amount limit of 60.101,2104 euros: a
// total of 60.101,21 keeps it, 60.101,22 hides and unticks it, and accepting
// then stores it unticked.
TEST_F(ActivosFijos, ElArticulo375HastaSuLimite) {
  abrirPagina([&](PantallaApartado& p) {
    teclear(&p, u"edText"_s, 13, u"60101,21"_s);
    ASSERT_TRUE(marca(p, 1)->isVisible());
    pulsar(&p, u"chk"_s, 1);
    EXPECT_TRUE(marca(p, 1)->isChecked());
    teclear(&p, u"edText"_s, 13, u"60101,22"_s);
    EXPECT_FALSE(marca(p, 1)->isVisible());
    EXPECT_FALSE(marca(p, 1)->isChecked());
    pulsar(&p, u"Cmd"_s, 0);
    EXPECT_EQ(p.Estado(), 5);
  });
  EXPECT_EQ(entorno().valor(kPagina, u"MARCA_375"_s), u"0"_s);
}

// The two articles exclude each other; the date is open only with 37.6,
// emptied without it. Accepting 37.6 without a date gives the page's notice
// and closes the page all the same; with a date, no notice.
TEST_F(ActivosFijos, LasMarcasYLaFecha) {
  abrirPagina([&](PantallaApartado& p) {
    edText* fecha = caja(p, 51);
    EXPECT_FALSE(fecha->Enabled());
    pulsar(&p, u"chk"_s, 0);
    EXPECT_TRUE(fecha->Enabled());
    teclear(&p, u"edText"_s, 51, u"15/03/2003"_s);
    pulsar(&p, u"chk"_s, 1);
    EXPECT_FALSE(marca(p, 0)->isChecked());
    EXPECT_FALSE(fecha->Enabled());
    EXPECT_EQ(fecha->Text(), QString());
    pulsar(&p, u"chk"_s, 0);
    EXPECT_FALSE(marca(p, 1)->isChecked());
    EXPECT_TRUE(fecha->Enabled());
    EXPECT_EQ(fecha->Text(), QString());
    interaccion_.limpiar();
    pulsar(&p, u"Cmd"_s, 0);
    EXPECT_EQ(p.Estado(), 5);
    ASSERT_EQ(interaccion_.mensajes().size(), 1);
    EXPECT_EQ(interaccion_.titulos().value(0), u"Deducciones con límite de cuota"_s);
    EXPECT_TRUE(interaccion_.textos().value(0).startsWith(u"Se acoge al art. 37.6 NF 3/96 sin indicar la fecha"_s));
  });
  EXPECT_EQ(entorno().valor(kPagina, u"MARCA_376"_s), u"1"_s);
  EXPECT_EQ(entorno().valor(kPagina, u"FEC_COMU_ADM"_s), QString());
  interaccion_.limpiar();
  abrirPagina([&](PantallaApartado& p) {
    EXPECT_TRUE(caja(p, 51)->Enabled());
    teclear(&p, u"edText"_s, 51, u"15/03/2003"_s);
    pulsar(&p, u"Cmd"_s, 0);
    EXPECT_EQ(p.Estado(), 5);
  });
  EXPECT_TRUE(interaccion_.mensajes().isEmpty()) << interaccion_.textos().join(u'\n').toStdString();
  EXPECT_EQ(entorno().valor(kPagina, u"FEC_COMU_ADM"_s), u"20030315"_s);
  // Cancelling after changes leaves the declaration as it was.
  abrirPagina([&](PantallaApartado& p) {
    pulsar(&p, u"chk"_s, 1);
    pulsar(&p, u"Cmd"_s, 1);
    EXPECT_EQ(p.Estado(), 6);
  });
  EXPECT_EQ(entorno().valor(kPagina, u"MARCA_376"_s), u"1"_s);
  EXPECT_EQ(entorno().valor(kPagina, u"FEC_COMU_ADM"_s), u"20030315"_s);
}

}  // namespace
}  // namespace quelt::pruebas
