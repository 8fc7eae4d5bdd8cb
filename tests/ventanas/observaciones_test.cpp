/*
 * Tests the remarks page, which shows the rows of a list as one text and, on accepting, cuts the
 * text back into numbered rows. The first tests drive the page directly on a copy of a declaration
 * root and check that the original stays as it was. The last one goes through the page opener with
 * a declaration file, using a small environment and factory installed for the occasion, and
 * follows the text from the keyboard to the file and back to the screen.
 */
#include "declaration_window/frmobservaciones.h"
#include "declaration_window/logic/boundarydeclaracion.h"
#include "escenarioventanas.h"
#include "imprimirqt.h"
#include "interacciongrabadora.h"
#include "pages/template/logic/calculadorapagina.h"
#include "pages/template/logic/entornopaginas.h"
#include "pages/template/logic/fabricapaginas.h"
#include "sibling/conexionbd.h"
#include "sibling/datosdeclaracion.h"
#include "sibling/definicionregistro.h"
#include "sibling/listaregistros.h"
#include "sibling/registrodatos.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace quelt;
using namespace quelt::pruebas;
using namespace Qt::StringLiterals;

namespace {

const QString kLista = u"OBSERVACIONES"_s;

// Gives each row as "key=text", so one comparison covers the numbering, the order and the content.
// List elements count from 1.
QStringList textos(const ListaPtr& lista) {
  QStringList r;
  for (qint32 i = 1; i <= lista->lngNumElementos(); ++i)
    r << lista->strValor(i, u"CLAVE_INSERCION"_s) + u'=' + lista->strValor(i, u"TEXTO"_s);
  return r;
}

void agregarFila(const ListaPtr& lista, const QString& clave, const QString& texto) {
  const RegistroPtr fila = lista->objAgregarNuevo();
  fila->strValor(u"CLAVE"_s, u"OBS"_s);
  fila->strValor(u"CLAVE_INSERCION"_s, clave);
  fila->strValor(u"TEXTO"_s, texto);
}

// The page on a copy of a declaration root, as its opener hands it over.
class PaginaObservaciones : public ::testing::Test {
 protected:
  // The rows start with keys K_7 and K_9 rather than K_1 and K_2, so that a renumbering shows. The
  // record is handed over before Mostrar, because a page shown without its list reports an error.
  void SetUp() override {
    ASSERT_TRUE(escenario.booAbierto()) << ui.textos().join(u" / "_s).toStdString();
    raiz = escenario.servidor().objDefRegistro(u"DECLARACION"_s)->objNuevoRegistro();
    agregarFila(raiz->objLista(kLista), u"K_7"_s, u"Primera"_s);
    agregarFila(raiz->objLista(kLista), u"K_9"_s, u"Segunda"_s);
    copia = raiz->objCopia(0);
    ASSERT_TRUE(pagina.AgregarRegistro(copia));
    pagina.Mostrar(false);
  }
  void TearDown() override { pagina.close(); }

