// The whole interface in Basque: every window a user reaches, and every
// page the declaration window opens with the pages their "..." buttons
// open, shows in Basque no text of its Spanish face, unless the definitions
// give that text to both languages on purpose ("=" in their sources).

#include "guionmodal.h"
#include "programaestados.h"

#include "controls/controlesventana.h"
#include "controls/edtext.h"
#include "declarations/frmdeclaracion_escoger.h"
#include "declarations/frmdeclaracionlista.h"
#include "declarations/frmdeclaracionnueva.h"
#include "shell/frmmain.h"
#include "pages/template/logic/controldiseno.h"
#include "sibling/conexionbd.h"
#include "sibling/servidoraplicaciones.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QRadioButton>
#include <QSet>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTimer>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

constexpr int kDesdeEsteAno = 2;   // the wizard's option "from one of this year's declarations"
constexpr int kOtrasDeducciones = 16;  // a section button that shows a popup menu

// The texts a window shows, by the path of names from the window to the
// control and what the text is (caption, title, tooltip, column, item).
using Textos = QMap<QString, QString>;

QString tramo(const QObject* o) {
  QString nombre = o->objectName();
  if (nombre.startsWith(u"qt_"_s)) nombre.clear();
  if (const std::optional<int> i = indiceControl(o)) nombre += u"(%1)"_s.arg(*i);
  if (!nombre.isEmpty() || !o->parent()) return nombre;
  // An unnamed control: its class and place among its siblings of that class.
  int n = 0;
  for (const QObject* hermano : o->parent()->children()) {
    if (hermano == o) break;
    if (hermano->metaObject() == o->metaObject()) ++n;
  }
  return QString::fromLatin1(o->metaObject()->className()) + u'#' + QString::number(n);
}

// The path of `o` below `raiz`; empty for what belongs to no text of the
// window: the inside of an entry box (it holds data), the windows inside a
// child area and the dialogs the window opened.
QString ruta(const QObject* o, const QObject* raiz) {
  QStringList tramos;
  for (const QObject* x = o; x && x != raiz; x = x->parent()) {
    if (qobject_cast<const edText*>(x) || qobject_cast<const QMdiSubWindow*>(x)) return QString();
    // A dialog the window opened is a window of its own; a popup menu is not.
    if (x->isWidgetType() && static_cast<const QWidget*>(x)->isWindow() && !qobject_cast<const QMenu*>(x))
      return QString();
    tramos.prepend(tramo(x));
  }
  return tramos.join(u'/');
}

Textos textos(const QWidget& ventana) {
  Textos t;
  auto poner = [&t](const QString& donde, const QString& que, const QString& texto) {
    if (!texto.trimmed().isEmpty()) t.insert(donde + u':' + que, texto);
  };
  poner(u"."_s, u"titulo"_s, ventana.windowTitle());
  for (QObject* o : ventana.findChildren<QObject*>()) {
    const QString donde = ruta(o, &ventana);
    if (donde.isEmpty()) continue;
    if (auto* l = qobject_cast<QLabel*>(o)) poner(donde, u"texto"_s, l->text());
    if (auto* b = qobject_cast<QAbstractButton*>(o)) poner(donde, u"texto"_s, b->text());
    if (auto* g = qobject_cast<QGroupBox*>(o)) poner(donde, u"titulo"_s, g->title());
    if (auto* m = qobject_cast<QMenu*>(o)) poner(donde, u"titulo"_s, m->title());
    if (auto* a = qobject_cast<QAction*>(o)) poner(donde, u"texto"_s, a->text());
    if (auto* c = qobject_cast<QComboBox*>(o))
      for (int i = 0; i < c->count(); ++i) poner(donde, u"elemento%1"_s.arg(i), c->itemText(i));
    if (auto* v = qobject_cast<QTreeWidget*>(o))
      for (int i = 0; i < v->columnCount(); ++i) poner(donde, u"columna%1"_s.arg(i), v->headerItem()->text(i));
    if (auto* w = qobject_cast<QWidget*>(o)) poner(donde, u"ayuda"_s, w->toolTip());
  }
  return t;
}

