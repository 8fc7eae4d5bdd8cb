/*
 * Checks that each model 200 statement page shows the boxes, captions, detail buttons and tab
 * order listed for it in one table. Each row of kPaginas drives two parameterised tests: one opens
 * the page's window and compares it with the row, the other reads page definitions and checks that
 * a summary shares no record with the pages it opens. A further test opens one page in Basque and
 * reads its texts from the window. Opening a page, the server and the recorded user messages come
 * from the PruebaEstados fixture. The checks common to pages come from PaginasPrueba.
 */
#include "entornoestados.h"
#include "paginasprueba.h"

#include "controls/edtext.h"
#include "pages/template/fabricapaginasmotor.h"
#include "pages/template/pantallaapartado.h"
#include "sibling/definicionpantalla.h"
#include "sibling/servidoraplicaciones.h"

#include <QAbstractButton>
#include <QLabel>
#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

// One statement page as its user sees it: the captions of its boxes in
// order, which boxes are computed, which only look computed, and the page
// each detail button opens, in button order.
struct PaginaEsperada {
  // Key of the page definition, given to mostrar and objDefPantalla. It also becomes the name of
  // the test instance, so it has to be unique in the table and hold only letters, digits and
  // underscores.
  const char16_t* clave;
  // Window name, the first argument of mostrar; the key is the second.
  const char16_t* ventana;
  const char16_t* titulo;
  // Captions by box index: entry i is the text of lbl(i), which belongs to edText(i). The length
  // of the list is also the number of boxes the page must have. The comparison is exact, so
  // spelling, double spaces and a trailing space all count.
  std::vector<const char16_t*> etiquetas;
  // Zero-based indexes into etiquetas. In GAS_PERS_200, with eight captions, {2, 6, 7} marks the
  // two subtotals and the final total.
  std::vector<int> calculadas;
  // Indexes of the boxes that look computed but are not. Each row leaves this list empty, so at
  // present the test expects no such box on these pages.
  std::vector<int> grises;
  // Keys of the pages opened by the detail buttons, in button order. A key without the _200
  // ending, such as PER_INM_G, belongs here too: the button is still checked, and only the record
  // comparison leaves it out.
  std::vector<const char16_t*> detalles;
};

