/*
 * Walks the running program by triggering its menus and clicking its buttons, and hands what
 * appears to the derived class's visitar. recorrerTodo sets the order of the walk; asistente
 * answers the modal wizard with a script prepared beforehand, while the declaration's sections and
 * pages are reached through abrirDesde. That function and recorrerPagina call each other to go
 * down through nested pages, both relying on conVentana to catch what a click opens. SetUp has to
 * start the program first.
 */
#include "recorridoventanas.h"

#include "guionmodal.h"

#include "declarations/frmdeclaracion_escoger.h"
#include "declarations/frmdeclaracionlista.h"
#include "declarations/frmdeclaracionnueva.h"
#include "pages/template/logic/controldiseno.h"
#include "shell/frmmain.h"
#include "sibling/servidoraplicaciones.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QRadioButton>
#include <QSet>
#include <QTimer>

#include <deque>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {
constexpr int kOtrasDeducciones = 16;  // a section button that shows a popup menu
}

void RecorridoVentanas::SetUp() {
  ProgramaEstados::SetUp();
  ASSERT_TRUE(arrancar()) << interaccion_.textos().join(u'\n').toStdString();
}

bool RecorridoVentanas::castellano() const {
  return aplicacion()->objServidorAplicaciones->strIdioma() == u"CAS"_s;
}

void RecorridoVentanas::cambiarIdioma(int idioma) {
  marco()->accionMenu(u"mnuIdioma"_s, idioma)->trigger();
  // Both sides are booleans: for idioma 1 the right side is false, so the wait ends once
  // castellano() turns false.
  ASSERT_TRUE(QTest::qWaitFor([&] { return castellano() == (idioma == 0); }));
}

bool RecorridoVentanas::conVentana(const std::function<void()>& abrir,
                                   const std::function<void(QWidget&)>& enVentana) {
  QSet<QWidget*> antes;
  for (QWidget* w : QApplication::allWidgets())
    if (w->isVisible()) antes.insert(w);
  bool vista = false;
  // A click that opens a modal window does not return until it closes, so a timer firing inside
  // that window's own event loop has to find it.
  QTimer reloj;
  reloj.setInterval(5);
  QObject::connect(&reloj, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::allWidgets()) {
      if (vista || antes.contains(w) || !w->isVisible()) continue;
      auto* pagina = qobject_cast<PantallaApartado*>(w);
      const bool dialogo = w->isWindow() && !qobject_cast<QMenu*>(w) && !w->inherits("QTipLabel");
      // A page counts only once its Estado() is 4, and until then later ticks try it again.
      // Anything else must be a top-level window, neither menu nor tooltip.
      if (pagina ? pagina->Estado() != 4 : !dialogo) continue;
      vista = true;
      // Stopped before enVentana, which may open further pages through a nested conVentana with
      // its own timer.
      reloj.stop();
      // enVentana may close and delete the window, and the guarded pointer then turns null instead
      // of dangling.
      QPointer<QWidget> ventana(w);
      enVentana(*w);
      if (ventana && ventana->isVisible()) ventana->close();
      return;
    }
  });
  reloj.start();
  abrir();
  reloj.stop();
  return vista;
}

void RecorridoVentanas::recorrerPagina(const QString& nombre, PantallaApartado& pagina) {
  visitar(nombre, pagina);
  for (const ControlDiseno* b : pagina.objDiseno().colBotonesDetalle()) {
    auto* boton = qobject_cast<QAbstractButton*>(pagina.objWidget(b->strNombre, b->intIndice));
    if (!boton || !boton->isEnabled() || !boton->isVisibleTo(&pagina)) continue;
    // The name grows with depth, as in "frmDeclaracion/cmdApartado(3)" followed by "/", the
    // button's name and its index, so equal buttons on different pages stay apart.
    abrirDesde(u"%1/%2(%3)"_s.arg(nombre, b->strNombre).arg(b->intIndice), boton);
  }
}

