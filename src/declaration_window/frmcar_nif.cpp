/*
 * Lays out the control-character dialog and turns its events into calls on ReglasCarNif, which
 * holds the rules. Keys for the first box pass through eventFilter(), which drops them, inserts
 * them or moves the focus. A change of that text clears the old result, and leaving the box or
 * clicking a legal-form button runs Calcular(), which fills either the message line or the second
 * box. Mostrar() looks for the server and the checker first and then blocks until the dialog
 * closes.
 */
#include "declaration_window/frmcar_nif.h"

#include "common/interaccionusuario.h"
#include "common/textosprograma.h"
#include "controls/controlesventana.h"
#include "controls/rotulosventana.h"
#include "controls/logic/teclavb.h"
#include "pages/template/logic/entornopaginas.h"
#include "shell/logic/aplicacion.h"
#include "shell/logic/punteroespera.h"
#include "sibling/agentecontrol.h"
#include "sibling/servidoraplicaciones.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

const QString kPantalla = u"CAR_NIF"_s;

QFrame* panel(QWidget* padre, int indice) {
  auto* p = new QFrame(padre);
  p->setObjectName(u"ssPnlCAR_NIF"_s);
  ponerIndiceControl(p, indice);
  p->setFrameShape(QFrame::Panel);
  p->setFrameShadow(QFrame::Sunken);
  return p;
}

QFrame* linea(QWidget* padre, const QString& nombre) {
  auto* l = new QFrame(padre);
  l->setObjectName(nombre);
  l->setFrameShape(QFrame::HLine);
  l->setFrameShadow(QFrame::Sunken);
  return l;
}

}  // namespace

frmCAR_NIF::frmCAR_NIF(ServidorAplicaciones* servidor, ReglasCarNif::Comprobador comprobar, QWidget* padre)
    : QDialog(padre), servidor_(servidor), comprobar_(std::move(comprobar)) {
  setObjectName(u"frmCAR_NIF"_s);
  // The captions are the screen definition's (Cargar).

  auto* marco = panel(this, 0);
  for (int i = 0; i < 5; ++i) {
    lbl_[i] = nombrado(new QLabel(marco), u"lbl"_s, i);
    // Labels 0, 1 and 4 span both columns and wrap; 2 and 3 stand beside the text boxes and do
    // not.
    lbl_[i]->setWordWrap(i < 2 || i == 4);
  }
  for (int i = 0; i < 2; ++i) {
    txt_[i] = new QLineEdit(marco);
    txt_[i]->setObjectName(u"txt"_s);
    ponerIndiceControl(txt_[i], i);
    opb_[i] = nombrado(new QRadioButton(marco), u"opb"_s, i);
  }
  // The limit equals the length Cambio() compares with, so the text cannot grow past the point
  // where the focus moves on.
  txt_[0]->setMaxLength(ReglasCarNif::kLongitudNumero);
  lbl_[2]->setBuddy(txt_[0]);
  lbl_[3]->setBuddy(txt_[1]);

  auto* rejilla = new QGridLayout(marco);
  rejilla->addWidget(lbl_[0], 0, 0, 1, 2);
  rejilla->addWidget(lbl_[1], 1, 0, 1, 2);
  rejilla->addWidget(linea(marco, u"Line1"_s), 2, 0, 1, 2);
  rejilla->addWidget(lbl_[2], 3, 0);
  rejilla->addWidget(txt_[0], 3, 1);
  rejilla->addWidget(lbl_[3], 4, 0);
  rejilla->addWidget(txt_[1], 4, 1);
  rejilla->addWidget(linea(marco, u"Line2"_s), 5, 0, 1, 2);
  rejilla->addWidget(lbl_[4], 6, 0, 1, 2);
  rejilla->addWidget(opb_[0], 7, 0);
  rejilla->addWidget(opb_[1], 7, 1);

  auto* lineaMensaje = panel(this, 1);
  mensaje_ = new QLabel(lineaMensaje);
  mensaje_->setObjectName(u"lblMensaje"_s);
  mensaje_->setWordWrap(true);
  mensaje_->setTextFormat(Qt::PlainText);
  auto* dentro = new QVBoxLayout(lineaMensaje);
  dentro->setContentsMargins(6, 3, 6, 3);
  dentro->addWidget(mensaje_);

  auto* raiz = new QVBoxLayout(this);
  raiz->addWidget(marco);
  raiz->addWidget(lineaMensaje);

  // The result box comes last, so focusNextChild() from the number box goes to the legal-form
  // buttons and not to the result.
  setTabOrder(txt_[0], opb_[0]);
  setTabOrder(opb_[0], opb_[1]);
  setTabOrder(opb_[1], txt_[1]);
  txt_[0]->installEventFilter(this);
  connect(txt_[0], &QLineEdit::textChanged, this, &frmCAR_NIF::Cambio);
  for (QRadioButton* o : opb_) connect(o, &QRadioButton::clicked, this, &frmCAR_NIF::Calcular);

  Cargar();
}

