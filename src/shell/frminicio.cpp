/*
 * Shows the splash window while the start-up keeps the thread busy. Cargar() centres and shows it,
 * each strMensaje() replaces the step text in the last label, and Descargar() closes it. Since the
 * event loop is not running meanwhile, showing and updating both process pending events
 * themselves.
 */
#include "shell/frminicio.h"

#include "version.h"
#include "sibling/textosprograma.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace quelt {

frmInicio::frmInicio() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("frmInicio"));
  auto* marco = new QFrame(this);
  marco->setFrameShape(QFrame::Box);
  auto* capa = new QVBoxLayout(marco);
  capa->setContentsMargins(24, 24, 24, 24);
  for (int i = 0; i < 4; ++i) {
    lbl_[i] = new QLabel(marco);
    lbl_[i]->setObjectName(QStringLiteral("lbl_") + QString::number(i));
    capa->addWidget(lbl_[i]);
  }
  QFont titulo = lbl_[0]->font();
  titulo.setPointSizeF(titulo.pointSizeF() * 1.6);
  titulo.setBold(true);
  lbl_[0]->setFont(titulo);
  lbl_[0]->setText(strTextoPrograma(u"PROGRAMA"_s, 7));
  lbl_[1]->setText(QStringLiteral("v") + QString::number(version::kMajor) + u'.' +
                   QString::number(version::kMinor) + u'.' + QString::number(version::kRevision));
  lbl_[2]->setText(strTextoPrograma(u"PROGRAMA"_s, 1));
  lbl_[3]->setText(strTextoPrograma(u"PROGRAMA"_s, 8));
  // Revision 1 shows the version and label 2; revision 0 hides both.
  const bool pruebas = version::kRevision > 0;
  lbl_[1]->setVisible(pruebas);
  lbl_[2]->setVisible(pruebas);
  auto* exterior = new QVBoxLayout(this);
  exterior->setContentsMargins(0, 0, 0, 0);
  exterior->addWidget(marco);
  setMinimumWidth(420);
}

frmInicio::~frmInicio() = default;

void frmInicio::Cargar() {
  // The size must be settled before centring, as rect() enters the sum: on a 1920x1040 area at 0,0
  // a 420x200 window moves to 959-209, 519-99, that is 750,420.
  adjustSize();
  if (const QScreen* pantalla = QGuiApplication::primaryScreen())
    move(pantalla->availableGeometry().center() - rect().center());
  show();
  // User input stays queued, so no click or key is handled halfway through the start-up.
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void frmInicio::strMensaje(const QString& texto) {
  lbl_[3]->setText(texto);
  lbl_[3]->repaint();
  // Lets the window repaint now: the start-up keeps the event loop busy.
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void frmInicio::Descargar() { close(); }

QString frmInicio::strTextoPaso() const { return lbl_[3]->text(); }

QLabel* frmInicio::etiqueta(int i) const { return (i >= 0 && i < 4) ? lbl_[i] : nullptr; }

}  // namespace quelt
