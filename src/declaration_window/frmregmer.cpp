/*
 * Shows a four-step wizard whose state lives in the AsistenteRegistro passed in, not in the
 * controls. User actions are written to that object first, and ConfigurarPantalla then redraws
 * buttons, choices and the visible panel from it, so the window follows the wizard's decisions.
 * The constructor builds all four panels at once, and stepping only changes which one is visible.
 * The wizard object is held by reference and has to outlive the window.
 */
#include "declaration_window/frmregmer.h"

#include "common/interaccionusuario.h"
#include "controls/controlesventana.h"
#include "declaration_window/logic/asistenteregistro.h"
#include "sibling/servidoraplicaciones.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

const QString kPantalla = u"REGMER"_s;

// Hands back the pointer it was given, so a control can be made, named and numbered in one
// expression. The index tells apart controls that share a name, such as the four "lblPaso"
// headings.
template <class T>
T* control(T* c, const QString& nombre, int indice) {
  c->setObjectName(nombre);
  ponerIndiceControl(c, indice);
  return c;
}

}  // namespace

frmRegMer::frmRegMer(AsistenteRegistro& asistente, ServidorAplicaciones* servidor, Escoger escoger, QWidget* padre)
    : QDialog(padre), asistente_(asistente), servidor_(servidor), escoger_(std::move(escoger)) {
  setObjectName(u"frmRegMer"_s);
  if (servidor_) etiquetas_.booCargar(*servidor_, kPantalla);
  const QList<EtiquetasPantalla::Rotulo> rotulos = etiquetas_.colRotulos();
  // The first label that matches wins. Case is ignored and a label without an index counts as 0,
  // so "LBLTXT" with no index answers for ("lblTxt", 0) but not for ("lblTxt", 1). With no match
  // the caption is empty.
  auto caption = [&rotulos](const QString& nombre, int indice) {
    for (const EtiquetasPantalla::Rotulo& r : rotulos)
      if (r.strControl.compare(nombre, Qt::CaseInsensitive) == 0 && r.intIndice.value_or(0) == indice) return r.strTexto;
    return QString();
  };
  setWindowTitle(strMensaje(AsistenteRegistro::kTitulo));
  // 7545 x 5385 twips.
  setFixedSize(503, 359);

  auto* raiz = new QVBoxLayout(this);
  pnlFondo_ = control(new QFrame(this), u"pnlFondo"_s, 0);
  pnlFondo_->setFrameShape(QFrame::StyledPanel);
  auto* fondo = new QVBoxLayout(pnlFondo_);
  raiz->addWidget(pnlFondo_, 1);
  for (int i = 0; i < 4; ++i) {
    pnlPaso_[i] = control(new QFrame(pnlFondo_), u"pnlPaso"_s, i);
    fondo->addWidget(pnlPaso_[i]);
  }
  auto encabezado = [&](int paso) {
    auto* l = control(new QLabel(caption(u"lblPaso"_s, paso), pnlPaso_[paso]), u"lblPaso"_s, paso);
    QFont negrita = l->font();
    negrita.setBold(true);
    l->setFont(negrita);
    return l;
  };

  auto* paso0 = new QVBoxLayout(pnlPaso_[0]);
  paso0->addWidget(encabezado(0));
  for (int i = 0; i < 2; ++i) {
    optTipo_[i] = control(new QRadioButton(caption(u"optTipo"_s, i), pnlPaso_[0]), u"optTipo"_s, i);
    // An auto-exclusive radio button cannot be unchecked by code while it is the checked one of
    // its group. ConfigurarPantalla needs to clear both when intTipo is neither 0 nor 1, so it
    // keeps the two exclusive itself.
    optTipo_[i]->setAutoExclusive(false);
    paso0->addWidget(optTipo_[i]);
    // clicked is sent for user actions and not for setChecked, so the redraw does not trigger
    // itself. The redraw is also needed when the chosen button is clicked again: Qt then unchecks
    // it, and ConfigurarPantalla checks it once more.
    connect(optTipo_[i], &QRadioButton::clicked, this, [this, i] {
      asistente_.intTipo = i;
      ConfigurarPantalla();
    });
  }
  paso0->addStretch();

  auto* paso1 = new QVBoxLayout(pnlPaso_[1]);
  paso1->addWidget(encabezado(1));
  for (int i = 0; i < 2; ++i) {
    optModelo_[i] = control(new QRadioButton(caption(u"optModelo"_s, i), pnlPaso_[1]), u"optModelo"_s, i);
    // Exclusive through ConfigurarPantalla, like the buttons of the first step.
    optModelo_[i]->setAutoExclusive(false);
    paso1->addWidget(optModelo_[i]);
    connect(optModelo_[i], &QRadioButton::clicked, this, [this, i] {
      asistente_.intModelo = i;
      ConfigurarPantalla();
    });
  }
  paso1->addStretch();

  auto* paso2 = new QGridLayout(pnlPaso_[2]);
  paso2->addWidget(encabezado(2), 0, 0, 1, 2);
  chkAnterior_ = control(new QCheckBox(caption(u"chkAnterior"_s, 0), pnlPaso_[2]), u"chkAnterior"_s, 0);
  paso2->addWidget(chkAnterior_, 1, 0, 1, 2);
  cmdEscoger_ = control(new QPushButton(caption(u"cmdEscoger"_s, 0), pnlPaso_[2]), u"cmdEscoger"_s, 0);
  cmdEscoger_->setAutoDefault(false);
  paso2->addWidget(cmdEscoger_, 2, 1, Qt::AlignRight);
  for (int i = 0; i < 4; ++i) {
    paso2->addWidget(control(new QLabel(caption(u"lblCaption"_s, i), pnlPaso_[2]), u"lblCaption"_s, i), 3 + i, 0);
    lblDato_[i] = control(new QLabel(pnlPaso_[2]), u"lblDato"_s, i);
    lblDato_[i]->setFrameShape(QFrame::Panel);
    lblDato_[i]->setFrameShadow(QFrame::Sunken);
    paso2->addWidget(lblDato_[i], 3 + i, 1);
  }
  // The four data rows take grid rows 3 to 6, so row 7 is empty and absorbs the spare height.
  paso2->setRowStretch(7, 1);
  // The redraw reads the mark back from the wizard, so the box ends up showing what the wizard
  // holds, whatever the click did to it.
  connect(chkAnterior_, &QCheckBox::clicked, this, [this](bool marcado) {
    asistente_.MarcarAnterior(marcado);
    ConfigurarPantalla();
  });
  connect(cmdEscoger_, &QPushButton::clicked, this, [this] {
    // Without a chooser function the click changes nothing. The chooser's result is passed on
    // unchecked, so it can be a null pointer.
    if (escoger_) asistente_.Escogida(escoger_());
    ConfigurarPantalla();
  });

  auto* paso3 = new QGridLayout(pnlPaso_[3]);
  paso3->addWidget(encabezado(3), 0, 0, 1, 2);
  for (int i = 0; i < 2; ++i) {
    paso3->addWidget(control(new QLabel(caption(u"lblTxt"_s, i), pnlPaso_[3]), u"lblTxt"_s, i), 1 + i, 0);
    txt_[i] = control(new QLineEdit(asistente_.txt[i], pnlPaso_[3]), u"txt"_s, i);
    paso3->addWidget(txt_[i], 1 + i, 1);
    // The whole text is chosen when the box gets the focus.
    txt_[i]->installEventFilter(this);
    // textEdited fires for typing only, not for setText; cmd_Click copies both boxes again before
    // moving on.
    connect(txt_[i], &QLineEdit::textEdited, this, [this, i](const QString& t) { asistente_.txt[i] = t; });
  }
  paso3->addWidget(control(new QLabel(caption(u"lblImpresora"_s, 0), pnlPaso_[3]), u"lblImpresora"_s, 0), 3, 0);
  cboImpresoras_ = control(new QComboBox(pnlPaso_[3]), u"cboImpresoras"_s, 0);
  cboImpresoras_->addItems(asistente_.colImpresoras());
  cboImpresoras_->setCurrentIndex(asistente_.intImpresora);
  paso3->addWidget(cboImpresoras_, 3, 1);
  paso3->setRowStretch(4, 1);
  // Connected after the filling on purpose: adding items to an empty combo box selects the first
  // one and signals it, which would overwrite intImpresora with 0 before it was used above.
  connect(cboImpresoras_, &QComboBox::currentIndexChanged, this, [this](int i) { asistente_.intImpresora = i; });

  auto* botones = new QHBoxLayout;
  botones->addStretch();
  // The order on screen is back, next, leave, while the indexes keep the meaning that cmd_Click
  // gives them.
  for (const int i : {2, 0, 1}) {
    cmd_[i] = control(new QPushButton(caption(u"cmd"_s, i), this), u"cmd"_s, i);
    cmd_[i]->setAutoDefault(false);
    botones->addWidget(cmd_[i]);
    connect(cmd_[i], &QPushButton::clicked, this, [this, i] { cmd_Click(i); });
  }
  raiz->addLayout(botones);
  // Has to come last, since it touches controls of all four steps.
  ConfigurarPantalla();
}

