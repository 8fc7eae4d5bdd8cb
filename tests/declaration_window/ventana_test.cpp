// The declaration window over a recorded environment: its sections, the
// popup of other deductions, the repaint, the commands, the menus and its
// closing.

#include "entornoventana.h"
#include "imprimirqt.h"
#include "guionmodal.h"
#include "interacciongrabadora.h"

#include "declaration_window/frmdeclaracion.h"
#include "declaration_window/frmobservaciones.h"
#include "declaration_window/frmut_listaerrores.h"
#include "declaration_window/logic/resumendeclaracion.h"
#include "sibling/listaregistros.h"
#include "sibling/registrodatos.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

// Lets the event loop run for that long.
void esperar(int ms) {
  // A local loop keeps timers and posted events running while the test waits; a plain sleep would
  // hold back the window's own timer too.
  QEventLoop bucle;
  QTimer::singleShot(ms, &bucle, &QEventLoop::quit);
  bucle.exec();
}

class Ventana : public ::testing::Test {
 protected:
  // Tests start from a declaration with a model, because loading one without it produces message
  // 50 and would disturb the checks that expect no messages.
  void SetUp() override { entorno.poner(u"DECLARACION"_s, u"MODELO"_s, u"200"_s); }

  std::unique_ptr<frmDeclaracion> abrir() {
    auto v = std::make_unique<frmDeclaracion>(entorno);
    // The unique_ptr owns the window. With delete-on-close left on, a close would destroy it a
    // first time and the pointer a second.
    v->setAttribute(Qt::WA_DeleteOnClose, false);
    // Loading is a separate step from construction, which lets a test change the window in
    // between, as the section test does.
    v->Cargar();
    return v;
  }
  static QString texto(const frmDeclaracion& v, const QString& nombre, int indice) {
    // A missing control or one of another class gives a marker text, so the comparison fails with
    // something readable instead of dereferencing null. Index -1 is passed for controls that have
    // no index.
    auto* l = qobject_cast<QLabel*>(v.control(nombre, indice));
    return l ? l->text() : u"<no label>"_s;
  }
  static bool visible(const frmDeclaracion& v, const QString& nombre, int indice) {
    auto* w = qobject_cast<QWidget*>(v.control(nombre, indice));
    // isHidden() looks at the widget's own flag. isVisible() would also need every ancestor to be
    // on screen, which these tests do not arrange.
    return w && !w->isHidden();
  }
  static void pulsar(const frmDeclaracion& v, const QString& nombre, int indice) {
    auto* b = qobject_cast<QAbstractButton*>(v.control(nombre, indice));
    // A failed ASSERT leaves this helper but not the test that called it, hence the name and index
    // in the message. A disabled button ignores click(), so the caller's later checks are what
    // notice it.
    ASSERT_TRUE(b) << nombre.toStdString() << indice;
    b->click();
  }
  static void elegir(const frmDeclaracion& v, const QString& nombre, int indice) {
    // Menu entries are actions and not widgets, so they need their own cast and are triggered
    // instead of clicked.
    auto* a = qobject_cast<QAction*>(v.control(nombre, indice));
    ASSERT_TRUE(a) << nombre.toStdString() << indice;
    a->trigger();
  }
  // Looked up at the moment of the call, so the expected text follows the language set on the
  // server just then.
  QString mensaje(int n) { return entorno.servidor.strMensaje(u"DECLARACION"_s, n); }

  // Declared before the environment, so it is constructed first and destroyed last. Nothing hands
  // it to the window explicitly; the tests just read from it what the window has said.
  InteraccionGrabadora grabadora;
  EntornoVentana entorno;
};

TEST_F(Ventana, AlCargarseEnlazaHabilitaCalculaYPinta) {
  auto v = abrir();
  EXPECT_EQ(v->windowTitle(), u"Resumen de la declaración"_s);
  // The environment notes one mode per calculation, so a list of one entry shows that loading
  // calculates exactly once.
  EXPECT_EQ(entorno.modos, QStringList{u"6"_s});
  EXPECT_EQ(entorno.conProgreso, QList<bool>{true});
  EXPECT_EQ(texto(*v, u"lblDato"_s, 26), entorno.ruta);
  EXPECT_EQ(texto(*v, u"pnlDato"_s, 4), u"200"_s);
  auto* errores = qobject_cast<QWidget*>(v->control(u"imgOk"_s, 0));
  ASSERT_TRUE(errores);
  EXPECT_EQ(errores->toolTip(), mensaje(3));
  EXPECT_EQ(qobject_cast<QWidget*>(v->control(u"imgOk"_s, 1))->toolTip(), mensaje(4));
  EXPECT_TRUE(grabadora.mensajes().isEmpty()) << grabadora.textos().join(u'\n').toStdString();
}

