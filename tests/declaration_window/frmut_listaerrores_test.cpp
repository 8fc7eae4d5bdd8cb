/*
 * Drives the error list window over a small validation report whose message texts are inserted
 * into the scenario's definitions. The fixture opens the scenario, takes the printers away and
 * owns the report, which the windows receive by address. The tests then compare the rows, geometry
 * and stored column width with fixed expectations. Printing goes through a file name queued
 * beforehand in the recorded interaction, and the PDF is read back as text, page by page.
 */
#include "controls/logic/iniusuario.h"
#include "controls/clsimpresionvq.h"
#include "declaration_window/frmut_listaerrores.h"
#include "escenarioventanas.h"
#include "imprimirqt.h"
#include "interacciongrabadora.h"
#include "sibling/informevalidacion.h"

#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace quelt;
using namespace quelt::pruebas;
using namespace Qt::StringLiterals;

namespace {

const QString kLargo =
    u"El número de identificación fiscal de la entidad declarante es obligatorio y debe coincidir con el que "_s
    u"figura en la tarjeta de identificación fiscal."_s;

// Validation messages of the identification record (numbers the program's
// own do not use), one with a line break and one long enough to be printed
// on two lines.
QStringList mensajesPrueba() {
  // The first text holds a carriage return and a line feed as two characters, so a row that turns
  // each into a blank shows two blanks between the sentences. The numbers must match those used in
  // informePrueba, or the rows would lack these texts.
  return {u"INSERT INTO MENSAJES_VALIDACION (GRUPO, NUMERO, TEXTO_CAS, TEXTO_EUS) VALUES "_s
          u"('DAT_IDEN_EMP_G', '901', 'Falta el dato.' || char(13) || char(10) || 'Revíselo.', 'Datua falta da.')"_s,
          u"INSERT INTO MENSAJES_VALIDACION (GRUPO, NUMERO, TEXTO_CAS, TEXTO_EUS) VALUES "_s
          u"('DAT_IDEN_EMP_G', '902', '"_s + kLargo + u"', 'Luzea.')"_s,
          u"INSERT INTO MENSAJES_VALIDACION (GRUPO, NUMERO, TEXTO_CAS, TEXTO_EUS) VALUES "_s
          u"('REG_FIS', '901', 'Regímenes incompatibles.', 'Araubide bateraezinak.')"_s};
}

// The arguments are group, number, record, field, an unused empty value and type. The four entries
// cover a field message of type 1, a bare text of type 0 without the "Error(n): " prefix, a second
// group with type 2, and an entry without a group, which gets neither a header nor its message
// text.
InformeValidacion informePrueba() {
  InformeValidacion i;
  i.Agregar(MensajeValidacion(u"DAT_IDEN_EMP_G"_s, u"901"_s, u"DAT_IDEN_EMP_G"_s, u"CIF"_s, {}, 1));
  i.Agregar(MensajeValidacion(u"DAT_IDEN_EMP_G"_s, u"902"_s, {}, {}, {}, 0));
  i.Agregar(MensajeValidacion(u"REG_FIS"_s, u"901"_s, {}, {}, {}, 2));
  i.Agregar(MensajeValidacion({}, u"9"_s, u"DAT_IDEN_EMP_G"_s, u"APEL_NOM"_s, {}, 1));
  return i;
}

QStringList filas(const QTreeWidget* lv) {
  QStringList r;
  for (int i = 0; i < lv->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* f = lv->topLevelItem(i);
    // The marks after the text stand for picture and bold: a record header reads "text|*|*", a
    // plain entry "text||" and an entry without a group "text|*|".
    r << f->text(0) + (f->icon(0).isNull() ? u"|"_s : u"|*"_s) + (f->font(0).bold() ? u"|*"_s : u"|"_s);
  }
  return r;
}

class VentanaListaErrores : public ::testing::Test {
 protected:
  // Members are built in declaration order, so ui exists before the scenario opens and can hold
  // the messages that SetUp prints on failure. The windows are locals of the test bodies and so
  // are gone before informe, whose address they were given.
  VentanaListaErrores() : escenario(mensajesPrueba()) {}
  void SetUp() override {
    ASSERT_TRUE(escenario.booAbierto()) << ui.textos().join(u" / "_s).toStdString();
    // No printer: the listing goes to a PDF file the user names.
    clsImpresionVQ::establecerFuenteImpresoras([] { return QStringList(); });
  }
  // The printer source is set through a static call and would outlast this fixture, so an empty
  // function replaces the one from SetUp.
  void TearDown() override { clsImpresionVQ::establecerFuenteImpresoras({}); }

