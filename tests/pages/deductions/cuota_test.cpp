#include "entornodeducciones.h"
#include "paginasprueba.h"

#include "controls/edtext.h"
#include "pages/deductions/frmdeducciones_g.h"
#include "pages/template/logic/controldiseno.h"
#include "pages/template/logic/disenopagina.h"
#include "pages/template/pantallaapartado.h"
#include "sibling/campopantalla.h"
#include "sibling/coleccionregistros.h"
#include "sibling/datosdeclaracion.h"
#include "sibling/definicionpantalla.h"
#include "sibling/listaregistros.h"
#include "sibling/registrodatos.h"

#include <QCheckBox>

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

using PP = PaginasPrueba;

using Valor = ValorCaso;

struct Caso {
  const char* nombre;
  std::vector<Valor> entradas;  // what the user typed, and the net quota
  bool filaAnterior;            // a row of 3.000 of earlier years, applied automatically
  std::vector<Valor> esperados;
};

// The figures were worked by hand, each in its case's comment (net quota
// 10.000 in all of them: a base of 40.000 at 32,5 % less a bonus of 3.000).
const Caso kCasos[] = {
    // With limit, beyond it: fixed assets 6.000 up to their 50 % (5.000),
    // 1.000 pending; the Canary Islands 3.000 take what fixed assets leave of
    // their 70 %: 7.000 - 5.000 = 2.000, 1.000 pending.
    {"con_limite_mas_alla_del_limite",
     {{u"COR_G", u"C00", u"40000"}, {u"LIQ_CUO_EFE_G", u"OTR_BONIF", u"3000"},
      {u"DED_CON_LIM_G", u"ACT_FIJ_DEDUCCION", u"6000"},
      {u"DED_CON_LIM_G", u"INV_CAN_DEDUCCION", u"3000"}},
     false,
     {{u"DED_CON_LIM_G", u"TOPE_CUOTA", u"10000"},
      {u"DED_CON_LIM_G", u"LIMITE_40", u"4000"},
      {u"DED_CON_LIM_G", u"LIMITE_81", u"8100"},
      {u"DED_CON_LIM_G", u"ACT_FIJ_APLICADO", u"5000"},
      {u"DED_CON_LIM_G", u"ACT_FIJ_PENDIENTE", u"1000"},
      {u"DED_CON_LIM_G", u"INV_CAN_APLICADO", u"2000"},
      {u"DED_CON_LIM_G", u"INV_CAN_PENDIENTE", u"1000"},
      {u"DED_CON_LIM_G", u"TOPE_APLICADO", u"7000"}}},
    // With limit, the list of earlier years and the year's NF 3/96 share the
    // 45 % (4.500): the list's 3.000 first, then 1.500 of the 3.000 of R&D
    // (a base of 10.000 at 30 %), 1.500 pending.
    {"con_limite_lista_y_nf_3_96",
     {{u"COR_G", u"C00", u"40000"}, {u"LIQ_CUO_EFE_G", u"OTR_BONIF", u"3000"},
      {u"DED_CON_LIM_DT", u"IMASD_BASE", u"10000"},
      {u"DED_CON_LIM_DT", u"IMASD_PORC", u"30"}},
     true,
     {{u"DED_CON_LIM_DT", u"IMASD_IMP", u"3000"},
      {u"DED_CON_LIM_DT", u"DED_CON_LIM_TOTAL", u"3000"},
      {u"DED_CON_LIM_G", u"ANT_SALDO", u"3000"},
      {u"DED_CON_LIM_G", u"ANT_APLICADO", u"3000"},
      {u"DED_CON_LIM_G", u"DED_CON_LIM_DEDUCCION", u"3000"},
      {u"DED_CON_LIM_G", u"DED_CON_LIM_APLICADO", u"1500"},
      {u"DED_CON_LIM_G", u"DED_CON_LIM_PENDIENTE", u"1500"},
      {u"DED_CON_LIM_G", u"TOPE_APLICADO", u"4500"}}},
    // Without limit: securities of 20.000 at 5 % give 1.000, all applied.
    {"sin_limite",
     {{u"COR_G", u"C00", u"40000"}, {u"LIQ_CUO_EFE_G", u"OTR_BONIF", u"3000"}, {u"DED_SIN_LIM_DT", u"ADQ_VAL_BASE_5", u"20000"}},
     false,
     {{u"DED_SIN_LIM_DT", u"ADQ_VAL_IMP_5", u"1000"},
      {u"DED_SIN_LIM_G", u"EJE_DEDUCCION", u"1000"},
      {u"DED_SIN_LIM_G", u"MAXIMO", u"10000"},
      {u"DED_SIN_LIM_G", u"EJE_APLICADO", u"1000"},
      {u"DED_SIN_LIM_G", u"EJE_PENDIENTE", u""},
      {u"DED_SIN_LIM_G", u"TOTAL_APLICADO", u"1000"}}},
    // Both: fixed assets take 5.000 with limit; training of 40.000 at 15 %
    // (6.000) takes the 5.000 left of the quota, 1.000 pending.
    {"con_y_sin_limite",
     {{u"COR_G", u"C00", u"40000"}, {u"LIQ_CUO_EFE_G", u"OTR_BONIF", u"3000"},
      {u"DED_CON_LIM_G", u"ACT_FIJ_DEDUCCION", u"6000"},
      {u"DED_SIN_LIM_DT", u"GAS_FOR_BASE_15", u"40000"}},
     false,
     {{u"DED_CON_LIM_G", u"TOPE_APLICADO", u"5000"},
      {u"DED_SIN_LIM_DT", u"DED_SIN_LIM_TOTAL", u"6000"},
      {u"DED_SIN_LIM_G", u"MAXIMO", u"5000"},
      {u"DED_SIN_LIM_G", u"EJE_APLICADO", u"5000"},
      {u"DED_SIN_LIM_G", u"EJE_PENDIENTE", u"1000"}}},
};