// Rows are filled by position. The two lists of indexes have the same type, so swapping them
// compiles and only shows up as failing boxes. When a box is inserted in the middle of a page, the
// later indexes in calculadas move with it: a new caption before the third one of GAS_PERS_200
// would turn {2, 6, 7} into {3, 7, 8}.
const PaginaEsperada kPaginas[] = {
    {u"ING_EXP_200", u"frm200_ING_EXP", u"Otros ingresos de explotación",
     {u"Ingresos por arrendamientos",
      u"Ingresos por propiedaded industrial cedida en explotación",
      u"Otros ingresos de gestión",
      u"Ingresos accesorios y otros de gestión corriente",
      u"Subvenciones",
      u"Exceso de provisiones de riesgos y gastos",
      u"Otros ingresos de explotación"},
     {3, 6}, {},
     {}},
    {u"ING_PAR_200", u"frm200_ING_PAR", u"Ingresos de participaciones en capital",
     {u"Ingresos de participaciones de capital en empresas del grupo",
      u"Ingresos de participaciones de capital en empresas asociadas",
      u"Ingresos de participaciones de capital en empresas fuera del grupo",
      u"Ingresos de participaciones de capital "},
     {3}, {},
     {}},
    {u"ING_OTROS_200", u"frm200_ING_OTROS", u"Ingresos de otros valores negociables y de créditos del activo inmovilizado",
     {u"Ingresos de otros valores negociables y de créditos del activo inmovilizado de empresas del grupo",
      u"Ingresos de otros valores negociables y de créditos del activo inmovilizado de empresas asociadas",
      u"Ingresos de otros valores negociables y de créditos del activo inmovilizado de empresas fuera del grupo",
      u"Ingresos de otros valores negociables y de créditos del activo inmovilizado"},
     {3}, {},
     {}},
    {u"INT_ING_ASIM_200", u"frm200_INT_ING_ASIM", u"Otros intereses e ingresos asimilados",
     {u"Otros intereses e ingresos asimilados de empresas del grupo",
      u"Otros intereses e ingresos asimilados de empresas asociadas",
      u"Otros intereses ",
      u"Ingresos por diferencias derivadas por redondeo del Euro",
      u"Beneficios en inversiones financieras",
      u"Otros intereses e ingresos asimilados"},
     {5}, {},
     {}},
    {u"TRAB_INMO_200", u"frm200_TRAB_INMO", u"Trabajos efectuados por la empresa para el inmovilizado",
     {u"Trabajos efectuados por la empresa para el inmovilizado inmaterial",
      u"Trabajos efectuados por la empresa para el inmovilizado material y en curso",
      u"Incorporación  al activo de gastos  de establecimineto y de formalización de cuentas",
      u"Trabajos efectuados por la emprea para el inmovilizado"},
     {3}, {},
     {}},
    {u"VAR_INMO_200", u"frm200_VAR_INMO", u"Variación de las provisiones del inmovilizado inmaterial, material y cartera de control",
     {u"Variación de las provisiones del inmovilizado inmaterial",
      u"Variación de las provisiones del inmovilizado material",
      u"Variación de las provisiones de cartera del control en empresas del grupo",
      u"Variación de las provisiones de cartera del control en empresas asociadas",
      u"Variación de las provisiones del inmovilizado inmaterial, material y cartera de control"},
     {4}, {},
     {}},
    {u"VAR_TRAF_200", u"frm200_VAR_TRAF", u"Variación de las provisiones de tráfico",
     {u"Variación de las provisiones de existencias",
      u"Variación de las provisiones y pérdidas de créditos incrobables",
      u"Variación de otras provisiones de tráfico",
      u"Variación de las provisiones de tráfico"},
     {3}, {},
     {}},
    {u"INMOV_FIN_200", u"frm200_INMOV_FIN", u"Activo - Inmovilizaciones financieras",
     {u"Participaciones  en empresas del grupo",
      u"Créditos a empresas del grupo",
      u"Participaciones en empresas asociadas",
      u"Créditos a empresas asociadas",
      u"Cartera de valores a largo plazo",
      u"Otros creditos",
      u"Depósitos y finanzas constituidos a largo plazo",
      u"Provisiones por depreciación de valores negociables a largo plazo de empresas del grupo",
      u"Provisiones para insolvencias de créditos a largo plazo de empresas del grupo",
      u"Provisiones por depreciación de valores negociables a largo plazo de empresas asociadas",
      u"Provisiones para insolvencias de créditos a largo plazo de empresas asociadas",
      u"Provisiones por depreciación de valores negociables a largo plazo",
      u"Provisiones para insolvencias de créditos a largo plazo",
      u"Provisiones para depósitos y finanzas constituidos a largo plazo",
      u"Provisiones",
      u"Administraciones públicas a largo plazo",
      u"Inmovilizaciones financieras"},
     {14, 16}, {},
     {}},
    {u"INMOV_INMAT_200", u"frm200_INMOV_INMAT", u"Activo - Inmovilizaciones inmateriales",
     {u"Gastos de I+D",
      u"Concesiones, patentes, licencias, marcas y similares",
      u"Fondos de comercio",
      u"Derechos de traspaso",
      u"Aplicaciones informaticas",
      u"Derechos sobre bienes en regimen de arrendamientos financiero",
      u"Anticipos",
      u"Provisiones",
      u"Amortización acumuladas de gastos de investigación y desarrollo, propiedad industrial y aplicaciones informaticas",
      u"Amortización acumuladas de derechos sobre bienes en regimen de arrendamiento financiero",
      u"Amortización acumuladas de otros inmovilizado inmaterial",
      u"Amortizaciones",
      u"Inmovilizados inmateriales"},
     {11, 12}, {},
     {}},
    {u"INMOV_MAT_200", u"frm200_INMOV_MAT", u"Activo - Inmovilizaciones materiales",
     {u"Terrenos y bienes naturales",
      u"Construcciones",
      u"Terrenos y construcciones",
      u"Instalaciones Técnicas y maquinaria",
      u"Otras instalaciones, utillaje y mobiliario",
      u"Anticipos e inmovilizaciones materiales en curso",
      u"Equipos para procesos de información",
      u"Elementos de transporte",
      u"Otro inmovilizado material",
      u"Otro inmovilizado",
      u"Provisiones",
      u"Amortización acumuladas de construcciones",
      u"Amortización acumuladas de instalación técnicas y maquinaria",
      u"Amortización acumuladas de otras instalaciones, utillaje y mobiliario",
      u"Amortización acumuladas de equipos para procesos de información",
      u"Amortización acumuladas de elementos de transporte",
      u"Amortización acumuladas de otro inmovilizado material",
      u"Amortizaciones",
      u"Inmovilizaciones materiales"},
     {2, 9, 17, 18}, {},
     {}},
    {u"INV_FINAN_TEMP_200", u"frm200_INV_FINAN_TEMP", u"Activo - Inversiones financieras temporales",
     {u"Participaciones en empresas del grupo",
      u"Créditos a empresas del grupo",
      u"Particiones en empresas asociadas",
      u"Créditos a empresas asociadas",
      u"Cartera de valores a corto plazo",
      u"Otros créditos",
      u"Depósitos y finanzas constituidos a corto plazo",
      u"Provisiones por depreciación de valores negociables a corto plazo de empresas del grupo",
      u"Provisiones para insolvencias de créditos a corto plazo de empresas del grupo",
      u"Provisiones por depreciación de valores negociables a corto plazo de empresas asociadas",
      u"Provisiones para insolvencias de crédito a corto plazo de empresas asociadas",
      u"Provisiones para otrs inversiones financieras temporales",
      u"Provisiones",
      u"Inversiones financieras temporales"},
     {12, 13}, {},
     {}},
    {u"PROV_RIES_GAS_200", u"frm200_PROV_RIES_GAS", u"Pasivo - Provisiones para riesgos y gastos",
     {u"Provisiones para pensiones y obligaciones similares",
      u"Provisiones para impuestos",
      u"Otros provisiones",
      u"Fondo de reversión",
      u"Provisiones para riesgos y gastos"},
     {4}, {},
     {}},
    {u"PROV_RIES_GAS_CPZ_200", u"frm200_PROV_RIES_GAS_CPZ", u"Provisiones para riesgosy gastos a corto plazo",
     {u"Provisiones para pensiones y obligaciones similares a corto plazo",
      u"Provisiones para impuestos a corto plazo",
      u"Otras provisiones para riesgos y gastos a corto plazo",
      u"Provisiones para riesgosy gastos a corto plazo"},
     {3}, {},
     {}},
    {u"ACRE_CORTO_200", u"frm200_ACRE_CORTO", u"Pasivo - Acreedores a corto plazo",
     {u"Obligaciones no convertibles",
      u"Obligaciones convertibles",
      u"Otras deudas representadas en valores negociables",
      u"Intereses de obligaciones y otros valores",
      u"Emisiones de obligaciones y otros valores negociables",
      u"Préstamos y otras deudas",
      u"Deuda por intereses",
      u"Deudas con entidades de crédito",
      u"Deudas con empresas del grupo",
      u"Deudas con empresas asociadas",
      u"Deudas con empresas del grupo y asociadas a corto plazo",
      u"Anticipos recibidos por pedidos",
      u"Deudas por compras o prestaciones de servicios",
      u"Deudas representadas por efectos a pagar",
      u"Acreedores comerciales",
      u"Administraciones públicas",
      u"Otras deudas",
      u"Remuneraciones pendientes de pago",
      u"Fianzas y depósitos recibidos a corto plazo",
      u"Otras deudas no comerciales",
      u"Provisiones para operaciones de tráfico",
      u"Ajustes por periodificación",
      u"Acreedores a corto plazo"},
     {4, 7, 10, 14, 19, 22}, {},
     {}},
    {u"ACRE_LARGO_200", u"frm200_ACRE_LARGO", u"Pasivo - Acreedores a largo plazo",
     {u"Obligaciones no convertibles",
      u"Obligaciones convertibles",
      u"Otras deudas representadas en valores negociables",
      u"Emisiones de obligaciones y otros valores negociables",
      u"Deudas con entidades de crédito",
      u"Deudas con empresas del grupo",
      u"Deudas con empresas asociadas",
      u"Deudas con empresas del grupo y asociadas",
      u"Deudas representadas por efectos a pagar",
      u"Otras deudas",
      u"Fianzas y depósitos recibidos a largo plazo",
      u"Administraciones públicas a largo plazo",
      u"Otros acreedores",
      u"Desembolsos pendientes sobre acciones no exigidos",
      u"Acreedores por operaciones de tráfico a largo plazo",
      u"Acreedores a largo plazo"},
     {3, 7, 12, 15}, {},
     {}},
    {u"APROVISIONAR_200", u"frm200_APROVISIONAR", u"Aprovisionamientos",
     {u"Consumo de mercaderías",
      u"Consumo de materias primas y otras materias consumibles",
      u"Otros gastos externos",
      u"Aprovisionamientos"},
     {3}, {},
     {}},
    {u"DEUDORES_200", u"frm200_DEUDORES", u"Activo _Deudores",
     {u"Clientes por ventas y prestaciones de servicios",
      u"Empresas del grupo, deudores",
      u"Empresas asociadas, deudores",
      u"Deudores varios",
      u"Personal",
      u"Administraciones públicas",
      u"Provisiones para insolvencias de tráfico",
      u"Provisiones para insolvencias de tráfico de empresas del grupo y asociadas",
      u"Deudores"},
     {8}, {},
     {}},
    {u"DOTACIONES_200", u"frm200_DOTACIONES", u"Dotaciones para amortizaciones del inmovilizado",
     {u"Amortización de gastos de establecimiento",
      u"Amortización del inmovilizado inmaterial",
      u"Amortización del inmovilizado material",
      u"Dotaciones para amortizaciones del inmovilizado"},
     {3}, {},
     {}},
    {u"EXISTENCIAS_200", u"frm200_EXISTENCIAS", u"Activo _Existencias",
     {u"Comerciales",
      u"Materias primas y otros aprovisionamientos",
      u"Productos en curso y semiterminados",
      u"Productos terminados",
      u"Subproductos, residuos y materiales recuperados",
      u"Anticipos",
      u"Provisiones",
      u"Existencias"},
     {7}, {},
     {}},
    {u"GAS_EXP_200", u"frm200_GAS_EXP", u"Otros gastos de explotación",
     {u"Gastos en investigación y desarrollo del ejercicio",
      u"Arrendamientos y cánones",
      u"Reparaciones y conservación",
      u"Servicios de profesionales independientes",
      u"Transportes",
      u"Primas de seguros",
      u"Servicios bancarios y similares",
      u"Publicidad, propaganda y relaciones públicas",
      u"Suministros",
      u"Otros servicios",
      u"Servicios exteriores",
      u"Tributos",
      u"Otros gastos de gestión corriente",
      u"Dotación al fondo de reversión",
      u"Otros gastos de explotación"},
     {10, 14}, {},
     {}},
    {u"GAS_FYA_200", u"frm200_GAS_FYA", u"Gastos financieros y asimilados",
     {u"Gastos financieros por deudas con empresas del grupo",
      u"Gastos financieros por deudas con empresas asociadas",
      u"Gastos financieros por deudas con terceros y gastos asimilados",
      u"Pérdidas de inversiones financieras",
      u"Gastos por diferencias derivadas del redondeo del euro",
      u"Gastos financieros y asimilados"},
     {5}, {},
     {}},
    {u"GAS_PERS_200", u"frm200_GAS_PERS", u"Gastos de personal",
     {u"Sueldos y salarios",
      u"Indemnizaciones",
      u"Sueldos, salarios y asimilados",
      u"Seguridad Social a cargo de la empresa",
      u"Aportaciones y dotaciones para pensiones",
      u"Otros gastos sociales",
      u"Cargas sociales",
      u"Gastos de personal"},
     {2, 6, 7}, {},
     {}},
    {u"IMP_NET_CIF_200", u"frm200_IMP_NET_CIF", u"Importe neto de la cifra de negocios",
     {u"Ventas de mercaderías",
      u"Ventas de productos terminados",
      u"Ventas de otros productos, subproductos y envases",
      u"Prestaciones de servicios",
      u"Devoluciones y rappels sobre ventas",
      u"Importe neto de la cifra de negocios"},
     {5}, {},
     {}},
    {u"ING_A_DISTRIB_200", u"frm200_ING_A_DISTRIB", u"Pasivo - Ingresos a distribuir en varios ejercicios",
     {u"Subvenciones de capital",
      u"Diferencias positivas de cambio",
      u"Otros ingresos a distribuir en varios ejercicios",
      u"Ingresos fiscales a distribuir en varios ejercicios",
      u"Ingresos a distribuir en varios ejercicios"},
     {4}, {},
     {}},
    {u"FONDOS_PROP_200", u"frm200_FONDOS_PROP", u"Pasivo - Fondos propios",
     {u"Capital suscrito",
      u"Prima de emisión",
      u"Reserva de revalorización",
      u"Reserva legal",
      u"Reservas para acciones propias",
      u"Reservas para acciones de la sociedad dominante",
      u"Reservas estatutarias",
      u"Diferencias por ajuste del capital a euros",
      u"Reservas especiales",
      u"Reserva para inversiones productivas",
      u"Otras reservas",
      u"Reservas",
      u"Remanente",
      u"Resultados negativos de ejercicios anteriores",
      u"Aportaciones de socios para compensación de pérdidas",
      u"Resultados de ejercicios anteriores",
      u"Pérdidas y ganancias (beneficio o pérdida)",
      u"Dividendo a cuenta entregado en el ejercicio",
      u"Acciones propias para reducción de capital",
      u"Fondos propios"},
     {11, 15, 16, 19}, {},
     {}},
    {u"BAL_200", u"frm200_BAL", u"Balance",
     {u"Accionistas (socios) por desembolsos no exigidos",
      u"Gastos de establecimiento",
      u"Inmovilizaciones inmateriales",
      u"Inmovilizaciones materiales",
      u"Inmovilizaciones financieras",
      u"Acciones propias",
      u"Deudores por operaciones de tráfico a largo plazo",
      u"Gastos a distribuir en varios ejercicios",
      u"Accionistas por desembolsos exigidos",
      u"Existencias",
      u"Deudores",
      u"Inversiones financieras temporales",
      u"Acciones propias a corto plazo",
      u"Tesorería",
      u"Ajustes por periodificación",
      u"Total Activo",
      u"Fondos propios",
      u"Ingresos a distribuir  en varios ejercicios",
      u"Provisiones para riesgos y gastos",
      u"Acreedores a largo plazo",
      u"Acreedores a corto plazo",
      u"Provisiones para riesgos y gastos a corto plazo",
      u"Total Pasivo"},
     {2, 3, 4, 9, 10, 11, 15, 16, 17, 18, 19, 20, 21, 22}, {},
     {u"INMOV_INMAT_200", u"INMOV_MAT_200", u"INMOV_FIN_200", u"EXISTENCIAS_200", u"DEUDORES_200", u"INV_FINAN_TEMP_200", u"FONDOS_PROP_200", u"ING_A_DISTRIB_200", u"PROV_RIES_GAS_200", u"ACRE_LARGO_200", u"ACRE_CORTO_200", u"PROV_RIES_GAS_CPZ_200"}},
    {u"PYG_200", u"frm200_PYG", u"Cuenta de pérdidas y ganancias",
     {u"Reducción de existencias de productos terminados",
      u"Aprovisionamientos",
      u"Gastos de personal",
      u"Dotaciones para amortizaciones del inmovilizado",
      u"Variaciones de las provisiones del tráfico",
      u"Otros gastos de explotación",
      u"Gastos financieros y asimilados",
      u"Variación de las provisiones de inversiones  financieras",
      u"Diferencias negativas de cambio",
      u"Variación de las provisiones del inmovilizado inmaterial",
      u"Perdidas procedentes del inmovilizado inmaterial",
      u"Perdidas por operaciones con acciones y obligaciones",
      u"Gastos extaordinarios",
      u"Gastos y perdidas de otros ejercicios",
      u"Impuestos sobre sociedades",
      u"Otros impuestos",
      u"Resultado del ejercicio (beneficio)",
      u"Total debe",
      u"Importe neto de la cifra de negocios",
      u"Comunicación de volumen de operaciones del conjunto de las entidades del grupo",
      u"Aumento de existencias de productos terminados y en",
      u"Trabajos efectuados por la empresa para el inmovilizado",
      u"Otros ingresos de explotación",
      u"Ingresos de paticipaciones en capital ",
      u"Ingresos de otros valores negociables y de créditos del ",
      u"Otros intereses e ingresos asimilados ",
      u"Diferencias positivas de cambio",
      u"Beneficios en enajenación de inmovilizado inmaterial",
      u"Beneficios por operaciones con acciones y obligaciones ",
      u"Subvenciones de capital transferidas al resultado del ejercicio",
      u"Ingresos extraordinarios",
      u"Ingresos y beneficios de otros ejercicios",
      u"Resultado del ejercicio (perdidas)",
      u"Total haber"},
     {1, 2, 3, 4, 5, 6, 9, 10, 16, 17, 18, 19, 21, 22, 23, 24, 25, 27, 32, 33}, {},
     {u"APROVISIONAR_200", u"GAS_PERS_200", u"DOTACIONES_200", u"VAR_TRAF_200", u"GAS_EXP_200", u"GAS_FYA_200", u"VAR_INMO_200", u"PER_INM_G", u"IMP_NET_CIF_200", u"VOLUMEN_OPER_G", u"TRAB_INMO_200", u"ING_EXP_200", u"ING_PAR_200", u"ING_OTROS_200", u"INT_ING_ASIM_200", u"BENEF_ENAJEN_G"}},
    {u"DIS_200", u"frm200_DIS", u"Distribución de Resultados",
     {u"Pérdidas y ganancias",
      u"Remanente",
      u"Reservas voluntarias",
      u"Otras reservas de libre disposición",
      u"Total base de reparto",
      u"A reserva legal",
      u"A reservas estatutarias",
      u"A reservas especiales",
      u"A reservas voluntarias",
      u"A reserva para inversiones productivas",
      u"A reserva para acciones propias",
      u"A otras reservas",
      u"A dividendos",
      u"A participación de administradores",
      u"A remanente",
      u"A compensación de pérdidas de ejercicios anteriores",
      u"A otras aplicaciones",
      u"A resultados negativos de ejercicios anteriores",
      u"Total distribución"},
     {0, 4, 17, 18}, {},
     {}},
};

