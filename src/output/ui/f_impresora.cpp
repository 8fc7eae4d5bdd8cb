/*
 * Lays out a fixed-size window whose boxes, printer list and language choice are a view of the
 * state kept in opciones_. Mostrar runs Cargar, which fetches captions and starting values and
 * hands the values to Poner, then blocks until the dialog ends. From there values travel in a
 * round: objControles copies the controls out, opciones_ works on them, and Poner writes the
 * result back. That round runs when an editable box loses focus, while Aceptar reads and checks
 * the values before it commits them.
 */
#include "output/ui/f_impresora.h"

#include "common/interaccionusuario.h"
#include "common/reloj.h"
#include "controls/controlesventana.h"
#include "output/ui/twips.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

// Texts of group "F_IMPRESORA" for the controls.
enum Rotulo { kAceptar = 10, kCancelar = 11, kLocalidad = 12, kInteresado = 13, kAdministracion = 14, kFecha = 15,
              kFichero = 16, kInternet = 17, kIdioma = 18, kCastellano = 19, kEuskera = 20 };

}  // namespace

F_IMPRESORA::F_IMPRESORA(ServidorAplicaciones* servidor, QWidget* padre) : QDialog(padre), opciones_(servidor) {
  setObjectName(u"F_IMPRESORA"_s);
  setFixedSize(314, 170);  // 4710 x 2550 twips

  fra0_ = nombrado(new QFrame(this), u"Fra"_s, 0);
  fra0_->setGeometry(rectTwips(60, 45, 4545, 1485));
  fra0_->setFrameShape(QFrame::StyledPanel);
  lbl_[3] = nombrado(new QLabel(fra0_), u"Lbl"_s, 3);
  // Places are twips divided by 15, so this label stands at x 20 and y 17 - 4 = 13. It gets only a
  // position, because its size depends on the text that Cargar sets later.
  lbl_[3]->move(300 / 15, 255 / 15 - 4);
  txt_[3] = nombrado(new QLineEdit(fra0_), u"txt"_s, 3);
  txt_[3]->setGeometry(rectTwips(270, 450, 930, 240));
  txt_[3]->setMaxLength(10);
  lbl_[0] = nombrado(new QLabel(fra0_), u"Lbl"_s, 0);
  lbl_[0]->move(1290 / 15, 255 / 15 - 4);
  txt_[0] = nombrado(new QLineEdit(fra0_), u"txt"_s, 0);
  txt_[0]->setGeometry(rectTwips(1260, 450, 2745, 240));
  txt_[0]->setMaxLength(20);
  lbl_[1] = nombrado(new QLabel(fra0_), u"Lbl"_s, 1);
  lbl_[1]->move(915 / 15, 870 / 15);
  txt_[1] = nombrado(new QLineEdit(fra0_), u"txt"_s, 1);
  txt_[1]->setGeometry(rectTwips(2550, 810, 630, 240));
  lbl_[2] = nombrado(new QLabel(fra0_), u"Lbl"_s, 2);
  lbl_[2]->move(915 / 15, 1140 / 15);
  txt_[2] = nombrado(new QLineEdit(fra0_), u"txt"_s, 2);
  txt_[2]->setGeometry(rectTwips(2550, 1095, 645, 240));
  for (int i : {1, 2}) {
    txt_[i]->setMaxLength(2);
    txt_[i]->setAlignment(Qt::AlignCenter);
  }

  // The internet file's frame stands on the place of the forms' frame.
  fra1_ = nombrado(new QFrame(this), u"Fra"_s, 1);
  fra1_->setGeometry(fra0_->geometry());
  fra1_->setFrameShape(QFrame::StyledPanel);
  // Index 4 of lbl_ is skipped and stays null, so loops over the array and callers of Lbl must
  // allow for a null.
  lbl_[5] = nombrado(new QLabel(fra1_), u"Lbl"_s, 5);
  lbl_[5]->move(135 / 15, 285 / 15 - 4);
  txtFichero_ = nombrado(new QLineEdit(fra1_), u"txtFichero"_s);
  txtFichero_->setGeometry(rectTwips(150, 495, 3960, 285));
  txtFichero_->setReadOnly(true);
  txtFichero_->setStyleSheet(u"QLineEdit { background-color: #FFFFC0; }"_s);
  lblInternet_ = nombrado(new QLabel(fra1_), u"LblInternet"_s);
  lblInternet_->setGeometry(rectTwips(135, 1080, 4335, 255));
  lblInternet_->setWordWrap(true);

  fra4_ = nombrado(new QFrame(this), u"Fra"_s, 4);
  fra4_->setGeometry(rectTwips(60, 1530, 4545, 450));
  fra4_->setFrameShape(QFrame::StyledPanel);
  lbl_[6] = nombrado(new QLabel(fra4_), u"Lbl"_s, 6);
  lbl_[6]->move(120 / 15, 150 / 15);
  // Both buttons have fra4_ as parent, which makes Qt treat them as exclusive: checking one
  // unchecks the other, so reading opt_[1] alone tells the language.
  opt_[0] = nombrado(new QRadioButton(fra4_), u"opt"_s, 0);
  opt_[0]->move(2100 / 15, 150 / 15 - 2);
  opt_[1] = nombrado(new QRadioButton(fra4_), u"opt"_s, 1);
  opt_[1]->move(3330 / 15, 150 / 15 - 2);

  cboImpresoras_ = nombrado(new QComboBox(this), u"cboImpresoras"_s);
  cboImpresoras_->setGeometry(rectTwips(120, 2145, 2175, 285));
  cboImpresoras_->setEditable(false);
  cmd_[0] = nombrado(new QPushButton(this), u"Cmd"_s, 0);
  cmd_[0]->setGeometry(rectTwips(2385, 2085, 1095, 375));
  cmd_[0]->setDefault(true);
  cmd_[1] = nombrado(new QPushButton(this), u"Cmd"_s, 1);
  cmd_[1]->setGeometry(rectTwips(3510, 2085, 1095, 375));

  setTabOrder(txt_[3], txt_[0]);
  setTabOrder(txt_[0], txt_[1]);
  setTabOrder(txt_[1], txt_[2]);
  setTabOrder(txt_[2], txtFichero_);
  setTabOrder(txtFichero_, cboImpresoras_);
  setTabOrder(cboImpresoras_, cmd_[0]);
  setTabOrder(cmd_[0], cmd_[1]);
  setTabOrder(cmd_[1], opt_[0]);
  setTabOrder(opt_[0], opt_[1]);

  for (QLineEdit* t : {txt_[0], txt_[1], txt_[2], txt_[3], txtFichero_}) t->installEventFilter(this);
  // Every typed character is a capital.
  for (QLineEdit* t : txt_)
    connect(t, &QLineEdit::textEdited, this, [t](const QString& texto) {
      // setText moves the cursor to the end, so its place is kept first: typing "b" between "A"
      // and "C" gives "ABC" with the cursor still after the "B".
      const int cursor = t->cursorPosition();
      // Changing the text from code does not emit textEdited, so this handler does not set itself
      // off again.
      t->setText(texto.toUpper());
      t->setCursorPosition(cursor);
    });
  connect(cmd_[0], &QPushButton::clicked, this, &F_IMPRESORA::Aceptar);
  connect(cmd_[1], &QPushButton::clicked, this, &QDialog::reject);
}

