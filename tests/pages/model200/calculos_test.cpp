#include "entornoestados.h"

#include "common/moneda.h"
#include "sibling/calculadorapantalla.h"
#include "sibling/conexionbd.h"
#include "sibling/coleccionregistros.h"
#include "sibling/definicionpantalla.h"
#include "sibling/informevalidacion.h"
#include "sibling/mensajevalidacion.h"
#include "sibling/motorreglas.h"
#include "sibling/registrodatos.h"
#include "sibling/servidoraplicaciones.h"

#include <gtest/gtest.h>

#include <QHash>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

// Box numbers are those of each page (C07 is edText(7)); provisions and
// accumulated depreciation are typed positive and subtracted. The euro
// rounding income (INT_ING_ASIM_200.C03) is part of "Otros intereses" (C02):
// the total counts it once.
const CasoCalculo kCasos[] = {
    {"inmovilizado_inmaterial",
     {{u"INMOV_INMAT_200", u"C00", 1000}, {u"INMOV_INMAT_200", u"C01", 500}, {u"INMOV_INMAT_200", u"C07", 100},
      {u"INMOV_INMAT_200", u"C08", 200}, {u"INMOV_INMAT_200", u"C09", 50}, {u"INMOV_INMAT_200", u"C10", 25}},
     {{u"INMOV_INMAT_200", u"C11", 275}, {u"INMOV_INMAT_200", u"TOTAL", 1125}, {u"ACTIVO_200", u"C02", 1125},
      {u"ACTIVO_200", u"TOTAL", 1125}}},
    {"inmovilizado_material",
     {{u"INMOV_MAT_200", u"C00", 300}, {u"INMOV_MAT_200", u"C01", 700}, {u"INMOV_MAT_200", u"C03", 400},
      {u"INMOV_MAT_200", u"C06", 10}, {u"INMOV_MAT_200", u"C07", 20}, {u"INMOV_MAT_200", u"C08", 30},
      {u"INMOV_MAT_200", u"C10", 50}, {u"INMOV_MAT_200", u"C11", 100}, {u"INMOV_MAT_200", u"C16", 5}},
     {{u"INMOV_MAT_200", u"C02", 1000}, {u"INMOV_MAT_200", u"C09", 60}, {u"INMOV_MAT_200", u"C17", 105},
      {u"INMOV_MAT_200", u"TOTAL", 1305}, {u"ACTIVO_200", u"C03", 1305}, {u"ACTIVO_200", u"TOTAL", 1305}}},
    {"financiero_y_temporal",
     {{u"INMOV_FIN_200", u"C00", 1000}, {u"INMOV_FIN_200", u"C07", 100}, {u"INMOV_FIN_200", u"C13", 50},
      {u"INMOV_FIN_200", u"C15", 20}, {u"INV_FINAN_TEMP_200", u"C04", 500}, {u"INV_FINAN_TEMP_200", u"C11", 40}},
     {{u"INMOV_FIN_200", u"C14", 150}, {u"INMOV_FIN_200", u"TOTAL", 870}, {u"INV_FINAN_TEMP_200", u"C12", 40},
      {u"INV_FINAN_TEMP_200", u"TOTAL", 460}, {u"ACTIVO_200", u"C04", 870}, {u"ACTIVO_200", u"C11", 460},
      {u"ACTIVO_200", u"TOTAL", 1330}}},
    {"balance_cuadrado",
     {{u"ACTIVO_200", u"C13", 250}, {u"EXISTENCIAS_200", u"C00", 100}, {u"EXISTENCIAS_200", u"C06", 10},
      {u"DEUDORES_200", u"C00", 300}, {u"DEUDORES_200", u"C06", 20}, {u"FONDOS_PROP_200", u"C00", 600},
      {u"ACRE_CORTO_200", u"C12", 20}, {u"PROV_RIES_GAS_200", u"C03", 0}},
     {{u"EXISTENCIAS_200", u"TOTAL", 90}, {u"DEUDORES_200", u"TOTAL", 280}, {u"ACTIVO_200", u"C09", 90},
      {u"ACTIVO_200", u"C10", 280}, {u"ACTIVO_200", u"TOTAL", 620}, {u"FONDOS_PROP_200", u"TOTAL", 600},
      {u"ACRE_CORTO_200", u"C14", 20}, {u"ACRE_CORTO_200", u"TOTAL", 20}, {u"PASIVO_200", u"C16", 600},
      {u"PASIVO_200", u"C20", 20}, {u"PASIVO_200", u"TOTAL", 620}}},
    {"beneficio",
     {{u"GAS_PERS_200", u"C00", 1000}, {u"GAS_PERS_200", u"C03", 300}, {u"IMP_NET_CIF_200", u"C00", 5000},
      {u"IMP_NET_CIF_200", u"C04", 200}, {u"ING_EXP_200", u"C00", 100}, {u"DEBE_200", u"C14", 1000}},
     {{u"GAS_PERS_200", u"C02", 1000}, {u"GAS_PERS_200", u"C06", 300}, {u"GAS_PERS_200", u"TOTAL", 1300},
      {u"IMP_NET_CIF_200", u"TOTAL", 4800}, {u"ING_EXP_200", u"C03", 100}, {u"ING_EXP_200", u"TOTAL", 100},
      {u"DEBE_200", u"C02", 1300}, {u"HABER_200", u"C18", 4800}, {u"HABER_200", u"C22", 100},
      {u"DEBE_200", u"BENEFICIO", 2600}, {u"DEBE_200", u"TOTAL", 4900}, {u"HABER_200", u"TOTAL", 4900},
      {u"FONDOS_PROP_200", u"C16", 2600}, {u"FONDOS_PROP_200", u"TOTAL", 2600}, {u"PASIVO_200", u"C16", 2600},
      {u"PASIVO_200", u"TOTAL", 2600}, {u"BAS_REPARTO_200", u"C00", 2600}, {u"BAS_REPARTO_200", u"TOTAL", 2600}}},
    {"perdidas_y_dividendo",
     {{u"DEBE_200", u"C00", 500}, {u"HABER_200", u"C30", 200}, {u"FONDOS_PROP_200", u"C00", 1000},
      {u"FONDOS_PROP_200", u"C13", 150}, {u"FONDOS_PROP_200", u"C17", 50}, {u"BAS_REPARTO_200", u"C01", 400}},
     {{u"HABER_200", u"PERDIDAS", 300}, {u"DEBE_200", u"TOTAL", 500}, {u"HABER_200", u"TOTAL", 500},
      {u"FONDOS_PROP_200", u"C15", -150}, {u"FONDOS_PROP_200", u"C16", -300}, {u"FONDOS_PROP_200", u"TOTAL", 500},
      {u"PASIVO_200", u"C16", 500}, {u"PASIVO_200", u"TOTAL", 500}, {u"BAS_REPARTO_200", u"C00", -300},
      {u"BAS_REPARTO_200", u"TOTAL", 100}, {u"DISTRIBUCION_200", u"C17", 300},
      {u"DISTRIBUCION_200", u"TOTAL", -300}}},
    // Own shares for capital reduction reduce equity, like the interim dividend.
    {"acciones_propias_para_reduccion",
     {{u"FONDOS_PROP_200", u"C00", 1000}, {u"FONDOS_PROP_200", u"C18", 100}},
     {{u"FONDOS_PROP_200", u"TOTAL", 900}, {u"PASIVO_200", u"C16", 900}, {u"PASIVO_200", u"TOTAL", 900}}},
    {"ingresos_y_variaciones",
     {{u"ING_PAR_200", u"C00", 10}, {u"ING_PAR_200", u"C02", 5}, {u"ING_OTROS_200", u"C01", 7},
      {u"INT_ING_ASIM_200", u"C02", 1}, {u"INT_ING_ASIM_200", u"C03", 1}, {u"INT_ING_ASIM_200", u"C04", 2},
      {u"TRAB_INMO_200", u"C02", 30},
      {u"VAR_INMO_200", u"C00", 8}, {u"VAR_INMO_200", u"C03", -3}, {u"VAR_TRAF_200", u"C01", 4},
      {u"APROVISIONAR_200", u"C00", 6}, {u"DOTACIONES_200", u"C02", 9}, {u"GAS_EXP_200", u"C09", 2},
      {u"GAS_EXP_200", u"C11", 3}, {u"GAS_FYA_200", u"C02", 11}},
     {{u"ING_PAR_200", u"TOTAL", 15}, {u"ING_OTROS_200", u"TOTAL", 7}, {u"INT_ING_ASIM_200", u"TOTAL", 3},
      {u"TRAB_INMO_200", u"TOTAL", 30}, {u"VAR_INMO_200", u"TOTAL", 5}, {u"VAR_TRAF_200", u"TOTAL", 4},
      {u"APROVISIONAR_200", u"TOTAL", 6}, {u"DOTACIONES_200", u"TOTAL", 9}, {u"GAS_EXP_200", u"C10", 2},
      {u"GAS_EXP_200", u"TOTAL", 5}, {u"GAS_FYA_200", u"TOTAL", 11}, {u"HABER_200", u"C23", 15},
      {u"HABER_200", u"C24", 7}, {u"HABER_200", u"C25", 3}, {u"HABER_200", u"C21", 30}, {u"DEBE_200", u"C09", 5},
      {u"DEBE_200", u"C04", 4}, {u"DEBE_200", u"C01", 6}, {u"DEBE_200", u"C03", 9}, {u"DEBE_200", u"C05", 5},
      {u"DEBE_200", u"C06", 11}, {u"DEBE_200", u"BENEFICIO", 15}, {u"DEBE_200", u"TOTAL", 55},
      {u"HABER_200", u"TOTAL", 55}, {u"FONDOS_PROP_200", u"C16", 15}, {u"FONDOS_PROP_200", u"TOTAL", 15},
      {u"PASIVO_200", u"C16", 15}, {u"PASIVO_200", u"TOTAL", 15}, {u"BAS_REPARTO_200", u"C00", 15},
      {u"BAS_REPARTO_200", u"TOTAL", 15}}},
};

