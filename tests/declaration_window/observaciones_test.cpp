/*
 * Exercises the remarks page, which shows the rows of a record list as one text and turns the text
 * back into numbered rows on acceptance. The fixture gives the page a copy of a declaration root,
 * so that edits can be told apart from the original, and clicks its buttons directly. The last
 * test goes through the page opener on a declaration file: it types a text, saves, loads the file
 * again and checks that the rows and the shown text agree.
 */
#include "declaration_window/frmobservaciones.h"
#include "declaration_window/logic/boundarydeclaracion.h"
#include "entornopaginasprueba.h"
#include "escenarioventanas.h"
#include "imprimirqt.h"
#include "interacciongrabadora.h"
#include "sibling/conexionbd.h"
#include "sibling/datosdeclaracion.h"
#include "sibling/definicionregistro.h"
#include "sibling/listaregistros.h"
#include "sibling/registrodatos.h"

#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

#include <gtest/gtest.h>

using namespace quelt;
using namespace quelt::pruebas;
using namespace Qt::StringLiterals;

namespace {

const QString kLista = u"OBSERVACIONES"_s;

// List positions start at 1. Each row is given as "key=text", so one comparison covers numbering,
// order and content.
QStringList textos(const ListaPtr& lista) {
  QStringList r;
  for (qint32 i = 1; i <= lista->lngNumElementos(); ++i)
    r << lista->strValor(i, u"CLAVE_INSERCION"_s) + u'=' + lista->strValor(i, u"TEXTO"_s);
  return r;
}

// The list hands out its new row, which is then filled in place; strValor with two arguments
// writes a field.
void agregarFila(const ListaPtr& lista, const QString& clave, const QString& texto) {
  const RegistroPtr fila = lista->objAgregarNuevo();
  fila->strValor(u"CLAVE"_s, u"OBS"_s);
  fila->strValor(u"CLAVE_INSERCION"_s, clave);
  fila->strValor(u"TEXTO"_s, texto);
}

// The page on a copy of a declaration root, as its opener hands it over.
class PaginaObservaciones : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(escenario.booAbierto()) << ui.textos().join(u" / "_s).toStdString();
    raiz = escenario.servidor().objDefRegistro(u"DECLARACION"_s)->objNuevoRegistro();
    // The keys start at 7 and skip 8, so an acceptance that renumbers from K_1 can be told from
    // one that leaves the rows alone.
    agregarFila(raiz->objLista(kLista), u"K_7"_s, u"Primera"_s);
    agregarFila(raiz->objLista(kLista), u"K_9"_s, u"Segunda"_s);
    // The copy is taken after the rows are added, so it has them too. The page must receive it
    // before Mostrar, which loads the text.
    copia = raiz->objCopia(0);
    ASSERT_TRUE(pagina.AgregarRegistro(copia));
    pagina.Mostrar(false);
  }
  void TearDown() override { pagina.close(); }

  InteraccionGrabadora ui;
  EscenarioVentanas escenario;
  RegistroPtr raiz;
  RegistroPtr copia;
  // The page is declared last and is therefore destroyed first, while the server it points to
  // still exists.
  frmObservaciones pagina{&escenario.servidor()};
};

TEST_F(PaginaObservaciones, MuestraLasFilasUnidasYSusTextos) {
  EXPECT_EQ(pagina.Estado(), iFormEsperaActiva::kMostrada);
  EXPECT_EQ(pagina.txt()->toPlainText(), u"Primera\nSegunda"_s);
  EXPECT_EQ(pagina.windowTitle(), u"Observaciones"_s);
  EXPECT_EQ(pagina.lblTitulo(0)->text(), u"Observaciones"_s);
  EXPECT_EQ(pagina.cmd(0)->text(), u"&Aceptar"_s);
  EXPECT_TRUE(pagina.isModal() || pagina.windowModality() == Qt::ApplicationModal);
  EXPECT_TRUE(ui.mensajes().isEmpty());
}

