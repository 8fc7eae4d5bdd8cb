/*
 * Collects lines in mensajes_ and shows them in one of two overlapping views, with a printer list
 * and a print button below. Settings and lines have to be given before the window is shown,
 * because the first showEvent runs Cargar, which reads them once and fills the view. Printing goes
 * back to mensajes_ rather than to the view.
 */
#include "declaration_window/frmut_informe.h"

#include "controls/clsimpresionvq.h"
#include "declaration_window/logic/lineasinforme.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <QStyle>

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

// The type-writer hint makes Qt look for another fixed-pitch font where Courier New is missing, so
// columns in the lines stay aligned.
QFont fuenteMensajes() {
  QFont fuente(u"Courier New"_s);
  fuente.setStyleHint(QFont::TypeWriter);
  fuente.setFixedPitch(true);
  fuente.setPointSizeF(8.25);
  return fuente;
}

}  // namespace

frmUT_Informe::frmUT_Informe(QWidget* padre) : QDialog(padre) {
  setObjectName(u"frmUT_Informe"_s);
  resize(600, 420);
  // Placed by hand: the layout manager stretches and moves them with the
  // window from these places.
  fra_ = new QFrame(this);
  fra_->setObjectName(u"fra"_s);
  fra_->setFrameShape(QFrame::StyledPanel);
  fra_->setGeometry(6, 6, 588, 408);
  txt_ = new QPlainTextEdit(fra_);
  txt_->setObjectName(u"txtMensajes"_s);
  txt_->setReadOnly(true);
  txt_->setLineWrapMode(QPlainTextEdit::NoWrap);
  lst_ = new QListWidget(fra_);
  lst_->setObjectName(u"lstMensajes"_s);
  // Both views get the same place and start hidden; Cargar shows the one that the chosen style
  // asks for.
  for (QWidget* w : {static_cast<QWidget*>(txt_), static_cast<QWidget*>(lst_)}) {
    w->setFont(fuenteMensajes());
    w->setGeometry(6, 6, 576, 354);
    w->setVisible(false);
  }
  cbo_ = new QComboBox(fra_);
  cbo_->setObjectName(u"cboImpresoras"_s);
  cbo_->setGeometry(6, 370, 520, 28);
  cmd_ = new QPushButton(fra_);
  cmd_->setObjectName(u"cmd"_s);
  cmd_->setGeometry(534, 366, 48, 36);
  cmd_->setAutoDefault(false);
  const QIcon imprimir = QIcon::fromTheme(u"document-print"_s);
  // Icon themes are not present on every platform, so a standard icon of the style stands in.
  cmd_->setIcon(imprimir.isNull() ? style()->standardIcon(QStyle::SP_DialogSaveButton) : imprimir);
  connect(cmd_, &QPushButton::clicked, this, &frmUT_Informe::Imprimir);
}

frmUT_Informe::~frmUT_Informe() = default;

// The window lives on the stack and exec blocks, so it is gone when this returns. The style and
// the lines are set first because loading happens inside exec.
void frmUT_Informe::MostrarMensajes(const QStringList& lineas, QWidget* padre) {
  frmUT_Informe ventana(padre);
  ventana.CargaColeccion();
  ventana.EstiloLista();
  ventana.VentanaNormal();
  for (const QString& l : lineas) ventana.AddMensaje(l);
  ventana.exec();
}

// Appends to the lines already there, so a second call would add the file's lines twice.
void frmUT_Informe::CargarFichero() {
  if (strFichero.isEmpty()) return;
  for (const QString& l : LineasInforme::colLeerFichero(strFichero)) AddMensaje(l);
}

void frmUT_Informe::Cargar() {
  cargado_ = true;
  manejador_.InicializarFormularioNormal(this);
  manejador_.AsignarControlAdaptable(fra_, true, true, false, false, 1, 1);
  manejador_.AsignarControlAdaptable(lst_, true, true, false, false, 1, 1);
  manejador_.AsignarControlAdaptable(txt_, true, true, false, false, 1, 1);
  manejador_.AsignarControlAdaptable(cbo_, true, false, false, false, 1, 1);
  manejador_.AsignarControlAdaptable(cmd_, false, false, true, false, 1, 1);
  if (lista_) {
    lst_->setVisible(true);
    lst_->clear();
  } else {
    txt_->clear();
    txt_->setVisible(true);
  }
  setWindowTitle(strTitulo);
  cbo_->clear();
  cbo_->addItems(clsImpresionVQ::impresorasInstaladas());
  // Without a default printer in the list the result is -1, and the combo box stays on its first
  // entry.
  const int predeterminada = cbo_->findText(QPrinterInfo::defaultPrinterName(), Qt::MatchExactly);
  if (predeterminada >= 0) cbo_->setCurrentIndex(predeterminada);
  const bool hayImpresoras = cbo_->count() > 0;
  cbo_->setEnabled(hayImpresoras);
  cmd_->setEnabled(hayImpresoras);
  // The file is read before the view is filled, since it only extends mensajes_. For the same
  // reason a line added after loading is printed but does not appear on screen.
  if (deFichero_) CargarFichero();
  if (lista_)
    lst_->addItems(mensajes_);
  else
    txt_->setPlainText(LineasInforme::strBloque(mensajes_).replace(u"\r\n"_s, u"\n"_s));  // Qt's line break
  // Last, so that the resize it causes finds the controls already registered with manejador_.
  if (maximizada_) setWindowState(windowState() | Qt::WindowMaximized);
}

// Loads on the first showing only; hiding and showing again keeps the contents.
void frmUT_Informe::showEvent(QShowEvent* evento) {
  if (!cargado_) Cargar();
  QDialog::showEvent(evento);
}

void frmUT_Informe::resizeEvent(QResizeEvent* evento) {
  QDialog::resizeEvent(evento);
  // Sizes set before loading are skipped, because the controls are not registered until Cargar.
  if (cargado_) manejador_.Resize(this);
}

// The override cursor is a stack in Qt, so each set needs its restore. Keep early returns out of
// this method, or the wait cursor would stay. If printing cannot start, no line is sent.
void frmUT_Informe::Imprimir() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  if (!mensajes_.isEmpty()) {
    clsImpresionVQ impresion;
    impresion.strFicheroPdf(strFicheroPdf);
    impresion.ImpresionOnLine();
    impresion.intTamañoLetra(8);
    if (impresion.booIniciarImpresion(cbo_->currentText())) {
      for (const QString& l : std::as_const(mensajes_)) impresion.voidImprimirLinea(l);
      impresion.voidFinalizarImpresion();
    }
  }
  QApplication::restoreOverrideCursor();
}

}  // namespace quelt