// The pages in an order in which each reads only what the pages before it
// have accepted: the detail pages, the account, the equity, the summaries.
QStringList ordenPaginas() {
  QStringList detalles = {u"ACRE_CORTO_200"_s, u"ACRE_LARGO_200"_s, u"APROVISIONAR_200"_s, u"DEUDORES_200"_s,
                          u"DOTACIONES_200"_s, u"EXISTENCIAS_200"_s, u"GAS_EXP_200"_s, u"GAS_FYA_200"_s,
                          u"GAS_PERS_200"_s, u"IMP_NET_CIF_200"_s, u"ING_A_DISTRIB_200"_s, u"ING_EXP_200"_s,
                          u"ING_PAR_200"_s, u"ING_OTROS_200"_s, u"INT_ING_ASIM_200"_s, u"TRAB_INMO_200"_s,
                          u"VAR_INMO_200"_s, u"VAR_TRAF_200"_s, u"INMOV_FIN_200"_s, u"INMOV_INMAT_200"_s,
                          u"INMOV_MAT_200"_s, u"INV_FINAN_TEMP_200"_s, u"PROV_RIES_GAS_200"_s,
                          u"PROV_RIES_GAS_CPZ_200"_s};
  return detalles + QStringList{u"PYG_200"_s, u"FONDOS_PROP_200"_s, u"DIS_200"_s, u"BAL_200"_s};
}