  InteraccionGrabadora ui;
  EscenarioVentanas escenario;
  InformeValidacion informe = informePrueba();
};

TEST_F(VentanaListaErrores, MuestraElInformeAgrupadoConLosTextosDeLasDefiniciones) {
  frmUT_ListaErrores v(&escenario.servidor());
  v.strEstablecerModoLista();
  v.objInforme(&informe);
  v.show();
  EXPECT_EQ(v.strModo(), u"LISTA"_s);
  EXPECT_EQ(v.windowTitle(), u"Lista de errores"_s);
  EXPECT_EQ(v.lsvInforme()->headerItem()->text(0), u"Descripción"_s);
  // Eight rows come from four entries: two groups add an empty row and a header each, and the
  // entry without a group adds just itself.
  EXPECT_EQ(filas(v.lsvInforme()),
            (QStringList{u"||"_s, u"Identificación de la entidad declarante|*|*"_s,
                         u"Error(1): Falta el dato.  Revíselo.: N.I.F. de la entidad declarante||"_s,
                         kLargo + u"||"_s, u"||"_s, u"Regímenes fiscales y caracteres de la declaración|*|*"_s,
                         u"Error(2): Regímenes incompatibles.||"_s, u"Razón social: |*|"_s}));
  // Selecting shows the whole text below; a double click shows it in a box.
  v.lsvInforme()->setCurrentItem(v.lsvInforme()->topLevelItem(3));
  EXPECT_EQ(v.fraAyuda()->text(), kLargo);
  emit v.lsvInforme()->itemDoubleClicked(v.lsvInforme()->topLevelItem(3), 0);
  emit v.lsvInforme()->itemDoubleClicked(v.lsvInforme()->topLevelItem(0), 0);  // empty: nothing
  // Two double clicks were sent but one message is expected, which proves that the empty row
  // opened no box.
  ASSERT_EQ(ui.mensajes().size(), 1);
  EXPECT_EQ(ui.mensajes()[0].titulo, u"Lista de errores"_s);
  EXPECT_EQ(ui.mensajes()[0].texto, kLargo);
  v.lsvInforme()->clearSelection();
  EXPECT_TRUE(v.fraAyuda()->text().isEmpty());
}

TEST_F(VentanaListaErrores, LosControlesSiguenAlTamanoDeLaVentana) {
  frmUT_ListaErrores v(&escenario.servidor());
  v.objInforme(&informe);
  v.show();
  const QRect lista = v.lsvInforme()->geometry();
  const QRect ayuda = v.fraAyuda()->parentWidget()->geometry();
  const QRect boton = v.cmd(0)->geometry();
  v.resize(v.width() + 100, v.height() + 60);
  // The list takes up the whole growth, 100 wide and 60 high. The help frame below widens by 100
  // and moves down 60 at the same height, and the button moves down without changing size.
  EXPECT_EQ(v.lsvInforme()->geometry(), lista.adjusted(0, 0, 100, 60));
  EXPECT_EQ(v.fraAyuda()->parentWidget()->geometry(), ayuda.adjusted(0, 60, 100, 60));
  EXPECT_EQ(v.cmd(0)->geometry(), boton.translated(0, 60));
}

// The print button shows its whole caption in either language.
TEST_F(VentanaListaErrores, ElBotonDeImprimirMuestraSuTextoEntero) {
  // The language is set before the window is built, so a new window is needed for each one.
  for (const QString& idioma : {u"CAS"_s, u"EUS"_s}) {
    SCOPED_TRACE(idioma.toStdString());
    escenario.servidor().strIdioma(idioma);
    frmUT_ListaErrores v(&escenario.servidor());
    v.show();
    QPushButton* imprimir = v.cmd(0);
    EXPECT_FALSE(imprimir->toolTip().isEmpty());
    // With an icon the caption need not fit the button, and the tool tip checked above has to
    // carry the text.
    if (imprimir->icon().isNull()) {
      EXPECT_GE(imprimir->width(), imprimir->sizeHint().width()) << imprimir->text().toStdString();
    }
  }
  escenario.servidor().strIdioma(u"CAS"_s);
}

TEST_F(VentanaListaErrores, ElAnchoDeLaColumnaSeGuardaAlCerrar) {
  {
    frmUT_ListaErrores v(&escenario.servidor());
    v.objInforme(&informe);
    v.show();
    v.lsvInforme()->setColumnWidth(0, 321);
    // Closing is what stores the width. The inner block also destroys this window before the INI
    // file is read and a second window is opened.
    v.close();
  }
  const QString ini = escenario.programa(u"QUELT_2003.INI"_s);
  EXPECT_EQ(strLeerIni(ini, u"frmListaErrores - Configuracion"_s, u"Columnas"_s, {}), u"1"_s);
  // The file holds the pixel width times 15, here 321 * 15 = 4815, and the second window must turn
  // it back into 321.
  EXPECT_EQ(strLeerIni(ini, u"frmListaErrores - Columna1"_s, u"Ancho"_s, {}), QString::number(321 * 15));
  frmUT_ListaErrores otra(&escenario.servidor());
  otra.objInforme(&informe);
  otra.show();
  EXPECT_EQ(otra.lsvInforme()->columnWidth(0), 321);
}

TEST_F(VentanaListaErrores, DesdeLaDeclaracionSeAbreModalYSeImprime) {
  const QString pdf = escenario.nativa(u"errores.pdf"_s);
  // The file answer has to be queued before the click on the print button asks for it. The same
  // file is named in the program's notation here and in the native one for reading the PDF.
  ui.responderFichero(escenario.programa(u"errores.pdf"_s));
  QStringList vistas;
  // Mostrar does not return until the dialog closes, so the handler is armed first and does its
  // reading, printing and closing from inside.
  cuandoModal([&](QDialog* d) {
    auto* v = qobject_cast<frmUT_ListaErrores*>(d);
    ASSERT_TRUE(v);
    vistas = filas(v->lsvInforme());
    QTest::mouseClick(v->cmd(0), Qt::LeftButton);
    v->close();
  });
  frmUT_ListaErrores::Mostrar(informe, nullptr, &escenario.servidor());
  EXPECT_EQ(vistas.size(), 8);
  ASSERT_EQ(ui.peticionesFichero().size(), 1);
  EXPECT_TRUE(ui.mensajes().isEmpty()) << ui.textos().join(u" / "_s).toStdString();

  const QList<QStringList> paginas = paginasPdf(pdf);
  ASSERT_EQ(paginas.size(), 1);
  const QString regla(110, u'-');
  // The long entry is cut after the last blank of its first 100 characters.
  const qsizetype corte = kLargo.left(100).lastIndexOf(u' ') + 1;
  EXPECT_EQ(paginas[0], (QStringList{regla, u"Lista de errores"_s, regla,
                                     u"Identificación de la entidad declarante"_s,
                                     u"Error(1): Falta el dato. Revíselo.: N.I.F. de la entidad declarante"_s,
                                     kLargo.left(corte).trimmed(), kLargo.mid(corte).trimmed(),
                                     u"Regímenes fiscales y caracteres de la declaración"_s,
                                     u"Error(2): Regímenes incompatibles."_s, u"Razón social:"_s}));
}

// Without entries there is not even the leading empty row, yet printing still gives one page with
// the title between its rules.
TEST_F(VentanaListaErrores, UnInformeVacioImprimeSoloLaCabecera) {
  InformeValidacion vacio;
  frmUT_ListaErrores v(&escenario.servidor());
  v.objInforme(&vacio);
  v.show();
  EXPECT_EQ(v.lsvInforme()->topLevelItemCount(), 0);
  ui.responderFichero(escenario.programa(u"vacio.pdf"_s));
  v.ImprimirLista();
  const QString regla(110, u'-');
  EXPECT_EQ(paginasPdf(escenario.nativa(u"vacio.pdf"_s)),
            (QList<QStringList>{{regla, u"Lista de errores"_s, regla}}));
}

}  // namespace

