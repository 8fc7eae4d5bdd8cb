// Every caption a user meets shows whole, in either language: no label,
// button, check box, option button, frame title or column header of any
// window or page of each model is wider (or, wrapped, taller) than its
// control in its font.

#include "franjaventana.h"
#include "recorridoventanas.h"

#include "controls/anchorotulo.h"
#include "controls/controlesventana.h"
#include "controls/edtext.h"
#include "declarations/frmdeclaracionlista.h"
#include "declarations/listacatalogo.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QStyledItemDelegate>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

// The control's name as the layouts give it, "lbl(3)".
QString nombreControl(const QWidget& w) {
  QString nombre = w.objectName();
  if (nombre.isEmpty()) nombre = QString::fromLatin1(w.metaObject()->className());
  if (const std::optional<int> i = indiceControl(&w)) nombre += u"(%1)"_s.arg(*i);
  return nombre;
}

// Whether `w` is part of the window's own face: not inside an entry box (it
// holds data), a window inside a child area or a dialog of its own.
bool propio(const QWidget& w, const QWidget& ventana) {
  if (!w.isVisibleTo(&ventana)) return false;
  for (const QWidget* x = &w; x && x != &ventana; x = x->parentWidget()) {
    if (qobject_cast<const edText*>(x) || qobject_cast<const QMdiSubWindow*>(x)) return false;
    if (x->isWindow()) return false;
  }
  return true;
}

QString medida(const QString& texto, QSize necesita, QSize tiene) {
  return u"'%1' needs %2x%3, has %4x%5"_s.arg(texto)
      .arg(necesita.width())
      .arg(necesita.height())
      .arg(tiene.width())
      .arg(tiene.height());
}

// What a label shows cut: its text, laid out as the label lays it out, not
// inside its contents.
std::optional<QString> etiquetaCortada(const QLabel& l) {
  const QString texto = l.text();
  if (texto.trimmed().isEmpty() || l.textFormat() == Qt::RichText || Qt::mightBeRichText(texto)) return std::nullopt;
  const QRect dentro = l.contentsRect().adjusted(l.margin(), l.margin(), -l.margin(), -l.margin());
  const int ajuste = l.wordWrap() ? int(Qt::TextWordWrap) : 0;
  const QRect ocupa = l.fontMetrics().boundingRect(QRect(0, 0, dentro.width(), 100000),
                                                   ajuste | int(Qt::AlignLeft | Qt::AlignTop), texto);
  if (ocupa.width() <= dentro.width() && ocupa.height() <= dentro.height()) return std::nullopt;
  return medida(texto, ocupa.size(), dentro.size());
}

// A push button, check box or option button: its caption against the room
// its style leaves for the caption.
std::optional<QString> botonCortado(const QAbstractButton& b) {
  const QString texto = b.text();
  if (texto.trimmed().isEmpty()) return std::nullopt;
  const std::optional<int> sitio = sitioParaRotulo(b);
  // A check box or option laid out as its box alone, its caption shown by a
  // label beside it.
  if (!sitio || *sitio <= 0) return std::nullopt;
  QSize necesita = b.fontMetrics().size(Qt::TextShowMnemonic, texto);
  if (!b.icon().isNull()) necesita.rwidth() += b.iconSize().width() + 4;
  // One line, centred: what matters is its width.
  if (necesita.width() <= *sitio) return std::nullopt;
  return medida(texto, necesita, QSize(*sitio, b.height()));
}

// A frame's title against the frame's width.
std::optional<QString> marcoCortado(const QGroupBox& g) {
  const QString texto = g.title();
  if (texto.trimmed().isEmpty()) return std::nullopt;
  QStyleOptionGroupBox opcion;
  opcion.initFrom(&g);
  opcion.text = texto;
  opcion.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
  const QFontMetrics letra = g.fontMetrics();
  const QSize base(letra.horizontalAdvance(texto) + letra.horizontalAdvance(u' '), letra.height());
  const QSize necesita = g.style()->sizeFromContents(QStyle::CT_GroupBox, &opcion, base, &g);
  if (necesita.width() <= g.width()) return std::nullopt;
  return medida(texto, necesita, g.size());
}

// Each visible column header against its section.
QStringList cabecerasCortadas(const QHeaderView& h) {
  QStringList cortadas;
  if (h.orientation() != Qt::Horizontal || !h.model()) return cortadas;
  const int margen = h.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &h);
  for (int i = 0; i < h.count(); ++i) {
    if (h.isSectionHidden(i)) continue;
    const QString texto = h.model()->headerData(i, Qt::Horizontal).toString();
    if (texto.trimmed().isEmpty()) continue;
    const QSize necesita(h.fontMetrics().horizontalAdvance(texto) + 2 * margen, h.height());
    if (necesita.width() > h.sectionSize(i))
      cortadas << u"column %1 "_s.arg(i) + medida(texto, necesita, QSize(h.sectionSize(i), h.height()));
  }
  return cortadas;
}