TEST_F(Ventana, ElCatalogoHabilitaLosApartadosDelModeloYMarcaLosErroneos) {
  // Order matters: "200" comes last and stays in the environment, so the window opened after the
  // loop has a model.
  for (const QString& modelo : {QString(), u"200"_s}) {
    SCOPED_TRACE(modelo.toStdString());
    entorno.poner(u"DECLARACION"_s, u"MODELO"_s, modelo);
    frmDeclaracion v(entorno);
    // Switched off before loading, so that finding it enabled afterwards can be credited to the
    // catalogue and not to the design state.
    v.Enabled(u"cmdApartado"_s, 3, false);
    grabadora.limpiar();
    v.Cargar();
    // An empty model leaves every section as it was designed.
    EXPECT_EQ(qobject_cast<QWidget*>(v.control(u"cmdApartado"_s, 3))->isEnabled(), !modelo.isEmpty());
    EXPECT_EQ(v.control(u"cmdApartado"_s, 14)->property("Tag").toString(), modelo.isEmpty() ? QString() : u"COR"_s);
    QStringList textos = grabadora.textos();
    // Message 50 is the expected notice of a missing model. Once it is removed, whatever remains
    // would be a complaint about a control.
    if (modelo.isEmpty()) textos.removeAll(mensaje(50));
    // Every control the catalogue names is on the window.
    EXPECT_TRUE(textos.isEmpty()) << textos.join(u'\n').toStdString();
  }
  auto v = abrir();
  // Button 14 is the section that opens COR_G, and its label carries the same index. Label 13
  // serves as the witness that the mark does not spread to other sections.
  entorno.errores << MensajeValidacion(u"COR_G"_s, u"1"_s, u"COR_G"_s, u"RESULTADO"_s);
  v->Calcular();
  auto* enError = qobject_cast<QLabel*>(v->control(u"lbl"_s, 14));
  auto* sinError = qobject_cast<QLabel*>(v->control(u"lbl"_s, 13));
  EXPECT_EQ(enError->palette().color(QPalette::WindowText), QColor(clsGestorErrores::kColorError));
  EXPECT_TRUE(enError->font().underline());
  EXPECT_EQ(sinError->palette().color(QPalette::WindowText), QColor(clsGestorErrores::kColorNormal));
  EXPECT_FALSE(sinError->font().underline());
  // The next calculation without errors paints it back.
  entorno.errores.clear();
  v->Calcular();
  EXPECT_FALSE(enError->font().underline());
}

TEST_F(Ventana, LosTextosEnlazadosSiguenElIdiomaDelUsuario) {
  struct Caso {
    QString idioma;
    QString titulo;
    QString renuncia;
  };
  for (const Caso& caso : QList<Caso>{
           {u"CAS"_s, u"Resumen de la declaración"_s, u"Marque esta casilla si desea renunciar a la devolución"_s},
           {u"EUS"_s, u"Aitorpenaren laburpena"_s, u"Markatu lauki hau itzulketari uko egin nahi badiozu"_s}}) {
    SCOPED_TRACE(caso.idioma.toStdString());
    // Set before the window is opened, since its texts are bound while it loads. The expected
    // message 9 is read in the same language.
    entorno.servidor.strIdioma(caso.idioma);
    auto v = abrir();
    EXPECT_EQ(v->windowTitle(), caso.titulo);
    EXPECT_EQ(texto(*v, u"lblTitulo"_s, 0), caso.titulo);
    EXPECT_EQ(qobject_cast<QCheckBox*>(v->control(u"chkRenuncia"_s, 0))->text(), caso.renuncia);
    EXPECT_EQ(texto(*v, u"lblTipoResultado"_s, -1), mensaje(9));
  }
  entorno.servidor.strIdioma(u"CAS"_s);
}