namespace {

TEST_F(VentanaListaErrores, CadaPaginaImpresaLlevaSuCabeceraY75Lineas) {
  InformeValidacion largo;
  for (int i = 0; i < 60; ++i) largo.Agregar(MensajeValidacion(u"REG_FIS"_s, u"901"_s, {}, {}, {}, 2));
  frmUT_ListaErrores v(&escenario.servidor());
  v.objInforme(&largo);
  v.show();
  ui.responderFichero(escenario.programa(u"largo.pdf"_s));
  v.ImprimirLista();
  const QList<QStringList> paginas = paginasPdf(escenario.nativa(u"largo.pdf"_s));
  // The empty row and the header take 2 lines, each entry 2 (the empty
  // line before it is blank on paper): after 37 entries the page holds 76
  // lines, and the 38th begins the next page.
  ASSERT_EQ(paginas.size(), 2);
  const QString regla(110, u'-');
  for (const QStringList& p : paginas)
    EXPECT_EQ(p.mid(0, 3), (QStringList{regla, u"Lista de errores"_s, regla}));
  // After 36 entries the page holds 2 + 72 = 74 lines, still below 75, so the 37th goes on it too.
  // The text read back leaves out blank lines: 3 of page header, 1 record header and 37 entries.
  // The second page has the remaining 23 entries and does not repeat the record header.
  EXPECT_EQ(paginas[0].size(), 3 + 1 + 37);
  EXPECT_EQ(paginas[1].size(), 3 + 23);
}

}  // namespace
