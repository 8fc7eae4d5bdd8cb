#include "controls/anchorotulo.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

#include <algorithm>

namespace quelt {
namespace {

constexpr int kSeparacion = 2;  // pixels kept free between neighbours

int anchoBoton(const QAbstractButton& b) {
  if (b.text().trimmed().isEmpty()) return b.width();
  QStyleOptionButton opcion;
  opcion.initFrom(&b);
  opcion.text = b.text();
  QStyle::SubElement contenido = QStyle::SE_PushButtonContents;
  if (qobject_cast<const QCheckBox*>(&b))
    contenido = QStyle::SE_CheckBoxContents;
  else if (qobject_cast<const QRadioButton*>(&b))
    contenido = QStyle::SE_RadioButtonContents;
  else if (!qobject_cast<const QPushButton*>(&b))
    return b.width();
  const int sitio = b.style()->subElementRect(contenido, &opcion, &b).width();
  const int texto = b.fontMetrics().size(Qt::TextShowMnemonic, b.text()).width();
  if (!b.icon().isNull()) return b.width();
  return std::max(b.width(), b.width() - sitio + texto);
}

int anchoMarco(const QGroupBox& g) {
  if (g.title().trimmed().isEmpty()) return g.width();
  QStyleOptionGroupBox opcion;
  opcion.initFrom(&g);
  opcion.text = g.title();
  opcion.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
  const QFontMetrics letra = g.fontMetrics();
  const QSize base(letra.horizontalAdvance(g.title()) + letra.horizontalAdvance(u' '), letra.height());
  return std::max(g.width(), g.style()->sizeFromContents(QStyle::CT_GroupBox, &opcion, base, &g).width());
}

// The text's size laid out in `ancho` pixels, wrapped when the label wraps.
QSize ocupado(const QLabel& l, int ancho) {
  const int ajuste = l.wordWrap() ? int(Qt::TextWordWrap) : 0;
  return l.fontMetrics()
      .boundingRect(QRect(0, 0, ancho, 100000), ajuste | int(Qt::AlignLeft | Qt::AlignTop), l.text())
      .size();
}

int anchoEtiqueta(const QLabel& l) {
  const QString texto = l.text();
  if (texto.trimmed().isEmpty() || l.textFormat() == Qt::RichText || Qt::mightBeRichText(texto))
    return l.width();
  const QRect dentro = l.contentsRect().adjusted(l.margin(), l.margin(), -l.margin(), -l.margin());
  const int bordes = l.width() - dentro.width();
  auto cabe = [&](int ancho) {
    const QSize s = ocupado(l, ancho);
    return s.width() <= ancho && s.height() <= dentro.height();
  };
  if (cabe(dentro.width())) return l.width();
  // On one line it needs the text's whole width; wrapped, the narrowest
  // width whose lines fit its height.
  const int enUnaLinea = ocupado(l, 100000).width();
  if (!l.wordWrap() || !cabe(enUnaLinea)) return bordes + enUnaLinea;
  int estrecho = dentro.width();
  int ancho = enUnaLinea;
  while (estrecho + 1 < ancho) {
    const int medio = (estrecho + ancho) / 2;
    (cabe(medio) ? ancho : estrecho) = medio;
  }
  return bordes + ancho;
}

// Which side a control grows to first: away from where its text is aligned.
bool primeroIzquierda(const QWidget& control) {
  const auto* l = qobject_cast<const QLabel*>(&control);
  return l && (l->alignment() & Qt::AlignRight);
}

}  // namespace

int anchoParaRotulo(const QWidget& control) {
  if (auto* g = qobject_cast<const QGroupBox*>(&control)) return anchoMarco(*g);
  if (auto* b = qobject_cast<const QAbstractButton*>(&control)) return anchoBoton(*b);
  if (auto* l = qobject_cast<const QLabel*>(&control)) return anchoEtiqueta(*l);
  return control.width();
}

void AnchoSegunRotulo(QWidget& control) {
  QWidget* padre = control.parentWidget();
  const int falta = anchoParaRotulo(control) - control.width();
  if (!padre || falta <= 0) return;
  const QRect g = control.geometry();
  // The room up to the nearest sibling on the control's line, or the
  // container's inside.
  const QRect dentro = padre->contentsRect();
  int izquierda = dentro.left() + kSeparacion;
  int derecha = dentro.right() - kSeparacion;
  for (QObject* o : padre->children()) {
    auto* otro = qobject_cast<QWidget*>(o);
    if (!otro || otro == &control || otro->isWindow() || otro->isHidden()) continue;
    const QRect h = otro->geometry();
    if (h.bottom() < g.top() || h.top() > g.bottom()) continue;
    if (h.left() > g.right()) derecha = std::min(derecha, h.left() - kSeparacion);
    if (h.right() < g.left()) izquierda = std::max(izquierda, h.right() + kSeparacion);
  }
  const int libreIzquierda = std::max(0, g.left() - izquierda);
  const int libreDerecha = std::max(0, derecha - g.right());
  int aIzquierda = 0;
  int aDerecha = 0;
  if (primeroIzquierda(control)) {
    aIzquierda = std::min(falta, libreIzquierda);
    aDerecha = std::min(falta - aIzquierda, libreDerecha);
  } else {
    aDerecha = std::min(falta, libreDerecha);
    aIzquierda = std::min(falta - aDerecha, libreIzquierda);
  }
  control.setGeometry(g.adjusted(-aIzquierda, 0, aDerecha, 0));
}

}  // namespace quelt
