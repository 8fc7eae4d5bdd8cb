/*
 * Shows five model 201 statement pages in Spanish and then in Basque, and compares what each one
 * presents with a table written by hand. The table drives a parameterised test, so a page is
 * covered by adding an entry and needs no new test code. Every pass opens a page of its own,
 * checks title, captions, boxes and detail buttons, walks the Tab key once round, and cancels. The
 * language lives in the environment's server and not in the page, so it has to be set before the
 * page is shown. Focus is compared as text references such as edText(4), which two small helpers
 * produce from the table and from the live page.
 */
#include "modelo201.h"
#include "imprimirqt.h"
#include "paginasprueba.h"

#include "controls/edtext.h"
#include "controls/logic/colorvb.h"
#include "pages/template/pantallaapartado.h"
#include "sibling/servidoraplicaciones.h"

#include <QApplication>
#include <QLabel>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

// One caption in both languages. The index names the label and, unless the line is a heading, also
// the box beside it, so a number may be missing where the page has none: SUEL_SAL_201 goes 0, 2,
// 3.
struct Linea {
  int indice;
  const char16_t* cas;
  const char16_t* eus;
};

// One model 201 statement page as its user sees it in either language: its
// title, every caption (lbl(i) beside edText(i), and the headings that have
// no box), the computed boxes, the page each "..." button opens in button
// order, and the controls the Tab key visits from the first one on, in
// order ("edText(4-10)" is a run of boxes).
struct PaginaEsperada {
  // The key goes to mostrar together with the window name, and is also the suffix of the test's
  // name, so it must be unique within the table.
  const char16_t* clave;
  const char16_t* ventana;
  const char16_t* tituloCas;
  const char16_t* tituloEus;
  std::vector<Linea> lineas;
  // Indices that also appear in lineas. The expected number of boxes is the size of lineas less
  // the size of this list, so a heading entered here but not there, or entered twice, would upset
  // the count.
  std::vector<int> cabeceras;
  // Boxes the user cannot enter. They must stay out of tabulador, since the walk expects to visit
  // exactly the references listed there.
  std::vector<int> calculadas;
  std::vector<const char16_t*> detalles;
  // The walk starts at the first reference, which is not the same button on every page: BAL_201
  // and CARGAS_SOC_201 begin at Cmd(0), the others at Cmd(1).
  const char16_t* tabulador;
};

