/*
 * Checks the pages of model 200B against a table that describes what the user should see on each.
 * One row of the table drives three tests: the layout and tab order in Spanish, the texts in
 * Basque, and the separation of records between a summary and its detail pages. The first two open
 * a real window through mostrar, inspect its widgets by control name and index, and close by
 * pressing Cancelar; the third reads only the page definitions from the server. The expected tab
 * order is not written out in the table but built from the row by ordenEsperado.
 */
#include "paginasprueba.h"
#include "prueba200b.h"

#include "controls/edtext.h"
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

// The order in which a page's form stores its tab stops.
enum class Orden {
  // Aceptar is Cmd(0) and Cancelar is Cmd(1) throughout, as ordenEsperado spells out.
  BotonesPrimero,          // Aceptar, Cancelar, the boxes
  CajasPrimero,            // the boxes, Aceptar, Cancelar
  CajasCancelarAceptar,    // the boxes, Cancelar, Aceptar
  // The only order that also depends on detalles and totales, so a row that uses it must fill
  // both.
  Resumen,                 // Cancelar, Aceptar, the left buttons and boxes, the right ones, the totals
};

// One statement page as its user sees it: the captions of its lines by box
// index, which boxes are computed, which only look computed, the page each
// detail button opens (in button order) and the indexes of the two totals
// of a summary page.
struct PaginaEsperada {
  // Key of the page on the server. It is passed to mostrar and objDefPantalla, gives the test its
  // name, and is the same kind of key that detalles lists, so it has to be unique in the table.
  const char16_t* clave;
  // Name of the window, given apart from the key because one can't be worked out from the other:
  // RENT_FIJA_200B opens frm200B_RENT_FIJA, but INMOVILIZADO_200B opens frm200B_INMOVILIZADO_200B.
  const char16_t* ventana;
  const char16_t* titulo;
  const char16_t* tituloEus;
  // The index is shared by the caption lbl(i) and the box edText(i). The list has to be complete,
  // since its size is compared with the number of boxes on the page. Captions are compared letter
  // by letter, including double blanks and the spelling on the form.
  std::vector<std::pair<int, const char16_t*>> lineas;
  std::vector<int> calculadas;
  // A box here has the look of a computed one without being listed in calculadas. The one case is
  // edText(3) of FON_ESP_200B, which is a sum when its three lines are filled and otherwise keeps
  // what the user typed.
  std::vector<int> grises;
  // Position in this list is the index of the cmdPantalla button, so reordering the entries
  // changes what is tested. For the summaries the first half belongs to the left column and the
  // second half to the right one.
  std::vector<const char16_t*> detalles;
  Orden orden;
  // Left total first, then right. The first index also marks where the left column ends: with {15,
  // 30}, boxes 0 to 14 are on the left and 16 to 29 on the right. Other pages leave it empty, and
  // their total box then counts as an ordinary box in the tab order.
  std::vector<int> totales = {};
  std::vector<int> conBoton = {};  // the lines of the detail buttons, in button order
  // Kept apart from lineas because these labels have no edText, and putting them there would upset
  // the count of boxes. Their indexes follow the last box, such as 31 and 32 after box 30.
  std::vector<std::pair<int, const char16_t*>> rotulos = {};  // headings without a box
};

// Numbers the captions one after another from desde, so a caption inserted in the middle shifts
// the index of all that follow it, and calculadas, totales and conBoton must be shifted with them.
// Three texts with desde = 16 get 16, 17 and 18.
std::vector<std::pair<int, const char16_t*>> seguidas(std::initializer_list<const char16_t*> textos, int desde = 0) {
  std::vector<std::pair<int, const char16_t*>> lineas;
  for (const char16_t* t : textos) lineas.emplace_back(desde++, t);
  return lineas;
}