void entrar(const RegistroPtr& r, const QString& campo, qint64 euros) {
  ASSERT_TRUE(r->curValor(campo, Moneda::desdeUnidades(euros))) << campo.toStdString();
}

class Calculos : public PruebaEstados, public ::testing::WithParamInterface<CasoCalculo> {};

TEST_P(Calculos, LasPaginasYLaDeclaracionCalculanLoMismo) {
  comprobarCalculos(ordenPaginas(), GetParam().entradas, GetParam().esperados);
}

// A line drawn further left than the column just left of its total (an "of
// which" line, part of the line beside it) is never a term of that total:
// on every model 200 page each term of a formula of the page stands in the
// total's column or in the page's column just left of it.
TEST_F(PruebaEstados, NingunaLineaDeLaQueSeSumaDosVeces) {
  ConexionBD& definiciones = entorno().servidor().objBDLectura();
  FilasBD cajas;
  ASSERT_TRUE(definiciones.booLeerTabla(
      {u"DefPantallas_DefRegistros"_s, {u"PANTALLA"_s, u"CONTROL"_s, u"REGISTRO"_s, u"CAMPO"_s, u"IZQUIERDA"_s}}, cajas));
  // Box "RECORD.FIELD" -> (page, left edge); the columns of each page.
  QHash<QString, std::pair<QString, int>> posicion;
  QHash<QString, QList<int>> columnas;
  for (qsizetype i = 0; i < cajas.filas.size(); ++i) {
    const auto f = cajas.porNombre(i);
    const QString pagina = f.value(u"PANTALLA"_s).toString();
    if (!pagina.endsWith(u"_200"_s) || f.value(u"CONTROL"_s).toString() != u"edText"_s) continue;
    const int x = f.value(u"IZQUIERDA"_s).toInt();
    posicion.insert(f.value(u"REGISTRO"_s).toString() + u'.' + f.value(u"CAMPO"_s).toString(), {pagina, x});
    if (!columnas[pagina].contains(x)) columnas[pagina].append(x);
  }
  for (QList<int>& c : columnas) std::sort(c.begin(), c.end());
  FilasBD formulas;
  ASSERT_TRUE(definiciones.booLeerTabla({u"REGLAS_FORMULAS"_s, {u"DESTINO"_s, u"TERMINOS"_s}}, formulas));
  int comprobadas = 0;
  for (qsizetype i = 0; i < formulas.filas.size(); ++i) {
    const auto f = formulas.porNombre(i);
    const QString destino = f.value(u"DESTINO"_s).toString();
    if (!posicion.contains(destino)) continue;
    const auto [pagina, x] = posicion.value(destino);
    const QList<int>& cols = columnas.value(pagina);
    const int anterior = cols.indexOf(x) > 0 ? cols.at(cols.indexOf(x) - 1) : x;
    for (QString termino : f.value(u"TERMINOS"_s).toString().split(u' ', Qt::SkipEmptyParts)) {
      termino.remove(0, 1);  // the sign
      const auto donde = posicion.constFind(termino);
      if (donde == posicion.constEnd() || donde->first != pagina) continue;
      ++comprobadas;
      EXPECT_TRUE(donde->second == x || donde->second == anterior)
          << termino.toStdString() << " is drawn in an \"of which\" column and added into " << destino.toStdString();
    }
  }
  EXPECT_GT(comprobadas, 100);
}

