// The liquidation pages' own behaviour on the program's definitions: the
// tax-base panel and the other tax rate of the effective quota with its
// dialog, the surcharge and joint taxation of the result, the records of
// the declaration the pages add themselves, and the pages their buttons
// open.

#include "entornoliquidacion.h"

#include "pages/template/pantallaapartado.h"
#include "sibling/coleccionregistros.h"
#include "sibling/registrodatos.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

const QString kCuota = u"frmLIQ_CUO_EFE_G"_s;
const QString kResultado = u"frmLIQ_RDO_G"_s;
const QString kDialogo = u"frmOTRO_TGRAVAMEN"_s;

QAbstractButton* boton(PantallaApartado& p, const QString& nombre, int i) {
  return qobject_cast<QAbstractButton*>(p.objWidget(nombre, i));
}
bool marcado(PantallaApartado& p, const QString& nombre, int i) {
  const QAbstractButton* b = boton(p, nombre, i);
  return b && b->isChecked();
}
bool visible(PantallaApartado& p, const QString& nombre, int i = -1) {
  const QWidget* w = p.objWidget(nombre, i);
  return w && w->isVisibleTo(&p);
}

class PaginasLiquidacion : public Liquidacion {
 protected:
  // A prior tax base of `euros` from the corrections.
  void base(qint64 euros) {
    poner(u"COR_G"_s, u"C00"_s, QString::number(euros));
    CalcularDeclaracion();
  }
};

// The records a page adds itself are the declaration's own: what changes in
// them stands whether the page is accepted or cancelled, while the copies
// the opener handed in are taken back only on acceptance.
struct Propios {
  const char* nombre;
  const char16_t* clave;
  const char16_t* ventana;
  QStringList marcas;
  QStringList registros;
};
const Propios kPropios[] = {
    {"cuota_efectiva", u"LIQ_CUO_EFE_G", u"frmLIQ_CUO_EFE_G", {}, {u"DED_COMP_BAS"_s, u"DED_DOB_IMP"_s}},
    {"base_regimen_especial", u"BAS_IMP_DER_NAV_G", u"frmBAS_IMP_DER_NAV_G", {}, {u"DED_COMP_BAS"_s, u"DED_DOB_IMP"_s}},
    {"resultado", u"LIQ_RDO_G", u"frmLIQ_RDO_G", {}, {u"DED_COMP_BAS"_s, u"DED_DOB_IMP"_s}},
    {"cuota_patrimonial",
     u"LIQ_CUO_EFE_PATR",
     u"frmLIQ_CUO_EFE_PATR",
     {u"SOC_PATR"_s},
     {u"DED_COMP_BAS_GR1"_s, u"DED_COMP_BAS_GR4"_s, u"DED_COMP_BAS_GR3"_s, u"DED_DOB_IMP"_s}},
};

class RegistrosPropios : public Liquidacion, public ::testing::WithParamInterface<Propios> {};