// The entries are filled by position, so the order of the fields in PaginaEsperada matters. As an
// example of how the lists fit together, DIS_201 has 19 lines of which 2 are headings, leaving 17
// boxes; 4 of those are computed, and the other 13 are the runs 1-3 and 5-14 of its Tab order.
const PaginaEsperada kPaginas[] = {
    {u"BAL_201", u"frm201_BAL", u"Balance: Activo y pasivo", u"Balantzea: Aktiboa eta pasiboa",
     {{0, u"Accionistas (socios) por desembolsos no exigidos", u"Akziodunak (bazkideak), eskatu gabeko ordainketengatik"},
      {1, u"Gastos de establecimiento", u"Ezarpen-gastuak"},
      {2, u"Inmovilizaciones inmateriales", u"Ibilgetu ukiezinak"},
      {3, u"Inmovilizaciones materiales", u"Ibilgetu materialak"},
      {4, u"Inmovilizaciones financieras", u"Finantza-ibilgetuak"},
      {5, u"Acciones propias", u"Akzio propioak"},
      {6, u"Deudores por operaciones de tráfico a largo plazo", u"Epe luzeko trafiko-eragiketengatiko zordunak"},
      {7, u"Gastos a distribuir en varios ejercicios", u"Hainbat ekitalditan banatu beharreko gastuak"},
      {8, u"Accionistas por desembolsos exigidos", u"Akziodunak, eskatutako ordainketengatik"},
      {9, u"Existencias", u"Izakinak"},
      {10, u"Deudores", u"Zordunak"},
      {11, u"Inversiones financieras temporales", u"Aldi baterako finantza-inbertsioak"},
      {12, u"Acciones propias a corto plazo", u"Epe laburreko akzio propioak"},
      {13, u"Tesorería", u"Diruzaintza"},
      {14, u"Ajustes por periodificación", u"Aldizkatze-doikuntzak"},
      {15, u"Total Activo", u"Aktiboa guztira"},
      {16, u"Capital suscrito", u"Harpidetutako kapitala"},
      {17, u"Prima de emisión", u"Jaulkipen-prima"},
      {18, u"Reserva de revalorización", u"Birbalioztapen-erreserba"},
      {19, u"Diferencias por ajuste de capital a Euros", u"Kapitala eurotara doitzeagatiko diferentziak"},
      {20, u"Reserva para inversiones en Canarias", u"Kanarietako inbertsioetarako erreserba"},
      {21, u"Reservas", u"Erreserbak"},
      {22, u"Remanente", u"Gaindikina"},
      {23, u"Resultados negativos de ejercicio anteriores", u"Aurreko ekitaldietako emaitza negatiboak"},
      {24, u"Pérdidas y ganancias (Beneficio o pérdida)", u"Galerak eta irabaziak (irabazia edo galera)"},
      {25, u"Dividendo a cuenta entregado en el ejercicio", u"Ekitaldian emandako konturako dibidendua"},
      {26, u"Acciones propias para reducción de capital", u"Kapitala murrizteko akzio propioak"},
      {27, u"Fondos propios", u"Funts propioak"},
      {28, u"Ingresos a distribuir en varios ejercicios", u"Hainbat ekitalditan banatu beharreko diru-sarrerak"},
      {29, u"Provisiones para riesgos y gastos", u"Arrisku eta gastuetarako hornidurak"},
      {30, u"Acreedores a largo plazo", u"Epe luzeko hartzekodunak"},
      {31, u"Acreedores a corto plazo", u"Epe laburreko hartzekodunak"},
      {32, u"Provisiones para riesgos y gastos a corto plazo", u"Epe laburreko arrisku eta gastuetarako hornidurak"},
      {33, u"Total Pasivo", u"Pasiboa guztira"},
      {34, u"Reserva de revalorización NF 6/96", u"6/96 FAren birbalioztapen-erreserba"},
      {35, u"Reserva para inversiones productivas", u"Inbertsio produktiboetarako erreserba"},
      {36, u"Anticipos recibidos sujetos y no exentos de IVA", u"Jasotako aurrerakinak, BEZari lotuak eta salbuetsi gabeak"},
      {37, u"Resto anticipos recibidos", u"Jasotako gainerako aurrerakinak"},
      {38, u"Total anticipos a cuenta recibidos por la declarante", u"Aitortzaileak jasotako konturako aurrerakinak guztira"},
      {39, u"Activo", u"Aktiboa"},
      {40, u"Pasivo", u"Pasiboa"}},
     {39, 40},
     {15, 24, 27, 33, 38},
     {},
     u"Cmd(0) Cmd(1) edText(0-14) edText(16-23) edText(25-26) edText(28-32) edText(34-37)"},
    {u"DIS_201", u"frm201_DIS", u"Distribución de resultados", u"Emaitzen banaketa",
     {{0, u"Pérdidas y ganancias", u"Galerak eta irabaziak"},
      {1, u"Remanente", u"Gaindikina"},
      {2, u"Reservas voluntarias", u"Borondatezko erreserbak"},
      {3, u"Otras reservas", u"Beste erreserba batzuk"},
      {4, u"Total base reparto", u"Banaketa-oinarria guztira"},
      {5, u"A reserva legal", u"Legezko erreserbara"},
      {6, u"A reserva inversiones productivas (art.39, NF 3/96)", u"Inbertsio produktiboetarako erreserbara (39. art., 3/96 FA)"},
      {7, u"A reservas especiales", u"Erreserba berezietara"},
      {8, u"A reservas voluntarias", u"Borondatezko erreserbetara"},
      {9, u"A otras reservas", u"Beste erreserba batzuetara"},
      {10, u"A dividendos", u"Dibidenduetara"},
      {11, u"Fecha distribución dividendos", u"Dibidenduak banatzeko data"},
      {12, u"A compensación pérdidas ejercicios anteriores", u"Aurreko ekitaldietako galerak konpentsatzera"},
      {13, u"A remanente", u"Gaindikinera"},
      {14, u"A otras aplicaciones", u"Beste aplikazio batzuetara"},
      {15, u"Total distribución", u"Banaketa guztira"},
      {16, u"Base de reparto", u"Banaketa-oinarria"},
      {17, u"Distribución", u"Banaketa"},
      {18, u"A resultados negativos de ejercicios anteriores", u"Aurreko ekitaldietako emaitza negatiboetara"}},
     {16, 17},
     {0, 4, 15, 18},
     {},
     u"Cmd(1) Cmd(0) edText(1-3) edText(5-14)"},
    {u"PYG_201", u"frm201_PYG", u"Cuenta de perdidas y ganancias (Resumen)", u"Galeren eta irabazien kontua (Laburpena)",
     {{0, u"Consumos de explotación", u"Ustiapen-kontsumoak"},
      {1, u"Sueldos, salarios y asimilados", u"Soldatak, alokairuak eta antzekoak"},
      {2, u"Cargas sociales", u"Gizarte-kargak"},
      {3, u"Gastos de personal", u"Langile-gastuak"},
      {4, u"Dotaciones para amortizaciones del inmovilizado", u"Ibilgetuaren amortizazioetarako zuzkidurak"},
      {5, u"Variación de las provisiones de tráfico y perdidas", u"Trafiko-horniduren eta galeren aldakuntza"},
      {6, u"Otros gastos de explotación", u"Ustiapeneko beste gastu batzuk"},
      {7, u"Gastos financieros y asimilados", u"Finantza-gastuak eta gastu parekatuak"},
      {8, u"Variación de las provisiones de inversiones financieras", u"Finantza-inbertsioen horniduren aldakuntza"},
      {9, u"Diferencias negativas de cambio", u"Truke-diferentzia negatiboak"},
      {10, u"Variación de las provisiones del inm. inmat., mat. y", u"Ibilgetu eta kontrol-zorroaren horniduren aldakuntza"},
      {11, u"Pérdidas procedentes del inm. inmat., mat. y ", u"Ibilgetutik eta kontrol-zorrotik datozen galerak"},
      {12, u"Pérdidas por operaciones con acciones y obligaciones", u"Akzio eta obligazioekin egindako eragiketen galerak"},
      {13, u"Gastos extraordinarios", u"Aparteko gastuak"},
      {14, u"Gastos y pérdidas de otros ejercicios", u"Beste ekitaldi batzuetako gastuak eta galerak"},
      {15, u"Impuesto sobre sociedades", u"Sozietateen gaineko zerga"},
      {16, u"Otros impuestos", u"Beste zerga batzuk"},
      {17, u"Gastos por dif. derivadas del redondeo del Euro", u"Euroaren biribiltzetik datozen diferentzien gastuak"},
      {18, u"Resultado del ejercicio (Beneficios)", u"Ekitaldiko emaitza (irabaziak)"},
      {19, u"Total Debe", u"Zorra guztira"},
      {20, u"Importe neto de la cifra de negocios", u"Negozio-zifraren zenbateko garbia"},
      {21, u"Otros ingresos de explotación", u"Ustiapeneko beste diru-sarrera batzuk"},
      {22, u"Ingresos de explotación", u"Ustiapeneko diru-sarrerak"},
      {23, u"Ingresos financieros", u"Finantza-diru-sarrerak"},
      {24, u"Diferencias positivas de cambio", u"Truke-diferentzia positiboak"},
      {25, u"Beneficios en enajenación de inm. inmat., mat. y", u"Ibilgetua eta zorroa besterentzeagatiko irabaziak"},
      {26, u"Beneficios por operaciones con acciones y obligaciones", u"Akzio eta obligazioekin egindako eragiketen irabaziak"},
      {27, u"Subvenciones de capital transferidas al resultado", u"Emaitzara eramandako kapital-diru-laguntzak"},
      {28, u"Ingresos extraordinarios", u"Aparteko diru-sarrerak"},
      {29, u"Ingresos y beneficios de otros ejercicios", u"Beste ekitaldi batzuetako diru-sarrerak eta irabaziak"},
      {30, u"Ingresos por dif. derivadas del redondeo", u"Biribiltzetik datozen diferentzien diru-sarrerak"},
      {31, u"Comunicación del volumen de operaciones del conjunto de las entidades del grupo",
       u"Taldeko entitate guztien eragiketa-bolumenaren jakinarazpena"},
      {32, u"Resultado del ejercicio (Pérdidas)", u"Ekitaldiko emaitza (galerak)"},
      {33, u"Total Haber", u"Hartzekoa guztira"},
      {50, u"Debe", u"Zorra"},
      {51, u"Haber", u"Hartzekoa"}},
     {50, 51},
     {1, 2, 3, 11, 18, 19, 22, 25, 31, 32, 33},
     {u"SUEL_SAL_201", u"CARGAS_SOC_201", u"PER_INM_G", u"BENEF_ENAJEN_G", u"VOLUMEN_OPER_G"},
     u"Cmd(1) Cmd(0) cmdPantalla(2) cmdPantalla(1) cmdPantalla(0) edText(0) edText(4-10) edText(12-17) "
     u"cmdPantalla(3) cmdPantalla(4) edText(20-21) edText(23-24) edText(26-30)"},
    {u"SUEL_SAL_201", u"frm201_Suel_Sal", u"Sueldos, salarios y asimilados", u"Soldatak, alokairuak eta antzekoak",
     {{0, u"Sueldos y salarios", u"Soldatak eta alokairuak"},
      {2, u"Indemnizaciones", u"Kalte-ordainak"},
      {3, u"Sueldos, salarios y asimilados", u"Soldatak, alokairuak eta antzekoak"}},
     {},
     {3},
     {},
     u"Cmd(1) Cmd(0) edText(0) edText(2)"},
    {u"CARGAS_SOC_201", u"frm201_Cargas_Soc", u"Cargas sociales", u"Gizarte-kargak",
     {{0, u"Seguridad Social a cargo de la empresa", u"Enpresaren kargurako Gizarte Segurantza"},
      {1, u"Otros gastos sociales", u"Beste gizarte-gastu batzuk"},
      {2, u"Cargas sociales", u"Gizarte-kargak"},
      {3, u"Aportaciones a planes de pensiones y otros sistemas complementarios",
       u"Pentsio-planetarako eta beste sistema osagarri batzuetarako ekarpenak"}},
     {},
     {2},
     {},
     u"Cmd(0) Cmd(1) edText(0-1) edText(3)"},
};