TEST_F(PaginaObservaciones, AceptarRenumeraYSoloTocaLaCopia) {
  // The leading blanks are dropped, the empty line in the middle stays as a row of its own, and
  // the 80 characters without a blank are cut at 75, leaving 5 for the next row. Three written
  // lines and an empty one thus give K_1 to K_5.
  pagina.txt()->setPlainText(u"  Primera\nSegunda\n\n"_s + QString(80, u'x'));
  pagina.cmd(0)->click();
  EXPECT_EQ(pagina.Estado(), iFormEsperaActiva::kAceptada);
  EXPECT_FALSE(pagina.isVisible());
  EXPECT_EQ(textos(copia->objLista(kLista)),
            (QStringList{u"K_1=Primera"_s, u"K_2=Segunda"_s, u"K_3="_s, u"K_4="_s + QString(75, u'x'),
                         u"K_5=xxxxx"_s}));
  EXPECT_EQ(copia->objLista(kLista)->strValor(1, u"CLAVE"_s), u"OBS"_s);
  // The declaration's own rows change only when the opener writes back.
  EXPECT_EQ(textos(raiz->objLista(kLista)), (QStringList{u"K_7=Primera"_s, u"K_9=Segunda"_s}));
  // Writing back replaces the rows instead of adding to them: the original had 2 and ends with the
  // 5 of the copy.
  ASSERT_TRUE(raiz->CopiarDesde(*copia));
  EXPECT_EQ(raiz->objLista(kLista)->lngNumElementos(), 5);
}

TEST_F(PaginaObservaciones, CienLineasAvisanYNoCambianNada) {
  const ListaPtr antes = copia->objLista(kLista);
  QStringList lineas;
  for (int i = 1; i <= 100; ++i) lineas << QString::number(i);
  pagina.txt()->setPlainText(lineas.join(u'\n'));
  pagina.cmd(0)->click();
  EXPECT_EQ(pagina.Estado(), iFormEsperaActiva::kMostrada);
  ASSERT_EQ(ui.mensajes().size(), 1);
  EXPECT_EQ(ui.mensajes()[0].titulo, u"Observaciones"_s);
  EXPECT_EQ(ui.mensajes()[0].texto, escenario.servidor().strMensaje(u"OBSERVACIONES"_s, 1));
  // The copy must still hold the very same list object, and the count below shows that its rows
  // were not changed in place either.
  EXPECT_EQ(copia->objLista(kLista), antes);
  EXPECT_EQ(antes->lngNumElementos(), 2);
  // 99 lines are taken.
  pagina.txt()->setPlainText(lineas.mid(1).join(u'\n'));
  pagina.cmd(0)->click();
  EXPECT_EQ(pagina.Estado(), iFormEsperaActiva::kAceptada);
  EXPECT_EQ(copia->objLista(kLista)->lngNumElementos(), 99);
  EXPECT_EQ(copia->objLista(kLista)->strValor(99, u"CLAVE_INSERCION"_s), u"K_99"_s);
}

TEST_F(PaginaObservaciones, CancelarYCerrarNoCambianNada) {
  pagina.txt()->setPlainText(u"otra cosa"_s);
  pagina.cmd(1)->click();
  EXPECT_EQ(pagina.Estado(), iFormEsperaActiva::kCancelada);
  EXPECT_EQ(textos(copia->objLista(kLista)), (QStringList{u"K_7=Primera"_s, u"K_9=Segunda"_s}));

  // The first page has already ended with its cancel button, so closing without a button needs a
  // new page on a fresh copy. Both ways end as cancelled.
  frmObservaciones otra(&escenario.servidor());
  ASSERT_TRUE(otra.AgregarRegistro(raiz->objCopia(0)));
  otra.Mostrar(false);
  otra.close();
  EXPECT_EQ(otra.Estado(), iFormEsperaActiva::kCancelada);
}

// A text of nothing but blanks gives no rows at all, unlike an empty line between others, which is
// kept as an empty row.
TEST_F(PaginaObservaciones, UnTextoVacioVaciaLaLista) {
  pagina.txt()->setPlainText(u"   "_s);
  pagina.cmd(0)->click();
  EXPECT_EQ(pagina.Estado(), iFormEsperaActiva::kAceptada);
  EXPECT_EQ(copia->objLista(kLista)->lngNumElementos(), 0);
}