class DeduccionesCuota : public PruebaDeducciones, public ::testing::WithParamInterface<Caso> {
 protected:
  void entrar(const Caso& c) {
    poner(c.entradas);
    if (c.filaAnterior) {
      entorno().poner(u"DED_CON_LIM"_s, u"APLICACION"_s, u"A"_s);
      entorno().fila(u"DED_CON_LIM_LST"_s, u"F"_s, u"CL37"_s, 2000, u"3000"_s);
    }
  }
};

// The whole-declaration calculation.
TEST_P(DeduccionesCuota, LaDeclaracionAplicaLosLimites) {
  entrar(GetParam());
  entorno().CalcularDeclaracion();
  comprobar(GetParam().esperados);
}

// The summary pages, opened as the effective quota page opens them (with its
// own working record), compute the same on their copies before any whole
// calculation has run on the summaries' records.
TEST_P(DeduccionesCuota, LasPaginasCalculanLoMismo) {
  entrar(GetParam());
  entorno().CalcularDeclaracion();
  for (const QString& pantalla : {u"DED_CON_LIM_G"_s, u"DED_SIN_LIM_G"_s}) {
    // What the summary computes, emptied in the declaration: the page must
    // compute it again.
    std::vector<Valor> suyos;
    for (const Valor& v : GetParam().esperados)
      if (v.strRegistro() == pantalla) suyos.push_back(v);
    for (const Valor& v : suyos) entorno().registro(pantalla)->EstablecerNulo(v.strCampo());
    bool visto = false;
    PP::cuandoSeMuestre(u"frm"_s + pantalla, [&](PantallaApartado& p) {
      visto = true;
      const RegistroPtr copia = p.colRegistros().objRegistro(pantalla);
      ASSERT_TRUE(copia);
      comprobarValores(suyos, [&](const QString&, const QString& campo) { return copia->strValor(campo); },
                       pantalla.toStdString());
      PP::pulsar(p, u"cmd"_s, 1);
    });
    auto llamante = std::make_shared<ColeccionRegistros>();
    llamante->Agregar(entorno().registro(u"LIQ_CUO_EFE_G"_s)->objCopia(0));
    entorno().Ejecutar(pantalla, TipoAccion::PanMantenimiento, -1, QString(), QString(), false, llamante);
    EXPECT_TRUE(visto) << pantalla.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Deducciones, DeduccionesCuota, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<Caso>& info) { return std::string(info.param.nombre); });

