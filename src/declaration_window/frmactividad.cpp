/*
 * Builds and drives a small progress window for work that blocks the user-interface thread. As
 * that work does not return to the event loop, each update repaints at once and then runs the
 * pending events itself. The first Mostrar loads the initial texts and the position, strMensaje
 * moves the bar, and Descargar fills it and closes the window.
 */
#include "declaration_window/frmactividad.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

namespace quelt {

frmActividad::frmActividad(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("frmActividad"));
  // Showing the window leaves the keyboard focus where the user has it.
  setAttribute(Qt::WA_ShowWithoutActivating);
  lblTitulo_ = new QLabel(this);
  lblTitulo_->setObjectName(QStringLiteral("lblTitulo"));
  QFont negrita = lblTitulo_->font();
  negrita.setBold(true);
  lblTitulo_->setFont(negrita);
  lblMensaje_ = new QLabel(this);
  lblMensaje_->setObjectName(QStringLiteral("lblMensaje"));
  pgb_ = new QProgressBar(this);
  pgb_->setObjectName(QStringLiteral("Pgb"));
  pgb_->setRange(kMinimo, kMaximo);
  pgb_->setValue(kMinimo);
  pgb_->setTextVisible(false);
  auto* capas = new QVBoxLayout(this);
  capas->addWidget(lblTitulo_);
  capas->addWidget(lblMensaje_);
  capas->addWidget(pgb_);
  setFixedSize(420, 110);
}

frmActividad::~frmActividad() = default;

// Pending events of the whole application run here, input included, so other code may run in the
// middle of the caller's work.
void frmActividad::Ceder() { QCoreApplication::processEvents(); }

void frmActividad::Cargar() {
  // Set first because the calls below run events: a Mostrar arriving then must not load again.
  cargada_ = true;
  wPonerEncima(this);
  strTitulo(strTituloInicial_);
  strMensaje(strMensajeInicial_);
  // strMensaje has already moved the bar, so this fixes the start at 1.
  pgb_->setValue(1);
  // Centred across, one window height above the middle.
  if (const QScreen* pantalla = screen() ? screen() : QGuiApplication::primaryScreen()) {
    const QRect area = pantalla->geometry();
    // On a 1920 by 1080 screen at the origin, x is (1920 - 420) / 2 = 750 and y is 485 - 110 =
    // 375.
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2 - height());
  }
}

void frmActividad::Mostrar() {
  if (!cargada_) Cargar();
  show();
  Ceder();
}

void frmActividad::wPonerEncima(QWidget* p_hWnd) {
  if (!p_hWnd || p_hWnd->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) return;
  const bool visible = p_hWnd->isVisible();
  p_hWnd->setWindowFlag(Qt::WindowStaysOnTopHint, true);
  // Changing the flags hides a shown window.
  if (visible) p_hWnd->show();
}

void frmActividad::strMensaje(const QString& p_strMensaje) {
  lblMensaje_->setText(p_strMensaje);
  lblMensaje_->repaint();
  // From 20 the bar drops to 0 and the next line makes it 1, so a message leaves it at 1 to 20.
  if (pgb_->value() == pgb_->maximum()) pgb_->setValue(pgb_->minimum());
  pgb_->setValue(pgb_->value() + 1);
  pgb_->repaint();
  repaint();
  Ceder();
}

void frmActividad::strTitulo(const QString& p_strMensaje) {
  lblTitulo_->setText(p_strMensaje);
  lblTitulo_->repaint();
  repaint();
  Ceder();
}

// cargada_ stays true after closing, so a later Mostrar would not load the initial texts again.
void frmActividad::Descargar() {
  for (int v = pgb_->minimum(); v <= pgb_->maximum(); ++v) {
    pgb_->setValue(v);
    pgb_->repaint();
    Ceder();
  }
  close();
  Ceder();
}

}  // namespace quelt