// A caption as the definitions write it: without the closing "_" of the
// designs and the blanks around.
QString normal(QString texto) {
  texto = texto.trimmed();
  while (texto.endsWith(u'_')) texto = texto.chopped(1).trimmed();
  return texto;
}

bool conLetras(const QString& texto) {
  return std::any_of(texto.cbegin(), texto.cend(), [](QChar c) { return c.isLetter(); });
}

// Every text that the definitions give both languages alike: the pairs of
// columns X_CAS and X_EUS of every table where the two are the same.
QSet<QString> igualesEnAmbos(const QString& definiciones) {
  QSet<QString> iguales;
  ConexionBD bd;
  bd.strRuta(definiciones);
  bd.booSoloLectura(true);
  EXPECT_TRUE(bd.booAbrir());
  for (const QString& tabla : bd.objBaseDatos().tables()) {
    const QSqlRecord campos = bd.objBaseDatos().record(tabla);
    for (int c = 0; c < campos.count(); ++c) {
      const QString cas = campos.fieldName(c);
      if (!cas.endsWith(u"_CAS"_s, Qt::CaseInsensitive)) continue;
      const QString eus = cas.chopped(4) + u"_EUS"_s;
      if (campos.indexOf(eus) < 0) continue;
      QSqlQuery q(bd.objBaseDatos());
      EXPECT_TRUE(q.exec(u"SELECT \"%1\", \"%2\" FROM \"%3\""_s.arg(cas, eus, tabla)));
      while (q.next())
        if (q.value(0).toString().trimmed() == q.value(1).toString().trimmed())
          iguales.insert(normal(q.value(0).toString()));
    }
  }
  return iguales;
}

class Euskera : public ProgramaEstados {
 protected:
  void SetUp() override {
    ProgramaEstados::SetUp();
    ASSERT_TRUE(arrancar()) << interaccion_.textos().join(u'\n').toStdString();
    iguales_ = igualesEnAmbos(QDir(programa_).filePath(u"QUELTR03.MDB"_s));
  }

  // The captions window `ventana` shows now, without the declaration's data.
  Textos leer(const QWidget& ventana) const {
    Textos t = textos(ventana);
    t.removeIf([this](const auto& texto) { return dato(texto.value()); });
    return t;
  }
  // Keeps them as window `nombre`'s, in the current language.
  void guardar(const QString& nombre, const QWidget& ventana) {
    (castellano() ? cas_ : eus_).insert(nombre, leer(ventana));
  }
  bool castellano() const { return aplicacion()->objServidorAplicaciones->strIdioma() == u"CAS"_s; }

  // A text of the declaration's data rather than a caption: a path or a
  // file of the work folder.
  bool dato(const QString& texto) const {
    return texto.contains(u".S03"_s, Qt::CaseInsensitive) || texto.contains(QDir::toNativeSeparators(programa_)) ||
           texto.contains(programa_);
  }