// No record is added here, so loading reports a first message and accepting a second one, and the
// page stays open instead of ending as accepted.
TEST(PaginaObservacionesSinLista, NoSeAceptaSinLaListaDeObservaciones) {
  InteraccionGrabadora ui;
  EscenarioVentanas escenario;
  frmObservaciones pagina(&escenario.servidor());
  pagina.Mostrar(false);
  EXPECT_EQ(ui.titulos(), QStringList{u"CargarPaginas"_s});
  pagina.cmd(0)->click();
  EXPECT_EQ(pagina.Estado(), iFormEsperaActiva::kMostrada);
  EXPECT_EQ(ui.titulos().last(), u"cmd_Click"_s);
  pagina.close();
}

// --- Through the page opener, on a declaration file ---------------------------------------------

TEST(ObservacionesDeUnaDeclaracion, SeEscribenAlAceptarSeGuardanYSeVuelvenAVer) {
  InteraccionGrabadora ui;
  EscenarioVentanas escenario;
  ASSERT_TRUE(escenario.booAbierto()) << ui.textos().join(u" / "_s).toStdString();
  const QString fichero = escenario.nativa(u"2003OBSE.S03"_s);
  // Works on a copy under a new name, so the file it is taken from keeps its content when the
  // declaration is saved.
  ASSERT_TRUE(QFile::copy(escenario.nativa(u"_NEW/NEW.MDB"_s), fichero));
  ConexionBD conexion;
  conexion.strRuta(fichero);
  ASSERT_TRUE(conexion.booAbrir());
  DatosDeclaracion declaracion(escenario.servidor());
  ASSERT_TRUE(declaracion.booCargar(conexion));

  // The opener is created without a declaration; the installed pages supply it, so they must stay
  // alive while the opener is used.
  PaginasVentanasInstaladas paginas(escenario.servidor(), declaracion);
  boundaryDeclaracion opener;

  const QString largo = u"El ejercicio se cerro con una operacion extraordinaria de venta de inmuebles que "_s
                        u"se explica en la memoria."_s;
  cuandoModal([&](QDialog* d) {
    auto* p = qobject_cast<frmObservaciones*>(d);
    ASSERT_TRUE(p);
    p->txt()->setFocus();
    QTest::keyClicks(p->txt(), largo);
    // Two returns end the paragraph and leave an empty line, which becomes the empty row K_3.
    QTest::keyClick(p->txt(), Qt::Key_Return);
    QTest::keyClick(p->txt(), Qt::Key_Return);
    QTest::keyClicks(p->txt(), u"Fin."_s);
    QTest::mouseClick(p->cmd(0), Qt::LeftButton);
  });
  // Returns once the dialog has closed, so the handler had to be set before. By then the accepted
  // rows are already in the declaration's root.
  opener.PanMantenimiento(frmObservaciones::kPantalla);
  EXPECT_TRUE(ui.mensajes().isEmpty()) << ui.textos().join(u" / "_s).toStdString();
  const QStringList esperadas{u"K_1=El ejercicio se cerro con una operacion extraordinaria de venta de"_s,
                              u"K_2=inmuebles que se explica en la memoria."_s, u"K_3="_s, u"K_4=Fin."_s};
  EXPECT_EQ(textos(declaracion.objRegistroRaiz()->objLista(kLista)), esperadas);
  ASSERT_TRUE(declaracion.booGuardar());

  // Read again from the file, the page shows the rows and a cancel keeps them.
  DatosDeclaracion leida(escenario.servidor());
  ASSERT_TRUE(leida.booCargar(conexion));
  EXPECT_EQ(textos(leida.objRegistroRaiz()->objLista(kLista)), esperadas);
  // Without this switch the opener would go on showing the declaration in memory, and the test
  // would not prove that the file was read.
  paginas.entorno().objDeclaracion(leida);
  QString mostrado;
  cuandoModal([&](QDialog* d) {
    mostrado = qobject_cast<frmObservaciones*>(d)->txt()->toPlainText();
    d->close();
  });
  opener.PanMantenimiento(frmObservaciones::kPantalla);
  // A row holds up to 75 characters, and the 75th falls inside "inmuebles", so the cut moves back
  // to the blank at index 66. That blank is lost and the text comes back with a line break in its
  // place; the rows are not joined into one paragraph again.
  EXPECT_EQ(mostrado, largo.left(66) + u'\n' + largo.mid(67) + u"\n\nFin."_s);
  EXPECT_EQ(textos(leida.objRegistroRaiz()->objLista(kLista)), esperadas);
}

}  // namespace