TEST_F(Ventana, CadaBotonAbreSuPantallaConSuTipoYLuegoRecalculaYRepinta) {
  struct Caso {
    int boton;
    QString modelo;
    // Tells apart the two pages of button 15: LIQ_CUO_EFE_PATR when SOC_PATR is "1", LIQ_CUO_EFE_G
    // when it is "0".
    bool socPatr;
    QString pantalla;
    TipoAccion tipo;
  };
  // Buttons 16 and 17 are left out because they do not open a page directly: one shows a popup
  // menu and the other a modal dialog, and both have tests of their own.
  const QList<Caso> casos = {
      {0, u"200"_s, false, u"DAT_IDEN_EMP_G"_s, TipoAccion::PanMantenimiento},
      {1, u"200"_s, false, u"REG_FIS"_s, TipoAccion::PanMantenimiento},
      {2, u"200"_s, false, u"DAT_IDEN_DEC_G"_s, TipoAccion::PanMantenimiento},
      {3, u"200"_s, false, u"REL_ADM_G"_s, TipoAccion::PanMantenimientoSinRegistros},
      {4, u"200"_s, false, u"REL_PAR_DEC_G"_s, TipoAccion::PanMantenimientoSinRegistros},
      {5, u"200"_s, false, u"REL_PAR_OTR_G"_s, TipoAccion::PanMantenimientoSinRegistros},
      {6, u"200"_s, false, u"OP_PARA_FISC"_s, TipoAccion::PanMantenimientoSinRegistros},
      {7, u"200"_s, false, u"TEN_VAL_PARA_FISC"_s, TipoAccion::PanMantenimientoSinRegistros},
      {8, u"200"_s, false, u"REL_EST_G"_s, TipoAccion::PanMantenimientoSinRegistros},
      {9, u"200"_s, false, u"SOCIOS"_s, TipoAccion::PanMantenimientoSinRegistros},
      {10, u"200"_s, false, u"PORCENTAJE_TRIBUTACION"_s, TipoAccion::PanMantenimiento},
      {11, u"200A"_s, false, u"PYG_200A"_s, TipoAccion::PanMantenimiento},
      {12, u"200B"_s, false, u"BAL_200B"_s, TipoAccion::PanMantenimiento},
      {13, u"201"_s, false, u"DIS_201"_s, TipoAccion::PanMantenimiento},
      {14, u"200"_s, false, u"COR_G"_s, TipoAccion::PanMantenimiento},
      {15, u"200"_s, false, u"LIQ_CUO_EFE_G"_s, TipoAccion::PanMantenimiento},
      {15, u"200"_s, true, u"LIQ_CUO_EFE_PATR"_s, TipoAccion::PanMantenimiento},
      {18, u"201"_s, false, u"LIQ_RDO_G"_s, TipoAccion::PanMantenimiento},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.boton);
    entorno.poner(u"DECLARACION"_s, u"MODELO"_s, caso.modelo);
    entorno.poner(u"REG_FIS"_s, u"SOC_PATR"_s, caso.socPatr ? u"1"_s : u"0"_s);
    auto v = abrir();
    // Opening the window has already calculated once, so the records are emptied here and what
    // they hold later belongs to the click.
    entorno.aperturas.clear();
    entorno.modos.clear();
    // Starts as true, so the check fails if the hook is not run at all.
    bool areaDuranteLaPagina = true;
    // Runs while the page is open, the one moment when the summary area must be disabled. It
    // captures the window and a local variable by reference, so it has to be removed before this
    // pass ends.
    entorno.alAbrir = [&](const EntornoVentana::Apertura&) {
      areaDuranteLaPagina = qobject_cast<QWidget*>(v->control(u"fraArea"_s, -1))->isEnabled();
      // The page changed the declaration; the summary shows it afterwards.
      entorno.poner(u"COR_G"_s, u"RESULTADO"_s, u"77"_s);
    };
    pulsar(*v, u"cmdApartado"_s, caso.boton);
    ASSERT_EQ(entorno.aperturas.size(), 1);
    EXPECT_EQ(entorno.aperturas[0].accion, caso.pantalla);
    EXPECT_EQ(entorno.aperturas[0].tipo, caso.tipo);
    EXPECT_EQ(entorno.aperturas[0].indice, -1);
    EXPECT_FALSE(areaDuranteLaPagina);
    EXPECT_TRUE(qobject_cast<QWidget*>(v->control(u"fraArea"_s, -1))->isEnabled());
    EXPECT_EQ(entorno.modos, QStringList{u"6"_s});
    // The hook stored "77" during the page, and the repaint that follows it shows the amount with
    // two decimals and a comma.
    EXPECT_EQ(v->control(u"edText"_s, 6)->property("Text").toString(), u"77,00"_s);
    entorno.alAbrir = nullptr;
    // Emptied again, or the next pass could find the 77,00 left by this one and succeed without
    // any repaint.
    entorno.poner(u"COR_G"_s, u"RESULTADO"_s, QString());
  }
  EXPECT_TRUE(grabadora.mensajes().isEmpty()) << grabadora.textos().join(u'\n').toStdString();
}