class PaginasCuota : public PruebaDeducciones {
 protected:
  static int indiceDe(PantallaApartado& p, const QString& campo) {
    const CampoPantalla* c = p.objDefinicionPantalla()->objCampoPorNombre(campo);
    return c ? c->intIndex() : -1;
  }
};

// The summary with limit: the fixed rates of its limit column, the five
// limits of the quota, the declaration's own deduction records after the
// caller's, and the notice on acceptance when some deduction stays pending.
TEST_F(PaginasCuota, ElResumenConLimite) {
  // A net quota of 10.000: a base of 40.000 at 32,5 % less a bonus of 3.000.
  entorno().poner(u"COR_G"_s, u"C00"_s, u"40000"_s);
  entorno().poner(u"LIQ_CUO_EFE_G"_s, u"OTR_BONIF"_s, u"3000"_s);
  entorno().CalcularDeclaracion();
  auto llamante = std::make_shared<ColeccionRegistros>();
  llamante->Agregar(entorno().registro(u"LIQ_CUO_EFE_G"_s)->objCopia(0));
  bool visto = false;
  PP::cuandoSeMuestre(u"frmDED_CON_LIM_G"_s, [&](PantallaApartado& p) {
    visto = true;
    PP::comprobarTitulo(p, u"Deducción con límite sobre la cuota, NF 3/96"_s);
    QStringList claves;
    for (qint32 i = 1; i <= p.colRegistros().lngNumElementos(); ++i) claves << p.colRegistros().strClave(i);
    EXPECT_EQ(claves, (QStringList{u"DED_CON_LIM_G"_s, u"LIQ_CUO_EFE_G"_s, u"DED_CON_LIM"_s, u"DIF_CON_LIM"_s}));
    EXPECT_EQ(p.colRegistros().objRegistro(u"DED_CON_LIM"_s), entorno().registro(u"DED_CON_LIM"_s));
    QStringList tasas;
    for (const int i : {0, 4, 8, 12, 16, 20}) tasas << PP::texto(p, i);
    EXPECT_EQ(tasas, (QStringList{u"-"_s, u"-"_s, u"70 / 81"_s, u"50"_s, u"45"_s, u"45"_s}));
    QStringList limites;
    for (int i = 40; i <= 44; ++i) limites << PP::texto(p, i);
    EXPECT_EQ(limites, (QStringList{u"4.000,00"_s, u"4.500,00"_s, u"5.000,00"_s, u"7.000,00"_s, u"8.100,00"_s}));
    // The detail buttons, which have no fourth one.
    QStringList detalles;
    for (const ControlDiseno* b : p.objDiseno().colBotonesDetalle())
      detalles << b->strCaption() + u' ' + QString::number(b->intIndice) + u' ' + b->strPantalla;
    EXPECT_EQ(detalles, (QStringList{u"... 0 DEDUCCIONES"_s, u"... 1 DEDUCCIONES"_s, u"... 2 DED_CON_LIM_DT"_s,
                                     u"... 4 REIN_BENEF_EXT_G"_s, u"... 5 INF_DED_NF_G"_s}));
    // Fixed assets beyond their 50 %: accepted with the notice.
    PP::teclearYSalir(p, indiceDe(p, u"ACT_FIJ_DEDUCCION"_s), u"6000"_s, indiceDe(p, u"INV_CAN_DEDUCCION"_s));
    EXPECT_EQ(PP::texto(p, indiceDe(p, u"ACT_FIJ_APLICADO"_s)), u"5.000,00"_s);
    interaccion_.limpiar();
    PP::pulsar(p, u"cmd"_s, 0);
  });
  entorno().Ejecutar(u"DED_CON_LIM_G"_s, TipoAccion::PanMantenimiento, -1, QString(), QString(), false, llamante);
  ASSERT_TRUE(visto);
  EXPECT_EQ(interaccion_.textos(),
            QStringList{u"Parte de las deducciones del ejercicio no se ha podido aplicar por insuficiencia de cuota: "
                        u"queda pendiente para ejercicios futuros."_s});
  EXPECT_EQ(entorno().valor(u"DED_CON_LIM_G"_s, u"ACT_FIJ_PENDIENTE"_s), u"1000"_s);
}