void RecorridoVentanas::abrirDesde(const QString& nombre, QAbstractButton* boton) {
  conVentana([boton] { boton->click(); },
             [&](QWidget& w) {
               if (auto* pagina = qobject_cast<PantallaApartado*>(&w))
                 recorrerPagina(nombre, *pagina);
               else
                 visitar(nombre, w);
             });
}

void RecorridoVentanas::recorrerDeclaracion(frmDeclaracion* ventana) {
  ASSERT_TRUE(ventana);
  visitar(u"frmDeclaracion"_s, *ventana);
  for (int i = 0; i <= 18; ++i) {
    auto* boton = qobject_cast<QAbstractButton*>(ventana->control(u"cmdApartado"_s, i));
    // conVentana ignores menus, so nothing would close the one button 16 shows.
    if (i == kOtrasDeducciones || !boton || !boton->isEnabled() || !boton->isVisibleTo(ventana)) continue;
    abrirDesde(u"frmDeclaracion/cmdApartado(%1)"_s.arg(i), boton);
  }
}

void RecorridoVentanas::asistente(frmDeclaracionLista* lista, int modo, int modelo) {
  std::deque<GuionModal::Paso> pasos;
  pasos.push_back([this, modo, modelo](QWidget* d) {
    auto* a = qobject_cast<frmDeclaracionNueva*>(d);
    ASSERT_TRUE(a);
    visitar(u"frmDeclaracionNueva/0"_s, *a);
    a->optModo(modo)->click();
    if (modo != 0) {
      // The next step opens the chooser at once: after this step, so the
      // script sees it.
      QTimer::singleShot(0, a, [a] { a->boton(1)->click(); });
      return;
    }
    a->boton(1)->click();
    visitar(u"frmDeclaracionNueva/1"_s, *a);
    a->optModelo(modelo)->click();
    a->boton(1)->click();
  });
  if (modo == 0) {
    pasos.push_back([this](QWidget* d) {
      visitar(u"frmMsgInformativo"_s, *d);
      qobject_cast<QDialog*>(d)->accept();
    });
  } else {
    pasos.push_back([this](QWidget* d) {
      auto* elegir = qobject_cast<frmDeclaracion_Escoger*>(d);
      ASSERT_TRUE(elegir);
      visitar(u"frmDeclaracion_Escoger"_s, *elegir);
      auto* a = qobject_cast<frmDeclaracionNueva*>(elegir->parentWidget());
      ASSERT_TRUE(a);
      elegir->boton(1)->click();
      // The wizard's last step once the chooser has gone, and "Salir".
      QTimer::singleShot(0, a, [this, a] {
        visitar(u"frmDeclaracionNueva/2"_s, *a);
        a->boton(2)->click();
      });
    });
  }
  // The script must exist before the click below, which opens the wizard it answers.
  GuionModal guion(std::move(pasos));
  lista->boton(0)->click();
  EXPECT_TRUE(guion.incidencias().isEmpty()) << guion.incidencias().join(u'\n').toStdString();
  // A step left over means that an expected dialog never appeared.
  EXPECT_EQ(guion.pasosSinUsar(), 0);
}

frmDeclaracionLista* RecorridoVentanas::lista() {
  marco()->accionMenu(u"mnuDeclaracion"_s, 0)->trigger();
  frmDeclaracionLista* l = hija<frmDeclaracionLista>();
  // ASSERT_TRUE needs a void function, so a missing list is recorded here and returned as null for
  // the caller to check.
  EXPECT_TRUE(l);
  if (l) visitar(u"frmDeclaracionLista"_s, *l);
  return l;
}

void RecorridoVentanas::recorrerTodo(int modelo) {
  visitar(u"frmMain"_s, *marco());
  frmDeclaracionLista* l = lista();
  ASSERT_TRUE(l);
  asistente(l, 0, modelo);
  frmDeclaracion* ventana = hija<frmDeclaracion>();
  recorrerDeclaracion(ventana);
  cerrarDeclaracion(ventana);
  l = lista();
  ASSERT_TRUE(l);
  // modelo can stay at -1: with modo 2 the first step returns before optModelo is reached.
  asistente(l, kDesdeEsteAno);
}

}  // namespace quelt::pruebas
