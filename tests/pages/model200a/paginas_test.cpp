/*
 * Compares the pages of model 200A with a table of what their user sees, once in Spanish and once
 * in Basque. A row of `kPaginas` gives the window to open and its expected texts, boxes, buttons
 * and focus order; the helpers turn its compact strings into control references and those into
 * widgets. The Spanish test checks the row in full and ends with a walk by the Tab key, which
 * needs an active window. The Basque test only requires texts that are present and different, and
 * changes a language setting shared by the whole program, so it has to put it back.
 */
#include "entornoestados.h"
#include "paginasprueba.h"

#include "controls/edtext.h"
#include "controls/logic/colorvb.h"
#include "pages/template/pantallaapartado.h"
#include "sibling/idiomaactual.h"
#include "sibling/servidoraplicaciones.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

// One page of model 200A as its user sees it: the caption of each box in
// index order (in Spanish), the computed boxes, the focus order and the
// page each detail button opens, in button order. The focus order is
// written "C1 C0 B3 0": Cmd(1), Cmd(0), cmdPantalla(3), edText(0).
struct PaginaSeguro {
  // Key of the page, given to `mostrar` after the window's name. It is also the end of the test's
  // name, so no two rows may share it.
  const char16_t* clave;
  // Name of the window, the first argument of the base class's `mostrar`.
  const char16_t* ventana;
  // Title in Spanish. The first test wants exactly this text, the Basque one any other text that
  // is not empty.
  const char16_t* titulo;
  // The position is the index: `etiquetas[i]` is the text of lbl(i), the caption of edText(i). The
  // list therefore starts at 0 and admits no gaps; a box beyond a gap goes in `otras`.
  std::vector<const char16_t*> etiquetas;
  // Indices within the run of `etiquetas`. They are looked up as a set, so their order does not
  // matter, and an index left out makes the test expect an entry box. On CAPITAL_200A both 9, the
  // result brought from the account, and 11, the total, are computed.
  std::vector<int> calculadas;
  // It starts with the control that first receives the focus and has no entry for computed boxes,
  // where Tab never stops. It need not follow the indices: on CREDITOS_200A box 3 comes before box
  // 1.
  const char16_t* foco;
  // Keys of pages, not names of windows; the position is the index of the cmdPantalla button. On
  // BAL_200A button 6 opens PART_REA_200A. Pages without detail buttons leave it empty.
  std::vector<const char16_t*> detalles;
  // Boxes past the run of `etiquetas`, whose indices the page's headings
  // leave between them: index and caption (all computed).
  std::vector<std::pair<int, const char16_t*>> otras = {};
};