INSTANTIATE_TEST_SUITE_P(Modelo200, Calculos, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<CasoCalculo>& info) { return info.param.nombre; });

// The distributions of the models whose pages share the check: the base of
// the distribution, the distribution record, its page and the line the
// message points at; an expense line of the model's account, which alone
// makes a loss, and the line the loss of the year is carried to: the whole
// loss (model 200), or what the remainder and reserves of the base leave
// uncovered (the other models, which distribute the base net of the loss).
struct Distribuidas {
  const char16_t* base;
  const char16_t* distribucion;
  const char16_t* pagina;
  const char16_t* primera;
  const char16_t* cuenta;
  const char16_t* gasto;
  const char16_t* aPerdidas;
  bool todaLaPerdida;
};
const Distribuidas kModelo200{u"BAS_REPARTO_200", u"DISTRIBUCION_200", u"DIS_200", u"C05",
                              u"DEBE_200",        u"C00",              u"C17",     true};
const Distribuidas kModelo200B{u"BAS_REPA_200B", u"DISTRIBUCION_200B", u"DIS_200B", u"C05",
                               u"DEBE_200B",     u"C10",               u"C19",      false};
const Distribuidas kModelo200A{u"BASE_REPARTO_200A", u"DISTRIBUCION_200A", u"DIS_200A", u"C05",
                               u"CTA_NOTEC_200A",    u"C31",               u"C20",      false};
