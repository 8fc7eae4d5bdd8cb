// The corrections page and its detail pages on the program's definitions:
// which lines a declaration may type in by model and regime, and the prior
// tax base the same through the pages and through the whole calculation.

#include "entornoliquidacion.h"

#include "common/importes.h"
#include "controls/edtext.h"
#include "pages/template/pantallaapartado.h"

#include <QLineEdit>
#include "sibling/definicioncampo.h"
#include "sibling/definicionregistro.h"
#include "sibling/registrodatos.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

const QString kVentana = u"frmCOR_G"_s;

// The lines that the declaration decides on, by the controls of each: the
// Ley 49/02 regime, the partially exempt entities, the international fiscal
// transparency line and its button, the depletion factor, the cooperative
// funds, the dissolution, the maritime transport lines and the patrimonial
// button.
struct Grupo {
  const char* nombre;
  std::vector<std::pair<const char16_t*, int>> controles;
};
const Grupo kGrupos[] = {
    {"ley49", {{u"edText", 14}, {u"edText", 36}}},
    {"exentas", {{u"edText", 15}, {u"edText", 37}}},
    {"tfi", {{u"edText", 16}, {u"edText", 38}}},
    {"boton_tfi", {{u"cmdPantalla", 0}}},
    {"agotamiento", {{u"edText", 20}, {u"edText", 45}}},
    {"cooperativas", {{u"edText", 43}, {u"edText", 44}}},
    {"disolucion", {{u"edText", 51}}},
    {"maritimo", {{u"edText", 49}, {u"edText", 52}, {u"edText", 54}}},
    {"boton_patrimonial", {{u"cmdPantalla", 2}}},
};

struct Importe {
  const char16_t* registro;
  const char16_t* campo;
  qint64 euros;
};

struct Caso {
  const char* nombre;
  const char16_t* modelo;
  QStringList marcas;
  // One letter per group of kGrupos: S the line may be used, N it may not.
  const char* abiertas;
  // Typed on the pages (COR_SOC_PATR_G on its detail page) or put into the
  // declaration; every one must be typable.
  std::vector<Importe> entradas;
  qint64 resultado;  // the accounting result, from the profit and loss account
  qint64 aumentos;
  qint64 disminuciones;
  qint64 base;
};

// Every case types the common lines: imputation 1.500 and corporate income
// tax 2.000 (increases), reinvestment exemption 700 and other corrections
// 300 (decreases); model 200 has a profit of 10.000 - 4.000 = 6.000.
std::vector<Importe> comunes(std::vector<Importe> mas = {}) {
  std::vector<Importe> e = {{u"COR_G", u"C00", 1500}, {u"COR_G", u"C04", 2000}, {u"COR_G", u"C29", 700},
                            {u"COR_G", u"C41", 300}};
  e.insert(e.end(), mas.begin(), mas.end());
  return e;
}