// The selection waits until pending events are handled, because the mouse press that gives the
// focus would otherwise place the cursor afterwards and drop it. With the box as context, the
// timer does nothing if the box is destroyed first.
bool frmRegMer::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::FocusIn)
    if (auto* caja = qobject_cast<QLineEdit*>(objeto)) QTimer::singleShot(0, caja, &QLineEdit::selectAll);
  return QDialog::eventFilter(objeto, evento);
}

QString frmRegMer::strMensaje(int numero) const {
  return servidor_ ? servidor_->strMensaje(u"REGMER"_s, numero) : QString();
}

// Can be called at any time after construction and as often as needed, because it only reads the
// wizard. New state that should be visible belongs here rather than in the separate click
// handlers.
void frmRegMer::ConfigurarPantalla() {
  const AsistenteRegistro& a = asistente_;
  cmd_[2]->setEnabled(a.booAtrasHabilitado());
  cmd_[0]->setEnabled(true);
  cmd_[0]->setText(strMensaje(a.intTextoSiguiente()));
  for (int i = 0; i < 2; ++i) {
    optTipo_[i]->setChecked(a.intTipo == i);
    optModelo_[i]->setChecked(a.intModelo == i);
  }
  optTipo_[0]->setEnabled(a.booImpresosPosibles());
  chkAnterior_->setChecked(a.booAnterior());
  cmdEscoger_->setEnabled(a.booEscogerHabilitado());
  const QStringList datos = a.colDatosAnterior();
  // value(i) gives an empty text past the end, so a list of two entries also clears labels 2 and
  // 3.
  for (int i = 0; i < 4; ++i) lblDato_[i]->setText(datos.value(i));
  for (int i = 0; i < 4; ++i) pnlPaso_[i]->setVisible(i == a.lngPaso());
}

void frmRegMer::cmd_Click(int indice) {
  switch (indice) {
    case 1:
      asistente_.booProceder = false;
      reject();
      return;
    case 2: asistente_.Anterior(); break;
    default:
      // The boxes are copied before Siguiente, so that it works with the text now on screen.
      for (int i = 0; i < 2; ++i) asistente_.txt[i] = txt_[i]->text();
      // Zero means there is nothing to say; another value is the number of the message to show.
      // The end of the wizard is tested separately, so a message does not by itself keep the
      // window open.
      if (const int m = asistente_.Siguiente()) informar(windowTitle(), strMensaje(m));
      if (asistente_.booTerminado()) {
        accept();
        return;
      }
      break;
  }
  ConfigurarPantalla();
}

}  // namespace quelt