// One row per page, in no order that the tests depend on, unlike the page list of the calculation
// tests. Members after orden may be left out and are then empty.
const PaginaEsperada kPaginas[] = {
    {u"BAL_200B", u"frm200B_BAL", u"Balance", u"Balantzea",
     [] {
       // Sixteen captions, so the assets take indexes 0 to 15 and the total falls on 15, the first
       // value of totales.
       auto l = seguidas({u"Caja y bancos centrales", u"Entidades de crédito",
                          u"Crédito a las administraciones públicas españolas", u"Crédito a otros sectores residentes",
                          u"Créditos  a no residentes", u"Cartera de renta fija", u"Activos dudosos",
                          u"Cartera de renta variable", u"Inmovilizado",
                          u"Aplicación fondo obra social/fondo de educación y promoción", u"Activos inmateriales",
                          u"Valores propios y accionistas", u"Cuentas diversas", u"Cuentas de periodificación",
                          u"Pérdidas pendientes de regularizar", u"Total activo"});
       // The liabilities have to start at 16, right after the total of the assets. Their fifteen
       // captions end at 30, the second value of totales.
       auto p = seguidas({u"Banco de España", u"Entidades de crédito",
                          u"Acreedores. Administraciones Públicas Españolas", u"Acreedores. Otros sectores residentes",
                          u"Acreedores no residentes", u"Emprésitos y otros valores negociables",
                          u"Financiaciones subordinadas", u"Cuentas diversas", u"Cuentas de periodificación",
                          u"Fondos especiales", u"Capital o fondo de dotación", u"Reservas",
                          u"Fondo obra social/fondo educación y promoción", u"Beneficios", u"Total Pasivo"},
                         16);
       // Appending keeps the indexes in rising order, which ordenEsperado relies on because it
       // lists the boxes in the order of lineas.
       l.insert(l.end(), p.begin(), p.end());
       return l;
     }(),
     {5, 7, 8, 12, 14, 15, 19, 23, 25, 27, 29, 30}, {},
     {u"RENT_FIJA_200B", u"RENT_VAR_200B", u"INMOVILIZADO_200B", u"ACTIVO_CUEN_DIV_200B", u"PERD_ANT_REG_200B",
      u"ACRE_OTR_RES_200B", u"PASIVO_CUEN_DIV_200B", u"FON_ESP_200B", u"RESERVAS_200B", u"BENEFICIOS_200B"},
     Orden::Resumen, {15, 30}, {5, 7, 8, 12, 14, 19, 23, 25, 27, 29}, {{31, u"Activo"}, {32, u"Pasivo"}}},
    {u"RENT_FIJA_200B", u"frm200B_RENT_FIJA", u"Cartera de renta fija", u"Errenta finkoko zorroa",
     seguidas({u"Renta fija. Certificados del Banco de España", u"Renta fija. De administraciones publicas",
               u"Renta fija. De entidades de Crédito", u"Renta fija. De otros sectores residentes y no residentes",
               u"Cartera de renta fija"}),
     {4}, {}, {}, Orden::BotonesPrimero},
    {u"RENT_VAR_200B", u"frm200B_RENT_VAR", u"Cartera de renta variable", u"Errenta aldakorreko zorroa",
     seguidas({u"Participaciones en entidades de crédito del grupo", u"Participaciones en otras empresas del grupo",
               u"Participaciones en otras entidades de crédito", u"Participaciones en otras empresas",
               u"Otras aciones y otros títulos de renta variable", u"Cartera de renta variable"}),
     {5}, {}, {}, Orden::BotonesPrimero},
    {u"INMOVILIZADO_200B", u"frm200B_INMOVILIZADO_200B", u"Inmovilizado", u"Ibilgetua",
     seguidas({u"Mobiliario, instalaciones y vehículos", u"Inmuebles",
               u"Inmovilizado procedente de adjudicaciones o recuperaciones",
               u"Derechos sobre bienes tomados en arrendamiento financiero", u"Inmovilizado"}),
     {4}, {}, {}, Orden::BotonesPrimero},
    {u"ACTIVO_CUEN_DIV_200B", u"frm200B_ACTIVO_CUEN_DIV", u"Cuentas diversas", u"Hainbat kontu",
     seguidas({u"Dividendos activos a cuenta", u"Hacienda pública: saldos fiscales recuperables",
               u"Otras cuentas diversas", u"Cuentas diversas"}),
     {3}, {}, {}, Orden::BotonesPrimero},
    {u"PERD_ANT_REG_200B", u"frm200B_PERD_ANT_REG", u"Perdidas pendientes de regularizar",
     u"Erregularizatu gabeko galerak",
     seguidas({u"Pérdidas de ejercicios anteriores", u"Pérdidas del ejercicio", u"Perdidas pendientes de regularizar"}),
     {1, 2}, {}, {}, Orden::BotonesPrimero},
    {u"ACRE_OTR_RES_200B", u"frm200B_ACRE_OTR_RES", u"Acreedores. Otros sectores residentes",
     u"Hartzekodunak. Egoiliarren beste sektore batzuk",
     seguidas({u"Acreedores. Otros sectores residentes. Cuentas corrientes",
               u"Acreedores. Otros sectores residentes. Cuentas de ahorro",
               u"Acreedores. Otros sectores residentes. Imposiciones a plazo",
               u"Acreedores. Otros sectores residentes. Cesión temporal de activos",
               u"Acreedores. Otros sectores residentes. Otras cuentas", u"Acreedores. Otros sectores residentes"}),
     {5}, {}, {}, Orden::BotonesPrimero},
    {u"PASIVO_CUEN_DIV_200B", u"frm200B_PASIVO_CUEN_DIV", u"Cuentas diversas", u"Hainbat kontu",
     seguidas({u"Impuestos sobre beneficios diferido", u"Otras cuentas diversas", u"Cuentas diversas"}),
     {2}, {}, {}, Orden::BotonesPrimero},
    {u"FON_ESP_200B", u"frm200B_FON_ESP", u"Fondos especiales", u"Funts bereziak",
     seguidas({u"Fondos de insolvencias con cobertura específica", u"Fondos de insolvencias con cobertura genética",
               u"Fondos de insolvencias con cobertura estadística", u"Fondo de insolvencias",
               u"Fondo de riesgo país", u"Fondo de flutuación de valores de renta fija",
               u"Fondo de flutuación de valores de renta variable", u"Provisiones por operaciones  de futuro",
               u"Fondo de cobertura de inmovilizado", u"Fondo de pensiones interno", u"Provisión para impuestos",
               u"Fondos específicos para cobertura de otros activos", u"Otras provisiones para riesgos y cargas",
               u"Bloqueo de beneficios", u"Fondo para riesgos generales", u"Fondos especiales"}),
     {15}, {3}, {}, Orden::CajasPrimero},
    {u"RESERVAS_200B", u"frm200B_RESERVAS", u"Reservas", u"Erreserbak",
     seguidas({u"Príma emisión de acciones", u"Regularizaciones balance", u"Otras reservas", u"Reservas"}),
     {3}, {}, {}, Orden::CajasPrimero},
    {u"BENEFICIOS_200B", u"frm200B_BENEFICIOS", u"Beneficios", u"Irabaziak",
     seguidas({u"Remanente", u"Beneficio del ejercicio", u"Beneficios"}),
     {1, 2}, {}, {}, Orden::CajasPrimero},
    {u"PYG_200B", u"frm200B_PYG", u"Cuenta de perdidas y ganancias (Resumen)",
     u"Galeren eta irabazien kontua (Laburpena)",
     seguidas({u"Intereses y cargas asimiladas", u"Corretajes y comisiones varias",
               u"Perdidas por operaciones financieras", u"Gastos de personal", u"Gastos generales",
               u"Contribuciones e impuestos", u"Amortizaciones y saneamientos de inmovilizado y activ",
               u"Quebrantos diversos", u"Insolvencias", u"Quebrantos extraordinarios",
               u"Impuestos sobre beneficios", u"Otros Impuestos", u"Beneficio neto", u"Total debe",
               u"Intereses y rendimientos asimilados", u"Rendimientos de la cartera de renta variable",
               u"Comisiones pecibidas", u"Beneficios por operaciones financieras",
               u"Recuperación de otros y de activos en suspenso", u"Productos diversos",
               u"Beneficios extraordinarios y atípicos", u"Perdidas netas",
               u"Comunicación de volumen de operaciones del conjunto de las entidades del grupo",
               u"Total haber"}),
     {0, 2, 3, 6, 9, 12, 13, 14, 15, 17, 20, 21, 22, 23}, {},
     {u"INT_CAR_ASI_200B", u"PER_OPE_FIN_200B", u"GAS_PER_200B", u"AMO_SAN_INMO_ACT_INMA_200B", u"QUE_EXTRA_200B",
      u"INT_REN_ASI_200B", u"DIVIDENDOS_200B", u"BENEF_OPE_FIN_200B", u"BENEF_EXT_ATI_200B", u"VOLUMEN_OPER_G"},
     Orden::Resumen, {13, 23}, {0, 2, 3, 6, 9, 14, 15, 17, 20, 22}, {{24, u"Debe"}, {25, u"Haber"}}},
    {u"INT_REN_ASI_200B", u"frm200B_INT_REN_ASI", u"Intereses y rendimientos asimilados",
     u"Interesak eta errendimendu parekatuak",
     seguidas({u"Intereses y rendimeintos asimilados. Banco de España y otros bancos centrales",
               u"Intereses y rendimientos asimilados. Entidades de credito",
               u"Intereses y rendimientos asimilados. Credito a administraciones publicas",
               u"Intereses y rendimientos asimilados. Credito a otros sectores residentes",
               u"Intereses y rendimientos asimilados. Credito a no residentes",
               u"Intereses y rendimientos asimilados. Activos dudosos",
               u"Intereses y rendimientos asimilados. Cartera de renta fija",
               u"Intereses y rendimientos asimilados. Otros", u"Intereses y rendiemientos asimilados"}),
     {8}, {}, {}, Orden::CajasCancelarAceptar},
    {u"INT_CAR_ASI_200B", u"frm200B_INT_CAR_ASI", u"Intereses y cargas asimiladas", u"Interesak eta karga parekatuak",
     seguidas({u"Intereses y cargas asimiladas.De Banco de España",
               u"Intereses y cargas asimiladas. De entidades de credito",
               u"Intereses y cargas asimiladas. De acreedores, administraciones publicas",
               u"Intereses y cargas asimiladas. De acreedores, otros sectores residentes",
               u"Intereses y cargas asimiladas. De acreedores no residentes",
               u"Intereses y cargas asimiladas. De empréstitos y otros valores negociables",
               u"Intereses y cargas asimiladas. De financiaciones subordinadas",
               u"Intereses y cargas asimiladas. Otros intereses y cargas", u"Intereses y cargas asimiladas"}),
     {8}, {}, {}, Orden::CajasCancelarAceptar},
    {u"DIVIDENDOS_200B", u"frm200B_DIVIDENDOS", u"Rendimientos de la cartera de renta variable",
     u"Errenta aldakorreko zorroaren errendimenduak",
     seguidas({u"Dividendos en participaciones del grupo", u"Dividendos de participaciones",
               u"Dividendos de otras acciones y otros títulos de renta variable",
               u"Rendimiento de la cartera de renta variable"}),
     {3}, {}, {}, Orden::BotonesPrimero},
    {u"BENEF_OPE_FIN_200B", u"frm200B_BENEF_OPE_FIN", u"Beneficios por operaciones financieras",
     u"Finantza-eragiketen irabaziak",
     seguidas({u"Beneficios en la cartera de negociación", u"Beneficios en la cartera de renta fija de inversión",
               u"Beneficios en la cartera de renta variable", u"Beneficios por la venta de otros activos financieros",
               u"Productos por otras operaciones de futuro", u"Productos por diferencias de cambio",
               u"Acreedores por valores", u"Beneficios por operaciones financieras"}),
     {7}, {}, {}, Orden::CajasPrimero},
    {u"PER_OPE_FIN_200B", u"frm200B_PER_OPE_FIN", u"Pérdidas por operaciones financieras", u"Finantza-eragiketen galerak",
     seguidas({u"Pérdidas en la cartera de negociación", u"Pérdidas en la cartera de renta fija de inversión",
               u"Pérdidas en la cartera de renta variable", u"Pérdidas por ventas de otros activos financieros",
               u"Quebrantos por otras operaciones de futuro", u"Quebrantos por diferencias de cambio",
               u"Acreedores por valores", u"Pérdidas por operaciones financieras"}),
     {7}, {}, {}, Orden::CajasPrimero},
    {u"GAS_PER_200B", u"frm200B_GAS_PER", u"Gastos de personal", u"Langile-gastuak",
     seguidas({u"Gastos de personal. Sueldos y gratificaciones", u"Gastos de personal. Cuotas  de la seguridad social",
               u"Gastos de personal. Dotaciones y aportaciones a fondos de pensiones internos y externos",
               u"Gastos de personal. Indemnizaciones por despidos", u"Gastos de personal. Gastos de formación",
               u"Gastos de personal. Otros gastos", u"Gastos de personal"}),
     {6}, {}, {}, Orden::CajasPrimero},
    {u"AMO_SAN_INMO_ACT_INMA_200B", u"frm200B_AMO_SAN_INMO_ACT_INMA",
     u"Amortizaciones y saneamientos de inmovilizado y activos inmateriales",
     u"Ibilgetuaren eta aktibo ukiezinen amortizazioak eta saneamenduak",
     seguidas({u"Amortizaciones y saneamientos. De mobiliario, instalaciones y vehiculos",
               u"Amortizaciones y saneamientos. De equipos de informatica",
               u"Amortizaciones y saneamientos. De inmuebles",
               u"Amortizaciones y saneamientos. De derechos sobre bienes tomados en arrendamientos financieros",
               u"Amortizaciones y saneamientos. De bienes recuperados de arrendamientos financieros",
               u"Amortizaciones y saneamientos. De gastos amortizables",
               u"Amortizaciones y saneamientos de inmovilizado y activos inmateriales"}),
     {6}, {}, {}, Orden::CajasPrimero},
    {u"BENEF_EXT_ATI_200B", u"frm200B_BENEF_EXT_ATI", u"Beneficios extraordinarios y atípicos",
     u"Aparteko irabaziak eta irabazi atipikoak",
     seguidas({u"Beneficios netos en venta de participaciones permanentes y cartera de inversión a vencimiento",
               u"Beneficios netos por enajenación del inmovilizado", u"Otros productos extraordinarios y atípicos",
               u"Beneficios extraordinarios y atípicos"}),
     {3}, {}, {}, Orden::BotonesPrimero},
    {u"QUE_EXTRA_200B", u"frm200B_QUE_EXTRA", u"Quebrantos extraordinarios", u"Aparteko galerak",
     seguidas({u"Perdidas netas en participacionespermanentes y cartera de inversión a vencimiento",
               u"Perdidas netas por enajenación de inmovilizado", u"Otras dotaciones a fondos especiales",
               u"Pagos a pensionistas y dotaciones y aportaciones extraordinarias a fondos de pensiones internos y "
               u"externos",
               u"Otros quebrantos extraordinarios", u"Quebrantos extraordinarios"}),
     {5}, {}, {}, Orden::CajasCancelarAceptar},
    {u"DIS_200B", u"frm200B_DIS", u"Distribución de Resultados", u"Emaitzen banaketa",
     seguidas({u"Beneficio neto", u"Remanente", u"Reservas voluntarias", u"Otras reservas", u"Total", u"A reservas ",
               u"(Coop.): Fondo de reserva obligatoria", u"(Coop.): Fondos educación y promoción",
               u"A reservas para inversiones productas (art, 39, NF 3/96)", u"Intereses aportaciones al capital",
               u"A dividendo activo", u"A dotación OS (Cajas)", u"A FRO y FEP (Cooperativas de crédito)",
               u"A retornos coorperativos (Cooperativas de credito)", u"A otras aplicaciones",
               u"A compensaciones pérdidas ejercicios anteriores", u"A remanente", u"Total",
               u"Fecha distribución dividendos", u"A resultados negativos de ejercicios anteriores"}),
     {0, 4, 17, 19}, {}, {}, Orden::CajasPrimero},
};