// Reads up to the terminating zero and copies, so the table can hold plain literals while the
// checks compare QString values.
QString texto(const char16_t* t) { return QString::fromUtf16(t); }

// Joins the environment of the statement tests with a row of the table. Each TEST_P on this class
// runs once per row, and GetParam gives the row.
class PaginasEstados : public PruebaEstados, public ::testing::WithParamInterface<PaginaEsperada> {};

// Goes from what the window shows, box by box, to its detail buttons and its tab order, and ends
// by pressing a button. A failed ASSERT ends the test for that page only; a failed EXPECT lets the
// remaining checks report as well.
TEST_P(PaginasEstados, CadaPaginaMuestraSusCasillasComoSeDescriben) {
  const PaginaEsperada& e = GetParam();
  // The pointer owns the page for the whole test. The widgets and design controls used below are
  // reached through it and are not owned here.
  const std::unique_ptr<PantallaApartado> pagina = mostrar(texto(e.ventana), texto(e.clave));
  // The checks below dereference the page, so a page that could not be opened has to stop the test
  // here.
  ASSERT_NE(pagina, nullptr);

  PaginasPrueba::comprobarTitulo(*pagina, texto(e.titulo));

  // Converted to int because the box indexes passed to objWidget, the sets and objControl are
  // compared as signed numbers.
  const int n = static_cast<int>(e.etiquetas.size());
  // findChildren searches the whole widget tree, so boxes nested inside containers are counted
  // too. This is the check that catches a surplus box: the loop below stops at n and would never
  // look at it.
  EXPECT_EQ(static_cast<int>(pagina->findChildren<edText*>().size()), n);
  // Sets make the lookup per box simple, and mean that the order of the indexes in a row does not
  // matter.
  const QSet<int> calculadas(e.calculadas.begin(), e.calculadas.end());
  const QSet<int> grises(e.grises.begin(), e.grises.end());
  for (int i = 0; i < n; ++i) {
    // Adds the box to any failure inside this pass of the loop, including those raised within
    // comprobarCaja, which could not otherwise be told apart from one box to the next.
    SCOPED_TRACE(u"edText(%1)"_s.arg(i).toStdString());
    // The cast gives null both when there is no such widget and when it is not a label, so the
    // next line covers the two cases.
    auto* etiqueta = qobject_cast<QLabel*>(pagina->objWidget(u"lbl"_s, i));
    ASSERT_NE(etiqueta, nullptr);
    EXPECT_EQ(etiqueta->text(), texto(e.etiquetas[i]));
    // Both flags are passed for every box, not only for the listed ones. A box missing from
    // calculadas is therefore checked with false: for ING_EXP_200, boxes 3 and 6 get true and the
    // other five get false.
    PaginasPrueba::comprobarCaja(*pagina, i, calculadas.contains(i), grises.contains(i));
  }

  // Detail buttons, in button order, with the page each opens.
  QStringList esperados;
  for (const char16_t* d : e.detalles) esperados << texto(d);
  // Lists are compared by length and order. For a row without details the expected list is empty,
  // so an unexpected detail button on a plain page fails here.
  EXPECT_EQ(PaginasPrueba::detalles(*pagina), esperados);

  // Tab order: every box in index order, a detail button right after its
  // box (before it where it sits at the left), then accept and cancel.
  QStringList orden;
  // The order as the page's design declares it, written as control references so that a mismatch
  // prints readable names.
  for (const ControlDiseno* f : pagina->objDiseno().colOrdenTabulacion()) orden << f->strReferencia();
  // The expected order is worked out from the positions of the controls in the design rather than
  // typed into the table, so a new box needs no entry for it.
  QStringList esperado;
  const QList<const ControlDiseno*> botones = pagina->objDiseno().colBotonesDetalle();
  for (int i = 0; i < n; ++i) {
    // Taken from the design and not from the window: the container and coordinates compared below
    // are those of the design.
    const ControlDiseno* c = pagina->objDiseno().objControl(u"edText"_s, i);
    ASSERT_NE(c, nullptr);
    const ControlDiseno* b = nullptr;
    // A button belongs to a box when both have the same container and exactly the same top. The
    // container matters because coordinates in two different containers could coincide by chance.
    // If several buttons match, the last one in the list is used; if none does, b stays null and
    // the box stands alone.
    for (const ControlDiseno* x : botones)
      if (x->strContenedor == c->strContenedor && x->lngArriba == c->lngArriba) b = x;
    // The button goes first only if its left edge is more than 1000 units before that of the box.
    // With the box at 3500, a button at 2000 comes first, since 2000 < 2500. With the box at 2800
    // the limit is 1800, so the same button comes after it.
    if (b && b->lngIzquierda < c->lngIzquierda - 1000)
      esperado << b->strReferencia() << c->strReferencia();
    else if (b)
      esperado << c->strReferencia() << b->strReferencia();
    else
      esperado << c->strReferencia();
  }
  // Accept and cancel close the order, whatever the boxes and detail buttons before them.
  esperado << u"Cmd(0)"_s << u"Cmd(1)"_s;
  // Full equality, so a control that is in the design's order but is neither a box, a matched
  // detail button nor one of the two commands makes this fail.
  EXPECT_EQ(orden, esperado);
  // The window follows it.
  EXPECT_EQ(PaginasPrueba::cadenaFoco(*pagina, esperado), esperado);

  // Cancel is pressed last, so that everything above has been read from the page as it was opened.
  PaginasPrueba::pulsar(*pagina, u"Cmd"_s, 1);
  // The state the page must report once cancel has been pressed.
  EXPECT_EQ(pagina->Estado(), 6);
}

