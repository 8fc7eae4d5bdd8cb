// The whole interface in Basque: every window a user reaches, and every
// page the declaration window opens with the pages their "..." buttons
// open, shows in Basque no text of its Spanish face, unless the definitions
// give that text to both languages on purpose ("=" in their sources).

#include "recorridoventanas.h"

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

class Euskera : public RecorridoVentanas {
 protected:
  void SetUp() override {
    RecorridoVentanas::SetUp();
    iguales_ = igualesEnAmbos(QDir(programa_).filePath(u"QUELTR03.MDB"_s));
  }

  // The captions window `ventana` shows now, without the declaration's data.
  Textos leer(const QWidget& ventana) const {
    Textos t = textos(ventana);
    t.removeIf([this](const auto& texto) { return dato(texto.value()); });
    return t;
  }
  // Keeps them as window `nombre`'s, in the current language.
  void visitar(const QString& nombre, const QWidget& ventana) override {
    (castellano() ? cas_ : eus_).insert(nombre, leer(ventana));
  }

  // A text of the declaration's data rather than a caption: a path or a
  // file of the work folder.
  bool dato(const QString& texto) const {
    return texto.contains(u".S03"_s, Qt::CaseInsensitive) || texto.contains(QDir::toNativeSeparators(programa_)) ||
           texto.contains(programa_);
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
  // In Spanish: the list, the wizard, a new declaration with its sections,
  // and the chooser of a base declaration.
  recorrerTodo(modelo);
  frmDeclaracionLista* l = hija<frmDeclaracionLista>();
  ASSERT_TRUE(l);

  // The language changes with the list open: the list and the main window
  // take it at once.
  marco()->accionMenu(u"mnuIdioma"_s, 1)->trigger();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !castellano(); }));
  ASSERT_EQ(hija<frmDeclaracionLista>(), l);
  visitar(u"frmMain"_s, *marco());
  visitar(u"frmDeclaracionLista"_s, *l);
  asistente(l, kDesdeEsteAno);
  asistente(l, 0, modelo);
  frmDeclaracion* ventana = hija<frmDeclaracion>();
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
