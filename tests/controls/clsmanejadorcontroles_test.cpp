/*
 * Checks the layout arithmetic on its own and then clsManejadorControles on a real window. A
 * window must be initialised before controls are registered; from then on Resize derives their
 * geometry from the change in window size since that moment. The same object keeps control values
 * in an INI file between runs and takes a snapshot of enabled states that can be put back. The
 * fixture gives a window of 400 by 300 pixels, or 6000 by 4500 twips, and points the INI file at a
 * temporary folder.
 */
#include "controls/clsmanejadorcontroles.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "controls/logic/iniusuario.h"
#include "common/rutas.h"
#include "controls/controlesventana.h"
#include "controls/edtext.h"
#include "controls/logic/disposicionadaptable.h"
#include "interacciongrabadora.h"
#include "imprimirqt.h"

using namespace quelt;
using namespace Qt::StringLiterals;

namespace {

// --- The arithmetic, in twips -----------------------------------------------------------------

struct CasoDisposicion {
  const char* nombre;
  // The place and size at registration, which the change is applied to.
  GeometriaControl registrada;
  ReglaAdaptable regla;
  // Reference size minus current size, so a window that has grown gives a negative number.
  qint32 dW;
  qint32 dH;
  // An empty field means that this property is not to be set.
  CambioDisposicion esperado;
};

void PrintTo(const CasoDisposicion& c, std::ostream* os) { *os << c.nombre; }

class Disposicion : public ::testing::TestWithParam<CasoDisposicion> {};

TEST_P(Disposicion, ElControlTomaSuParteDelCambio) {
  const CasoDisposicion& c = GetParam();
  const CambioDisposicion r = calcularDisposicion(c.registrada, c.regla, c.dW, c.dH);
  EXPECT_EQ(r.height, c.esperado.height);
  EXPECT_EQ(r.top, c.esperado.top);
  EXPECT_EQ(r.width, c.esperado.width);
  EXPECT_EQ(r.left, c.esperado.left);
  EXPECT_EQ(r.divisionesPorCero, c.esperado.divisionesPorCero);
}

// Left, top, width and height, in that order.
const GeometriaControl kControl{500, 300, 1000, 400};
// The flags say whether width, height, left and top follow the window. The two numbers divide the
// horizontal and the vertical change.
const ReglaAdaptable kAncho{true, false, false, false, 1, 1};
const ReglaAdaptable kAnchoMitad{true, false, false, false, 2, 1};
const ReglaAdaptable kHorizontal{false, false, true, false, 1, 1};
const ReglaAdaptable kTodo{true, true, true, true, 1, 1};
const ReglaAdaptable kAltoCero{false, true, false, true, 1, 0};

// With a ratio of 2, 600 twips of growth add 300 to the width of 1000. Exact halves go to the even
// number: 100.5 gives 100 and 101.5 gives 102. Shrinking by 800 and 350 leaves a width of 200 and
// a height of 50, but left and top would be negative and stay unset. A ratio of 0 sets nothing and
// counts one division for each of the two flags that use it.
INSTANTIATE_TEST_SUITE_P(
    Casos, Disposicion,
    ::testing::Values(
        CasoDisposicion{"AnchoCrece600", kControl, kAncho, -600, 0, {{}, {}, 1600, {}, 0}},
        CasoDisposicion{
            "AnchoMitadCrece300", kControl, kAnchoMitad, -600, 0, {{}, {}, 1300, {}, 0}},
        CasoDisposicion{"SeMueve600", kControl, kHorizontal, -600, 0, {{}, {}, {}, 1100, 0}},
        CasoDisposicion{
            "MedioAlParAbajo", {0, 0, 100, 10}, kAnchoMitad, -1, 0, {{}, {}, 100, {}, 0}},
        CasoDisposicion{
            "MedioAlParArriba", {0, 0, 101, 10}, kAnchoMitad, -1, 0, {{}, {}, 102, {}, 0}},
        CasoDisposicion{"EnElTamanoDeReferencia", kControl, kTodo, 0, 0, {400, 300, 1000, 500, 0}},
        CasoDisposicion{
            "EncogidoDeMasConservaLoQueNoCabe", kControl, kTodo, 800, 350, {50, {}, 200, {}, 0}},
        CasoDisposicion{"ProporcionCero", kControl, kAltoCero, -600, -600, {{}, {}, {}, {}, 2}}),
    [](const auto& info) { return std::string(info.param.nombre); });

// --- A window with its controls ------------------------------------------------------------------

class Manejador : public ::testing::Test {
 protected:
  void SetUp() override {
    ventana.resize(400, 300);
    rtb = hijo<QLineEdit>(u"rtb"_s, {10, 10, 300, 200});
    cmd0 = hijo<QPushButton>(u"cmd"_s, {320, 260, 70, 30});
    // Both buttons are called cmd, so the index is what tells them apart when a control is looked
    // up.
    ponerIndiceControl(cmd0, 0);
    cmd1 = hijo<QPushButton>(u"cmd"_s, {240, 260, 70, 30});
    ponerIndiceControl(cmd1, 1);
    chk = hijo<QCheckBox>(u"chk"_s, {10, 260, 100, 20});
    ASSERT_TRUE(carpeta.isValid());
    // Without this the stored values would not go to the temporary folder, and one test could find
    // those of another.
    manejador.strFicheroConfiguracion(rutaPrograma(carpeta.filePath(u"QUELT_2003.INI"_s)));
  }