TEST_F(Ventana, LasOtrasDeduccionesSeAbrenDesdeElTemporizadorTrasCerrarseElMenu) {
  struct Caso {
    int item;
    QString pantalla;
  };
  const QList<Caso> casos = {{1, u"DESAFECTACION_INV"_s},
                             {2, u"REG_ESP_TRAN_FIS"_s},
                             {3, u"DED_BAS_IMP_NEG_ANT"_s},
                             {4, u"REG_ESP_SOC_ABS_ESC"_s}};
  // One window serves all the cases, so each choice must also leave the pending section and the
  // timer ready for the next.
  auto v = abrir();
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.item);
    entorno.aperturas.clear();
    pulsar(*v, u"cmdApartado"_s, 16);
    EXPECT_TRUE(v->menuOtrasDeducciones()->isVisible());
    EXPECT_TRUE(entorno.aperturas.isEmpty());
    elegir(*v, u"mnuPU_OTRAS_DEDUCCIONES"_s, caso.item);
    // Triggering the action from code does not close the popup as a real choice would, so it is
    // hidden by hand.
    v->menuOtrasDeducciones()->hide();
    // Chosen, not yet opened: the timer replays it.
    EXPECT_TRUE(entorno.aperturas.isEmpty());
    // The choice is kept as 100 plus the menu item, for example 103 for item 3, and goes back to 0
    // once the page has been opened.
    EXPECT_EQ(v->logica().intApartadoPendiente(), 100 + caso.item);
    EXPECT_TRUE(v->temporizador()->isActive());
    EXPECT_EQ(v->temporizador()->interval(), 100);
    QElapsedTimer reloj;
    reloj.start();
    while (entorno.aperturas.isEmpty() && reloj.elapsed() < 5000) esperar(10);
    ASSERT_EQ(entorno.aperturas.size(), 1);
    // The stopwatch starts after the timer does, so it may measure less than the 100 ms interval.
    // Half of it is enough to tell a delayed opening from an immediate one, and the 5 s limit
    // above allows for a slow machine.
    EXPECT_GE(reloj.elapsed(), 50);
    EXPECT_EQ(entorno.aperturas[0].accion, caso.pantalla);
    EXPECT_EQ(entorno.aperturas[0].tipo, TipoAccion::PanMantenimientoSinRegistros);
    EXPECT_FALSE(v->temporizador()->isActive());
    EXPECT_EQ(v->logica().intApartadoPendiente(), 0);
  }
  // A popup dismissed opens nothing and starts no timer.
  entorno.aperturas.clear();
  pulsar(*v, u"cmdApartado"_s, 16);
  v->menuOtrasDeducciones()->hide();
  // Longer than the 100 ms interval, so a timer started by mistake would have had time to open a
  // page.
  esperar(150);
  EXPECT_FALSE(v->temporizador()->isActive());
  EXPECT_TRUE(entorno.aperturas.isEmpty());
}

TEST_F(Ventana, ElResultadoLosErroresYElModeloSePintanSegunLaDeclaracion) {
  struct Caso {
    QString total;
    int mensaje;
  };
  auto v = abrir();
  // The sign of the total chooses the message: one cent above zero gives 8, one cent below gives
  // 10, and both zero and an empty total give 9.
  for (const Caso& caso : QList<Caso>{{u"0"_s, 9}, {u"0.01"_s, 8}, {u"-0.01"_s, 10}, {QString(), 9}}) {
    SCOPED_TRACE(caso.total.toStdString());
    entorno.poner(u"LIQ_RDO_G"_s, u"TOTAL"_s, caso.total);
    v->Mem_Pan();
    EXPECT_EQ(texto(*v, u"lblTipoResultado"_s, -1), mensaje(caso.mensaje));
  }
  struct Modelo {
    QString modelo;
    QString panel;
    bool general;
  };
  // The partial models show "200 " and a message instead of their own code, and they disable the
  // print entry, command 3 and label 21. The full ones come first, so the change to disabled is
  // really exercised.
  for (const Modelo& m : QList<Modelo>{{u"200"_s, u"200"_s, true},
                                       {u"201"_s, u"201"_s, true},
                                       {u"200A"_s, u"200 "_s + mensaje(15), false},
                                       {u"200B"_s, u"200 "_s + mensaje(16), false}}) {
    SCOPED_TRACE(m.modelo.toStdString());
    entorno.poner(u"DECLARACION"_s, u"MODELO"_s, m.modelo);
    v->Mem_Pan();
    EXPECT_EQ(texto(*v, u"pnlDato"_s, 4), m.panel);
    EXPECT_EQ(qobject_cast<QAction*>(v->control(u"mnuImp"_s, 0))->isEnabled(), m.general);
    EXPECT_EQ(qobject_cast<QWidget*>(v->control(u"Cmd"_s, 3))->isEnabled(), m.general);
    EXPECT_EQ(qobject_cast<QWidget*>(v->control(u"lbl"_s, 21))->isEnabled(), m.general);
  }
  // The report of the last calculation chooses the status picture.
  for (const bool conErrores : {true, false}) {
    // Emptied on each pass, so the report holds exactly one message in the first and none in the
    // second, where the picture has to change back.
    entorno.errores.clear();
    if (conErrores) entorno.errores << MensajeValidacion(u"COR_G"_s, u"1"_s, u"COR_G"_s, u"RESULTADO"_s);
    // No Mem_Pan follows: calculating is enough to change the status picture.
    v->Calcular();
    EXPECT_EQ(visible(*v, u"imgOk"_s, 0), conErrores);
    EXPECT_EQ(visible(*v, u"imgOk"_s, 1), !conErrores);
    EXPECT_EQ(v->logica().objInforme().lngNumMensajes(), conErrores ? 1 : 0);
  }
  // The fiscal-transparency group follows the declaration's state 15.
  for (const bool estado15 : {false, true}) {
    // Begins with the state off, so the second pass has to enable controls that the first one left
    // disabled.
    entorno.estado15 = estado15;
    v->Calcular();
    v->Mem_Pan();
    for (const auto& [nombre, indice] : QList<QPair<QString, int>>{
             {u"lbl"_s, 17}, {u"lbl"_s, 9}, {u"lbl"_s, 10}, {u"cmdApartado"_s, 9}, {u"cmdApartado"_s, 10}})
      EXPECT_EQ(qobject_cast<QWidget*>(v->control(nombre, indice))->isEnabled(), estado15) << nombre.toStdString();
  }
  EXPECT_TRUE(grabadora.mensajes().isEmpty()) << grabadora.textos().join(u'\n').toStdString();
}