// A summary and the pages it opens name disjoint records, so accepting the
// summary never writes over what a detail page accepted.
TEST_P(PaginasEstados, ElResumenYSusDetallesNoCompartenRegistros) {
  const PaginaEsperada& e = GetParam();
  // A page without detail buttons has nothing to compare and passes at once. In this table only
  // BAL_200 and PYG_200 go further.
  if (e.detalles.empty()) return;
  // Works on the definitions alone; no window is opened in this test.
  const DefPantallaPtr resumen = entorno().servidor().objDefPantalla(texto(e.clave));
  ASSERT_TRUE(resumen);
  const QStringList propios = resumen->colRegistros();
  // An empty list would make every comparison below succeed without proving anything, so the
  // summary must name at least one record. The same holds for each detail page further down.
  EXPECT_FALSE(propios.isEmpty());
  int vistos = 0;
  for (const char16_t* d : e.detalles) {
    // Skips PER_INM_G, VOLUMEN_OPER_G and BENEF_ENAJEN_G, which the account opens.
    if (!QString::fromUtf16(d).endsWith(u"_200"_s)) continue;  // pages of other parts of the program
    const DefPantallaPtr detalle = entorno().servidor().objDefPantalla(texto(d));
    // The key is added to the message because the loop covers many pages and the condition alone
    // would not say which one failed.
    ASSERT_TRUE(detalle) << texto(d).toStdString();
    EXPECT_FALSE(detalle->colRegistros().isEmpty());
    // Each detail page is compared with the summary only, not with the other detail pages. The
    // message names the shared record.
    for (const QString& r : detalle->colRegistros()) EXPECT_FALSE(propios.contains(r)) << r.toStdString();
    ++vistos;
  }
  // Guards against a row whose details were all skipped, which would pass without comparing
  // anything. BAL_200 reaches 12, and PYG_200 reaches 13 of its 16 buttons.
  EXPECT_GT(vistos, 0);
}

