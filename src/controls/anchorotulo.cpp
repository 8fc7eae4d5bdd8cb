#include "controls/anchorotulo.h"

#include "controls/edtext.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QStringList>

#include <algorithm>

namespace quelt {
namespace {

constexpr int kSeparacion = 2;  // pixels kept free between neighbours

int anchoBoton(const QAbstractButton& b) {
  if (b.text().trimmed().isEmpty() || !b.icon().isNull()) return b.width();
  const std::optional<int> sitio = sitioParaRotulo(b);
  // A check box or option laid out as its box alone shows no caption: a
  // label beside it does.
  if (!sitio || *sitio <= 0) return b.width();
  const int texto = b.fontMetrics().size(Qt::TextShowMnemonic, b.text()).width();
  return std::max(b.width(), b.width() - *sitio + texto);
}

// A check box or option as tall as two lines or more takes its caption on
// as many lines as its height holds, broken between words, before it grows.
void partirEnLineas(QAbstractButton& b) {
  if (!qobject_cast<QCheckBox*>(&b) && !qobject_cast<QRadioButton*>(&b)) return;
  const QString texto = b.text();
  const QFontMetrics letra = b.fontMetrics();
  if (texto.contains(u'\n') || b.height() < 2 * letra.height()) return;
  const int ancho = sitioParaRotulo(b).value_or(0);
  if (ancho <= 0 || letra.size(Qt::TextShowMnemonic, texto).width() <= ancho) return;
  QStringList lineas;
  QString linea;
  for (const QString& palabra : texto.split(u' ', Qt::SkipEmptyParts)) {
    const QString con = linea.isEmpty() ? palabra : linea + u' ' + palabra;
    if (linea.isEmpty() || letra.size(Qt::TextShowMnemonic, con).width() <= ancho) {
      linea = con;
    } else {
      lineas << linea;
      linea = palabra;
    }
  }
  if (!linea.isEmpty()) lineas << linea;
  if (lineas.size() * letra.lineSpacing() <= b.height()) b.setText(lineas.join(u'\n'));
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
  if (!l.wordWrap() || !cabe(enUnaLinea)) return bordes + enUnaLinea + 1;
  int estrecho = dentro.width();
  int ancho = enUnaLinea;
  while (estrecho + 1 < ancho) {
    const int medio = (estrecho + ancho) / 2;
    (cabe(medio) ? ancho : estrecho) = medio;
  }
  // A pixel more: text widths are not whole pixels.
  return bordes + ancho + 1;
}

// Which side a control grows to first: away from where its text is aligned.
bool primeroIzquierda(const QWidget& control) {
  const auto* l = qobject_cast<const QLabel*>(&control);
  return l && (l->alignment() & Qt::AlignRight);
}

}  // namespace

std::optional<int> sitioParaRotulo(const QAbstractButton& boton) {
  QStyleOptionButton opcion;
  opcion.initFrom(&boton);
  opcion.text = boton.text();
  opcion.icon = boton.icon();
  opcion.iconSize = boton.iconSize();
  QStyle::SubElement contenido = QStyle::SE_PushButtonContents;
  if (qobject_cast<const QCheckBox*>(&boton))
    contenido = QStyle::SE_CheckBoxContents;
  else if (qobject_cast<const QRadioButton*>(&boton))
    contenido = QStyle::SE_RadioButtonContents;
  else if (!qobject_cast<const QPushButton*>(&boton))
    return std::nullopt;
  const int ancho = boton.style()->subElementRect(contenido, &opcion, &boton).width();
  // A push button always shows its caption, however narrow.
  return contenido == QStyle::SE_PushButtonContents ? std::max(ancho, 1) : ancho;
}

int anchoParaRotulo(const QWidget& control) {
  if (auto* g = qobject_cast<const QGroupBox*>(&control)) return anchoMarco(*g);
  if (auto* b = qobject_cast<const QAbstractButton*>(&control)) return anchoBoton(*b);
  if (auto* l = qobject_cast<const QLabel*>(&control)) return anchoEtiqueta(*l);
  return control.width();
}

namespace {

// Grows `control` by `falta` pixels to the right, making room for it: what
// lies to its right moves along (a column of boxes right of a label moves as
// one), what spans its right edge grows with it, and its container grows
// when it no longer holds it, up to the window.
void ensanchar(QWidget& control, int falta, const QWidget& ventana) {
  QWidget* padre = control.parentWidget();
  const QRect antes = control.geometry();
  control.resize(antes.width() + falta, antes.height());
  if (!padre) return;
  const int mitad = antes.left() + antes.width() / 2;
  for (QObject* o : padre->children()) {
    auto* otro = qobject_cast<QWidget*>(o);
    if (!otro || otro == &control || otro->isWindow()) continue;
    const QRect h = otro->geometry();
    const bool enSuLinea = h.bottom() >= antes.top() && h.top() <= antes.bottom();
    // A container spanning the control's right edge grows with it; a
    // caption or button there keeps its size.
    const bool contenedor = !qobject_cast<QLabel*>(otro) && !qobject_cast<QAbstractButton*>(otro);
    if (enSuLinea ? h.left() > antes.right() : h.left() >= mitad)
      otro->move(h.x() + falta, h.y());
    else if (contenedor && !enSuLinea && h.left() <= antes.right() && h.right() >= antes.right() - 8)
      otro->resize(h.width() + falta, h.height());
  }
  if (padre == &ventana) return;
  int derecha = 0;
  for (QObject* o : padre->children())
    if (auto* hijo = qobject_cast<QWidget*>(o); hijo && !hijo->isWindow())
      derecha = std::max(derecha, hijo->geometry().right());
  const int sobra = derecha + kSeparacion - padre->contentsRect().right();
  if (sobra > 0) ensanchar(*padre, sobra, ventana);
}

}  // namespace

void AnchoSegunRotulo(QWidget& control, const QWidget* ventana) {
  if (auto* b = qobject_cast<QAbstractButton*>(&control)) partirEnLineas(*b);
  QWidget* padre = control.parentWidget();
  int falta = anchoParaRotulo(control) - control.width();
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
  falta -= aIzquierda + aDerecha;
  if (falta > 0 && ventana) ensanchar(control, falta, *ventana);
}

void AnchosSegunRotulos(QWidget& ventana, bool haciendoSitio) {
  // Containers come before what they hold, so a control measures the room
  // of a container already grown.
  for (QWidget* w : ventana.findChildren<QWidget*>()) {
    bool propio = true;
    for (const QWidget* x = w; x && x != &ventana; x = x->parentWidget())
      if (qobject_cast<const edText*>(x) || x->isWindow()) propio = false;
    if (!propio) continue;
    if (qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) || qobject_cast<QGroupBox*>(w))
      AnchoSegunRotulo(*w, haciendoSitio ? &ventana : nullptr);
  }
}

}  // namespace quelt