const Caso kCasos[] = {
    // 6.000 + 3.500 - 1.000 = 8.500.
    {"m200_sin_regimenes", u"200", {}, "NNSNNNSNN", comunes(), 6000, 3500, 1000, 8500},
    // Increases 3.500 + exempt 100 + maritime 40 + ships 10 + patrimonial
    // 600 = 4.250; decreases 1.000 + depletion 50 + cooperative 80 +
    // patrimonial 200 = 1.330; 6.000 + 4.250 - 1.330 = 8.920.
    {"m200_todos_los_regimenes", u"200",
     {u"ENT_REG_FIS"_s, u"ENT_PAR_EXE"_s, u"ENT_TRAN_FIS_INT"_s, u"MINERIA"_s, u"COOP_PROT"_s,
      u"REG_TRIB_EMP_TR_MAR"_s, u"SOC_PATR"_s},
     "SSSSSSSSS",
     comunes({{u"COR_G", u"C15", 100}, {u"COR_G", u"C45", 50}, {u"COR_G", u"FOND_RES_OBL", 80},
              {u"COR_G", u"C49", 40}, {u"COR_G", u"IMP_TRAN_BUQ", 10}, {u"COR_SOC_PATR_G", u"C00", 600},
              {u"COR_SOC_PATR_G", u"C11", 200}}),
     6000, 4250, 1330, 8920},
    // A model stored in lower case with blanks is 200A. No result typed:
    // 3.500 + Ley 49/02 250 + patrimonial 400 = 4.150; 1.000 + depletion 30
    // = 1.030; 0 + 4.150 - 1.030 = 3.120.
    {"m200a_minusculas_fundacion_patrimonial", u" 200a ",
     {u"ENT_REG_FIS_2"_s, u"SOC_PATR"_s, u"ENT_INV_EXP_HID"_s},
     "SNSNSNSNS",
     comunes({{u"COR_G", u"C14", 250}, {u"COR_G", u"C45", 30}, {u"COR_SOC_PATR_G", u"C02", 400}}), 0, 4150, 1030,
     3120},
    // 3.500 + maritime 20 = 3.520; 1.000 + education fund 60 + maritime 15
    // = 1.075; 3.520 - 1.075 = 2.445.
    {"m200b_cooperativa_maritima", u"200B",
     {u"COOP_ESP_PROT"_s, u"REG_TRIB_EMP_TR_MAR"_s, u"ENT_TRAN_FIS_INT"_s},
     "NNSSNSSSN",
     comunes({{u"COR_G", u"C49", 20}, {u"COR_G", u"FOND_EDU_PRO", 60}, {u"COR_G", u"C52", 15}}), 0, 3520, 1075,
     2445},
    // Model 201 keeps only the Ley 49/02 and exempt lines of its marks:
    // 3.500 + 70 = 3.570; 1.000 + 90 = 1.090; 2.480.
    {"m201_todos_los_regimenes", u"201",
     {u"ENT_REG_FIS"_s, u"ENT_PAR_EXE"_s, u"ENT_TRAN_FIS_INT"_s, u"MINERIA"_s, u"COOP_PROT"_s,
      u"REG_TRIB_EMP_TR_MAR"_s, u"SOC_PATR"_s},
     "SSNNNNSNN", comunes({{u"COR_G", u"C14", 70}, {u"COR_G", u"C37", 90}}), 0, 3570, 1090, 2480},
    // The dissolution line is open in every model: 3.500; 1.000 + 500.
    {"m201_sin_regimenes", u"201", {}, "NNNNNNSNN", comunes({{u"COR_G", u"DIS_SOC_TRAN_FIS", 500}}), 0, 3500, 1500,
     2000},
    // Without a model the general lines stay as designed and the rest closed.
    {"sin_modelo", u"", {}, "SSSSSNSNN", comunes({{u"COR_G", u"C16", 5}}), 0, 3505, 1000, 2505},
};

QString euros(qint64 e) { return e == 0 ? QString() : QString::number(e); }

class Correcciones : public Liquidacion, public ::testing::WithParamInterface<Caso> {
 protected:
  // The result of the year of model 200, typed into its detail pages' records.
  void resultado200() {
    poner(u"IMP_NET_CIF_200"_s, u"C00"_s, u"10000"_s);
    poner(u"GAS_PERS_200"_s, u"C00"_s, u"4000"_s);
  }
  void vaciar(const QString& nombre) {
    const RegistroPtr r = registro(nombre);
    for (int i = 1; i <= r->objDefinicion()->intNumCampos(); ++i)
      if (r->objDefinicion()->objCampo(i)->objTipo().booEscalar())
        r->EstablecerNulo(r->objDefinicion()->objCampo(i)->strNombre());
  }
  void comprobarTotales(const Caso& c, const char* camino) {
    EXPECT_EQ(valor(u"COR_G"_s, u"RESULTADO"_s), euros(c.resultado)) << camino;
    EXPECT_EQ(valor(u"COR_G"_s, u"C21"_s), euros(c.aumentos)) << camino;
    EXPECT_EQ(valor(u"COR_G"_s, u"C46"_s), euros(c.disminuciones)) << camino;
    EXPECT_EQ(valor(u"COR_G"_s, u"BASE_IMP"_s), euros(c.base)) << camino;
  }
};