const Distribuidas kModelo201{u"BASE_REPARTO_201", u"DISTRIBUCION_201", u"DIS_201", u"C05",
                              u"DEBE_201",         u"C00",              u"C18",     false};

struct CasoDistribucion {
  const char* nombre;
  const Distribuidas* modelo;
  qint64 remanente;
  std::vector<std::pair<const char16_t*, qint64>> aplicaciones;
  bool valida;
  qint64 perdida = 0;  // the loss of the year (expenses without income)
};

const CasoDistribucion kDistribuciones[] = {
    {"vacia", &kModelo200, 0, {}, true},
    {"completa", &kModelo200, 100, {{u"C05", 60}, {u"C12", 40}}, true},
    {"falta_por_distribuir", &kModelo200, 100, {{u"C05", 60}}, false},
    {"distribuye_de_mas", &kModelo200, 100, {{u"C05", 60}, {u"C12", 50}}, false},
    // A loss goes to its own line, negative results of earlier years; the
    // reserves given may compensate earlier losses; no line takes a negative.
    {"perdida", &kModelo200, 0, {}, true, 500},
    {"perdida_y_remanente_a_compensar", &kModelo200, 100, {{u"C15", 100}}, true, 500},
    {"perdida_con_una_linea_negativa", &kModelo200, 0, {{u"C16", -500}}, false, 500},
    {"credito_vacia", &kModelo200B, 0, {}, true},
    {"credito_completa", &kModelo200B, 100, {{u"C06", 60}, {u"C13", 40}}, true},
    {"credito_falta_por_distribuir", &kModelo200B, 100, {{u"C10", 60}}, false},
    {"credito_distribuye_de_mas", &kModelo200B, 100, {{u"C05", 60}, {u"C16", 50}}, false},
    {"aseguradora_vacia", &kModelo200A, 0, {}, true},
    {"aseguradora_completa", &kModelo200A, 100, {{u"FON_RES", 60}, {u"C12", 40}}, true},
    {"aseguradora_falta_por_distribuir", &kModelo200A, 100, {{u"FON_EDU", 60}}, false},
    {"aseguradora_distribuye_de_mas", &kModelo200A, 100, {{u"C05", 60}, {u"C15", 50}}, false},
    // The other models distribute the base net of the loss; a loss the base
    // does not cover goes to negative results of earlier years, so a loss
    // year can be completed without a negative line, and only so.
    {"credito_perdida", &kModelo200B, 0, {}, true, 500},
    {"credito_perdida_mayor_que_el_remanente", &kModelo200B, 100, {}, true, 500},
    {"credito_perdida_cubierta_por_el_remanente", &kModelo200B, 800, {{u"C05", 300}}, true, 500},
    {"credito_perdida_cubierta_sin_distribuir", &kModelo200B, 800, {}, false, 500},
    {"credito_perdida_con_una_linea_negativa", &kModelo200B, 0, {{u"C14", -500}}, false, 500},
    {"aseguradora_perdida", &kModelo200A, 0, {}, true, 500},
    {"aseguradora_perdida_mayor_que_el_remanente", &kModelo200A, 100, {}, true, 500},
    {"aseguradora_perdida_cubierta_por_el_remanente", &kModelo200A, 800, {{u"C13", 300}}, true, 500},
    {"aseguradora_perdida_con_una_linea_negativa", &kModelo200A, 0, {{u"C15", -500}}, false, 500},
    {"simplificado_vacia", &kModelo201, 0, {}, true},
    {"simplificado_completa", &kModelo201, 100, {{u"C05", 60}, {u"C10", 40}}, true},
    {"simplificado_falta_por_distribuir", &kModelo201, 100, {{u"C05", 60}}, false},
    {"simplificado_perdida", &kModelo201, 0, {}, true, 500},
    {"simplificado_perdida_mayor_que_el_remanente", &kModelo201, 100, {}, true, 500},
    {"simplificado_perdida_cubierta_por_el_remanente", &kModelo201, 800, {{u"C12", 300}}, true, 500},
    {"simplificado_perdida_con_una_linea_negativa", &kModelo201, 0, {{u"C14", -500}}, false, 500},
};