  // Runs `abrir` and `enVentana` on the first window or page it shows; the
  // window, when still open afterwards, is then closed by its close box
  // (a page: as Cancel). False when none was shown.
  static bool conVentana(const std::function<void()>& abrir, const std::function<void(QWidget&)>& enVentana) {
    QSet<QWidget*> antes;
    for (QWidget* w : QApplication::allWidgets())
      if (w->isVisible()) antes.insert(w);
    bool vista = false;
    QTimer reloj;
    reloj.setInterval(5);
    QObject::connect(&reloj, &QTimer::timeout, [&] {
      for (QWidget* w : QApplication::allWidgets()) {
        if (vista || antes.contains(w) || !w->isVisible()) continue;
        auto* pagina = qobject_cast<PantallaApartado*>(w);
        const bool dialogo = w->isWindow() && !qobject_cast<QMenu*>(w) && !w->inherits("QTipLabel");
        if (pagina ? pagina->Estado() != 4 : !dialogo) continue;
        vista = true;
        reloj.stop();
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

  // The page shown, and the pages its "..." buttons open, one by one.
  void recorrerPagina(const QString& nombre, PantallaApartado& pagina) {
    guardar(nombre, pagina);
    for (const ControlDiseno* b : pagina.objDiseno().colBotonesDetalle()) {
      auto* boton = qobject_cast<QAbstractButton*>(pagina.objWidget(b->strNombre, b->intIndice));
      if (!boton || !boton->isEnabled() || !boton->isVisibleTo(&pagina)) continue;
      abrirDesde(u"%1/%2(%3)"_s.arg(nombre, b->strNombre).arg(b->intIndice), boton);
    }
  }
  // The window or page that button opens, and the pages it opens in turn.
  void abrirDesde(const QString& nombre, QAbstractButton* boton) {
    conVentana([boton] { boton->click(); },
               [&](QWidget& w) {
                 if (auto* pagina = qobject_cast<PantallaApartado*>(&w))
                   recorrerPagina(nombre, *pagina);
                 else
                   guardar(nombre, w);
               });
  }

  // The declaration window and every section it opens.
  void recorrerDeclaracion(frmDeclaracion* ventana) {
    ASSERT_TRUE(ventana);
    guardar(u"frmDeclaracion"_s, *ventana);
    for (int i = 0; i <= 18; ++i) {
      auto* boton = qobject_cast<QAbstractButton*>(ventana->control(u"cmdApartado"_s, i));
      if (i == kOtrasDeducciones || !boton || !boton->isEnabled() || !boton->isVisibleTo(ventana)) continue;
      abrirDesde(u"frmDeclaracion/cmdApartado(%1)"_s.arg(i), boton);
    }
  }

  // "Nuevo" on the list: the wizard's steps, and with `modo` 2 the chooser,
  // left by "Salir"; with model `modelo`, the declaration made from scratch.
  void asistente(frmDeclaracionLista* lista, int modo, int modelo = -1) {
    std::deque<GuionModal::Paso> pasos;
    pasos.push_back([this, modo, modelo](QWidget* d) {
      auto* a = qobject_cast<frmDeclaracionNueva*>(d);
      ASSERT_TRUE(a);
      guardar(u"frmDeclaracionNueva/0"_s, *a);
      a->optModo(modo)->click();
      if (modo != 0) {
        // The next step opens the chooser at once: after this step, so the
        // script sees it.
        QTimer::singleShot(0, a, [a] { a->boton(1)->click(); });
        return;
      }
      a->boton(1)->click();
      guardar(u"frmDeclaracionNueva/1"_s, *a);
      a->optModelo(modelo)->click();
      a->boton(1)->click();
    });
    if (modo == 0) {
      pasos.push_back([this](QWidget* d) {
        guardar(u"frmMsgInformativo"_s, *d);
        qobject_cast<QDialog*>(d)->accept();
      });
    } else {
      pasos.push_back([this](QWidget* d) {
        auto* elegir = qobject_cast<frmDeclaracion_Escoger*>(d);
        ASSERT_TRUE(elegir);
        guardar(u"frmDeclaracion_Escoger"_s, *elegir);
        auto* a = qobject_cast<frmDeclaracionNueva*>(elegir->parentWidget());
        ASSERT_TRUE(a);
        elegir->boton(1)->click();
        // The wizard's last step once the chooser has gone, and "Salir".
        QTimer::singleShot(0, a, [this, a] {
          guardar(u"frmDeclaracionNueva/2"_s, *a);
          a->boton(2)->click();
        });
      });
    }
    GuionModal guion(std::move(pasos));
    lista->boton(0)->click();
    EXPECT_TRUE(guion.incidencias().isEmpty()) << guion.incidencias().join(u'\n').toStdString();
    EXPECT_EQ(guion.pasosSinUsar(), 0);
  }

  frmDeclaracionLista* lista() {
    marco()->accionMenu(u"mnuDeclaracion"_s, 0)->trigger();
    frmDeclaracionLista* l = hija<frmDeclaracionLista>();
    EXPECT_TRUE(l);
    if (l) guardar(u"frmDeclaracionLista"_s, *l);
    return l;
  }

  // Each text of a window in Spanish against the same control's in Basque.
  QStringList comparar() const {
    QStringList faltas;
    for (auto v = cas_.cbegin(); v != cas_.cend(); ++v) {
      if (!eus_.contains(v.key())) {
        faltas << v.key() + u": not seen in Basque"_s;
        continue;
      }
      const Textos& eus = eus_[v.key()];
      for (auto t = v.value().cbegin(); t != v.value().cend(); ++t) {
        const QString vasco = eus.value(t.key());
        const QString lugar = v.key() + u' ' + t.key();
        if (vasco.trimmed().isEmpty())
          faltas << lugar + u": no Basque text for '"_s + t.value() + u"'"_s;
        else if (vasco == t.value() && conLetras(vasco) && !dato(vasco) && !iguales_.contains(normal(vasco)))
          faltas << lugar + u": '"_s + vasco + u"' is the Spanish text"_s;
      }
    }
    return faltas;
  }

  QSet<QString> iguales_;
  QMap<QString, Textos> cas_;
  QMap<QString, Textos> eus_;
};

// The wizard's option of each model: 201, 200, 200B and 200A.
class EuskeraPorModelo : public Euskera, public ::testing::WithParamInterface<int> {};

TEST_P(EuskeraPorModelo, NingunaVentanaNiPaginaMuestraEnEuskeraSuTextoCastellano) {
  const int modelo = GetParam();
  guardar(u"frmMain"_s, *marco());
  // In Spanish: the list, the wizard, a new declaration with its sections,
  // and the chooser of a base declaration.
  frmDeclaracionLista* l = lista();
  ASSERT_TRUE(l);
  asistente(l, 0, modelo);
  frmDeclaracion* ventana = hija<frmDeclaracion>();
  recorrerDeclaracion(ventana);
  cerrarDeclaracion(ventana);
  l = lista();
  ASSERT_TRUE(l);
  asistente(l, kDesdeEsteAno);

  // The language changes with the list open: the list and the main window
  // take it at once.
  marco()->accionMenu(u"mnuIdioma"_s, 1)->trigger();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !castellano(); }));
  ASSERT_EQ(hija<frmDeclaracionLista>(), l);
  guardar(u"frmMain"_s, *marco());
  guardar(u"frmDeclaracionLista"_s, *l);
  asistente(l, kDesdeEsteAno);
  asistente(l, 0, modelo);
  ventana = hija<frmDeclaracion>();
  recorrerDeclaracion(ventana);
  // The open declaration window takes a change of language too.
  marco()->accionMenu(u"mnuIdioma"_s, 0)->trigger();
  ASSERT_TRUE(QTest::qWaitFor([&] { return castellano(); }));
  const Textos enCastellano = leer(*ventana);
  marco()->accionMenu(u"mnuIdioma"_s, 1)->trigger();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !castellano(); }));
  EXPECT_EQ(leer(*ventana), eus_.value(u"frmDeclaracion"_s));
  EXPECT_EQ(enCastellano, cas_.value(u"frmDeclaracion"_s));
  cerrarDeclaracion(ventana);

  EXPECT_GT(cas_.size(), 20);
  const QStringList faltas = comparar();
  EXPECT_TRUE(faltas.isEmpty()) << faltas.size() << " texts:\n" << faltas.join(u'\n').toStdString();
}

const char* const kModelos[] = {"m201", "m200", "m200B", "m200A"};

INSTANTIATE_TEST_SUITE_P(Modelos, EuskeraPorModelo, ::testing::Range(0, 4),
                         [](const ::testing::TestParamInfo<int>& i) { return std::string(kModelos[i.param]); });

}  // namespace
}  // namespace quelt::pruebas
