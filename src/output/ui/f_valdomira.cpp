/*
 * Puts a yes/no question in a window and holds its caller until the question is settled, by
 * running its own event loop instead of a modal one. booConectarValdomira lets conexion_ decide
 * whether to ask at all, fills the window and then polls booActivo. The buttons and the close box
 * clear that flag, and booSiPulsado carries the answer back as the return value.
 */
#include "output/ui/f_valdomira.h"

#include "common/interaccionusuario.h"
#include "controls/controlesventana.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QThread>

using namespace Qt::StringLiterals;

namespace quelt {

F_VALDOMIRA::F_VALDOMIRA(ServidorAplicaciones* servidor, const QString& carpetaPrograma, QWidget* padre)
    : QWidget(padre, Qt::Window | Qt::WindowStaysOnTopHint), conexion_(servidor, carpetaPrograma) {
  setObjectName(u"F_VALDOMIRA"_s);
  // The object must outlive its window: booConectarValdomira is still running on it when the
  // window closes and reads booSiPulsado afterwards.
  setAttribute(Qt::WA_DeleteOnClose, false);
  auto* rejilla = new QGridLayout(this);
  lblPregunta_ = new QLabel(this);
  lblPregunta_->setObjectName(u"lblPregunta"_s);
  lblPregunta_->setWordWrap(true);
  lblAviso_ = new QLabel(this);
  lblAviso_->setObjectName(u"lblAviso"_s);
  lblAviso_->setWordWrap(true);
  chk_ = new QCheckBox(this);
  chk_->setObjectName(u"chk"_s);
  lblCheck_ = new QLabel(this);
  lblCheck_->setObjectName(u"lblCheck"_s);
  // A QLabel has no clicked signal, so eventFilter watches for mouse releases on it.
  lblCheck_->installEventFilter(this);
  rejilla->addWidget(lblPregunta_, 0, 0, 1, 2);
  rejilla->addWidget(lblAviso_, 1, 0, 1, 2);
  auto* caja = new QHBoxLayout;
  caja->addWidget(chk_);
  caja->addWidget(lblCheck_, 1);
  rejilla->addLayout(caja, 2, 0, 1, 2);
  for (int i = 0; i < 2; ++i) {
    cmd_[i] = nombrado(new QPushButton(this), u"cmd"_s, i);
    rejilla->addWidget(cmd_[i], 3, i);
    connect(cmd_[i], &QPushButton::clicked, this, [this, i] { cmd_Click(i); });
  }
}

bool F_VALDOMIRA::booConectarValdomira(const QString& p_strIdioma, const QString& p_strMensajePregunta,
                                       const QString& p_strMensajeCheck, const QString& p_strMensajeAviso,
                                       const QString& p_strFicheroConfiguracion) {
  const bool mostrar = conexion_.booPreparar(p_strIdioma, p_strMensajePregunta, p_strMensajeCheck,
                                             p_strMensajeAviso, p_strFicheroConfiguracion);
  // Cleared before the early return, so a caller reading the field after a skipped question also
  // finds false.
  booSiPulsado = false;
  if (!mostrar) return false;
  Cargar();
  show();
  raise();
  // Modeless: the program's other windows keep answering while it waits.
  while (booActivo) {
    // The pause keeps the loop from using up a processor, at the cost of events waiting up to
    // about 50 ms. The clicks that end the loop arrive through processEvents.
    QThread::msleep(50);
    QCoreApplication::processEvents();
  }
  return booSiPulsado;
}

// Needs booPreparar to have run, since the question, check and notice texts come from conexion_.
void F_VALDOMIRA::Cargar() {
  setWindowTitle(conexion_.strTexto(ConexionValdomira::kTitulo));
  lblPregunta_->setText(conexion_.strPregunta());
  lblCheck_->setText(conexion_.strCheck());
  cmd_[0]->setText(conexion_.strTexto(ConexionValdomira::kSi));
  cmd_[1]->setText(conexion_.strTexto(ConexionValdomira::kNo));
  chk_->setVisible(conexion_.booMostrarCheck());
  lblCheck_->setVisible(conexion_.booMostrarCheck());
  lblAviso_->setText(conexion_.strAviso());
}

bool F_VALDOMIRA::eventFilter(QObject* objeto, QEvent* evento) {
  // The box's text turns the box over.
  if (objeto == lblCheck_ && evento->type() == QEvent::MouseButtonRelease) chk_->toggle();
  return QWidget::eventFilter(objeto, evento);
}

void F_VALDOMIRA::cmd_Click(int indice) {
  if (indice == 0) {
    // This window stays on top of others, so it goes away before anything is opened or a failure
    // is reported. hide() does not trigger closeEvent, so the wait goes on.
    hide();
    // A refused address opens nothing and is no yes.
    booSiPulsado = conexion_.booAbrir(winId());
    if (!booSiPulsado) mostrar(conexion_.objUltimoFallo());
    QThread::msleep(100);
  }
  // Runs for both answers, and also for a yes whose opening failed. The box's state is passed on
  // even if Cargar hid the box.
  conexion_.Responder(chk_->isChecked());
  booActivo = false;
  hide();
}

void F_VALDOMIRA::closeEvent(QCloseEvent* evento) {
  // The close box answers nothing and writes nothing.
  booActivo = false;
  QWidget::closeEvent(evento);
}

}  // namespace quelt