// A control its containers cut: the part of it outside one of them.
std::optional<QString> fueraDeSuMarco(const QWidget& w, const QWidget& ventana) {
  QRect visible(w.mapTo(&ventana, QPoint(0, 0)), w.size());
  for (const QWidget* x = w.parentWidget(); x && x != ventana.parentWidget(); x = x->parentWidget())
    visible &= QRect(x->mapTo(&ventana, QPoint(0, 0)), x->size());
  if (visible.width() >= w.width()) return std::nullopt;
  return u"shows %1 of its %2 pixels inside its container"_s.arg(visible.width()).arg(w.width());
}

// Every caption of the window that does not show whole, with its control.
QStringList cortados(const QWidget& ventana) {
  QStringList faltas;
  auto anotar = [&faltas](const QWidget& w, const std::optional<QString>& falta) {
    if (falta) faltas << nombreControl(w) + u": "_s + *falta;
  };
  for (QWidget* w : ventana.findChildren<QWidget*>()) {
    if (!propio(*w, ventana)) continue;
    const bool conRotulo = (qobject_cast<QLabel*>(w) && !qobject_cast<QLabel*>(w)->text().trimmed().isEmpty()) ||
                           (qobject_cast<QAbstractButton*>(w) && !qobject_cast<QAbstractButton*>(w)->text().trimmed().isEmpty()) ||
                           (qobject_cast<QGroupBox*>(w) && !qobject_cast<QGroupBox*>(w)->title().trimmed().isEmpty());
    if (conRotulo) anotar(*w, fueraDeSuMarco(*w, ventana));
    if (auto* l = qobject_cast<QLabel*>(w)) anotar(*l, etiquetaCortada(*l));
    if (auto* b = qobject_cast<QAbstractButton*>(w)) anotar(*b, botonCortado(*b));
    if (auto* g = qobject_cast<QGroupBox*>(w)) anotar(*g, marcoCortado(*g));
    if (auto* h = qobject_cast<QHeaderView*>(w))
      for (const QString& c : cabecerasCortadas(*h)) faltas << nombreControl(*h->parentWidget()) + u": "_s + c;
  }
  return faltas;
}

// The wizard's option of each model: 201, 200, 200B and 200A.
class RotulosPorModelo : public RecorridoVentanas, public ::testing::WithParamInterface<int> {
 protected:
  void visitar(const QString& nombre, const QWidget& ventana) override {
    ++vistas_;
    const QString lugar = (castellano() ? u"CAS "_s : u"EUS "_s) + nombre + u' ';
    for (const QString& falta : cortados(ventana)) faltas_ << lugar + falta;
    if (const std::optional<QString> franja = franjaAbajo(ventana)) faltas_ << lugar + *franja;
  }

  int vistas_ = 0;
  QStringList faltas_;
};

TEST_P(RotulosPorModelo, NingunRotuloEsMasAnchoQueSuControlEnNingunIdioma) {
  recorrerTodo(GetParam());
  cambiarIdioma(1);
  recorrerTodo(GetParam());
  EXPECT_GT(vistas_, 40);
  faltas_.removeDuplicates();
  EXPECT_TRUE(faltas_.isEmpty()) << faltas_.size() << " captions cut:\n" << faltas_.join(u'\n').toStdString();
}

// The declaration list shows every column whole, its header and its rows,
// side by side without scrolling, in either language.
class ListaDeDeclaraciones : public RecorridoVentanas {
 protected:
  void visitar(const QString&, const QWidget&) override {}
};

TEST_F(ListaDeDeclaraciones, SusColumnasMuestranEnterasCabeceraYFilasSinDesplazarse) {
  cerrarDeclaracion(nuevaDeclaracion(1));
  for (int idioma : {0, 1}) {
    cambiarIdioma(idioma);
    SCOPED_TRACE(castellano() ? "CAS" : "EUS");
    frmDeclaracionLista* l = lista();
    ASSERT_TRUE(l);
    auto* lv = l->findChild<ListaCatalogo*>();
    ASSERT_TRUE(lv);
    ASSERT_EQ(lv->topLevelItemCount(), 1);
    QTest::qWait(0);
    EXPECT_TRUE(cabecerasCortadas(*lv->header()).isEmpty()) << cabecerasCortadas(*lv->header()).join(u'\n').toStdString();
    QStyleOptionViewItem opcion;
    opcion.initFrom(lv);
    for (int c = 0; c < lv->columnCount(); ++c) {
      const QModelIndex celda = lv->model()->index(0, c);
      const int necesita = lv->itemDelegateForIndex(celda)->sizeHint(opcion, celda).width();
      EXPECT_LE(necesita, lv->columnWidth(c)) << lv->topLevelItem(0)->text(c).toStdString();
    }
    EXPECT_EQ(lv->horizontalScrollBar()->maximum(), 0) << lv->viewport()->width() << " for " << lv->header()->length();
  }
}

const char* const kModelos[] = {"m201", "m200", "m200B", "m200A"};

INSTANTIATE_TEST_SUITE_P(Modelos, RotulosPorModelo, ::testing::Range(0, 4),
                         [](const ::testing::TestParamInfo<int>& i) { return std::string(kModelos[i.param]); });

}  // namespace
}  // namespace quelt::pruebas