QString texto(const char16_t* t) { return QString::fromUtf16(t); }

// "Cmd(1) edText(4-6)" as the references Cmd(1), edText(4), edText(5), edText(6).
QStringList referencias(const QString& descripcion) {
  QStringList todas;
  // Empty pieces are dropped, so a doubled space does no harm, but a missing one joins two
  // references. A description split over two literals therefore needs the space at the end of the
  // first, as PYG_201 has.
  for (const QString& r : descripcion.split(u' ', Qt::SkipEmptyParts)) {
    const QString nombre = r.section(u'(', 0, 0);
    // What follows the opening bracket, less the closing one: "edText(4-6)" gives "4-6" and
    // "Cmd(1)" gives "1".
    const QString indices = r.section(u'(', 1).chopped(1);
    const int desde = indices.section(u'-', 0, 0).toInt();
    // Without a hyphen the run ends where it starts, so a single index yields one reference. Both
    // ends are included: "4-6" yields 4, 5 and 6.
    const int hasta = indices.contains(u'-') ? indices.section(u'-', 1).toInt() : desde;
    for (int i = desde; i <= hasta; ++i) todas << u"%1(%2)"_s.arg(nombre).arg(i);
  }
  return todas;
}

// The control of the page that holds the keyboard focus, as a reference.
QString conFoco(PantallaApartado& pagina, const QStringList& posibles) {
  // The focus may sit in a widget inside the control, as with the text field of an edText, so the
  // search climbs through the parents until one of them is a listed control. It stops at the page
  // itself.
  for (QWidget* w = QApplication::focusWidget(); w && w != &pagina; w = w->parentWidget())
    for (const QString& r : posibles)
      if (pagina.objWidget(r.section(u'(', 0, 0), r.section(u'(', 1).chopped(1).toInt()) == w) return r;
  // Focus on something the table does not list is returned under that widget's object name, and no
  // focus at all as "(nada)". A stray Tab stop thus shows up by name in the failed comparison
  // instead of being skipped.
  return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : u"(nada)"_s;
}