TEST_F(Ventana, ElTituloPrincipalNombraALaEmpresaConSusValoresTalCual) {
  entorno.poner(u"DAT_IDEN_EMP_G"_s, u"CIF"_s, u"A20000001"_s);
  entorno.poner(u"DAT_IDEN_EMP_G"_s, u"APEL_NOM"_s, u"ZUBIETA, S.A."_s);
  auto v = abrir();
  EXPECT_EQ(entorno.tituloPrincipal,
            u"Sociedades 2003 v1.0 - "_s + mensaje(17) + u": A20000001 "_s + mensaje(18) + u": ZUBIETA, S.A."_s);
  // Pins one catalogue text literally. The title above is composed from the same catalogue it is
  // compared with, so an empty entry would pass there unnoticed.
  EXPECT_EQ(mensaje(17), u"NIF"_s);
}

TEST_F(Ventana, LaRenunciaSeMuestraSeEscribeYRecalcula) {
  entorno.poner(u"DECLARACION"_s, u"RENUNCIA_DEVOLUCION"_s, u"1"_s);
  auto v = abrir();
  auto* casilla = qobject_cast<QCheckBox*>(v->control(u"chkRenuncia"_s, 0));
  ASSERT_TRUE(casilla);
  EXPECT_TRUE(casilla->isChecked());
  entorno.modos.clear();
  // The click unticks the box first and the new state is what gets written: from "1" to "0",
  // followed by one calculation.
  casilla->click();
  EXPECT_EQ(entorno.valor(u"DECLARACION"_s, u"RENUNCIA_DEVOLUCION"_s), u"0"_s);
  EXPECT_EQ(entorno.modos, QStringList{u"6"_s});
  EXPECT_FALSE(casilla->isChecked());
  // Painting it is no click: nothing is written.
  entorno.poner(u"DECLARACION"_s, u"RENUNCIA_DEVOLUCION"_s, u"1"_s);
  entorno.modos.clear();
  // The repaint has to tick the box again from the stored "1". If that passed for a click,
  // painting alone would write the declaration and recalculate it.
  v->Mem_Pan();
  EXPECT_TRUE(casilla->isChecked());
  EXPECT_TRUE(entorno.modos.isEmpty());
}

TEST_F(Ventana, UnaDeclaracionSinModeloLoConservaYLaVentanaLoDice) {
  entorno.poner(u"DECLARACION"_s, u"MODELO"_s, QString());
  entorno.poner(u"COR_G"_s, u"RESULTADO"_s, u"5"_s);
  auto v = abrir();
  EXPECT_EQ(entorno.valor(u"DECLARACION"_s, u"MODELO"_s), QString());
  EXPECT_EQ(grabadora.textos(), QStringList{mensaje(50)});
  EXPECT_EQ(texto(*v, u"pnlDato"_s, 4), mensaje(51));
  // COR_G does hold a result of 5, but without a model the summary leaves the field empty.
  EXPECT_EQ(v->control(u"edText"_s, 6)->property("Text").toString(), QString());
  // Said once, not at every repaint; the model's own pages say it again.
  v->Mem_Pan();
  EXPECT_EQ(grabadora.mensajes().size(), 1);
  // Section 11 depends on the model, so it is refused with message 50 again and no page is opened.
  pulsar(*v, u"cmdApartado"_s, 11);
  EXPECT_TRUE(entorno.aperturas.isEmpty());
  EXPECT_EQ(grabadora.textos(), (QStringList{mensaje(50), mensaje(50)}));
  // Sections that every model has still open.
  pulsar(*v, u"cmdApartado"_s, 14);
  ASSERT_EQ(entorno.aperturas.size(), 1);
  EXPECT_EQ(entorno.aperturas[0].accion, u"COR_G"_s);
  // Neither loading, repainting nor opening a page may fill in a default model: the declaration
  // keeps it empty.
  EXPECT_EQ(entorno.valor(u"DECLARACION"_s, u"MODELO"_s), QString());
}