  InteraccionGrabadora ui;
  EscenarioVentanas escenario;
  RegistroPtr raiz;
  RegistroPtr copia;
  // Declared after the scenario because it takes the scenario's server when built; it is also
  // destroyed before it.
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
  // One text covers several rules: the leading blanks of the first line go, the empty line in the
  // middle stays as a row of its own, and 80 letters without a space are cut at 75, leaving 5 for
  // the next row.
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
  // Does what the opener does after an accepted page: the two old rows of the root give way to the
  // five of the copy.
  ASSERT_TRUE(raiz->CopiarDesde(*copia));
  EXPECT_EQ(raiz->objLista(kLista)->lngNumElementos(), 5);
}

TEST_F(PaginaObservaciones, CienLineasAvisanYNoCambianNada) {
  // The list is held from before the click so that the checks can tell that the copy still has the
  // same list, and not a new one with equal rows.
  const ListaPtr antes = copia->objLista(kLista);
  QStringList lineas;
  for (int i = 1; i <= 100; ++i) lineas << QString::number(i);
  pagina.txt()->setPlainText(lineas.join(u'\n'));
  pagina.cmd(0)->click();
  // The page stays shown after the refusal, which is what lets the same page be corrected and
  // accepted further down.
  EXPECT_EQ(pagina.Estado(), iFormEsperaActiva::kMostrada);
  ASSERT_EQ(ui.mensajes().size(), 1);
  EXPECT_EQ(ui.mensajes()[0].titulo, u"Observaciones"_s);
  EXPECT_EQ(ui.mensajes()[0].texto, escenario.servidor().strMensaje(u"OBSERVACIONES"_s, 1));
  EXPECT_EQ(copia->objLista(kLista), antes);
  EXPECT_EQ(antes->lngNumElementos(), 2);
  // 99 lines are taken.
  pagina.txt()->setPlainText(lineas.mid(1).join(u'\n'));
  pagina.cmd(0)->click();
  EXPECT_EQ(pagina.Estado(), iFormEsperaActiva::kAceptada);
  EXPECT_EQ(copia->objLista(kLista)->lngNumElementos(), 99);
  // The lines taken are "2" to "100", yet the last key is K_99: keys follow the row's position,
  // not its text.
  EXPECT_EQ(copia->objLista(kLista)->strValor(99, u"CLAVE_INSERCION"_s), u"K_99"_s);
}

TEST_F(PaginaObservaciones, CancelarYCerrarNoCambianNada) {
  pagina.txt()->setPlainText(u"otra cosa"_s);
  pagina.cmd(1)->click();
  EXPECT_EQ(pagina.Estado(), iFormEsperaActiva::kCancelada);
  EXPECT_EQ(textos(copia->objLista(kLista)), (QStringList{u"K_7=Primera"_s, u"K_9=Segunda"_s}));

  // A second page, on a fresh copy, is closed by its window instead of the button; it has to end
  // as cancelled too.
  frmObservaciones otra(&escenario.servidor());
  ASSERT_TRUE(otra.AgregarRegistro(raiz->objCopia(0)));
  otra.Mostrar(false);
  otra.close();
  EXPECT_EQ(otra.Estado(), iFormEsperaActiva::kCancelada);
}

TEST_F(PaginaObservaciones, UnTextoVacioVaciaLaLista) {
  // Blanks alone give no rows at all, unlike an empty line between others, which keeps its row.
  pagina.txt()->setPlainText(u"   "_s);
  pagina.cmd(0)->click();
  EXPECT_EQ(pagina.Estado(), iFormEsperaActiva::kAceptada);
  EXPECT_EQ(copia->objLista(kLista)->lngNumElementos(), 0);
}

// No record is added here, so showing the page already reports an error. Accepting reports another
// and leaves the page open, with nothing to write to.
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

// The rest of the program as the opener sees it: the scenario's server, the
// declaration loaded from its file, and a wait that lets the windows run.
class EntornoObservaciones final : public EntornoPaginas {
 public:
  // Both objects are held by reference, so they have to live for as long as this environment is
  // installed.
  EntornoObservaciones(ServidorAplicaciones& servidor, DatosDeclaracion& declaracion)
      : servidor_(servidor), declaracion_(declaracion) {}
  ServidorAplicaciones* objServidorAplicaciones() override { return &servidor_; }
  RegistroPtr objRegistroRaiz() override { return declaracion_.objRegistroRaiz(); }
  QString strClaveDeduccion(const QString&, bool) override { return {}; }
  void Inicializar(FormularioPagina&, DefinicionPantalla&, int) override {}
  void Mem_Pan(FormularioPagina&, DefinicionPantalla&, const RegistroPtr&, int, const RegistroPtr&,
               ColeccionRegistros&) override {}
  void Pan_Mem(FormularioPagina&, DefinicionPantalla&, const RegistroPtr&, ColeccionRegistros&) override {}
  // Returns once the form leaves the given state. Processing events here is what lets the timer of
  // cuandoPagina fire and act on the page; the limit of 20 seconds keeps a page that never closes
  // from hanging the test.
  void EsperarFormulario(iFormEsperaActiva& formulario, qint32 estado) override {
    QElapsedTimer reloj;
    reloj.start();
    while (formulario.Estado() == estado && reloj.elapsed() < 20000) QCoreApplication::processEvents();
  }
  std::unique_ptr<CalculadoraPagina> objNuevaCalculadora(const QString&) override { return nullptr; }
  void CentrarFormulario(FormularioPagina&, const QString&, bool) override {}
  void Ejecutar(const QString&, qint32, qint16, const QString&, const QString&, bool,
                const std::shared_ptr<ColeccionRegistros>&) override {}

 private:
  ServidorAplicaciones& servidor_;
  DatosDeclaracion& declaracion_;
};

class FabricaObservaciones final : public FabricaPaginas {
 public:
  bool booExiste(const QString& ventana) override { return ventana == frmObservaciones::kVentana; }
  // Gives a null pointer for any window but the remarks page.
  std::unique_ptr<PaginaSeccion> objNuevaPagina(const QString& ventana, const QString& clave) override {
    return booExiste(ventana) ? frmObservaciones::objNueva(clave) : nullptr;
  }
};

// When the remarks page is on screen: `f` with it, once.
void cuandoPagina(std::function<void(frmObservaciones*)> f) {
  auto* t = new QTimer;
  t->setInterval(10);
  // The function is captured by copy, as cuandoPagina returns long before it runs. The timer is
  // stopped first, so that events processed while `f` works cannot start it a second time, and it
  // is released with deleteLater because this code runs inside its own signal.
  QObject::connect(t, &QTimer::timeout, [t, f] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* p = qobject_cast<frmObservaciones*>(w); p && p->isVisible()) {
        t->stop();
        t->deleteLater();
        f(p);
        return;
      }
  });
  t->start();
}