// Reads up to the terminating zero, so it fits only the literals of the table and not a buffer
// without an end mark.
QString texto(const char16_t* t) { return QString::fromUtf16(t); }

// Builds the name of a control in an array, for instance edText(5). The form must report its
// controls in this same spelling, because the tab orders are compared as text.
QString referencia(const char* control, int indice) { return u"%1(%2)"_s.arg(QLatin1String(control)).arg(indice); }

// The tab stops of a page in the order its form keeps them.
QStringList ordenEsperado(const PaginaEsperada& e) {
  // The boxes in the order of lineas, leaving out the totals of a summary. On a detail page
  // totales is empty and nothing is left out: RENT_FIJA_200B gives edText(0) to edText(4), its
  // total included.
  QStringList cajas;
  for (const auto& [i, t] : e.lineas)
    if (std::find(e.totales.begin(), e.totales.end(), i) == e.totales.end()) cajas << referencia("edText", i);
  switch (e.orden) {
    case Orden::BotonesPrimero: return QStringList{u"Cmd(0)"_s, u"Cmd(1)"_s} + cajas;
    case Orden::CajasPrimero: return cajas + QStringList{u"Cmd(0)"_s, u"Cmd(1)"_s};
    case Orden::CajasCancelarAceptar: return cajas + QStringList{u"Cmd(1)"_s, u"Cmd(0)"_s};
    // A summary can't be written as buttons plus one run of boxes, so it leaves the switch and is
    // put together column by column below.
    case Orden::Resumen: break;
  }
  // Both columns: their buttons, then their boxes; the totals last.
  const int mitad = static_cast<int>(e.detalles.size()) / 2;
  // For BAL_200B, with ten buttons and totals 15 and 30, mitad is 5 and the result is Cmd(1),
  // Cmd(0), cmdPantalla(0) to (4), edText(0) to (14), cmdPantalla(5) to (9), edText(16) to (29),
  // edText(15), edText(30). The halving holds only while both columns have the same number of
  // detail buttons, as in the two summaries.
  QStringList orden{u"Cmd(1)"_s, u"Cmd(0)"_s};
  for (int columna = 0; columna < 2; ++columna) {
    // Column 0 takes the buttons from 0 up to mitad, column 1 the rest, so with ten buttons the
    // ranges are 0 to 4 and 5 to 9.
    for (int b = columna * mitad; b < (columna + 1) * mitad; ++b) orden << referencia("cmdPantalla", b);
    // Comparing with the left total picks the column. In PYG_200B, with totals 13 and 23, box 12
    // is below 13 and goes left, while box 14 goes right. Both totals are skipped here because
    // they close the whole list.
    for (const auto& [i, t] : e.lineas)
      if ((i < e.totales[0]) == (columna == 0) && i != e.totales[0] && i != e.totales[1])
        orden << referencia("edText", i);
  }
  // The totals come after both columns, left before right, although the left one has a lower index
  // than any box of the right column.
  return orden << referencia("edText", e.totales[0]) << referencia("edText", e.totales[1]);
}

