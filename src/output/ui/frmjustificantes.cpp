/*
 * Shows one ticked box per entry of colDatos_ and sizes the window to fit them, up to a share of
 * the screen. The boxes sit on contenido_ inside a scroll area, while the button belongs to the
 * dialog and so stays in view when the list scrolls. colDatos_ has to be filled before Mostrar, as
 * Cargar creates the boxes from it just before the window opens.
 */
#include "output/ui/frmjustificantes.h"

#include "controls/controlesventana.h"
#include "sibling/servidoraplicaciones.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

// The designed places, in twips (15 to the pixel).
constexpr int px(int twips) { return twips / 15; }
constexpr int kAncho = 8535, kAlto = 1785;
constexpr int kCasillaIzquierda = 480, kCasillaArriba = 180, kCasillaAncho = 7725, kCasillaAlto = 795;
constexpr int kBotonIzquierda = 6870, kBotonArriba = 1200, kBotonAncho = 1365, kBotonAlto = 450;
// Each receipt after the first moves the button down and makes the window
// taller by the height of a box and a gap.
constexpr int kPaso = kCasillaAlto + 100;

}  // namespace

frmJustificantes::frmJustificantes(ServidorAplicaciones* servidor, QWidget* padre)
    : QDialog(padre), servidor_(servidor) {
  setObjectName(u"frmJustificantes"_s);
  area_ = new QScrollArea(this);
  area_->setFrameShape(QFrame::NoFrame);
  // The content keeps the size Cargar gives it; when that is taller than the area, scrolling
  // starts.
  area_->setWidgetResizable(false);
  contenido_ = new QWidget;
  area_->setWidget(contenido_);
  cmd_ = new QPushButton(this);
  cmd_->setObjectName(u"cmd"_s);
  ponerIndiceControl(cmd_, 0);
  cmd_->setDefault(true);
  connect(cmd_, &QPushButton::clicked, this, &QDialog::accept);
}

void frmJustificantes::Mostrar() {
  Cargar();
  exec();
}

void frmJustificantes::Cargar() {
  if (servidor_) {
    setWindowTitle(servidor_->strMensaje(u"JUSTIFICANTES"_s, 1));
    cmd_->setText(servidor_->strMensaje(u"JUSTIFICANTES"_s, 2));
  }
  for (int n = 0; n < colDatos_.size(); ++n) {
    auto* casilla = new QCheckBox(colDatos_.at(n), contenido_);
    casilla->setObjectName(u"chk"_s);
    ponerIndiceControl(casilla, n);
    // Twips are summed before dividing, so rounding does not build up: the third box stands at
    // (180 + 2 * 895) / 15 = 131, not 12 + 2 * 59 = 130.
    casilla->setGeometry(px(kCasillaIzquierda), px(kCasillaArriba + n * kPaso), px(kCasillaAncho), px(kCasillaAlto));
    casilla->setChecked(true);
    chk_.append(casilla);
  }
  // Four receipts give 3 * 895 = 2685. The empty list is treated apart because it would give -895
  // and shrink the window.
  const int crecimiento = colDatos_.isEmpty() ? 0 : (int(colDatos_.size()) - 1) * kPaso;
  contenido_->resize(px(kAncho), px(kBotonArriba + crecimiento));
  // A list taller than the screen scrolls instead of growing past it.
  const QScreen* pantalla = screen() ? screen() : QGuiApplication::primaryScreen();
  const int maximo = pantalla ? pantalla->availableGeometry().height() * 3 / 4 : px(kAlto + crecimiento);
  // The strip below the list takes 585 / 15 = 39 pixels. On a screen with 1040 usable pixels
  // maximo is 780, leaving 741 for the list: four receipts need 259 and fit, twenty need 1213 and
  // scroll. The list never gets less than 80.
  const int visible = std::min(contenido_->height(), std::max(px(kBotonArriba), maximo - px(kAlto - kBotonArriba)));
  area_->setGeometry(0, 0, px(kAncho), visible);
  cmd_->setGeometry(px(kBotonIzquierda), visible, px(kBotonAncho), px(kBotonAlto));
  setFixedSize(px(kAncho), visible + px(kAlto - kBotonArriba));
}

}  // namespace quelt