  // The window owns the new widget. A test may still delete one early, as Qt then takes it out of
  // the parent.
  template <class T>
  T* hijo(const QString& nombre, QRect geometria) {
    auto* w = new T(&ventana);
    w->setObjectName(nombre);
    w->setGeometry(geometria);
    return w;
  }

  pruebas::InteraccionGrabadora grabadora;
  QTemporaryDir carpeta;
  QWidget ventana;
  QLineEdit* rtb = nullptr;
  QPushButton* cmd0 = nullptr;
  QPushButton* cmd1 = nullptr;
  QCheckBox* chk = nullptr;
  clsManejadorControles manejador;
};

TEST_F(Manejador, LosControlesSiguenALaVentanaSinAcumularErrores) {
  manejador.InicializarFormularioNormal(&ventana);
  EXPECT_EQ(manejador.lngAnchoInicial(), 6000);
  EXPECT_EQ(manejador.lngAltoInicial(), 4500);
  // Growing by 40 and 20 pixels, this one gets wider and taller by as much, the button moves by
  // both amounts, and the check box, with a ratio of 2, goes down 10.
  manejador.AsignarControlAdaptable(rtb, true, true, false, false, 1, 1);
  manejador.AsignarControlAdaptable(cmd0, false, false, true, true, 1, 1);
  manejador.AsignarControlAdaptable(chk, false, false, false, true, 2, 2);

  ventana.resize(440, 320);  // 600 twips wider, 300 taller
  manejador.Resize(&ventana);
  EXPECT_EQ(rtb->geometry(), QRect(10, 10, 340, 220));
  EXPECT_EQ(cmd0->geometry(), QRect(360, 280, 70, 30));
  EXPECT_EQ(chk->geometry(), QRect(10, 270, 100, 20));   // half of the change
  EXPECT_EQ(cmd1->geometry(), QRect(240, 260, 70, 30));  // not registered

  // Odd sizes on purpose. If a step started from the result of the one before, the roundings would
  // add up and the original geometry would not come back exactly.
  for (QSize tamano : {QSize(333, 271), QSize(517, 409), QSize(401, 299)}) {
    ventana.resize(tamano);
    manejador.Resize(&ventana);
  }
  ventana.resize(400, 300);
  manejador.Resize(&ventana);
  EXPECT_EQ(rtb->geometry(), QRect(10, 10, 300, 200));
  EXPECT_EQ(cmd0->geometry(), QRect(320, 260, 70, 30));
  EXPECT_EQ(chk->geometry(), QRect(10, 260, 100, 20));

  // The text box would end with a width of 300 - 300 = 0 and a height of 200 - 250 = -50, so both
  // are refused. The button still fits: 320 - 300 = 20 and 260 - 250 = 10.
  ventana.resize(100, 50);  // too small: width and height stay, the places still move
  manejador.Resize(&ventana);
  EXPECT_EQ(rtb->size(), QSize(300, 200));
  EXPECT_EQ(cmd0->pos(), QPoint(20, 10));
  EXPECT_TRUE(grabadora.mensajes().isEmpty());
}

TEST_F(Manejador, SinInicializarNadaSeRegistra) {
  manejador.Resize(&ventana);  // nothing registered: silent
  EXPECT_TRUE(grabadora.mensajes().isEmpty());
  // Registering before initialising is refused with a message, and the call is not kept for later:
  // initialising afterwards does not bring the control back.
  manejador.AsignarControlAdaptable(rtb, true, true, false, false, 1, 1);
  manejador.AsignarControlConMemoria(rtb, u"S"_s, u"K"_s, QString());
  EXPECT_EQ(grabadora.titulos(), QStringList({u"Desarrollo"_s, u"Desarrollo"_s}));
  EXPECT_EQ(grabadora.textos().first(), u"No ha inicializado todavía el control"_s);
  manejador.InicializarFormularioNormal(&ventana);
  grabadora.limpiar();
  ventana.resize(500, 400);
  manejador.Resize(&ventana);
  EXPECT_EQ(rtb->size(), QSize(300, 200));  // never laid out
  EXPECT_TRUE(grabadora.mensajes().isEmpty());
}

TEST_F(Manejador, CadaVentanaConSuInicializador) {
  QMdiArea marco;
  QWidget* pagina = new QWidget;
  // Being inside a subwindow is what makes the page an MDI child. The area takes ownership of it.
  marco.addSubWindow(pagina);
  manejador.InicializarFormularioNormal(pagina);
  manejador.InicializarFormularioMdiChild(&ventana, 100, 100);
  EXPECT_EQ(grabadora.textos(),
            QStringList({u"Lo formularios MDIChild deben inicilizarse con la función "
                         u"InicializarFormularioMDIChild"_s,
                         u"Lo formularios Normales (no MDIchild) deben inicilizarse con la función "
                         u"InicializarFormularioNormal"_s}));
  EXPECT_EQ(grabadora.mensajes().first().icono, Icono::Ninguno);
  // The wrong initialiser leaves the object uninitialised, with -1 as its size.
  EXPECT_EQ(manejador.lngAnchoInicial(), -1);
  // For an MDI child the reference size is the one given, in twips, not the current size of the
  // page.
  manejador.InicializarFormularioMdiChild(pagina, 9000, 6000);
  EXPECT_EQ(manejador.lngAnchoInicial(), 9000);
  EXPECT_EQ(manejador.lngAltoInicial(), 6000);
}

TEST_F(Manejador, UnControlQueYaNoEstaSeAvisaYLosDemasSiguen) {
  manejador.InicializarFormularioNormal(&ventana);
  manejador.AsignarControlAdaptable(cmd0, false, false, true, false, 1, 1);
  manejador.AsignarControlAdaptable(rtb, true, false, false, false, 1, 1);
  // Controls are found again by name and index on each pass, so a deleted one gives a message and
  // not a dangling pointer.
  delete cmd0;
  ventana.resize(440, 300);
  manejador.Resize(&ventana);
  ASSERT_EQ(grabadora.mensajes().size(), 2);
  EXPECT_EQ(grabadora.titulos().first(), u"Resize Control"_s);
  EXPECT_EQ(grabadora.textos().last(), u"No se pudo recuperar el control 'cmd' de índice '0'."_s);
  // The lost button was registered first, yet the text box still gets its 40 pixels.
  EXPECT_EQ(rtb->width(), 340);
}

TEST_F(Manejador, LosValoresRecordadosPasanDeUnaEjecucionALaSiguiente) {
  auto* caja = hijo<edText>(u"edText"_s, {10, 230, 100, 20});
  ponerIndiceControl(caja, 2);
  // Both runs register the same controls, because the file holds only values: an object loads just
  // what has been registered with it.
  auto registrar = [&](clsManejadorControles& m) {
    m.InicializarFormularioNormal(&ventana);
    // The blanks around section, key and default are trimmed, so the value is found below under
    // the plain names.
    m.AsignarControlConMemoria(rtb, u" Preferencias "_s, u" Nombre "_s, u"  sin nombre  "_s);
    m.AsignarControlConMemoria(chk, u"Preferencias"_s, u"Marca"_s, u"1"_s);
    m.AsignarControlConMemoria(caja, u"Preferencias"_s, u"Importe"_s, QString());
  };
  registrar(manejador);
  manejador.CargarControlesConMemoria(&ventana);
  EXPECT_EQ(rtb->text(), u"sin nombre"_s);  // the default, trimmed
  EXPECT_TRUE(chk->isChecked());

  rtb->setText(u"Empresa"_s);
  chk->setChecked(false);
  caja->Text(u"1.234,50"_s);
  manejador.GuardarControlesConMemoria(&ventana);
  const QString ini = manejador.strFicheroConfiguracion();
  // Section and key are read in another case than they were registered with, and still match.
  EXPECT_EQ(strLeerIni(ini, u"PREFERENCIAS"_s, u"nombre"_s, QString()), u"Empresa"_s);
  EXPECT_EQ(strLeerIni(ini, u"Preferencias"_s, u"Marca"_s, QString()), u"0"_s);

  // The next run finds them.
  rtb->clear();
  // The opposite of what was stored, so that a load that did nothing would be noticed.
  chk->setChecked(true);
  caja->Text(QString());
  clsManejadorControles siguiente;
  siguiente.strFicheroConfiguracion(ini);
  registrar(siguiente);
  siguiente.CargarControlesConMemoria(&ventana);
  EXPECT_EQ(rtb->text(), u"Empresa"_s);
  EXPECT_FALSE(chk->isChecked());
  EXPECT_EQ(caja->Text(), u"1.234,50"_s);

  // Stored values arrive trimmed and at most 255 characters long.
  EscribirIni(ini, u"Preferencias"_s, u"Nombre"_s, u"  "_s + QString(300, u'x'));
  siguiente.CargarControlesConMemoria(&ventana);
  EXPECT_EQ(rtb->text(), QString(255, u'x'));
  EXPECT_TRUE(grabadora.mensajes().isEmpty());
}

TEST_F(Manejador, UnFalloDeCargaDetieneLaPasada) {
  manejador.InicializarFormularioNormal(&ventana);
  manejador.AsignarControlConMemoria(cmd1, u"S"_s, u"Boton"_s,
                                     u"1"_s);  // a button's value is "checked"
  manejador.AsignarControlConMemoria(rtb, u"S"_s, u"Nombre"_s, u"x"_s);
  // The button comes first in the pass, so its failure is met before the text box is reached.
  // Unlike Resize, loading stops there.
  delete cmd1;
  manejador.CargarControlesConMemoria(&ventana);
  EXPECT_EQ(grabadora.titulos(), QStringList({u"Cargar Controles con Memoria"_s}));
  EXPECT_TRUE(rtb->text().isEmpty());  // the rest of the pass is skipped
  manejador.GuardarControlesConMemoria(&ventana);
  EXPECT_EQ(grabadora.titulos().last(), u"Guardar Controles con Memoria"_s);
}

TEST_F(Manejador, LaFotoDeEstadosVuelveATodosASuSitio) {
  auto* accion = new QAction(u"Guardar"_s, &ventana);
  accion->setObjectName(u"mnuGuardar"_s);
  auto* temporizador = new QTimer(&ventana);
  temporizador->setObjectName(u"tmrReloj"_s);
  // Long enough not to fire during the test; only its running state matters.
  temporizador->start(100000);
  cmd1->setEnabled(false);

  manejador.RecuperarEstadoControles(&ventana);  // no snapshot yet: nothing
  EXPECT_FALSE(cmd1->isEnabled());

  // Records the states, including that cmd1 is disabled already. For a timer, running counts as
  // enabled.
  manejador.GuardarEstadoControles(&ventana);
  manejador.DeshabilitarControles(&ventana);
  for (QWidget* w :
       {static_cast<QWidget*>(rtb), static_cast<QWidget*>(cmd0), static_cast<QWidget*>(chk)})
    EXPECT_FALSE(w->isEnabled());
  EXPECT_FALSE(accion->isEnabled());
  EXPECT_FALSE(temporizador->isActive());

  // Changed after the snapshot, so putting it back has to disable the button again and not merely
  // enable the others.
  cmd1->setEnabled(true);
  manejador.RecuperarEstadoControles(&ventana);
  EXPECT_TRUE(rtb->isEnabled());
  EXPECT_TRUE(cmd0->isEnabled());
  EXPECT_FALSE(cmd1->isEnabled());  // disabled before the snapshot
  EXPECT_TRUE(accion->isEnabled());
  EXPECT_TRUE(temporizador->isActive());

  // A control gone since the snapshot gives one message, on restoring and not on disabling, and
  // the others are still put back.
  delete chk;
  manejador.DeshabilitarControles(&ventana);
  manejador.RecuperarEstadoControles(&ventana);  // the snapshot can be put back again
  EXPECT_TRUE(rtb->isEnabled());
  EXPECT_EQ(grabadora.titulos(), QStringList({u"Restaurar Control"_s}));
}

}  // namespace