TEST_P(RegistrosPropios, LoQueCambiaEnEllosQuedaAlAceptarYAlCancelar) {
  const Propios& c = GetParam();
  marcar(c.marcas);
  CalcularDeclaracion();
  const QString clave = QString::fromUtf16(c.clave);
  for (const int aceptar : {0, 1}) {
    const QString marca = aceptar ? u"A"_s : u"M"_s;
    abrir(clave, QString::fromUtf16(c.ventana), [&](PantallaApartado& p) {
      for (const QString& r : c.registros) {
        const RegistroPtr propio = p.colRegistros().objRegistro(r);
        ASSERT_EQ(propio, registro(r)) << r.toStdString();
        if (propio->booTieneCampo(u"APLICACION"_s)) {
          ASSERT_TRUE(propio->strValor(u"APLICACION"_s, marca));
        }
      }
      pulsar(p, u"Cmd"_s, aceptar ? 0 : 1);
      EXPECT_EQ(p.Estado(), aceptar ? 5 : 6) << interaccion.textos().join(u'\n').toStdString();
    });
    for (const QString& r : c.registros) {
      if (registro(r)->booTieneCampo(u"APLICACION"_s)) {
        EXPECT_EQ(valor(r, u"APLICACION"_s), marca) << r.toStdString();
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Paginas, RegistrosPropios, ::testing::ValuesIn(kPropios),
                         [](const ::testing::TestParamInfo<Propios>& info) { return info.param.nombre; });

// The maritime transport regime shows its own tax-base panel, with the
// buttons of its compensation and of the special regime's base, instead of
// the ordinary one.
TEST_F(PaginasLiquidacion, ElTransporteMaritimoMuestraSuPanelDeBase) {
  for (const bool maritimo : {false, true}) {
    if (maritimo) marcar({u"REG_TRIB_EMP_TR_MAR"_s});
    CalcularDeclaracion();
    abrir(u"LIQ_CUO_EFE_G"_s, kCuota, [&](PantallaApartado& p) {
      EXPECT_EQ(visible(p, u"SSPBasImp"_s, 0), !maritimo);
      EXPECT_EQ(visible(p, u"SSPBasImp"_s, 1), maritimo);
      EXPECT_EQ(visible(p, u"cmdPantalla"_s, 0), !maritimo);
      EXPECT_EQ(visible(p, u"cmdPantalla"_s, 4), maritimo);
      EXPECT_EQ(visible(p, u"cmdPantalla"_s, 5), maritimo);
      // The limits are not shown in a released program.
      for (const int i : {9, 25, 26, 27, 28, 29}) EXPECT_FALSE(visible(p, u"lbl"_s, i)) << i;
      pulsar(p, u"Cmd"_s, 1);
    });
  }
}

// The base of the special regime comes from its page, which takes the
// tonnage bands from the ship list: one ship of 1.500 tons sailing 365 days
// has 1.000 tons in the first band (x 3,65 x 0,90 = 3.285,00) and 500 in the
// second (x 3,65 x 0,70 = 1.277,50): 4.562,50.
TEST_F(PaginasLiquidacion, LaBaseDelRegimenEspecialLlegaDesdeSuPagina) {
  marcar({u"REG_TRIB_EMP_TR_MAR"_s});
  base(20000);
  abrir(u"LIQ_CUO_EFE_G"_s, kCuota, [&](PantallaApartado& p) {
    EXPECT_EQ(texto(p, 21), u"20.000,00"_s);
    cuandoSeMuestre(u"frmBAS_IMP_DER_NAV_G"_s, [&](PantallaApartado& d) {
      cuandoSeMuestre(u"frmBuques"_s, [&](PantallaApartado& buques) {
        cuandoSeMuestre(u"frmBuquesMNT"_s, [&](PantallaApartado& buque) {
          teclear(buque, 0, u"7"_s, 1);
          teclear(buque, 1, u"1500"_s, 2);
          teclear(buque, 2, u"365"_s, 0);
          pulsar(buque, u"Cmd"_s, 0);
          EXPECT_EQ(buque.Estado(), 5) << interaccion.textos().join(u'\n').toStdString();
        });
        pulsar(buques, u"cmd"_s, 0);
        pulsar(buques, u"cmd"_s, 3);
        EXPECT_EQ(buques.Estado(), 5) << interaccion.textos().join(u'\n').toStdString();
      });
      pulsar(d, u"cmdPantalla"_s, 0);
      EXPECT_EQ(texto(d, 12), u"1"_s);
      EXPECT_EQ(texto(d, 4), u"1000"_s);
      EXPECT_EQ(texto(d, 5), u"500"_s);
      EXPECT_EQ(texto(d, 13), u"4.562,50"_s);
      pulsar(d, u"Cmd"_s, 0);
      EXPECT_EQ(d.Estado(), 5) << interaccion.textos().join(u'\n').toStdString();
    });
    pulsar(p, u"cmdPantalla"_s, 5);
    EXPECT_EQ(texto(p, 23), u"4.562,50"_s);
    EXPECT_EQ(texto(p, 24), u"24.562,50"_s);
    EXPECT_EQ(texto(p, 3), u"24.562,50"_s);
    EXPECT_EQ(p.focusWidget(), p.objWidget(u"cmdPantalla"_s, 5));
    pulsar(p, u"Cmd"_s, 1);
  });
  // The special regime's page was accepted: its base stands.
  EXPECT_EQ(valor(u"BAS_IMP_DER_NAV_G"_s, u"BASE"_s), u"4562.5"_s);
  EXPECT_EQ(aperturas, (QStringList{u"LIQ_CUO_EFE_G/1"_s, u"BAS_IMP_DER_NAV_G/1"_s, u"LISTA_BUQUES/1"_s,
                                    u"DATOS_BUQUE/3"_s}));
}

// Another tax rate applies only without fiscal transparency; model 201 has
// no transparent companies nor cooperative bonus.
struct Casilla {
  const char* nombre;
  const char16_t* modelo;
  QStringList marcas;
  bool otroTipo;
  bool transparentes;
};
const Casilla kCasillas[] = {
    {"m200_sin_transparencia", u"200", {}, true, true},
    {"m200_transparencia_fiscal", u"200", {u"ENT_TRAN_FIS"_s}, false, true},
    {"m200b_ute", u"200B", {u"UTE"_s}, false, true},
    {"m201", u"201", {u"ENT_TRAN_FIS"_s}, true, false},
};

class CasillaOtroTipo : public Liquidacion, public ::testing::WithParamInterface<Casilla> {};

TEST_P(CasillaOtroTipo, SeHabilitaSinTransparenciaFiscal) {
  const Casilla& c = GetParam();
  modelo(QString::fromUtf16(c.modelo));
  marcar(c.marcas);
  CalcularDeclaracion();
  abrir(u"LIQ_CUO_EFE_G"_s, kCuota, [&](PantallaApartado& p) {
    EXPECT_EQ(booHabilitado(p, u"chk"_s, 0), c.otroTipo);
    for (const int i : {99, 4, 5, 6, 12}) EXPECT_EQ(booHabilitado(p, u"lbl"_s, i), c.transparentes) << i;
    pulsar(p, u"Cmd"_s, 1);
  });
}

INSTANTIATE_TEST_SUITE_P(Modelos, CasillaOtroTipo, ::testing::ValuesIn(kCasillas),
                         [](const ::testing::TestParamInfo<Casilla>& info) { return info.param.nombre; });

// The other tax rate: ticking the box shows the options and the dialog's
// button and stores nothing; the dialog refuses to close without a choice,
// returns the one made and keeps the rate when cancelled; unticking stores
// 0. A base of 10.000: 3.250 at 32,5 %, 2.000 at 20 %, 2.500 at 25 %.
TEST_F(PaginasLiquidacion, OtroTipoDeGravamenPorSuDialogo) {
  base(10000);
  const QString aviso = u"Seleccione la clase de entidad a la que se aplica el otro tipo de gravamen."_s;
  abrir(u"LIQ_CUO_EFE_G"_s, kCuota, [&](PantallaApartado& p) {
    const RegistroPtr propio = p.colRegistros().objRegistro(u"LIQ_CUO_EFE_G"_s);
    EXPECT_FALSE(visible(p, u"Opb"_s, 0) || visible(p, u"Opb"_s, 1) || visible(p, u"cmdPantalla"_s, 6));
    EXPECT_EQ(boton(p, u"Opb"_s, 0)->text(), u"25%"_s);
    EXPECT_EQ(boton(p, u"Opb"_s, 1)->text(), u"20%"_s);
    pulsar(p, u"chk"_s, 0);
    EXPECT_TRUE(visible(p, u"Opb"_s, 0) && visible(p, u"Opb"_s, 1) && visible(p, u"cmdPantalla"_s, 6));
    EXPECT_FALSE(marcado(p, u"Opb"_s, 0) || marcado(p, u"Opb"_s, 1));
    EXPECT_EQ(propio->lngValor(u"OTR_GRAVAMEN"_s), 0);
    EXPECT_EQ(texto(p, 10), u"3.250,00"_s);

    bool visto = false;
    cuandoSeMuestre(kDialogo, [&](PantallaApartado& d) {
      visto = true;
      EXPECT_EQ(d.windowTitle(), u"Aplicación de otro tipo de gravamen"_s);
      EXPECT_FALSE(marcado(d, u"opt"_s, 0) || marcado(d, u"opt"_s, 1));
      pulsar(d, u"cmd"_s, 0);
      EXPECT_EQ(interaccion.textos(), QStringList{aviso});
      EXPECT_TRUE(d.isVisible());
      EXPECT_FALSE(d.Propiedad(u"booAceptar"_s).toBool());
      pulsar(d, u"opt"_s, 1);
      pulsar(d, u"cmd"_s, 0);
    });
    pulsar(p, u"cmdPantalla"_s, 6);
    EXPECT_TRUE(visto);
    EXPECT_TRUE(marcado(p, u"Opb"_s, 1));
    EXPECT_EQ(propio->lngValor(u"OTR_GRAVAMEN"_s), 20);
    EXPECT_EQ(texto(p, 10), u"2.000,00"_s);
    EXPECT_EQ(p.focusWidget(), p.objWidget(u"cmdPantalla"_s, 6));

    // Cancelled after another choice: the rate stays.
    cuandoSeMuestre(kDialogo, [&](PantallaApartado& d) {
      EXPECT_TRUE(marcado(d, u"opt"_s, 1));
      pulsar(d, u"opt"_s, 0);
      pulsar(d, u"cmd"_s, 1);
    });
    pulsar(p, u"cmdPantalla"_s, 6);
    EXPECT_EQ(propio->lngValor(u"OTR_GRAVAMEN"_s), 20);

    cuandoSeMuestre(kDialogo, [&](PantallaApartado& d) {
      pulsar(d, u"opt"_s, 0);
      pulsar(d, u"cmd"_s, 0);
    });
    pulsar(p, u"cmdPantalla"_s, 6);
    EXPECT_EQ(propio->lngValor(u"OTR_GRAVAMEN"_s), 25);
    EXPECT_EQ(propio->strValor(u"TIPO_RESTO"_s), u"25"_s);
    EXPECT_EQ(texto(p, 10), u"2.500,00"_s);
    pulsar(p, u"Cmd"_s, 0);
    EXPECT_EQ(p.Estado(), 5);
  });
  EXPECT_EQ(valor(u"LIQ_CUO_EFE_G"_s, u"OTR_GRAVAMEN"_s), u"25"_s);
  EXPECT_EQ(valor(u"LIQ_CUO_EFE_G"_s, u"CUO_INT"_s), u"2500"_s);
  EXPECT_EQ(valor(u"LIQ_RDO_G"_s, u"TOTAL"_s), u"2500"_s);

  // Opened again it shows the stored rate; unticking stores none.
  abrir(u"LIQ_CUO_EFE_G"_s, kCuota, [&](PantallaApartado& p) {
    EXPECT_TRUE(marcado(p, u"chk"_s, 0));
    EXPECT_TRUE(marcado(p, u"Opb"_s, 0));
    pulsar(p, u"chk"_s, 0);
    EXPECT_FALSE(visible(p, u"Opb"_s, 0) || marcado(p, u"Opb"_s, 0));
    EXPECT_EQ(p.colRegistros().objRegistro(u"LIQ_CUO_EFE_G"_s)->lngValor(u"OTR_GRAVAMEN"_s), 0);
    EXPECT_EQ(texto(p, 10), u"3.250,00"_s);
    pulsar(p, u"Cmd"_s, 0);
  });
  EXPECT_EQ(valor(u"LIQ_CUO_EFE_G"_s, u"CUO_INT"_s), u"3250"_s);
  EXPECT_EQ(interaccion.textos(), QStringList{aviso});
}

// The surcharge: at most one box ticked, its rate stored; a base of 10.000
// gives a quota of 3.250, 5 % of it 162,50 and 10 % 325.
TEST_F(PaginasLiquidacion, ElRecargoTomaLaCasillaMarcada) {
  base(10000);
  abrir(u"LIQ_RDO_G"_s, kResultado, [&](PantallaApartado& p) {
    const RegistroPtr propio = p.colRegistros().objRegistro(u"LIQ_RDO_G"_s);
    EXPECT_EQ(boton(p, u"chk"_s, 0)->text(), u"10%"_s);
    EXPECT_EQ(boton(p, u"chk"_s, 1)->text(), u"5%"_s);
    EXPECT_EQ(texto(p, 19), u"3.250,00"_s);
    pulsar(p, u"chk"_s, 0);
    EXPECT_EQ(propio->lngValor(u"PORC_RECARGO"_s), 10);
    EXPECT_EQ(texto(p, 17), u"325,00"_s);
    pulsar(p, u"chk"_s, 1);
    EXPECT_FALSE(marcado(p, u"chk"_s, 0));
    EXPECT_EQ(propio->lngValor(u"PORC_RECARGO"_s), 5);
    EXPECT_EQ(texto(p, 17), u"162,50"_s);
    EXPECT_EQ(texto(p, 19), u"3.412,50"_s);
    pulsar(p, u"chk"_s, 1);
    EXPECT_EQ(propio->lngValor(u"PORC_RECARGO"_s), 0);
    EXPECT_EQ(texto(p, 19), u"3.250,00"_s);
    pulsar(p, u"chk"_s, 1);
    pulsar(p, u"Cmd"_s, 0);
    EXPECT_EQ(p.Estado(), 5);
  });
  EXPECT_EQ(valor(u"LIQ_RDO_G"_s, u"PORC_RECARGO"_s), u"5"_s);
  EXPECT_EQ(valor(u"LIQ_RDO_G"_s, u"TOTAL"_s), u"3412.5"_s);
  abrir(u"LIQ_RDO_G"_s, kResultado, [&](PantallaApartado& p) {
    EXPECT_TRUE(marcado(p, u"chk"_s, 1));
    EXPECT_FALSE(marcado(p, u"chk"_s, 0));
    pulsar(p, u"Cmd"_s, 1);
  });
}

// Joint taxation: model 201 has none; the others open its page only when
// REG_FIS marks it, and keep the percentage boxes open.
struct Conjunta {
  const char* nombre;
  const char16_t* modelo;
  bool marcada;
  bool panel;
  bool boton;
};
const Conjunta kConjuntas[] = {
    {"m200_sin_tributacion_conjunta", u"200", false, true, false},
    {"m200_con_tributacion_conjunta", u"200", true, true, true},
    {"m200a_con_tributacion_conjunta", u"200A", true, true, true},
    {"m201_con_tributacion_conjunta", u"201", true, false, false},
};

class TributacionConjunta : public Liquidacion, public ::testing::WithParamInterface<Conjunta> {};

TEST_P(TributacionConjunta, AbreSusLineasSegunElModeloYLaMarca) {
  const Conjunta& c = GetParam();
  modelo(QString::fromUtf16(c.modelo));
  if (c.marcada) marcar({u"TRIB_CONJ_EST"_s});
  CalcularDeclaracion();
  abrir(u"LIQ_RDO_G"_s, kResultado, [&](PantallaApartado& p) {
    EXPECT_EQ(booHabilitado(p, u"SSPanel2"_s, -1), c.panel);
    for (const int i : {94, 95, 96, 97, 98, 99, 12}) EXPECT_EQ(booHabilitado(p, u"lbl"_s, i), c.panel) << i;
    EXPECT_EQ(booHabilitado(p, u"cmdPantalla"_s, 0), c.boton);
    // The refund to resident partners keeps its box.
    EXPECT_TRUE(booEscribible(p, 12));
    pulsar(p, u"Cmd"_s, 1);
  });
}

INSTANTIATE_TEST_SUITE_P(Modelos, TributacionConjunta, ::testing::ValuesIn(kConjuntas),
                         [](const ::testing::TestParamInfo<Conjunta>& info) { return info.param.nombre; });

// The share of Tarvena in a joint taxation: 60 % of a quota of 3.250 is
// 1.950; the percentages must add up to 100.
TEST_F(PaginasLiquidacion, LaTributacionConjuntaTomaElPorcentajeDeTarvena) {
  marcar({u"TRIB_CONJ_EST"_s});
  base(10000);
  abrir(u"LIQ_RDO_G"_s, kResultado, [&](PantallaApartado& p) {
    teclear(p, 20, u"30"_s, 22);
    teclear(p, 22, u"60"_s, 23);
    EXPECT_EQ(texto(p, 8), u"1.950,00"_s);
    pulsar(p, u"Cmd"_s, 0);
    EXPECT_EQ(p.Estado(), 4);
    EXPECT_EQ(interaccion.textos(),
              QStringList{u"Los porcentajes de tributación de las administraciones han de sumar 100. "_s});
    teclear(p, 23, u"10"_s, 24);
    pulsar(p, u"Cmd"_s, 0);
    EXPECT_EQ(p.Estado(), 5);
  });
  EXPECT_EQ(valor(u"LIQ_RDO_G"_s, u"TOTAL"_s), u"1950"_s);
}

// The detail of the increase for lost benefits: what it accepts stands
// though the result page behind it is cancelled.
TEST_F(PaginasLiquidacion, ElDetalleDelIncrementoQuedaAunqueSeCanceleElResultado) {
  abrir(u"LIQ_RDO_G"_s, kResultado, [&](PantallaApartado& p) {
    cuandoSeMuestre(u"frmINC_PER_BEN_DESC"_s, [&](PantallaApartado& d) {
      EXPECT_EQ(d.objWidget(u"lblTitulo"_s, 0)->property("text").toString(),
                u"Detalle de la partida Incremento por Pérdida de Beneficios"_s);
      teclear(d, 0, u"Plazo de mantenimiento incumplido"_s, 1);
      pulsar(d, u"chk"_s, 0);
      pulsar(d, u"Cmd"_s, 0);
      EXPECT_EQ(d.Estado(), 5);
    });
    pulsar(p, u"cmdPantalla"_s, 1);
    EXPECT_EQ(p.focusWidget(), p.objWidget(u"cmdPantalla"_s, 1));
    pulsar(p, u"Cmd"_s, 1);
  });
  EXPECT_EQ(valor(u"INC_PER_DESC_G"_s, u"DESC_1"_s), u"Plazo de mantenimiento incumplido"_s);
  EXPECT_EQ(valor(u"INC_PER_DESC_G"_s, u"RENUNCIA"_s), u"1"_s);
  EXPECT_EQ(aperturas, (QStringList{u"LIQ_RDO_G/1"_s, u"INC_PER_BEN_DESC/1"_s}));
}

// The gains and losses page serves both periods; each gets the record of
// its compensation group, the declaration's own, and only its screen's
// records go back.
TEST_F(PaginasLiquidacion, CadaPeriodoDeGananciasTieneSuGrupoDeCompensacion) {
  marcar({u"SOC_PATR"_s});
  CalcularDeclaracion();
  abrir(u"LIQ_CUO_EFE_PATR"_s, u"frmLIQ_CUO_EFE_PATR"_s, [&](PantallaApartado& p) {
    const std::tuple<int, QString, QString, QString> periodos[] = {
        {0, u"GAN_PER_INF_PATR"_s, u"CBP_GR2"_s, u"DED_COMP_BAS_GR2"_s},
        {3, u"GAN_PER_SUP_PATR"_s, u"CBP_GR3"_s, u"DED_COMP_BAS_GR3"_s}};
    for (const auto& [indice, pantalla, grupo, nombre] : periodos) {
      bool visto = false;
      cuandoSeMuestre(u"frmGAN_PER_PATR"_s, [&](PantallaApartado& d) {
        visto = true;
        EXPECT_EQ(d.strPantalla(), pantalla);
        EXPECT_EQ(d.Propiedad(u"strCB"_s).toString(), grupo);
        EXPECT_EQ(d.colRegistros().objRegistro(nombre), registro(nombre));
        EXPECT_EQ(d.objWidget(u"lblTitulo"_s, 0)->property("text").toString(),
                  u"Ganacias y pérdidas de patrimonio con período de generación"_s);
        teclear(d, 5, u"-700"_s, 0);
        EXPECT_EQ(texto(d, 31), u"700,00"_s);
        pulsar(d, u"Cmd"_s, 0);
      });
      pulsar(p, u"cmdPantalla"_s, indice);
      EXPECT_TRUE(visto) << pantalla.toStdString();
    }
    EXPECT_EQ(texto(p, 2), u"-700,00"_s);
    EXPECT_EQ(texto(p, 10), u"-700,00"_s);
    pulsar(p, u"Cmd"_s, 1);
  });
  EXPECT_EQ(valor(u"GAN_PER_INF_PATR"_s, u"PERDIDA"_s), u"700"_s);
  EXPECT_EQ(valor(u"GAN_PER_SUP_PATR"_s, u"PERDIDA"_s), u"700"_s);
  EXPECT_EQ(aperturas, (QStringList{u"LIQ_CUO_EFE_PATR/1"_s, u"GAN_PER_INF_PATR/7"_s, u"GAN_PER_SUP_PATR/7"_s}));
}

// In Basque the effective quota, its other-tax-rate dialog and its message
// speak Basque.
TEST_F(PaginasLiquidacion, LaCuotaYSuDialogoEnEuskera) {
  servidor().strIdioma(u"EUS"_s);
  auto rotulo = [](PantallaApartado& p, const QString& control, int i) {
    const auto* l = qobject_cast<QLabel*>(p.objWidget(control, i));
    return l ? l->text() : u"<none>"_s;
  };
  abrir(u"LIQ_CUO_EFE_G"_s, kCuota, [&](PantallaApartado& p) {
    EXPECT_EQ(rotulo(p, u"lblTitulo"_s, 0), u"Kuota efektiboaren kalkulua, likidazioa"_s);
    EXPECT_EQ(rotulo(p, u"lbl"_s, 20), u"Kuota efektiboa"_s);
    EXPECT_EQ(boton(p, u"chk"_s, 0)->text(), u"Beste karga-tasa bat aplikatzea"_s);
    pulsar(p, u"chk"_s, 0);
    cuandoSeMuestre(kDialogo, [&](PantallaApartado& d) {
      EXPECT_EQ(d.windowTitle(), u"Beste karga-tasa bat aplikatzea"_s);
      EXPECT_EQ(boton(d, u"opt"_s, 1)->text(), u"Balore Burtsen sozietate artezkariak"_s);
      EXPECT_EQ(boton(d, u"cmd"_s, 0)->text(), u"&Onartu"_s);
      pulsar(d, u"cmd"_s, 0);
      pulsar(d, u"cmd"_s, 1);
    });
    pulsar(p, u"cmdPantalla"_s, 6);
    EXPECT_EQ(boton(p, u"Cmd"_s, 1)->text(), u"&Utzi"_s);
    pulsar(p, u"Cmd"_s, 1);
  });
  EXPECT_EQ(interaccion.textos(),
            QStringList{u"Aukeratu beste karga-tasa zein entitate motari aplikatzen zaion."_s});
}

}  // namespace
}  // namespace quelt::pruebas
