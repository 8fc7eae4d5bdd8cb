/*
 * Lets the user tick sheets of a model and pick a printer. The constructor does all the loading,
 * so the window is complete before it is shown: printers, captions, then the sheets through
 * CargarPaginas. Row i of the list stands for element i of hojas_, and cmd_Click relies on that
 * match to turn ticks into the strPaginas text. The outcome is left in public fields for the
 * caller.
 */
#include "output/ui/frmhojassueltas.h"

#include "controls/logic/avisosservidor.h"
#include "controls/controlesventana.h"
#include "output/ui/twips.h"
#include "output/impresoras.h"
#include "sibling/etiquetaspantalla.h"
#include "sibling/servidoraplicaciones.h"

#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace quelt {

frmHojasSueltas::frmHojasSueltas(ServidorAplicaciones* servidor, const QString& modelo, QWidget* padre)
    : QDialog(padre), servidor_(servidor) {
  setObjectName(u"frmHojasSueltas"_s);
  setFixedSize(678, 398);  // 10170 x 5970 twips
  pnl_ = nombrado(new QFrame(this), u"pnl"_s);
  pnl_->setGeometry(rectTwips(60, 60, 10005, 5325));
  pnl_->setFrameShape(QFrame::StyledPanel);
  lstPaginas_ = nombrado(new QListWidget(pnl_), u"lstPaginas"_s);
  lstPaginas_->setGeometry(rectTwips(90, 90, 9795, 4785));
  cboImpresoras_ = nombrado(new QComboBox(pnl_), u"cboImpresoras"_s);
  cboImpresoras_->setGeometry(rectTwips(90, 4920, 9795, 315));
  cmd_[0] = nombrado(new QPushButton(this), u"cmd"_s, 0);
  cmd_[0]->setGeometry(rectTwips(7230, 5430, 1365, 450));
  cmd_[1] = nombrado(new QPushButton(this), u"cmd"_s, 1);
  cmd_[1]->setGeometry(rectTwips(8670, 5430, 1365, 450));
  lblTitulo_ = nombrado(new QLabel(this), u"lblTitulo"_s, 0);
  // Never shown: it only receives the caption that becomes the window's title.
  lblTitulo_->hide();
  setTabOrder(lstPaginas_, cboImpresoras_);
  setTabOrder(cboImpresoras_, cmd_[0]);
  setTabOrder(cmd_[0], cmd_[1]);
  for (int i = 0; i < 2; ++i) connect(cmd_[i], &QPushButton::clicked, this, [this, i] { cmd_Click(i); });

  // The printers: the current one is selected every time.
  const ImpresorasOfrecidas impresoras = objImpresorasOfrecidas();
  cboImpresoras_->addItems(impresoras.colNombres);
  cboImpresoras_->setCurrentIndex(impresoras.intActual);
  // Without a printer the first button is disabled, while the second can still close the window.
  cmd_[0]->setEnabled(!impresoras.colNombres.isEmpty());

  // Override cursors stack, so this call needs the one restoreOverrideCursor below; an early
  // return added in between would leave the wait cursor on.
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  EtiquetasPantalla etiquetas;
  if (servidor_ && etiquetas.booCargar(*servidor_, u"HOJAS_SUELTAS"_s)) {
    for (const EtiquetasPantalla::Rotulo& r : etiquetas.colRotulos()) {
      // A caption without an index counts as index 0, which is how a plain "lblTitulo" is matched.
      // Indexes outside 0 and 1 are ignored for "cmd", which keeps the access to cmd_ within the
      // array.
      const int i = r.intIndice.value_or(0);
      if (r.strControl.compare(u"cmd"_s, Qt::CaseInsensitive) == 0 && i >= 0 && i < 2) cmd_[i]->setText(r.strTexto);
      if (r.strControl.compare(u"lblTitulo"_s, Qt::CaseInsensitive) == 0 && i == 0) lblTitulo_->setText(r.strTexto);
    }
  }
  setWindowTitle(lblTitulo_->text());
  CargarPaginas(modelo);
  QGuiApplication::restoreOverrideCursor();
  mostrarAvisos(servidor_);
}

void frmHojasSueltas::CargarPaginas(const QString& modelo) {
  lstPaginas_->clear();
  hojas_ = servidor_ ? colHojasImpreso(*servidor_, modelo) : QList<HojaImpreso>();
  const QString idioma = servidor_ ? servidor_->strIdioma() : QString();
  for (const HojaImpreso& h : std::as_const(hojas_)) {
    auto* linea = new QListWidgetItem(strLineaHoja(h, idioma), lstPaginas_);
    linea->setFlags(linea->flags() | Qt::ItemIsUserCheckable);
    // Qt draws a check box only once an item has a check state, so the flag alone would show none.
    linea->setCheckState(Qt::Unchecked);
  }
  lstPaginas_->setCurrentRow(-1);
}

void frmHojasSueltas::cmd_Click(int indice) {
  booAceptar = false;
  if (indice == 0) {
    QList<bool> marcadas;
    // With three sheets and the first and last ticked, marcadas becomes true, false, true,
    // parallel to hojas_.
    for (int i = 0; i < lstPaginas_->count(); ++i) marcadas << (lstPaginas_->item(i)->checkState() == Qt::Checked);
    // The namespace is spelled out because the member strPaginas hides the function of the same
    // name.
    const QString paginas = quelt::strPaginas(hojas_, marcadas);
    if (!paginas.isEmpty()) {
      strPaginas = paginas;
      strImpresora = cboImpresoras_->currentText();
      booAceptar = true;
    }
  }
  // Closing counts as a rejection for QDialog whichever button was pressed, so callers must look
  // at booAceptar and not at the result of exec().
  close();
}

}  // namespace quelt