// The 34 rows have the same keys as the pages that the calculation tests go through. Captions are
// compared whole, so accents, the marks "(-)" and "(+ ó -)" and cut-off endings have to stand here
// exactly as the label shows them. Twin pages share titles and many captions, but not all: the
// ceded premiums carry "(-)" on the non-life page and not on the life one, so a row cannot simply
// be copied from its twin.
const PaginaSeguro kPaginas[] = {
    {u"GAS_ESTA_200A", u"frm200A_Gas_Esta", u"Gastos de establecimiento",
     {u"Gastos de constitución",
      u"Gastos de establecimiento",
      u"Gastos de ampliación de capital",
      u"Gastos de establecimiento"},
     {3},
     u"C1 C0 0 1 2",
     {}},
    {u"INMOV_INMAT_200A", u"frm200A_Inmov_Inmat", u"Inmovilizado inmaterial",
     {u"Gastos de adquisición de cartera",
      u"Otro inmovilizado inmaterial",
      u"Amortizaciones acumuladas (-)",
      u"Provisiones (-)",
      u"Inmovilizado inmaterial"},
     {4},
     u"C1 C0 0 1 2 3",
     {}},
    {u"GAS_A_DISTRIB_200A", u"frm200A_Gas_A_Distrib", u"Gastos a distribuir en varios ejercicios",
     {u"Gastos por comisiones anticipadas y otros gastos de adquisición",
      u"Diferencias negativas por instrumentos derivados",
      u"Otros gastos",
      u"Gastos a distribuir en varios ejercicios"},
     {3},
     u"C1 C0 0 1 2",
     {}},
    {u"INV_MAT_200A", u"frm200A_Inv_Mat", u"Inversiones materiales",
     {u"Terrenos y construcciones",
      u"Otras inversiones materiales",
      u"Anticipos e inversiones materiales en curso",
      u"Amortizaciones acumuladas (-)",
      u"Provisiones (-)",
      u"Inversiones materiales"},
     {5},
     u"C1 C0 0 1 2 3 4",
     {}},
    {u"INV_FINAN_200A", u"frm200A_Inv_Finan", u"Inversiones financieras en empresas del grupo y asociadas",
     {u"Participaciones en empresas del grupo",
      u"Desembolsos pendientes sobre acciones o participaciones de empresas del grupo (-)",
      u"Valores de renta fija de empresas del grupo",
      u"Participación en empresas asociadas",
      u"Desembolsos pendientes sobre acciones de empresas asociadas y multigrupo (-)",
      u"Valores de renta fija de empresas asociadas",
      u"Otras inversiones financieras en empresas del grupo",
      u"Otras inversiones financieras en empresas asociadas",
      u"Provisiones (-)",
      u"Inversiones financieras en empresas del grupo y asociadas"},
     {9},
     u"C1 C0 0 1 2 3 4 5 6 7 8",
     {}},
    {u"OTRAS_INV_FIN_200A", u"frm200A_Otras_Inv_Fin", u"Otras inversiones financieras",
     {u"Inversiones financieras en capital",
      u"Desembolsos pendientes (-)",
      u"Valores de renta fija",
      u"Valores indexados",
      u"Préstamos hipotecarios",
      u"Otros préstamos y anticipos sobre pólizas",
      u"Participaciones en fondos de inversión",
      u"Depósitos en entidades de crédito",
      u"Otras inversiones financieras",
      u"Provisiones (-)",
      u"Otras inversiones financieras"},
     {10},
     u"C1 C0 0 1 2 3 4 5 6 7 8 9",
     {}},
    {u"PART_REA_200A", u"frm200A_Part_Rea", u"Participación del reaseguro en las provisiones técnicas",
     {u"Provisiones para primas no consumidas",
      u"Provisión para seguros de vida",
      u"Provisión para prestaciones",
      u"Otras provisiones técnicas",
      u"Participación del reaseguro en las provisiones técnicas"},
     {4},
     u"C1 C0 0 1 2 3",
     {}},
    {u"CREDITOS_200A", u"frm200A_Creditos", u"Créditos",
     {u"Tomadores de seguros",
      u"Provisiones para primas pendientes de cobro (-)",
      u"Mediadores",
      u"Provisión para insolvencia de mediadores (-)",
      u"Créditos por operaciones de reaseguro",
      u"Créditos por operaciones de coaseguro",
      u"Accionistas por desembolsos exigidos",
      u"Créditos fiscales, sociales y otros",
      u"Provisiones (-)",
      u"Créditos"},
     {9},
     u"C1 C0 0 2 3 1 4 5 6 7 8",
     {}},
    {u"OTROS_ACT_200A", u"frm200A_Otros_Act", u"Otros activos",
     {u"Inmovilizado material",
      u"Amortización acumulada del inmovilizado material (-)",
      u"Provisión por depreciación del inmovilizado material (-)",
      u"Efectivo en entidades de crédito, cheques y dinero en caja",
      u"Acciones propias en situaciones especiales",
      u"Otros activos",
      u"Provisiones (-)",
      u"Otros activos"},
     {7},
     u"C1 C0 0 2 3 1 4 5 6",
     {}},
    {u"AJUS_PER_200A", u"frm200A_Ajus_Per", u"Ajustes por periodificación",
     {u"Intereses devengados y no vencidos",
      u"Primas devengadas y no emitidas",
      u"Otras cuentas de periodificación",
      u"Comisiones y otros gastos de adquisición",
      u"Ajustes por periodificación"},
     {4},
     u"C1 C0 0 1 2 3",
     {}},
    {u"CAPITAL_200A", u"frm200A_Capital", u"Capital y reservas",
     {u"Capital suscrito o fondo mutual",
      u"Prima de emisión",
      u"Reserva de revalorización Norma Foral 6/1996",
      u"Otras reservas de revalorización",
      u"Reservas",
      u"Acciones propias para reducción de capital (-)",
      u"Remanente",
      u"Resultados negativos de ejercicios anteriores (-)",
      u"Aportaciones no reintegrables de socios",
      u"Resultado del ejercicio (P. y G.) (+ ó -)",
      u"Dividendo a cuenta (-)",
      u"Capital y reservas"},
     {9, 11},
     u"C1 C0 0 2 3 1 4 5 6 7 8 10",
     {}},
    {u"PROV_TEC_200A", u"frm200A_Prov_Tec", u"Provisiones técnicas",
     {u"Provisiones para primas no consumidas y para riesgo en curso",
      u"Provisiones para seguros de vida",
      u"Provisiones para prestaciones",
      u"Provisiones para participación en beneficios y para extornos",
      u"Provisiones para estabilización",
      u"Otras provisiones técnicas",
      u"Provisiones técnicas"},
     {6},
     u"C1 C0 0 1 2 3 4 5",
     {}},
    {u"PROV_RIES_200A", u"frm200A_Prov_Ries", u"Provisiones para riesgos y gastos",
     {u"Provisión para pensiones y obligaciones similares",
      u"Provisión para tributos",
      u"Provisión para pagos por convenios de liquidación",
      u"Otras provisiones",
      u"Provisiones para riesgos y gastos"},
     {4},
     u"C1 C0 0 2 3 1",
     {}},
    {u"DEUDAS_200A", u"frm200A_Deudas", u"Deudas",
     {u"Deudas con asegurados",
      u"Deudas con mediadores",
      u"Deudas condicionadas",
      u"Deudas por operaciones de reaseguro",
      u"Deudas por operaciones de coaseguro",
      u"Emprésitos",
      u"Deudas con entidades de crédito",
      u"Deudas por operaciones preparatorias de contratos de seguro",
      u"Deudas por operaciones de cesiones temporales de activos, empresas del grupo y asociadas",
      u"Otras deudas por operaciones de cesiones temporales de activos",
      u"Otras deudas con empresas del grupo y asociadas",
      u"Deudas fiscales, sociales y otras",
      u"Deudas"},
     {12},
     u"C1 C0 0 2 3 1 4 5 6 7 8 9 10 11",
     {}},
    {u"BAL_200A", u"frm200A_Bal", u"Balance: Activo y pasivo",
     {u"Accionistas y mutualistas por desembosos no exigidos",
      u"Gastos de establecimiento",
      u"Inmovilizado inmaterial",
      u"Gastos a distribuir en varios ejercicios",
      u"Inversiones materiales",
      u"Inversiones financieras en empresas del grupo y asociadas",
      u"Otras inversiones financieras",
      u"Depósitos constituidos por reaseguro aceptado",
      u"Inversiones por cuenta de los tomadores de seguros de vida que asuman el riesgo de la inversión",
      u"Participación del reaseguro en las provisiones (-)",
      u"Créditos",
      u"Otros activos",
      u"Ajustes por periodificación",
      u"Total Activo",
      u"Capital y reservas",
      u"Ingresos a distribuir en varios ejercicios",
      u"Pasivos subordinados",
      u"Provisiones técnicas",
      u"Provisiones técnicas relativas al seguro de vida cuando el riesgo de inversión lo asumen los",
      u"Provisiones para riesgos y gastos",
      u"Depósitos recibidos por el reaseguro cedido",
      u"Deudas",
      u"Ajustes por periodificación",
      u"Total Pasivo"},
     {1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13, 14, 17, 19, 21, 23},
     u"C0 C1 B1 B0 B2 B3 B4 B5 B6 B9 B7 B8 0 7 8 B12 B10 B11 B13 15 16 18 20 22",
     {u"GAS_ESTA_200A", u"INMOV_INMAT_200A", u"GAS_A_DISTRIB_200A", u"INV_MAT_200A", u"INV_FINAN_200A", u"OTRAS_INV_FIN_200A", u"PART_REA_200A", u"CREDITOS_200A", u"OTROS_ACT_200A", u"AJUS_PER_200A", u"CAPITAL_200A", u"PROV_TEC_200A", u"PROV_RIES_200A", u"DEUDAS_200A"}},
    {u"PRIM_NOVIDA_200A", u"frm200A_Prim_Novida", u"Primas imputadas al ejercicio, netas de reaseguro",
     {u"Primas devengadas, seguro directo",
      u"Primas devengadas, reaseguro aceptado",
      u"Variación de la provisión para primas pendientes de cobro (+ ó -)",
      u"Primas del reaseguro cedido (-)",
      u"Variación de la provisión para primas no consumidas y para riesgos en curso, seguro directo",
      u"Variación de la provisión para primas no consumidas y para riesgos en curso, reaseguro aceptado",
      u"Variación de la provisión para primas no consumidas y para riesgos en curso, reaseguro cedido",
      u"Primas imputadas al ejercicio, netas de reaseguro"},
     {7},
     u"C1 C0 0 1 2 3 4 5 6",
     {}},
    {u"ING_INV_NOVIDA_200A", u"frm200A_Ing_Inv_Novida", u"Ingresos de las inversiones",
     {u"Ingresos procedentes de las inversiones materiales",
      u"Ingresos procedentes de las inversiones financieras",
      u"Aplicaciones de correcciones de valor de las inversiones",
      u"Beneficios en realización de las inversiones",
      u"Ingresos de las inversiones"},
     {4},
     u"C1 C0 0 1 2 3",
     {}},
    {u"SINIES_NOVIDA_200A", u"frm200A_Sinies_Novida", u"Siniestralidad del ejercicio, neta de reaseguro",
     {u"Prestaciones pagadas, seguro directo",
      u"Prestaciones pagadas, reaseguro aceptado",
      u"Prestaciones pagadas, reaseguro cedido",
      u"Variación de la provisión para prestaciones, seguro directo (+ ó -)",
      u"Variación de la provisión para prestaciones, reaseguro aceptado (+ ó -)",
      u"Variación de la provisión para prestaciones, reaseguro cedido (+ ó -)",
      u"Gastos imputables a prestaciones",
      u"Siniestralidad del ejercicio, neta de reaseguro"},
     {7},
     u"C0 C1 0 1 2 3 4 5 6",
     {}},
    {u"PAR_BENEF_NOVIDA_200A", u"frm200A_Par_Benef_Novida", u"Participación en beneficios y extornos",
     {u"Prestaciones y gastos por participación en beneficios y extornos",
      u"Variación de la provisión para participación en beneficios y extornos (+ ó -)",
      u"Participación en beneficios y extornos"},
     {2},
     u"C1 C0 0 1",
     {}},
    {u"GAS_EXP_NOVIDA_200A", u"frm200A_Gas_Exp_Novida", u"Gastos de explotación netos",
     {u"Gastos de adquisición",
      u"Gastos de administración",
      u"Comisiones y participaciones en el reaseguro cedido y retrocedido",
      u"Gastos de explotación netos"},
     {3},
     u"C1 C0 0 1 2",
     {}},
    {u"GAS_TEC_NOVIDA_200A", u"frm200A_Gas_Tec_Novida", u"Otros gastos técnicos",
     {u"Variación de provisiones por insolvencias (+ ó -)",
      u"Variación de provisiones por depreciación del inmovilizado (+ ó -)",
      u"Variación de provisiones por convenios de liquidación de siniestros (+ ó -)",
      u"Otros",
      u"Otros gastos técnicos"},
     {4},
     u"C1 C0 0 1 2 3",
     {}},
    {u"GAS_INV_NOVIDA_200A", u"frm200A_Gas_Inv_Novida", u"Gastos de las inversiones",
     {u"Gastos de gestión de las inversiones",
      u"Amortización de inversiones materiales",
      u"Provisiones de inversiones materiales",
      u"Provisiones de inversiones financieras",
      u"Pérdidas procedentes de las inversiones materiales",
      u"Pérdidas procedentes de las inversiones financieras",
      u"Gastos de las inversiones"},
     {6},
     u"C1 C0 0 1 2 3 4 5",
     {}},
    {u"PRIM_VIDA_200A", u"frm200A_Prim_Vida", u"Primas imputadas al ejercicio, netas de reaseguro",
     {u"Primas devengadas, seguro directo",
      u"Primas devengadas, reaseguro aceptado",
      u"Variación de la provisión para primas pendientes de cobro (+ ó -)",
      u"Primas del reaseguro cedido",
      u"Variación de la provisión para primas no consumidas y para riesgos en curso, seguro directo",
      u"Variación de la provisión para primas no consumidas y para riesgos en curso, reaseguro aceptado",
      u"Variación de la provisión para primas no consumidas y para riesgos en curso, reaseguro cedido",
      u"Primas imputadas al ejercicio, netas de reaseguro"},
     {7},
     u"C1 C0 0 1 2 3 4 5 6",
     {}},
    {u"ING_INV_VIDA_200A", u"frm200A_Ing_Inv_Vida", u"Ingresos de las inversiones",
     {u"Ingresos procedentes de las inversiones materiales",
      u"Ingresos procedentes de las inversiones financieras",
      u"Aplicaciones de correcciones de valor de las inversiones",
      u"Beneficios en realización de las inversiones",
      u"Ingresos de las inversiones"},
     {4},
     u"C1 C0 0 1 2 3",
     {}},
    {u"SINIES_VIDA_200A", u"frm200A_Sinies_Vida", u"Siniestralidad del ejercicio, neta de reaseguro",
     {u"Prestaciones pagadas, seguro directo",
      u"Prestaciones pagadas, reaseguro aceptado",
      u"Prestaciones pagadas, reaseguro cedido (-)",
      u"Variación de la provisión para prestaciones, seguro directo (+ ó -)",
      u"Variación de la provisión para prestaciones, reaseguro aceptado (+ ó -)",
      u"Variación de la provisión para prestaciones, reaseguro cedido (+ ó -)",
      u"Gastos imputables a prestaciones",
      u"Siniestralidad del ejercicio, neta de reaseguro"},
     {7},
     u"C1 C0 0 1 2 3 4 5 6",
     {}},
    {u"VAR_PROV_TEC_200A", u"frm200A_Var_Prov_Tec", u"Variación de otras provisiones técnicas, netas de reaseguro",
     {u"Provisiones para seguros de vida, seguro directo (+ ó -)",
      u"Provisiones para seguros de vida, reaseguro aceptado (+ ó -)",
      u"Provisiones para seguros de vida, reaseguro cedido (+ ó -)",
      u"Provisiones para seguros de vida cuando el riesgo de la inversión lo asuman los tomadores de",
      u"Variación de otras provisiones técnicas, netas de reaseguro"},
     {4},
     u"C1 C0 0 1 2 3",
     {}},
    {u"PAR_BENEF_VIDA_200A", u"frm200A_Par_Benef_Vida", u"Participación en beneficios y extornos",
     {u"Prestaciones y gastos por participación en beneficios y extornos",
      u"Variación de la provisión para participación en beneficios y extornos (+ ó -)",
      u"Participación en beneficios y extornos"},
     {2},
     u"C1 C0 0 1",
     {}},
    {u"GAS_EXP_VIDA_200A", u"frm200A_Gas_Exp_Vida", u"Gastos de explotación netos",
     {u"Gastos de adquisición",
      u"Variación del importe de los gastos de adquisición diferidos",
      u"Gastos de administración",
      u"Comisiones y participaciones en el reaseguro cedido y retrocedido (-)",
      u"Gastos de explotación netos"},
     {4},
     u"C1 C0 0 2 3 1",
     {}},
    {u"GAS_TEC_VIDA_200A", u"frm200A_Gas_Tec_Vida", u"Otros gastos técnicos",
     {u"Variación de provisiones por insolvencias (+ ó -)",
      u"Variación de provisiones por depreciación del inmovilizado (+ ó -)",
      u"Otros",
      u"Otros gastos técnicos"},
     {3},
     u"C1 C0 0 1 2",
     {}},
    {u"GAS_INV_VIDA_200A", u"frm200A_Gas_Inv_Vida", u"Gastos de las inversiones",
     {u"Gastos de gestión de las inversiones",
      u"Amortización de inversiones materiales",
      u"Provisiones de inversiones materiales",
      u"Provisiones de inversiones financieras",
      u"Pérdidas procedentes de las inversiones materiales",
      u"Pérdidas procedentes de las inversiones financieras",
      u"Gastos de las inversiones"},
     {6},
     u"C1 C0 0 1 2 3 4 5",
     {}},
    {u"ING_INV_NOTEC_200A", u"frm200A_Ing_Inv_Notec", u"Ingresos de las inversiones",
     {u"Ingresos procedentes de las inversiones materiales",
      u"Ingresos procedentes de las inversiones financieras",
      u"Aplicaciones de correcciones de valor de las inversiones",
      u"Beneficios en realización de las inversiones",
      u"Ingresos de las inversiones"},
     {4},
     u"C1 C0 0 1 2 3",
     {}},
    {u"GAS_INV_NOTEC_200A", u"frm200A_Gas_Inv_Notec", u"Gastos de las inversiones",
     {u"Gastos de inversiones y cuentas financieras",
      u"Gastos de inversiones materiales",
      u"Amortización de inversiones materiales",
      u"Provisiones de inversiones materiales",
      u"Provisiones de inversiones financieras",
      u"Pérdidas procedentes de las inversiones materiales",
      u"Pérdidas procedentes de las inversiones financieras",
      u"Gastos de las inversiones"},
     {7},
     u"C0 C1 0 2 3 4 5 6 1",
     {}},
    {u"PYG_200A", u"frm200A_Pyg", u"Cuenta de pérdidas y ganancias",
     {u"Primas imputadas al ejercicio, netas de reaseguro",
      u"Ingresos de las inversiones",
      u"Otros ingresos técnicos",
      u"Siniestralidad del ejercicio, neta de reaseguro",
      u"Var. de otras prov. técnicas, netas de reaseguro (+ ó -)",
      u"Participación en beneficios y extornos",
      u"Gastos de explotación netos",
      u"Variación de la provisión de estabilización (+ ó -)",
      u"Otros gastos técnicos",
      u"Gastos de las inversiones",
      u"Subtotal (resultado de la cuenta técnica del seguro no vida)",
      u"Primas imputadas al ejercicio, netas de reaseguro",
      u"Ingresos de las inversiones",
      u"Plusvalías no realizadas de las inversiones",
      u"Otros ingresos técnicos",
      u"Siniestralidad del ejercicio, neta de reaseguro",
      u"Var. de otras prov. técnicas, netas de reaseguro (+ ó -)",
      u"Participación en beneficios y extornos",
      u"Gastos de explotación netos",
      u"Otros gastos técnicos",
      u"Gastos de las inversiones",
      u"Minusvalías no realizadas de las inversiones",
      u"Subtotal (resultado de la cuenta técnica del seguro vida)",
      u"Resultado de la cuenta técnica del seguro de no vida",
      u"Resultado de la cuenta técnica del seguro de vida",
      u"Ingresos de las inversiones",
      u"Gastos de las inversiones",
      u"Otros ingresos",
      u"Otros gastos",
      u"Ingresos extraordinarios",
      u"Gastos extraordinarios",
      u"Impuestos sobre beneficios",
      u"Resultado del ejercicio",
      u"Comunicación del volumen de operaciones del conjunto de las entidades del grupo"},
     {0, 1, 3, 5, 6, 8, 9, 10, 11, 12, 15, 16, 17, 18, 19, 20, 22, 23, 24, 25, 26, 32, 33},
     u"C0 C1 B1 B0 B2 B3 B4 B5 B6 7 2 4 B11 B7 B8 B9 B10 B14 B12 B13 13 14 21 B16 B15 B17 28 29 27 31 30",
     {u"PRIM_NOVIDA_200A", u"ING_INV_NOVIDA_200A", u"SINIES_NOVIDA_200A", u"PAR_BENEF_NOVIDA_200A", u"GAS_EXP_NOVIDA_200A", u"GAS_TEC_NOVIDA_200A", u"GAS_INV_NOVIDA_200A", u"PRIM_VIDA_200A", u"ING_INV_VIDA_200A", u"SINIES_VIDA_200A", u"VAR_PROV_TEC_200A", u"PAR_BENEF_VIDA_200A", u"GAS_EXP_VIDA_200A", u"GAS_TEC_VIDA_200A", u"GAS_INV_VIDA_200A", u"ING_INV_NOTEC_200A", u"GAS_INV_NOTEC_200A", u"VOLUMEN_OPER_G"}},
    {u"DIS_200A", u"frm200A_Dis", u"Distribución de resultados",
     {u"Pérdidas y ganancias",
      u"Remanente",
      u"Reservas voluntarias",
      u"Otras reservas",
      u"Total base reparto",
      u"A reservas",
      u"(Coop.) Fondo de reserva obligatoria",
      u"(Coop.) Fondo de educación y promoción",
      u"A reserva para inversiones productivas (art.39, NF 3/96)",
      u"A reservas especiales",
      u"A reservas voluntarias",
      u"A otras reservas",
      u"A dividendos",
      u"A compensación de pérdidas ejercicio anterior",
      u"A remanente",
      u"A otras aplicaciones",
      u"Total distribuido",
      u"Fecha distribución dividendos"},
     {0, 4, 16},
     u"C1 C0 1 2 3 5 6 7 8 9 10 11 12 13 14 15 17",
     {},
     {{20, u"A resultados negativos de ejercicios anteriores"}}},
};