// Takes a whole row of the table as its parameter, so the three tests below run for every page.
class Paginas200B : public Prueba200B, public ::testing::WithParamInterface<PaginaEsperada> {};

// Failures marked EXPECT let the test go on and report every wrong line of a page at once, while
// ASSERT stops it where the next statement would use a null pointer or read past a list.
TEST_P(Paginas200B, CadaPaginaMuestraSusLineasComoSeDescriben) {
  const PaginaEsperada& e = GetParam();
  const std::unique_ptr<PantallaApartado> pagina = mostrar(texto(e.ventana), texto(e.clave));
  ASSERT_NE(pagina, nullptr);

  PaginasPrueba::comprobarTitulo(*pagina, texto(e.titulo));

  // The loop below finds only boxes that are missing or wrong. This count is what catches an extra
  // box on the form that the table doesn't mention.
  EXPECT_EQ(static_cast<int>(pagina->findChildren<edText*>().size()), static_cast<int>(e.lineas.size()));
  const QSet<int> calculadas(e.calculadas.begin(), e.calculadas.end());
  const QSet<int> grises(e.grises.begin(), e.grises.end());
  for (const auto& [i, caption] : e.lineas) {
    // Adds the box, such as edText(7), to failures raised inside comprobarCaja, which would
    // otherwise not tell which line they belong to.
    SCOPED_TRACE(referencia("edText", i).toStdString());
    // The cast gives null both when no such control exists and when it isn't a label, so one
    // assertion covers the two.
    auto* etiqueta = qobject_cast<QLabel*>(pagina->objWidget(u"lbl"_s, i));
    ASSERT_NE(etiqueta, nullptr);
    EXPECT_EQ(etiqueta->text(), texto(caption));
    // The two flags are passed separately because a box can look computed without being so: box 3
    // of FON_ESP_200B gives false and true.
    PaginasPrueba::comprobarCaja(*pagina, i, calculadas.contains(i), grises.contains(i));
  }
  for (const auto& [i, caption] : e.rotulos) {
    auto* rotulo = qobject_cast<QLabel*>(pagina->objWidget(u"lbl"_s, i));
    ASSERT_NE(rotulo, nullptr) << i;
    EXPECT_EQ(rotulo->text(), texto(caption));
  }

  // Detail buttons, in button order, each on the row of its line.
  QStringList esperados;
  for (const char16_t* d : e.detalles) esperados << texto(d);
  // Compares lists and not sets, so two buttons that had swapped their pages would fail here.
  EXPECT_EQ(PaginasPrueba::detalles(*pagina), esperados);
  // The loop uses one index for both lists, so a row with a button but no line for it has to stop
  // here. Detail pages have both lists empty and pass with 0 and 0.
  ASSERT_EQ(e.conBoton.size(), e.detalles.size());
  for (int b = 0; b < static_cast<int>(e.conBoton.size()); ++b) {
    // Button b stands immediately left of the box of its line.
    const int linea = e.conBoton[static_cast<size_t>(b)];
    QWidget* boton = pagina->objWidget(u"cmdPantalla"_s, b);
    QWidget* caja = PaginasPrueba::caja(*pagina, linea);
    ASSERT_TRUE(boton && caja) << b;
    // geometry() is measured from the parent widget, so the positions compared below mean
    // something only if button and box share one.
    EXPECT_EQ(boton->parentWidget(), caja->parentWidget()) << b;
    EXPECT_LE(boton->geometry().right(), caja->geometry().left()) << b;
    // Together with the check before it, this leaves a gap of a few pixels at most. For a box
    // whose left edge is 300, the right edge of the button may be 297, 298, 299 or 300.
    // QRect::right() is the last pixel inside the button, so 299 means that they touch exactly.
    EXPECT_GT(boton->geometry().right(), caja->geometry().left() - 4) << b;
    // Two pixels of play allow for a button and a box of different heights on the same row.
    EXPECT_NEAR(boton->geometry().center().y(), caja->geometry().center().y(), 2) << b;
  }

  // The tab order the form keeps, which the window follows.
  QStringList orden;
  // First the order stored in the design of the form is compared with the table, then the focus
  // chain of the live window with that stored order. A failure in only the second means that the
  // window doesn't follow its design.
  for (const ControlDiseno* f : pagina->objDiseno().colOrdenTabulacion()) orden << f->strReferencia();
  EXPECT_EQ(orden, ordenEsperado(e));
  EXPECT_EQ(PaginasPrueba::cadenaFoco(*pagina, orden), orden);

  // Leaves through Cancelar, and the page must then report 6 as its state.
  PaginasPrueba::pulsar(*pagina, u"Cmd"_s, 1);
  EXPECT_EQ(pagina->Estado(), 6);
}