class Distribucion : public PruebaEstados, public ::testing::WithParamInterface<CasoDistribucion> {};

// The whole declaration and the page's own check agree: what is distributed
// is the base, or the message points at the first application.
TEST_P(Distribucion, ElTotalDistribuidoHaDeSerLaBaseDeReparto) {
  const CasoDistribucion& caso = GetParam();
  const QString base = QString::fromUtf16(caso.modelo->base);
  const QString distribucion = QString::fromUtf16(caso.modelo->distribucion);
  entrar(entorno().registro(base), u"C01"_s, caso.remanente);
  if (caso.perdida)
    entrar(entorno().registro(QString::fromUtf16(caso.modelo->cuenta)), QString::fromUtf16(caso.modelo->gasto),
           caso.perdida);
  for (const auto& [campo, euros] : caso.aplicaciones)
    entrar(entorno().registro(distribucion), QString::fromUtf16(campo), euros);
  entorno().CalcularDeclaracion();
  // The loss is the base's first line, negative; its line of the
  // distribution, positive, carries it whole or what the base leaves.
  const qint64 llevada = caso.modelo->todaLaPerdida ? caso.perdida : std::max<qint64>(0, caso.perdida - caso.remanente);
  EXPECT_EQ(entorno().registro(distribucion)->curValor(QString::fromUtf16(caso.modelo->aPerdidas)),
            Moneda::desdeUnidades(llevada));
  EXPECT_EQ(entorno().registro(base)->curValor(u"C00"_s), Moneda::desdeUnidades(-caso.perdida));
  InformeValidacion declaracion;
  EXPECT_EQ(entorno().motor().ValidarDeclaracion(entorno().objRegistroRaiz(), declaracion), caso.valida);
  ColeccionRegistros copias;
  for (const QString& nombre : {base, distribucion}) copias.Agregar(entorno().registro(nombre)->objCopia(0), nombre);
  InformeValidacion pagina;
  EXPECT_EQ(CalculadoraPantalla(QString::fromUtf16(caso.modelo->pagina), entorno().objMotor())
                .Validar(copias, entorno().objRegistroRaiz(), pagina),
            caso.valida);
  if (caso.valida) return;
  for (const InformeValidacion* informe : {&declaracion, &pagina}) {
    ASSERT_EQ(informe->lngNumMensajes(), 1);
    const MensajeValidacion* m = informe->objMensaje(1);
    EXPECT_EQ(m->strRegistro(), distribucion);
    EXPECT_EQ(m->strCampo(), QString::fromUtf16(caso.modelo->primera));
    EXPECT_EQ(entorno().servidor().strMensaje(m->strGrupo(), m->strNumero(), u"CAS"_s, u"MENSAJES_VALIDACION"_s),
              u"El total de la distribución debe coincidir con el total de la base de reparto."_s);
    EXPECT_EQ(entorno().servidor().strMensaje(m->strGrupo(), m->strNumero(), u"EUS"_s, u"MENSAJES_VALIDACION"_s),
              u"Banaketa guztira eta banaketa-oinarria guztira bat etorri behar dira."_s);
  }
}

INSTANTIATE_TEST_SUITE_P(Modelo200, Distribucion, ::testing::ValuesIn(kDistribuciones),
                         [](const ::testing::TestParamInfo<CasoDistribucion>& info) { return info.param.nombre; });

}  // namespace
}  // namespace quelt::pruebas