// The table keeps plain UTF-16 literals, and a string is made from one only where it is needed. No
// length is passed, so the text is read up to its terminating zero.
QString texto(const char16_t* t) { return QString::fromUtf16(t); }

// GoogleTest finds this by the type of its argument and uses it to show the parameter of a failed
// test. Without it the row would be printed as raw bytes. It has to stay in the namespace of
// `PaginaSeguro` to be found.
void PrintTo(const PaginaSeguro& p, std::ostream* os) { *os << texto(p.clave).toStdString(); }

// The control of a reference ("edText(3)", "Cmd(0)").
QWidget* objWidget(PantallaApartado& pagina, const QString& referencia) {
  // The text before the parenthesis is the control's name; what follows, less its last character,
  // is the index. "cmdPantalla(12)" gives "cmdPantalla" and "12)", and so 12. The parenthesis is
  // required, as `chopped(1)` may not be applied to an empty string.
  return pagina.objWidget(referencia.section(u'(', 0, 0), referencia.section(u'(', 1).chopped(1).toInt());
}

// Expands the short notation of `foco`, keeping its order. The first letter decides the control
// and the rest is its index, so "B12" becomes "cmdPantalla(12)"; anything that starts with neither
// C nor B is taken as the number of a box, and "10" becomes "edText(10)".
QStringList referencias(const char16_t* foco) {
  QStringList r;
  // Empty parts are skipped so that a doubled space in the table does not turn into a box without
  // a number.
  for (const QString& t : texto(foco).split(u' ', Qt::SkipEmptyParts)) {
    if (t.startsWith(u'C'))
      r << u"Cmd(%1)"_s.arg(t.mid(1));
    else if (t.startsWith(u'B'))
      r << u"cmdPantalla(%1)"_s.arg(t.mid(1));
    else
      r << u"edText(%1)"_s.arg(t);
  }
  // The references are spelt as `strReferencia` gives them for the stored layout, which lets the
  // two lists be compared as text, and in the form that `objWidget` can take apart.
  return r;
}