QLabel* F_IMPRESORA::Lbl(int i) const { return i >= 0 && i < 7 ? lbl_[i] : nullptr; }

void F_IMPRESORA::Mostrar() {
  Cargar();
  exec();
}

void F_IMPRESORA::Cargar() {
  auto texto = [this](int n) { return opciones_.strTexto(n); };
  cmd_[0]->setText(texto(kAceptar));
  cmd_[1]->setText(texto(kCancelar));
  lbl_[0]->setText(texto(kLocalidad));
  lbl_[1]->setText(texto(kInteresado));
  lbl_[2]->setText(texto(kAdministracion));
  lbl_[3]->setText(texto(kFecha));
  lbl_[5]->setText(texto(kFichero));
  lblInternet_->setText(texto(kInternet));
  lbl_[6]->setText(texto(kIdioma));
  opt_[0]->setText(texto(kCastellano));
  opt_[1]->setText(texto(kEuskera));
  for (QLabel* l : lbl_)
    if (l) l->adjustSize();
  for (QRadioButton* o : opt_) o->adjustSize();
  // One of the two overlapping frames is shown and the other hidden, but objControles and Poner
  // still handle the boxes of both.
  fra0_->setVisible(opciones_.booImpresion);
  fra1_->setVisible(!opciones_.booImpresion);
  setWindowTitle(opciones_.strTitulo());

  const OpcionesImpresora::Controles c = opciones_.Cargar(objImpresorasOfrecidas(), reloj().ahora().date());
  // Emptied first so that a second showing does not list the printers twice. The list must be
  // filled before Poner runs, because a combo box can select only an index it already holds.
  cboImpresoras_->clear();
  cboImpresoras_->addItems(opciones_.colImpresoras());
  // No printer: only cancelling is possible.
  cmd_[0]->setEnabled(opciones_.booAceptable());
  Poner(c);
}