TEST_F(Ventana, UnModeloDesconocidoNoPintaElResumenPeroSiLoDemas) {
  entorno.poner(u"DECLARACION"_s, u"MODELO"_s, u"300"_s);
  entorno.poner(u"COR_G"_s, u"RESULTADO"_s, u"5"_s);
  entorno.poner(u"LIQ_RDO_G"_s, u"TOTAL"_s, u"-3"_s);
  auto v = abrir();
  // The catalogue has no sections for it, and the summary no bindings.
  ASSERT_EQ(grabadora.mensajes().size(), 2);
  EXPECT_EQ(grabadora.mensajes()[0].titulo, u"HabilitarApartados"_s);
  EXPECT_EQ(grabadora.mensajes()[1].titulo, u"MEM_PAN:frmDeclaracion"_s);
  EXPECT_EQ(grabadora.mensajes()[1].texto,
            u"No se encuentra la colección de controles correspondiente al modelo '300'."_s);
  EXPECT_EQ(v->control(u"edText"_s, 6)->property("Text").toString(), QString());
  EXPECT_EQ(texto(*v, u"pnlDato"_s, 4), QString());
  // The result line does not depend on the model: a total of -3 still gives the message for
  // negative totals, although the summary itself was not painted.
  EXPECT_EQ(texto(*v, u"lblTipoResultado"_s, -1), mensaje(10));
  EXPECT_EQ(entorno.valor(u"DECLARACION"_s, u"MODELO"_s), u"300"_s);
}

TEST_F(Ventana, LosComandosGuardanOAvisanDeLoQueAunNoEstaDisponible) {
  auto v = abrir();
  pulsar(*v, u"Cmd"_s, 0);
  ASSERT_EQ(entorno.aperturas.size(), 1);
  EXPECT_EQ(entorno.aperturas[0].accion, u"GUARDAR"_s);
  EXPECT_EQ(entorno.aperturas[0].tipo, TipoAccion::Guardar);
  EXPECT_TRUE(grabadora.mensajes().isEmpty());
  // The output roads (their tests drive them in the running program) need
  // the print engine: without one they do nothing, and save nothing.
  for (const int boton : {1, 2, 5, 3}) {
    SCOPED_TRACE(boton);
    grabadora.limpiar();
    pulsar(*v, u"Cmd"_s, boton);
    EXPECT_TRUE(grabadora.mensajes().isEmpty());
    // The opening left by the save button is deliberately not cleared, so a count that stays at 1
    // means that none of these buttons saved or opened anything.
    EXPECT_EQ(entorno.aperturas.size(), 1);
  }
  grabadora.limpiar();
  entorno.modos.clear();
  elegir(*v, u"mnuImp"_s, 0);
  // Unlike the buttons above, this menu entry answers with a message of its own, number 52.
  EXPECT_EQ(grabadora.textos(), QStringList{mensaje(52)});
  EXPECT_TRUE(entorno.modos.isEmpty());
  // No command recalculates.
  EXPECT_EQ(entorno.aperturas.size(), 1);
}

TEST_F(Ventana, LaListaDeErroresMuestraElInformeDelUltimoCalculo) {
  // Added before the window opens, so the calculation done while loading already puts it in the
  // report.
  entorno.errores << MensajeValidacion(u"COR_G"_s, u"1"_s, u"COR_G"_s, u"RESULTADO"_s, u"adicional"_s);
  auto v = abrir();
  const InformeValidacion* mostrado = nullptr;
  int filas = -1;
  // The click further down does not return while the dialog is open, so what to do with it has to
  // be prepared beforehand. The step rejects the dialog to let the click finish.
  GuionModal guion({[&](QWidget* d) {
    auto* lista = qobject_cast<frmUT_ListaErrores*>(d);
    ASSERT_TRUE(lista);
    mostrado = lista->objInforme();
    filas = lista->lsvInforme()->topLevelItemCount();
    lista->reject();
  }});
  pulsar(*v, u"Cmd"_s, 4);
  EXPECT_TRUE(guion.incidencias().isEmpty()) << guion.incidencias().join(u'\n').toStdString();
  // Compares addresses, not contents: the dialog shows the window's own report and not a copy of
  // it.
  EXPECT_EQ(mostrado, &v->logica().objInforme());
  EXPECT_GT(filas, 0);
}