// The detail with limit: the bases that do not apply to the model become
// output boxes with their descriptions greyed; the date of article 45.2
// opens with its mark and is emptied without it; its "..." opens the page of
// new fixed assets, whose base it takes.
TEST_F(PaginasCuota, ElDetalleConLimite) {
  struct Modelo {
    const char16_t* modelo;
    bool estado14;
    bool reserva;      // RES_INV_BASE an output box
    bool agrupaciones; // AGRP_INT_ECO_BASE an output box
  };
  for (const Modelo m : {Modelo{u"200", false, false, false}, Modelo{u"200", true, true, false},
                         Modelo{u" 201 ", false, false, true}, Modelo{u"200A", true, false, false}}) {
    SCOPED_TRACE(QString::fromUtf16(m.modelo).toStdString());
    entorno().poner(u"DECLARACION"_s, u"MODELO"_s, QString::fromUtf16(m.modelo));
    entorno().agenteControl().objDeclaracion()->booEstado14(m.estado14);
    PP::cuandoSeMuestre(u"frmDED_CON_LIM_DT"_s, [&](PantallaApartado& p) {
      EXPECT_EQ(PP::caja(p, indiceDe(p, u"RES_INV_BASE"_s))->booDeSalida(), m.reserva);
      EXPECT_EQ(p.objWidget(u"lbl"_s, 6)->isEnabled(), !m.reserva);
      EXPECT_EQ(PP::caja(p, indiceDe(p, u"AGRP_INT_ECO_BASE"_s))->booDeSalida(), m.agrupaciones);
      EXPECT_EQ(p.objWidget(u"lbl"_s, 17)->isEnabled(), !m.agrupaciones);
      PP::pulsar(p, u"cmd"_s, 1);
    });
    entorno().Ejecutar(u"DED_CON_LIM_DT"_s, TipoAccion::PanMantenimiento, -1, QString(), QString(), false, nullptr);
  }
  entorno().poner(u"DECLARACION"_s, u"MODELO"_s, u"200"_s);
  entorno().poner(u"DED_CON_LIM_DT"_s, u"FEC_SOLICITUD"_s, u"20030315"_s);
  bool visto = false;
  PP::cuandoSeMuestre(u"frmDED_CON_LIM_DT"_s, [&](PantallaApartado& p) {
    visto = true;
    const int fecha = indiceDe(p, u"FEC_SOLICITUD"_s);
    CampoPantalla* campo = p.objDefinicionPantalla()->objCampoPorNombre(u"FEC_SOLICITUD"_s);
    EXPECT_FALSE(PP::caja(p, fecha)->Enabled());
    EXPECT_EQ(PP::texto(p, fecha), QString());
    EXPECT_TRUE(campo->booDeshabilitado());
    PP::pulsar(p, u"chk"_s, 0);
    EXPECT_TRUE(PP::caja(p, fecha)->Enabled());
    EXPECT_FALSE(campo->booDeshabilitado());
    EXPECT_EQ(p.colRegistros().objRegistro(u"DED_CON_LIM_DT"_s)->strValor(u"ART_452NF"_s), u"1"_s);
    // The fixed assets' page from the "..." of line 1: its base comes back.
    PP::detalle(p, 0, u"frmACT_FIJ_MAT_NUE_G"_s, [](PantallaApartado& activos) {
      PP::teclearYSalir(activos, 13, u"10000"_s, 14);
      PP::pulsar(activos, u"cmd"_s, 0);
    });
    EXPECT_EQ(p.colRegistros().objRegistro(u"DED_CON_LIM_DT"_s)->strValor(u"ACT_FIJ_MAT_NUE_BASE"_s), u"10000"_s);
    PP::teclearYSalir(p, indiceDe(p, u"ACT_FIJ_MAT_NUE_PORC"_s), u"10"_s, indiceDe(p, u"FOMENTO_BASE"_s));
    EXPECT_EQ(PP::texto(p, indiceDe(p, u"DED_CON_LIM_TOTAL"_s)), u"1.000,00"_s);
    PP::pulsar(p, u"cmd"_s, 0);
  });
  entorno().Ejecutar(u"DED_CON_LIM_DT"_s, TipoAccion::PanMantenimiento, -1, QString(), QString(), false, nullptr);
  ASSERT_TRUE(visto);
  EXPECT_EQ(entorno().valor(u"ACT_FIJ_MAT_NUE_G"_s, u"TOTAL_BASE"_s), u"10000"_s);
  EXPECT_EQ(entorno().valor(u"DED_CON_LIM_DT"_s, u"ART_452NF"_s), u"1"_s);
  EXPECT_EQ(entorno().valor(u"DED_CON_LIM_G"_s, u"DED_CON_LIM_DEDUCCION"_s), u"1000"_s);
}