// In Basque a statement page shows Basque texts: its title, its labels (the
// descriptions of its boxes) and the buttons of the frame the engine gives it.
using PaginaEnEuskera = PruebaEstados;

TEST_F(PaginaEnEuskera, MuestraSuTituloSusCasillasYSusBotonesEnEuskera) {
  // Set before the page is opened, because the texts are read from the window as mostrar leaves it
  // and nothing here refreshes them afterwards.
  entorno().servidor().strIdioma(u"EUS"_s);
  const std::unique_ptr<PantallaApartado> pagina = mostrar(u"frm200_EXISTENCIAS"_s, u"EXISTENCIAS_200"_s);
  ASSERT_TRUE(pagina);
  auto texto = [&](const QString& control, int indice) {
    const auto* l = qobject_cast<QLabel*>(pagina->objWidget(control, indice));
    return l ? l->text() : u"<none>"_s;
  };
  EXPECT_EQ(texto(u"lblTitulo"_s, 0), u"Aktiboa - Izakinak"_s);
  // The first and the last of the page's eight boxes stand for the rest: box 0 is an ordinary line
  // and box 7 the total.
  EXPECT_EQ(texto(u"lbl"_s, 0), u"Merkataritzako izakinak"_s);
  EXPECT_EQ(texto(u"lbl"_s, 7), u"Izakinak"_s);
  const auto* aceptar = qobject_cast<QAbstractButton*>(pagina->objWidget(u"Cmd"_s, 0));
  const auto* cancelar = qobject_cast<QAbstractButton*>(pagina->objWidget(u"Cmd"_s, 1));
  // One check for both buttons, needed before their texts are read.
  ASSERT_TRUE(aceptar && cancelar);
  // text() returns the caption with its ampersand, which marks the shortcut letter, so the
  // expected value carries it too.
  EXPECT_EQ(aceptar->text(), u"&Onartu"_s);
  EXPECT_EQ(cancelar->text(), u"&Utzi"_s);
  // Opening the page in Basque must leave no text recorded in interaccion_. If there is one, the
  // failure prints them all, one per line.
  EXPECT_TRUE(interaccion_.textos().isEmpty()) << interaccion_.textos().join(u'\n').toStdString();
}

// Runs both parameterised tests for every row. A new row in kPaginas is therefore enough to cover
// a new page.
INSTANTIATE_TEST_SUITE_P(Modelo200, PaginasEstados, ::testing::ValuesIn(kPaginas),
                         [](const ::testing::TestParamInfo<PaginaEsperada>& info) {
                           // Names each instance after its key, giving for example
                           // Modelo200/PaginasEstados.ElResumenYSusDetallesNoCompartenRegistros/BAL_200,
                           // so a single page can be picked with a test filter.
                           return QString::fromUtf16(info.param.clave).toStdString();
                         });

}  // namespace
}  // namespace quelt::pruebas