// Fixture of both tests. It holds no data: what it adds to `PruebaEstados` is a way to open the
// page of a row and a way to name the control that has the focus.
class PaginasSeguros : public PruebaEstados, public ::testing::WithParamInterface<PaginaSeguro> {
 protected:
  // Opens the page that a row describes. The caller owns it, and the widgets a test obtains from
  // the page are plain pointers that must not be used after it is gone.
  std::unique_ptr<PantallaApartado> mostrar(const PaginaSeguro& e) {
    // The base class has to be named: the `mostrar` declared here hides the inherited one, and a
    // plain call with two strings would not compile.
    return PruebaEstados::mostrar(texto(e.ventana), texto(e.clave));
  }

  // The reference of the control that holds the focus.
  static QString conFoco(PantallaApartado& pagina, const QStringList& refs) {
    // Null when no widget of the program has the focus, for instance while its window is not
    // active. The loop then finds no match, since neither comparison holds for a null widget, and
    // the last line answers "(nada)".
    QWidget* foco = QApplication::focusWidget();
    // The focus may rest on a widget inside the control and not on the control itself, so an
    // ancestor counts as a match too. References that lead to no widget are passed over.
    for (const QString& r : refs)
      if (QWidget* w = objWidget(pagina, r); w && (w == foco || w->isAncestorOf(foco))) return r;
    // Focus on a control outside the list is reported by its object name, so the failure message
    // tells where Tab went astray.
    return foco ? foco->objectName() : u"(nada)"_s;
  }
};