TEST_F(Ventana, LasObservacionesSoloCambianAlAceptarseYLuegoSeRecalcula) {
  auto v = abrir();
  // Cancelling goes first, while the list is still empty, so that 0 rows afterwards proves the
  // typed text was discarded.
  for (const bool aceptar : {false, true}) {
    SCOPED_TRACE(aceptar);
    entorno.modos.clear();
    GuionModal guion({[aceptar](QWidget* d) {
      auto* pagina = qobject_cast<frmObservaciones*>(d);
      ASSERT_TRUE(pagina);
      pagina->txt()->setPlainText(u"Primera línea\nSegunda línea"_s);
      // Button 0 accepts and button 1 cancels.
      pagina->cmd_Click(aceptar ? 0 : 1);
    }});
    pulsar(*v, u"cmdApartado"_s, 17);
    EXPECT_TRUE(guion.incidencias().isEmpty()) << guion.incidencias().join(u'\n').toStdString();
    const ListaPtr filas = entorno.raiz()->objLista(u"OBSERVACIONES"_s);
    ASSERT_TRUE(filas);
    EXPECT_EQ(filas->lngNumElementos(), aceptar ? 2 : 0);
    if (aceptar) {
      EXPECT_EQ(filas->strValor(2, u"TEXTO"_s), u"Segunda línea"_s);
    }
    // Holds in both passes: closing the page recalculates even when it was cancelled.
    EXPECT_EQ(entorno.modos, QStringList{u"6"_s});
  }
  EXPECT_TRUE(grabadora.mensajes().isEmpty()) << grabadora.textos().join(u'\n').toStdString();
}

TEST_F(Ventana, LosMenusMandanSusOrdenes) {
  struct Caso {
    QString menu;
    int item;
    QString modelo;
    QString idioma;
    QList<QPair<QString, QString>> comandos;
    QString apertura;
    QString documento;  // the help document asked for
  };
  // The help file depends on language and model: PT03 ends in C or E, while the instructions carry
  // CAS or EUS and use 200 for 200A and 200B as well. A case fills in the command, the page or the
  // document it expects, and the other two must stay empty.
  const QList<Caso> casos = {
      {u"mnuOpciones"_s, 0, u"200"_s, u"CAS"_s, {{u"RECTIFICACION"_s, u"1"_s}}, {}, {}},
      {u"mnuOpciones"_s, 1, u"200"_s, u"CAS"_s, {{u"REQUERIMIENTO"_s, u"1"_s}}, {}, {}},
      {u"mnuOpciones"_s, 2, u"200"_s, u"CAS"_s, {{u"RECURSO"_s, u"1"_s}}, {}, {}},
      {u"mnuAyuda"_s, 0, u"200"_s, u"CAS"_s, {}, {}, u"C:\\QUELT\\_HTML\\PT03C.HTM"_s},
      {u"mnuAyuda"_s, 0, u"200"_s, u"EUS"_s, {}, {}, u"C:\\QUELT\\_HTML\\PT03E.HTM"_s},
      {u"mnuAyuda"_s, 1, u"200"_s, u"CAS"_s, {}, u"AYUDAPGC"_s, {}},
      {u"mnuAyuda"_s, 2, u"201"_s, u"CAS"_s, {}, {}, u"C:\\QUELT\\_HTML\\Instruc_201_03_CAS_INDEX.HTM"_s},
      {u"mnuAyuda"_s, 2, u"200A"_s, u"EUS"_s, {}, {}, u"C:\\QUELT\\_HTML\\Instruc_200_03_EUS_INDEX.HTM"_s},
      {u"mnuAyuda"_s, 2, u"200B"_s, u"CAS"_s, {}, {}, u"C:\\QUELT\\_HTML\\Instruc_200_03_CAS_INDEX.HTM"_s},
      {u"mnuAyuda"_s, 3, u"200"_s, u"CAS"_s, {{u"VENTANA_INFORMATIVA"_s, {}}}, {}, {}},
      {u"mnuAyuda"_s, 5, u"200"_s, u"CAS"_s, {{u"ATCONSULTAS"_s, {}}}, {}, {}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.menu.toStdString() + " " + std::to_string(caso.item) + " " + caso.modelo.toStdString());
    entorno.poner(u"DECLARACION"_s, u"MODELO"_s, caso.modelo);
    entorno.servidor.strIdioma(caso.idioma);
    auto v = abrir();
    // Cleared after opening, so that only what the menu entry causes is compared.
    entorno.comandos.clear();
    entorno.aperturas.clear();
    grabadora.limpiar();
    elegir(*v, caso.menu, caso.item);
    EXPECT_EQ(entorno.comandos, caso.comandos);
    EXPECT_EQ(entorno.aperturas.isEmpty() ? QString() : entorno.aperturas[0].accion, caso.apertura);
    if (!caso.apertura.isEmpty()) {
      EXPECT_EQ(entorno.aperturas[0].tipo, TipoAccion::Ayuda);
    }
    // The documents are not installed here: the window names what is missing,
    // in the user's language.
    EXPECT_EQ(grabadora.textos(),
              caso.documento.isEmpty()
                  ? QStringList()
                  : QStringList{entorno.servidor.strMensaje(u"DECLARACION"_s, 53).arg(caso.documento)});
    if (caso.idioma == u"CAS" && !caso.documento.isEmpty()) {
      // The check above takes its text from the catalogue, so the Spanish wording is also compared
      // literally here.
      EXPECT_EQ(grabadora.textos().value(0), u"No se encuentra el archivo '"_s + caso.documento + u"'."_s);
    }
  }
  entorno.servidor.strIdioma(u"CAS"_s);
}