TEST(ObservacionesDeUnaDeclaracion, SeEscribenAlAceptarSeGuardanYSeVuelvenAVer) {
  InteraccionGrabadora ui;
  EscenarioVentanas escenario(
      {u"CREATE TABLE AccesosPaginas (CLAVE TEXT, VENTANA TEXT, OPERACION TEXT)"_s,
       u"INSERT INTO AccesosPaginas VALUES ('OBSERVACIONES', 'frmObservaciones', 'PanMantenimiento')"_s});
  ASSERT_TRUE(escenario.booAbierto()) << ui.textos().join(u" / "_s).toStdString();
  const QString fichero = escenario.nativa(u"2003OBSE.S03"_s);
  // The test works on its own copy of the empty declaration, so saving leaves the model file as it
  // was.
  ASSERT_TRUE(QFile::copy(escenario.nativa(u"_NEW/NEW.MDB"_s), fichero));
  ConexionBD conexion;
  conexion.strRuta(fichero);
  ASSERT_TRUE(conexion.booAbrir());
  DatosDeclaracion declaracion(escenario.servidor());
  ASSERT_TRUE(declaracion.booCargar(conexion));

  auto entornoAnterior = instalarEntornoPaginas(std::make_unique<EntornoObservaciones>(escenario.servidor(), declaracion));
  auto fabricaAnterior = instalarFabricaPaginas(std::make_unique<FabricaObservaciones>());
  boundaryDeclaracion opener;

  const QString largo = u"El ejercicio se cerro con una operacion extraordinaria de venta de inmuebles que "_s
                        u"se explica en la memoria."_s;
  // Set up before the page is opened, because PanMantenimiento returns only after the wait for the
  // page is over.
  cuandoPagina([&](frmObservaciones* p) {
    p->txt()->setFocus();
    QTest::keyClicks(p->txt(), largo);
    QTest::keyClick(p->txt(), Qt::Key_Return);
    QTest::keyClick(p->txt(), Qt::Key_Return);
    QTest::keyClicks(p->txt(), u"Fin."_s);
    QTest::mouseClick(p->cmd(0), Qt::LeftButton);
  });
  opener.PanMantenimiento(frmObservaciones::kPantalla);
  EXPECT_TRUE(ui.mensajes().isEmpty()) << ui.textos().join(u" / "_s).toStdString();
  // The first 66 characters end in "de"; adding a space and "inmuebles" would make 76, one over
  // the 75 that fit, so the line breaks at that space. The two Return keys leave the empty third
  // row.
  const QStringList esperadas{u"K_1=El ejercicio se cerro con una operacion extraordinaria de venta de"_s,
                              u"K_2=inmuebles que se explica en la memoria."_s, u"K_3="_s, u"K_4=Fin."_s};
  EXPECT_EQ(textos(declaracion.objRegistroRaiz()->objLista(kLista)), esperadas);
  ASSERT_TRUE(declaracion.booGuardar());

  // Read again from the file, the page shows the rows and a cancel keeps them.
  DatosDeclaracion leida(escenario.servidor());
  ASSERT_TRUE(leida.booCargar(conexion));
  EXPECT_EQ(textos(leida.objRegistroRaiz()->objLista(kLista)), esperadas);
  // From here on the opener gets its root record from the declaration read back, so what the page
  // shows comes from the file and not from the rows still in memory.
  instalarEntornoPaginas(std::make_unique<EntornoObservaciones>(escenario.servidor(), leida));
  QString mostrado;
  cuandoPagina([&](frmObservaciones* p) {
    mostrado = p->txt()->toPlainText();
    p->close();
  });
  opener.PanMantenimiento(frmObservaciones::kPantalla);
  // The break made on accepting is now part of the text: character 66, the space, has become a
  // line end, and so the second half starts at 67.
  EXPECT_EQ(mostrado, largo.left(66) + u'\n' + largo.mid(67) + u"\n\nFin."_s);
  EXPECT_EQ(textos(leida.objRegistroRaiz()->objLista(kLista)), esperadas);

  // The earlier factory and environment go back before the function ends, since the installed
  // environment refers to `leida` and the scenario, both local to this test.
  instalarFabricaPaginas(std::move(fabricaAnterior));
  instalarEntornoPaginas(std::move(entornoAnterior));
}

}  // namespace