// The checks go from what the page shows to how it behaves: title, boxes, detail buttons, focus
// order, and last the button that leaves it. The walk moves the focus and Cmd(1) changes the
// page's state, so checks on the page as it loads belong before them.
TEST_P(PaginasSeguros, CadaPaginaMuestraSusCasillasComoSeDescriben) {
  const PaginaSeguro& e = GetParam();
  std::unique_ptr<PantallaApartado> pagina = mostrar(e);
  // Stops the test here, as everything below dereferences the page.
  ASSERT_TRUE(pagina);

  PaginasPrueba::comprobarTitulo(*pagina, texto(e.titulo));
  const int n = static_cast<int>(e.etiquetas.size());
  // Counting the boxes catches one that the page has and the table does not, which the loops below
  // would never visit. DIS_200A has 18 captions in its run and one more in `otras`, so 19 boxes
  // are expected.
  EXPECT_EQ(static_cast<int>(pagina->findChildren<edText*>().size()), n + static_cast<int>(e.otras.size()));
  // On DIS_200A this is box 20, out of reach of the loop over the run, which ends at 17. These
  // boxes go through `comprobarCaja` as computed without being listed in `calculadas`.
  for (const auto& [i, caption] : e.otras) {
    SCOPED_TRACE(u"edText(%1)"_s.arg(i).toStdString());
    auto* etiqueta = qobject_cast<QLabel*>(pagina->objWidget(u"lbl"_s, i));
    // The cast gives null both when there is no control with that index and when it is not a
    // label, so this covers the two cases before the text is read.
    ASSERT_NE(etiqueta, nullptr);
    EXPECT_EQ(etiqueta->text(), texto(caption));
    PaginasPrueba::comprobarCaja(*pagina, i, true);
  }
  const QSet<int> calculadas(e.calculadas.begin(), e.calculadas.end());
  for (int i = 0; i < n; ++i) {
    // Puts the box's reference in the message of any failure within this turn of the loop,
    // including those raised inside `comprobarCaja`, which would otherwise not tell which row of
    // the page was wrong.
    SCOPED_TRACE(u"edText(%1)"_s.arg(i).toStdString());
    auto* etiqueta = qobject_cast<QLabel*>(pagina->objWidget(u"lbl"_s, i));
    ASSERT_NE(etiqueta, nullptr);
    EXPECT_EQ(etiqueta->text(), texto(e.etiquetas[i]));
    const bool calculada = calculadas.contains(i);
    PaginasPrueba::comprobarCaja(*pagina, i, calculada);
    edText* c = PaginasPrueba::caja(*pagina, i);
    // The members of the box are called directly from here on, so a missing box has to end the
    // test instead of being noted.
    ASSERT_NE(c, nullptr);
    // Flat, borderless, white while it has the focus, its button hidden.
    EXPECT_EQ(c->Appearance(), 0);
    EXPECT_EQ(c->BorderStyle(), 0);
    EXPECT_EQ(colorVB(c->BackColorOnFocus()), QColor(Qt::white));
    EXPECT_FALSE(c->VisibleBoton());
    EXPECT_FALSE(c->EnabledBoton());
    if (!calculada) {
      // Asked of entry boxes only. The white background while focused, checked above, is asked of
      // computed boxes as well.
      EXPECT_EQ(colorVB(c->BackColor()), QColor(Qt::white));
    }
  }

  // Detail buttons, in button order, with the page each opens.
  QStringList esperados;
  // The expected keys are joined in one list so that a button missing, added or moved shows up in
  // a single comparison. A page without detail buttons compares two empty lists.
  for (const char16_t* d : e.detalles) esperados << texto(d);
  EXPECT_EQ(PaginasPrueba::detalles(*pagina), esperados);

  // The focus order, stored with the layout, followed by the window, and
  // what the Tab key does: round the order, never stopping on a computed box.
  const QStringList orden = referencias(e.foco);
  // Takes from the stored order only as many controls as the table names; what the layout lists
  // after them is not compared. If it lists fewer, the shorter list fails the comparison below.
  QStringList guardado;
  for (const ControlDiseno* f : pagina->objDiseno().colOrdenTabulacion())
    if (guardado.size() < orden.size()) guardado << f->strReferencia();
  EXPECT_EQ(guardado, orden);
  // The stored order is only data; this second comparison is on the focus chain of the window
  // itself, so a layout that is right but not applied fails here and not above.
  EXPECT_EQ(PaginasPrueba::cadenaFoco(*pagina, orden), orden);
  pagina->activateWindow();
  // A widget gets the keyboard focus only in an active window, and activation is asynchronous.
  // Without this wait `focusWidget()` could still be null when the walk begins.
  ASSERT_TRUE(QTest::qWaitForWindowActive(pagina.get()));
  // The walk starts at a known control, whatever held the focus before, because `recorrido` is
  // compared from its first element.
  objWidget(*pagina, orden.first())->setFocus(Qt::TabFocusReason);
  QStringList recorrido;
  // Each turn notes the control and then presses Tab, so there are as many presses as controls.
  // For "C1 C0 0 1 2" the five turns note Cmd(1), Cmd(0) and the boxes 0, 1 and 2, and the fifth
  // press has to lead back to Cmd(1).
  for (int i = 0; i < orden.size(); ++i) {
    recorrido << conFoco(*pagina, orden);
    // The key is sent to the widget that has the focus at that moment, which may be one inside the
    // box, and so it is asked for again on each turn.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  EXPECT_EQ(recorrido, orden);
  // Checks the effect of the last press, which `recorrido` does not contain: the order closes into
  // a ring.
  EXPECT_EQ(conFoco(*pagina, orden), orden.first());

  PaginasPrueba::pulsar(*pagina, u"Cmd"_s, 1);
  // The state is read after Cmd(1) has been pressed. The distribution test expects 4 from the same
  // call on a page that is still open, so the order of these two lines matters.
  EXPECT_EQ(pagina->Estado(), 6);
}

// In Basque every text of the page is its own: the title and each label
// are there and none is the Spanish one.
TEST_P(PaginasSeguros, EnEuskeraCadaTextoEsPropio) {
  // The same rows serve for Basque, with their Spanish texts used as the ones that must not
  // appear; the Basque texts themselves are not written in the table.
  const PaginaSeguro& e = GetParam();
  // The language is the whole program's: the test gives it back.
  const std::shared_ptr<void> devolver(nullptr, [idioma = idiomaActual()](void*) { establecerIdiomaActual(idioma); });
  // Comes after `devolver`, which captured the previous language when it was created; the other
  // way round it would give back the one set here. A `shared_ptr` runs its deleter even for a null
  // pointer, so the language is also restored when an ASSERT leaves the test early.
  entorno().servidor().strIdioma(u"EUS"_s);
  // The page is opened once the language has been changed. Being declared after `devolver`, it is
  // destroyed first, and the language goes back when the page no longer exists.
  std::unique_ptr<PantallaApartado> pagina = mostrar(e);
  ASSERT_TRUE(pagina);
  auto* titulo = qobject_cast<QLabel*>(pagina->objWidget(u"lblTitulo"_s, 0));
  ASSERT_NE(titulo, nullptr);
  // An empty title also differs from the Spanish one, so it has to be ruled out separately for the
  // next check to mean anything.
  EXPECT_FALSE(titulo->text().isEmpty());
  EXPECT_NE(titulo->text(), texto(e.titulo));
  for (int i = 0; i < static_cast<int>(e.etiquetas.size()); ++i) {
    auto* etiqueta = qobject_cast<QLabel*>(pagina->objWidget(u"lbl"_s, i));
    ASSERT_NE(etiqueta, nullptr) << i;
    // Trimmed first, so that a label holding only spaces counts as having no text.
    EXPECT_FALSE(etiqueta->text().trimmed().isEmpty()) << i;
    // A caption that is rightly the same in both languages would fail here; none of the rows
    // allows for an exception.
    EXPECT_NE(etiqueta->text(), texto(e.etiquetas[i])) << i;
  }
  // The ampersand is Qt's mark for the shortcut letter. `text()` returns it along with the word,
  // so it belongs to the expected value.
  EXPECT_EQ(qobject_cast<QAbstractButton*>(pagina->objWidget(u"Cmd"_s, 0))->text(), u"&Onartu"_s);
  // Leaves the page through its own button, as the Spanish test does, before it is destroyed.
  PaginasPrueba::pulsar(*pagina, u"Cmd"_s, 1);
}

// Each row is used by the two tests above, so the 34 pages make 68 tests, and a new page needs
// only a row in `kPaginas`.
INSTANTIATE_TEST_SUITE_P(Modelo200A, PaginasSeguros, ::testing::ValuesIn(kPaginas),
                         [](const ::testing::TestParamInfo<PaginaSeguro>& info) {
                           // The key fits as the end of a test's name because it has only letters,
                           // digits and underscores; the title would not do, with its spaces and
                           // accents and its repetition on twin pages.
                           return QString::fromUtf16(info.param.clave).toStdString();
                         });

}  // namespace
}  // namespace quelt::pruebas