frmCAR_NIF::~frmCAR_NIF() = default;

void frmCAR_NIF::Mostrar(ServidorAplicaciones* servidor, QWidget* padre) {
  // The server is taken from the argument, then from the pages' surroundings, then from the
  // application. It may still be null, which Cargar() and Calcular() allow for.
  if (!servidor) servidor = entornoPaginas().objServidorAplicaciones();
  Aplicacion* app = aplicacion();
  if (!servidor && app) servidor = app->objServidorAplicaciones.get();
  ReglasCarNif::Comprobador comprobar;
  if (app && app->objAgenteControl) comprobar = ReglasCarNif::comprobadorAgente(*app->objAgenteControl);
  frmCAR_NIF dialogo(servidor, std::move(comprobar), padre);
  dialogo.exec();
}

void frmCAR_NIF::Cargar() {
  PunteroEspera espera;
  if (!servidor_) informar(strTextoPrograma(u"VENTANA"_s, 18).arg(kPantalla), strTextoPrograma(u"VENTANA"_s, 20));
  else PonerRotulos(this, servidor_, kPantalla);
}

bool frmCAR_NIF::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto != txt_[0]) return QDialog::eventFilter(objeto, evento);
  switch (evento->type()) {
    case QEvent::KeyPress: {
      auto* tecla = static_cast<QKeyEvent*>(evento);
      int codigo = caracterTeclaVB(tecla->key(), tecla->text());
      // Keys that type nothing, Tab and Escape keep their own meaning.
      if (codigo == 0 || codigo == 9 || codigo == 27) break;
      switch (ReglasCarNif::KeyPress(codigo, txt_[0]->text())) {
        case ReglasCarNif::Tecla::Descarta:
          return true;
        case ReglasCarNif::Tecla::Tabulador:
          focusNextChild();
          return true;
        case ReglasCarNif::Tecla::Pasa:
          // Code 8 is Backspace: the box must handle it itself, since insert() would add a
          // character instead of deleting one.
          if (codigo == 8) break;
          // insert() replaces any selection, respects the maximum length and emits textChanged, so
          // Cambio() runs as it does for other edits.
          txt_[0]->insert(QString(QChar(char16_t(codigo))));
          return true;
      }
      break;
    }
    case QEvent::FocusIn:
      txt_GotFocus();
      break;
    case QEvent::FocusOut:
      Calcular();
      break;
    default:
      break;
  }
  return QDialog::eventFilter(objeto, evento);
}

// The hasFocus() test keeps text set by code from moving the focus while the user is elsewhere. On
// the last character typed, the move causes FocusOut and through it Calcular().
void frmCAR_NIF::Cambio() {
  // A result shown belongs to the number it was computed for.
  LimpiarResultado();
  // The eighth character moves on, and leaving the box shows the result.
  if (txt_[0]->text().size() == ReglasCarNif::kLongitudNumero && txt_[0]->hasFocus()) focusNextChild();
}

void frmCAR_NIF::txt_GotFocus() { LimpiarResultado(); }

void frmCAR_NIF::LimpiarResultado() {
  mensaje_->clear();
  txt_[1]->clear();
}

void frmCAR_NIF::Calcular() {
  // Pending events run first, so the text and the choice are read after them.
  QCoreApplication::processEvents();
  // Whatever was shown came from the number or the choice before.
  LimpiarResultado();
  // With the first button checked, or neither, the flag passed is false. A message number above
  // zero wins over a computed character, and with neither of them both outputs stay empty.
  const ReglasCarNif::Resultado r = ReglasCarNif::Calcular(txt_[0]->text(), opb_[1]->isChecked(), comprobar_);
  if (r.intMensaje > 0)
    mensaje_->setText(servidor_ ? servidor_->strMensaje(kPantalla, r.intMensaje) : QString());
  else if (r.booCalculado)
    txt_[1]->setText(r.strCaracter);
}

}  // namespace quelt