TEST_F(Ventana, CerrarGuardaYCierraLaDeclaracionUnaSolaVez) {
  struct Caso {
    const char* nombre;
    std::function<void(frmDeclaracion&)> cerrar;
    QStringList comandos;
  };
  const QList<Caso> casos = {
      {"menú Cerrar", [](frmDeclaracion& v) { elegir(v, u"mnuDec"_s, 1); }, {u"CERRAR-DECLARACION"_s}},
      {"menú Salir", [](frmDeclaracion& v) { elegir(v, u"mnuDec"_s, 3); },
       {u"CERRAR-DECLARACION"_s, u"SALIR"_s}},
      {"botón de cierre", [](frmDeclaracion& v) { qobject_cast<QMdiSubWindow*>(v.parentWidget())->close(); },
       {u"CERRAR-DECLARACION"_s}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    // The previous pass closed the declaration, so it is marked open again before the next way of
    // closing is tried.
    entorno.abierta = true;
    QMdiArea area;
    // QPointer turns null when its object is destroyed, which is how the test sees that window and
    // subwindow are really gone.
    QPointer<frmDeclaracion> v = frmDeclaracion::Mostrar(&area, entorno);
    QPointer<QMdiSubWindow> sub = area.subWindowList().value(0);
    ASSERT_TRUE(v && sub);
    entorno.comandos.clear();
    caso.cerrar(*v);
    QStringList comandos;
    for (const auto& c : entorno.comandos) comandos << c.first;
    // Closing from the menu also closes the window, and that must not send CERRAR-DECLARACION a
    // second time. Leaving the program sends SALIR after it.
    EXPECT_EQ(comandos, caso.comandos);
    EXPECT_FALSE(entorno.abierta);
    // Deferred deletions wait for an event loop, and none is running here, so they are delivered
    // by hand before looking.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(area.subWindowList().isEmpty());
    EXPECT_FALSE(v);
  }
}

TEST_F(Ventana, UnaDeclaracionQueNoSePudoGuardarSeQuedaAbiertaConSuVentana) {
  entorno.guardadoFalla = true;
  // Item 3 is the one that leaves the program: after a failed save its SALIR must not follow, so
  // both items end with the same single command.
  for (const int item : {1, 3}) {
    SCOPED_TRACE(item);
    QMdiArea area;
    QPointer<frmDeclaracion> v = frmDeclaracion::Mostrar(&area, entorno);
    entorno.comandos.clear();
    elegir(*v, u"mnuDec"_s, item);
    // One attempt, and neither the window nor the program go.
    ASSERT_EQ(entorno.comandos.size(), 1);
    EXPECT_EQ(entorno.comandos[0].first, u"CERRAR-DECLARACION"_s);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(v);
    EXPECT_EQ(area.subWindowList().size(), 1);
  }
  QMdiArea area;
  QPointer<frmDeclaracion> v = frmDeclaracion::Mostrar(&area, entorno);
  // The third way out, closing the subwindow itself, has to be refused just like the two menu
  // entries.
  area.subWindowList()[0]->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(v);
  // Once it can be saved, it closes.
  entorno.guardadoFalla = false;
  // The same window is closed again after being refused, so a refusal must not leave it believing
  // that it is already closed.
  area.subWindowList()[0]->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(v);
  EXPECT_FALSE(entorno.abierta);
}

TEST_F(Ventana, LosFicherosTemporalesSeBorranAlTerminar) {
  QTemporaryDir dir;
  const QString fichero = dir.filePath(u"QV03.TMP"_s);
  QFile f(fichero);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  {
    auto v = abrir();
    v->logica().colFicherosTemporales() << fichero;
    // Delete-on-close is off, so the window is still alive for the next check on its list of
    // files.
    v->close();
    EXPECT_TRUE(v->logica().colFicherosTemporales().isEmpty());
  }
  // Looked at while the temporary folder still exists; its destructor would remove the file anyway
  // and prove nothing.
  EXPECT_FALSE(QFile::exists(fichero));
}

}  // namespace
}  // namespace quelt::pruebas