TEST_P(Correcciones, LineasAbiertasYBaseIgualesPorLasPaginasYPorLaDeclaracion) {
  const Caso& c = GetParam();
  modelo(QString::fromUtf16(c.modelo));
  marcar(c.marcas);
  if (QString::fromUtf16(c.modelo) == u"200") resultado200();

  // The whole declaration, without opening any page.
  for (const Importe& i : c.entradas)
    poner(QString::fromUtf16(i.registro), QString::fromUtf16(i.campo), QString::number(i.euros));
  CalcularDeclaracion();
  comprobarTotales(c, "declaración");

  // The same amounts typed on the pages.
  vaciar(u"COR_G"_s);
  vaciar(u"COR_SOC_PATR_G"_s);
  CalcularDeclaracion();
  EXPECT_EQ(valor(u"COR_G"_s, u"BASE_IMP"_s), euros(c.resultado));
  abrir(u"COR_G"_s, kVentana, [&](PantallaApartado& p) {
    for (size_t g = 0; g < std::size(kGrupos); ++g)
      for (const auto& [control, indice] : kGrupos[g].controles) {
        const QString nombre = QString::fromUtf16(control);
        const bool abierta = nombre == u"edText" ? booEscribible(p, indice) : booHabilitado(p, nombre, indice);
        EXPECT_EQ(abierta, c.abiertas[g] == 'S') << kGrupos[g].nombre << " " << nombre.toStdString() << indice;
      }
    // "Otras correciones" and its button are there in every case.
    EXPECT_TRUE(booHabilitado(p, u"cmdPantalla"_s, 1));
    EXPECT_TRUE(booEscribible(p, 18) && booEscribible(p, 41));
    bool patrimoniales = false;
    for (const Importe& i : c.entradas) {
      if (QString::fromUtf16(i.registro) == u"COR_SOC_PATR_G") {
        patrimoniales = true;
        continue;
      }
      const int indice = cajaDe(u"COR_G"_s, QString::fromUtf16(i.campo));
      ASSERT_TRUE(booEscribible(p, indice)) << indice;
      teclear(p, indice, QString::number(i.euros), 0);
    }
    if (patrimoniales) {
      cuandoSeMuestre(u"frmCOR_SOC_PATR_G"_s, [&](PantallaApartado& d) {
        for (const Importe& i : c.entradas)
          if (QString::fromUtf16(i.registro) == u"COR_SOC_PATR_G")
            teclear(d, cajaDe(u"COR_SOC_PATR_G"_s, QString::fromUtf16(i.campo)), QString::number(i.euros), 0);
        pulsar(d, u"Cmd"_s, 0);
        EXPECT_EQ(d.Estado(), 5);
      });
      pulsar(p, u"cmdPantalla"_s, 2);
    }
    // The page's own calculation shows the base before it is accepted.
    EXPECT_EQ(texto(p, 48), c.base == 0 ? QString() : strCurrencyVAL_PAN(Moneda::desdeUnidades(c.base)));
    pulsar(p, u"Cmd"_s, 0);
    EXPECT_EQ(p.Estado(), 5) << interaccion.textos().join(u'\n').toStdString();
  });
  comprobarTotales(c, "páginas");
  EXPECT_TRUE(interaccion.textos().isEmpty()) << interaccion.textos().join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(ModelosYRegimenes, Correcciones, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<Caso>& info) { return info.param.nombre; });

using CorreccionesPagina = Liquidacion;

// A line the declaration closes keeps what it holds: shown, counted, never
// cleared by the page.
TEST_F(CorreccionesPagina, UnaLineaCerradaConservaYMuestraSuImporte) {
  poner(u"COR_G"_s, u"C14"_s, u"250"_s);
  poner(u"COR_G"_s, u"FOND_EDU_PRO"_s, u"40"_s);
  CalcularDeclaracion();
  abrir(u"COR_G"_s, kVentana, [&](PantallaApartado& p) {
    EXPECT_FALSE(booEscribible(p, 14));
    EXPECT_EQ(texto(p, 14), u"250,00"_s);
    EXPECT_FALSE(booEscribible(p, 44));
    EXPECT_EQ(texto(p, 44), u"40,00"_s);
    EXPECT_EQ(texto(p, 48), u"210,00"_s);
    pulsar(p, u"Cmd"_s, 0);
  });
  EXPECT_EQ(valor(u"COR_G"_s, u"C14"_s), u"250"_s);
  EXPECT_EQ(valor(u"COR_G"_s, u"FOND_EDU_PRO"_s), u"40"_s);
  EXPECT_EQ(valor(u"COR_G"_s, u"BASE_IMP"_s), u"210"_s);
}

// Corrections are typed as positive amounts: a negative one keeps the page
// open with the message on its box; cancelling leaves the declaration as it
// was.
TEST_F(CorreccionesPagina, UnaCorreccionNegativaNoSeAceptaYCancelarNoCambiaNada) {
  abrir(u"COR_G"_s, kVentana, [&](PantallaApartado& p) {
    teclear(p, 1, u"-300"_s, 0);
    EXPECT_EQ(texto(p, 48), u"-300,00"_s);
    pulsar(p, u"Cmd"_s, 0);
    EXPECT_EQ(p.Estado(), 4);
    EXPECT_EQ(interaccion.textos(),
              QStringList{u"Las correcciones se consignan en positivo: un aumento o una disminución no puede ser "
                          u"negativo. "_s});
    EXPECT_EQ(p.focusWidget(), static_cast<QWidget*>(caja(p, 1)->cajaTexto()));
    pulsar(p, u"Cmd"_s, 1);
    EXPECT_EQ(p.Estado(), 6);
  });
  EXPECT_EQ(valor(u"COR_G"_s, u"C01"_s), QString());
  EXPECT_EQ(valor(u"COR_G"_s, u"BASE_IMP"_s), QString());
}