class Paginas201 : public Prueba201, public ::testing::WithParamInterface<PaginaEsperada> {};

TEST_P(Paginas201, CadaPaginaMuestraSusLineasEnLosDosIdiomas) {
  const PaginaEsperada& e = GetParam();
  // Both languages run inside one test, so the traces below are what tells which language and
  // which caption a failure belongs to.
  for (const QString& idioma : {u"CAS"_s, u"EUS"_s}) {
    SCOPED_TRACE(idioma.toStdString());
    const bool eus = idioma == u"EUS";
    // The captions are read straight after mostrar with nothing refreshing them in between, so the
    // language has to be in place by then.
    entorno().servidor().strIdioma(idioma);
    // The pointer belongs to this pass: the Spanish page is destroyed before the Basque one is
    // opened.
    const std::unique_ptr<PantallaApartado> pagina = mostrar(texto(e.ventana), texto(e.clave));
    ASSERT_NE(pagina, nullptr);

    PaginasPrueba::comprobarTitulo(*pagina, texto(eus ? e.tituloEus : e.tituloCas));

    const QSet<int> cabeceras(e.cabeceras.begin(), e.cabeceras.end());
    const QSet<int> calculadas(e.calculadas.begin(), e.calculadas.end());
    // Finds boxes the table does not know, which the loop over the lines could not notice. The
    // search goes through nested panels too. BAL_201 has 41 lines and 2 headings, so 39 boxes are
    // expected.
    EXPECT_EQ(static_cast<qsizetype>(pagina->findChildren<edText*>().size()),
              static_cast<qsizetype>(e.lineas.size() - e.cabeceras.size()));
    for (const Linea& l : e.lineas) {
      SCOPED_TRACE(u"lbl(%1)"_s.arg(l.indice).toStdString());
      auto* etiqueta = qobject_cast<QLabel*>(pagina->objWidget(u"lbl"_s, l.indice));
      // The cast gives null both when there is no such control and when it is not a label; the
      // test stops here because the next line reads its text.
      ASSERT_NE(etiqueta, nullptr);
      EXPECT_EQ(etiqueta->text(), texto(eus ? l.eus : l.cas));
      edText* c = PaginasPrueba::caja(*pagina, l.indice);
      // A heading must have no box under its index, and the checks on boxes further down do not
      // apply to it.
      if (cabeceras.contains(l.indice)) {
        EXPECT_EQ(c, nullptr);
        continue;
      }
      ASSERT_NE(c, nullptr);
      const bool calculada = calculadas.contains(l.indice);
      // Enabled and booActivo are checked separately and must agree: both false for a computed
      // box, both true for one the user fills.
      EXPECT_EQ(c->Enabled(), !calculada);
      EXPECT_EQ(c->booActivo(), !calculada);
      if (calculada) {
        // Computed boxes are dark red on light grey. The colours of the other boxes are not
        // checked.
        EXPECT_EQ(colorVB(c->BackColor()), QColor(0xE0, 0xE0, 0xE0));
        EXPECT_EQ(colorVB(c->ForeColor()), QColor(0x80, 0x00, 0x00));
      }
    }

    QStringList esperados;
    for (const char16_t* d : e.detalles) esperados << texto(d);
    // Order counts as well as content. Four of the five pages list no details, and for them this
    // requires that there be no such button.
    EXPECT_EQ(PaginasPrueba::detalles(*pagina), esperados);

    // The Tab key from the first control round the page and back to it:
    // computed boxes, labels and panels are passed over.
    const QStringList orden = referencias(texto(e.tabulador));
    pagina->activateWindow();
    // Keyboard focus follows the active window, so without this wait focusWidget could be null or
    // belong elsewhere when the walk begins.
    ASSERT_TRUE(QTest::qWaitForWindowActive(pagina.get()));
    QWidget* primero = pagina->objWidget(orden.first().section(u'(', 0, 0), orden.first().section(u'(', 1).chopped(1).toInt());
    ASSERT_NE(primero, nullptr);
    primero->setFocus(Qt::TabFocusReason);
    QStringList visitados{conFoco(*pagina, orden)};
    // One press per reference brings the focus back to the start. SUEL_SAL_201 lists four stops,
    // so four presses give five entries, the last being Cmd(1) again.
    for (qsizetype i = 0; i < orden.size(); ++i) {
      // The focused widget is asked for anew at each press, because the key is delivered to the
      // widget given and not to wherever the focus has moved.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      visitados << conFoco(*pagina, orden);
    }
    EXPECT_EQ(visitados, orden + QStringList{orden.first()});

    // Cmd(1) cancels, which leaves the page in state 6; an accepted page ends in 5.
    PaginasPrueba::pulsar(*pagina, u"Cmd"_s, 1);
    EXPECT_EQ(pagina->Estado(), 6);
  }
  // The loop ends in Basque, so the language is put back to Spanish.
  entorno().servidor().strIdioma(u"CAS"_s);
}

INSTANTIATE_TEST_SUITE_P(Modelo201, Paginas201, ::testing::ValuesIn(kPaginas),
                         [](const ::testing::TestParamInfo<PaginaEsperada>& info) {
                           // The test framework accepts only letters, digits and underscores in
                           // these names, so a key with a space or a hyphen would not do.
                           return QString::fromUtf16(info.param.clave).toStdString();
                         });

}  // namespace
}  // namespace quelt::pruebas