// The detail without limit: the same date rule, without the screen field's
// disabled mark; a date stored without the mark is emptied by acceptance.
TEST_F(PaginasCuota, ElDetalleSinLimite) {
  entorno().poner(u"DED_SIN_LIM_DT"_s, u"FEC_SOLICITUD"_s, u"20030315"_s);
  PP::cuandoSeMuestre(u"frmDED_SIN_LIM_DT"_s, [&](PantallaApartado& p) {
    const int fecha = indiceDe(p, u"FEC_SOLICITUD"_s);
    EXPECT_FALSE(PP::caja(p, fecha)->Enabled());
    EXPECT_FALSE(p.objDefinicionPantalla()->objCampoPorNombre(u"FEC_SOLICITUD"_s)->booDeshabilitado());
    PP::teclearYSalir(p, indiceDe(p, u"GAS_FOR_BASE_10"_s), u"1000"_s, indiceDe(p, u"GAS_FOR_BASE_15"_s));
    EXPECT_EQ(PP::texto(p, indiceDe(p, u"GAS_FOR_IMP_10"_s)), u"100,00"_s);
    PP::pulsar(p, u"cmd"_s, 0);
  });
  entorno().Ejecutar(u"DED_SIN_LIM_DT"_s, TipoAccion::PanMantenimiento, -1, QString(), QString(), false, nullptr);
  EXPECT_EQ(entorno().valor(u"DED_SIN_LIM_DT"_s, u"FEC_SOLICITUD"_s), QString());
  EXPECT_EQ(entorno().valor(u"DED_SIN_LIM_DT"_s, u"DED_SIN_LIM_TOTAL"_s), u"100"_s);
}

// The two information pages from the summary with limit: what is accepted
// stands, what is cancelled does not; in Basque their titles are Basque.
TEST_F(PaginasCuota, LasPaginasDeInformacion) {
  auto llamante = std::make_shared<ColeccionRegistros>();
  llamante->Agregar(entorno().registro(u"LIQ_CUO_EFE_G"_s)->objCopia(0));
  PP::cuandoSeMuestre(u"frmDED_CON_LIM_G"_s, [&](PantallaApartado& p) {
    PP::detalle(p, 5, u"frmINF_DED_NF_G"_s, [](PantallaApartado& info) {
      PP::comprobarTitulo(info, u"Información adicional deducción  art. 43 de la NF 3/96"_s);
      PP::teclearYSalir(info, 0, u"2001"_s, 10);
      PP::teclearYSalir(info, 10, u"2500"_s, 20);
      PP::pulsar(info, u"cmd"_s, 0);
    });
    PP::detalle(p, 4, u"frmREIN_BENEF_EXT_G"_s, [](PantallaApartado& info) {
      PP::comprobarTitulo(info, u"Información reinversión de beneficios extraordinarios"_s);
      PP::teclearYSalir(info, 0, u"700"_s, 10);
      PP::pulsar(info, u"cmd"_s, 1);
    });
    PP::pulsar(p, u"cmd"_s, 1);
  });
  entorno().Ejecutar(u"DED_CON_LIM_G"_s, TipoAccion::PanMantenimiento, -1, QString(), QString(), false, llamante);
  EXPECT_EQ(entorno().valor(u"INF_DED_NF_G"_s, u"EJERCICIO_1"_s), u"2001"_s);
  EXPECT_EQ(entorno().valor(u"INF_DED_NF_G"_s, u"GASTOS_REALIZADOS_1"_s), u"2500"_s);
  EXPECT_EQ(entorno().valor(u"REIN_BENEF_EXT_G"_s, u"IMPORTE_REINVERTIDO_1"_s), QString());
  EXPECT_TRUE(interaccion_.textos().isEmpty()) << interaccion_.textos().join(u'\n').toStdString();
}

}  // namespace
}  // namespace quelt::pruebas