// The patrimonial corrections come from their detail page, which only a
// patrimonial company reaches; its totals stand on the corrections page as
// soon as it is accepted, and a cancelled detail page changes nothing.
TEST_F(CorreccionesPagina, LasCorreccionesPatrimonialesLleganDesdeSuPagina) {
  marcar({u"SOC_PATR"_s});
  CalcularDeclaracion();
  abrir(u"COR_G"_s, kVentana, [&](PantallaApartado& p) {
    ASSERT_TRUE(booHabilitado(p, u"cmdPantalla"_s, 2));
    EXPECT_FALSE(booEscribible(p, 50));
    cuandoSeMuestre(u"frmCOR_SOC_PATR_G"_s, [&](PantallaApartado& d) {
      teclear(d, 0, u"1000"_s, 1);
      teclear(d, 5, u"250"_s, 12);
      teclear(d, 12, u"300"_s, 14);
      teclear(d, 14, u"100"_s, 0);
      EXPECT_EQ(texto(d, 9), u"1.250,00"_s);
      EXPECT_EQ(texto(d, 17), u"400,00"_s);
      pulsar(d, u"Cmd"_s, 0);
    });
    pulsar(p, u"cmdPantalla"_s, 2);
    EXPECT_EQ(texto(p, 50), u"1.250,00"_s);
    EXPECT_EQ(texto(p, 53), u"400,00"_s);
    EXPECT_EQ(texto(p, 48), u"850,00"_s);
    EXPECT_EQ(p.focusWidget(), p.objWidget(u"cmdPantalla"_s, 2));
    cuandoSeMuestre(u"frmCOR_SOC_PATR_G"_s, [&](PantallaApartado& d) {
      EXPECT_EQ(texto(d, 0), u"1.000,00"_s);
      teclear(d, 1, u"5000"_s, 0);
      pulsar(d, u"Cmd"_s, 1);
    });
    pulsar(p, u"cmdPantalla"_s, 2);
    EXPECT_EQ(texto(p, 50), u"1.250,00"_s);
    pulsar(p, u"Cmd"_s, 1);
  });
  // The corrections page was cancelled; what its detail page accepted stays.
  EXPECT_EQ(valor(u"COR_SOC_PATR_G"_s, u"C09"_s), u"1250"_s);
  EXPECT_EQ(valor(u"COR_G"_s, u"C50"_s), u"1250"_s);
  EXPECT_EQ(valor(u"COR_G"_s, u"BASE_IMP"_s), u"850"_s);
  EXPECT_EQ(aperturas, (QStringList{u"COR_G/1"_s, u"COR_SOC_PATR_G/1"_s, u"COR_SOC_PATR_G/1"_s}));
}

// The other corrections' descriptions are never required; the amounts of
// the line are the corrections page's own.
TEST_F(CorreccionesPagina, OtrasCorreccionesGuardaSusDescripciones) {
  abrir(u"COR_G"_s, kVentana, [&](PantallaApartado& p) {
    cuandoSeMuestre(u"frmOTRAS_CORR_G"_s, [&](PantallaApartado& d) {
      EXPECT_EQ(d.objWidget(u"lblTitulo"_s, 0)->property("text").toString(),
                u"Detalle de la partida Otras correcciones"_s);
      pulsar(d, u"Cmd"_s, 0);
      EXPECT_EQ(d.Estado(), 5);
    });
    pulsar(p, u"cmdPantalla"_s, 1);
    cuandoSeMuestre(u"frmOTRAS_CORR_G"_s, [&](PantallaApartado& d) {
      teclear(d, 1, u"Multas y sanciones"_s, 0);
      pulsar(d, u"Cmd"_s, 0);
    });
    pulsar(p, u"cmdPantalla"_s, 1);
    teclear(p, 18, u"120"_s, 41);
    pulsar(p, u"Cmd"_s, 0);
  });
  EXPECT_EQ(valor(u"OTRAS_CORR_G"_s, u"DESC_2"_s), u"Multas y sanciones"_s);
  EXPECT_EQ(valor(u"OTRAS_CORR_G"_s, u"DESC_1"_s), QString());
  EXPECT_EQ(valor(u"COR_G"_s, u"BASE_IMP"_s), u"120"_s);
  guardarYReabrir();
  EXPECT_EQ(valor(u"OTRAS_CORR_G"_s, u"DESC_2"_s), u"Multas y sanciones"_s);
  EXPECT_EQ(valor(u"COR_G"_s, u"BASE_IMP"_s), u"120"_s);
}

}  // namespace
}  // namespace quelt::pruebas