// Takes a snapshot of all the inputs, hidden ones included. With an empty printer list
// intImpresora is -1.
OpcionesImpresora::Controles F_IMPRESORA::objControles() const {
  OpcionesImpresora::Controles c;
  c.txtLocalidad = txt_[0]->text();
  c.txtInteresado = txt_[1]->text();
  c.txtAdministracion = txt_[2]->text();
  c.txtFecha = txt_[3]->text();
  c.txtFichero = txtFichero_->text();
  c.intImpresora = cboImpresoras_->currentIndex();
  c.booEuskera = opt_[1]->isChecked();
  return c;
}

// Overwrites every input, not just the one that changed. Setting text from code bypasses the
// capitals handler, so the values appear as given, cut only where they exceed a box's maximum
// length.
void F_IMPRESORA::Poner(const OpcionesImpresora::Controles& c) {
  txt_[0]->setText(c.txtLocalidad);
  txt_[1]->setText(c.txtInteresado);
  txt_[2]->setText(c.txtAdministracion);
  txt_[3]->setText(c.txtFecha);
  txtFichero_->setText(c.txtFichero);
  cboImpresoras_->setCurrentIndex(c.intImpresora);
  opt_[c.booEuskera ? 1 : 0]->setChecked(true);
}

bool F_IMPRESORA::eventFilter(QObject* objeto, QEvent* evento) {
  auto* caja = qobject_cast<QLineEdit*>(objeto);
  if (caja && evento->type() == QEvent::FocusIn) {
    // Selecting is put off until the event loop runs again, because a mouse press that gives the
    // focus would otherwise place the cursor afterwards and drop the selection. With caja as the
    // context, nothing runs if the box is gone by then.
    QTimer::singleShot(0, caja, &QLineEdit::selectAll);
  } else if (caja && caja != txtFichero_ && evento->type() == QEvent::FocusOut) {
    // The place in capitals and the copies as plain numbers at once.
    Poner(opciones_.objSalirDeCaja(objControles()));
  }
  return QDialog::eventFilter(objeto, evento);
}

// Enter presses the default button without moving the focus, so the values read here may not yet
// have been through the round that leaving a box starts.
void F_IMPRESORA::Aceptar() {
  const OpcionesImpresora::Comprobacion comprobacion = opciones_.objComprobar(objControles());
  const QString titulo = opciones_.strTitulo();
  if (comprobacion.caja == OpcionesImpresora::Caja::Ninguna) {
    // "No" to the question keeps the dialog open as it is.
    if (!comprobacion.strPregunta.isEmpty() &&
        preguntar(titulo, comprobacion.strPregunta, Botones::SiNo, Respuesta::No) != Respuesta::Si)
      return;
    // The options are committed before accept() ends the modal loop, so the caller of Mostrar
    // finds them up to date. Cancelling never gets here.
    opciones_.Aceptar();
    accept();
    return;
  }
  // The message comes first and the focus moves once it is closed. Gaining the focus also makes
  // the event filter select the box's text, ready to be typed over.
  informar(titulo, comprobacion.strMensaje);
  switch (comprobacion.caja) {
    case OpcionesImpresora::Caja::Localidad: txt_[0]->setFocus(); break;
    case OpcionesImpresora::Caja::Fecha: txt_[3]->setFocus(); break;
    case OpcionesImpresora::Caja::Interesado: txt_[1]->setFocus(); break;
    case OpcionesImpresora::Caja::Fichero: txtFichero_->setFocus(); break;
    case OpcionesImpresora::Caja::Ninguna: break;
  }
}

}  // namespace quelt