// In Basque the page shows its Basque title and no caption of its Spanish.
TEST_P(Paginas200B, EnEuskeraCadaTextoEsElVasco) {
  const PaginaEsperada& e = GetParam();
  // The language is set before the page is opened, since the texts checked below are those it took
  // on while being shown.
  entorno().servidor().strIdioma(u"EUS"_s);
  const std::unique_ptr<PantallaApartado> pagina = mostrar(texto(e.ventana), texto(e.clave));
  // Put back before the first assertion, because a failed ASSERT returns from the test at once and
  // would skip a reset placed further down. The page keeps its Basque texts after this, which the
  // checks below depend on.
  entorno().servidor().strIdioma(u"CAS"_s);
  ASSERT_NE(pagina, nullptr);
  PaginasPrueba::comprobarTitulo(*pagina, texto(e.tituloEus));
  for (const auto& [i, caption] : e.lineas) {
    auto* etiqueta = qobject_cast<QLabel*>(pagina->objWidget(u"lbl"_s, i));
    ASSERT_NE(etiqueta, nullptr) << i;
    // An empty label would also differ from the Spanish caption, so the comparison that follows
    // would accept it. This check rules it out.
    EXPECT_FALSE(etiqueta->text().trimmed().isEmpty()) << i;
    // Both sides are trimmed so that a label differing only in outer blanks doesn't pass as
    // translated; the Spanish caption "A reservas " ends in one. The table has no Basque captions,
    // so the test shows that the text changed, not that it is the right one.
    EXPECT_NE(etiqueta->text().trimmed().toStdString(), texto(caption).trimmed().toStdString()) << i;
  }
  // The ampersand is part of the text of a Qt button and marks the shortcut letter, so it has to
  // be in the expected string.
  EXPECT_EQ(qobject_cast<QAbstractButton*>(pagina->objWidget(u"Cmd"_s, 0))->text(), u"&Onartu"_s);
  PaginasPrueba::pulsar(*pagina, u"Cmd"_s, 1);
}

// A summary and the pages it opens name disjoint records, so accepting the
// summary never writes over what a detail page accepted; each detail page
// has a record of its own.
TEST_P(Paginas200B, ElResumenYSusDetallesNoCompartenRegistros) {
  const PaginaEsperada& e = GetParam();
  // Only BAL_200B and PYG_200B list detail pages. For the others there is nothing to compare and
  // the test passes without asking the server.
  if (e.detalles.empty()) return;
  const DefPantallaPtr resumen = entorno().servidor().objDefPantalla(texto(e.clave));
  ASSERT_TRUE(resumen);
  // Starts with the records of the summary and grows with those of each detail page, so one set
  // serves to compare every page with all those before it.
  QSet<QString> vistos(resumen->colRegistros().begin(), resumen->colRegistros().end());
  // With no records at all in the summary, the checks for shared ones would pass without having
  // compared anything.
  EXPECT_FALSE(vistos.isEmpty());
  for (const char16_t* d : e.detalles) {
    // VOLUMEN_OPER_G in PYG_200B is the one entry without the suffix, so nine of its ten detail
    // pages are checked, and all ten of BAL_200B.
    if (!texto(d).endsWith(u"_200B"_s)) continue;  // pages of other parts of the program
    const DefPantallaPtr detalle = entorno().servidor().objDefPantalla(texto(d));
    ASSERT_TRUE(detalle) << texto(d).toStdString();
    // A detail page must name exactly one record, and its name must be the key of the page.
    EXPECT_EQ(detalle->colRegistros(), QStringList{texto(d)});
    for (const QString& r : detalle->colRegistros()) EXPECT_FALSE(vistos.contains(r)) << r.toStdString();
    // Added only after the check, or each page would collide with its own records. From here on, a
    // later detail page that names the same record fails too.
    vistos.unite(QSet<QString>(detalle->colRegistros().begin(), detalle->colRegistros().end()));
  }
}

// Three tests for each of the 22 rows make 66 in all. A row added to kPaginas is picked up by the
// three without further changes.
INSTANTIATE_TEST_SUITE_P(Modelo200B, Paginas200B, ::testing::ValuesIn(kPaginas),
                         [](const ::testing::TestParamInfo<PaginaEsperada>& info) {
                           // The keys hold only capitals, digits and underscores and none is
                           // repeated, which is what GoogleTest asks of these names. A failure
                           // then names the page, such as FON_ESP_200B, and not a position in the
                           // table.
                           return QString::fromUtf16(info.param.clave).toStdString();
                         });

}  // namespace
}  // namespace quelt::pruebas
