#include "controls/edtext.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QMenu>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

#include "common/interaccionusuario.h"
#include "controls/accesosedtext.h"
#include "controls/logic/ajustesedtext.h"
#include "controls/logic/colorvb.h"
#include "controls/logic/conversiontexto.h"
#include "controls/logic/importeenpantalla.h"
#include "controls/logic/teclavb.h"
#include "controls/logic/twips.h"

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

// The button's own width (255 twips) and its inset inside the box.
constexpr int kAnchoBoton = 17;
const int kMargenBoton = pixelesDeTwips(30);

const QString kFechaVacia = u"  /  /    "_s;
const QString kMascaraFecha = u"##/##/####"_s;

bool mismoEstado(const EstadoCaja& a, const EstadoCaja& b) {
  return a.Text == b.Text && a.SelStart == b.SelStart && a.SelLength == b.SelLength;
}

// Whether moving the focus to this widget makes the box that is left
// validate: an entry box says so itself, any other widget through its
// property "CausesValidation" (true when it has none).
bool provocaValidacion(QWidget* destino) {
  for (QWidget* w = destino; w; w = w->parentWidget()) {
    if (auto* caja = qobject_cast<edText*>(w)) return caja->CausesValidation();
    if (w->isWindow()) break;
  }
  if (destino) {
    const QVariant propiedad = destino->property("CausesValidation");
    if (propiedad.isValid()) return propiedad.toBool();
  }
  return true;
}

int botonVB(Qt::MouseButton boton) {
  switch (boton) {
    case Qt::LeftButton:
      return 1;
    case Qt::RightButton:
      return 2;
    case Qt::MiddleButton:
      return 4;
    default:
      return 0;
  }
}

}  // namespace

// The inner single-line box: hands its keys and focus changes to the entry
// box before (keys) or after (focus) its own handling.
class edText::CajaInterna final : public QLineEdit {
 public:
  explicit CajaInterna(edText* duenio) : QLineEdit(duenio), duenio_(duenio) {}
  // The entry box is going: from now on the inner box is a plain one.
  void soltar() { duenio_ = nullptr; }

 protected:
  void keyPressEvent(QKeyEvent* evento) override {
    // A pasted text is taken whole by the box's rules, or refused.
    if (duenio_ && evento->matches(QKeySequence::Paste)) {
      duenio_->pegar(QGuiApplication::clipboard()->text());
      return;
    }
    if (!duenio_ || !duenio_->teclaPulsada(evento)) QLineEdit::keyPressEvent(evento);
  }
  void keyReleaseEvent(QKeyEvent* evento) override {
    QLineEdit::keyReleaseEvent(evento);
    if (duenio_) duenio_->teclaSoltada(evento);
  }
  void focusInEvent(QFocusEvent* evento) override {
    QLineEdit::focusInEvent(evento);
    if (duenio_) duenio_->focoEntra(evento->reason());
  }
  void focusOutEvent(QFocusEvent* evento) override {
    QLineEdit::focusOutEvent(evento);
    if (duenio_) duenio_->focoSale(evento->reason());
  }
  void mousePressEvent(QMouseEvent* evento) override {
    if (isEnabled() && duenio_) duenio_->colorNormal();
    QLineEdit::mousePressEvent(evento);
  }
  // The middle button pastes the selection of the system, through the box.
  void mouseReleaseEvent(QMouseEvent* evento) override {
    if (duenio_ && evento->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
      duenio_->pegar(QGuiApplication::clipboard()->text(QClipboard::Selection));
      return;
    }
    QLineEdit::mouseReleaseEvent(evento);
  }
  // The menu's "Paste" goes through the box too.
  void contextMenuEvent(QContextMenuEvent* evento) override {
    QMenu* menu = createStandardContextMenu();
    if (QAction* pegar = menu->findChild<QAction*>(u"edit-paste"_s); pegar && duenio_) {
      pegar->disconnect();
      connect(pegar, &QAction::triggered, this,
              [this] { if (duenio_) duenio_->pegar(QGuiApplication::clipboard()->text()); });
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(evento->globalPos());
  }
  // Characters composed by the input method go through the filters too, one
  // by one, as if typed.
  void inputMethodEvent(QInputMethodEvent* evento) override {
    if (evento->preeditString().isEmpty() && !evento->commitString().isEmpty() &&
        evento->replacementLength() == 0) {
      for (QChar c : evento->commitString()) {
        QKeyEvent tecla(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        keyPressEvent(&tecla);
      }
      evento->accept();
      return;
    }
    QLineEdit::inputMethodEvent(evento);
  }

 private:
  edText* duenio_;
};

// The "..." button: it never takes the focus itself; pressing it brings
// the focus to the box and raises ClickBoton.
class edText::BotonInterno final : public QToolButton {
 public:
  explicit BotonInterno(edText* duenio) : QToolButton(duenio), duenio_(duenio) {
    setFocusPolicy(Qt::NoFocus);
    setText(u"..."_s);
  }
  void soltar() { duenio_ = nullptr; }

 protected:
  void mousePressEvent(QMouseEvent* evento) override {
    QToolButton::mousePressEvent(evento);
    if (duenio_) duenio_->ratonBoton(evento, true);
  }
  void mouseReleaseEvent(QMouseEvent* evento) override {
    QToolButton::mouseReleaseEvent(evento);
    if (duenio_) duenio_->ratonBoton(evento, false);
  }

 private:
  edText* duenio_;
};

edText::edText(QWidget* parent)
    : QWidget(parent),
      txt_(new CajaInterna(this)),
      cmdBoton_(new BotonInterno(this)),
      colorFondo_(kColorFondoBoton),
      colorTexto_(kColorTextoVentana),
      colorFondoFoco_(kColorFondoBoton),
      colorFondoNormal_(kColorFondoBoton),
      colorFondoCargado_(kColorFondoBoton),
      colorTextoCargado_(kColorTextoVentana) {
  setFocusPolicy(Qt::StrongFocus);
  setFocusProxy(txt_);
  setAttribute(Qt::WA_InputMethodEnabled);
  cmdBoton_->hide();
  cmdBoton_->setEnabled(false);
  connect(txt_, &QLineEdit::textChanged, this, [this] { textoCambiado(); });
  // A character past the maximum length is refused with the beep.
  connect(txt_, &QLineEdit::inputRejected, this, [] { pitar(); });
  // A text dropped on the box would skip its rules.
  txt_->setAcceptDrops(false);
  connect(cmdBoton_, &QToolButton::pressed, this, [this] { botonPulsado(); });
  txt_->setMaxLength(32767);
  pintarColores();
  aplicarBorde();
  resize(txt_->sizeHint());
  seguimiento_ = true;
}

edText::~edText() {
  // A box being destroyed does nothing but go: its parts, destroyed after
  // it, may still lose the focus or change their text, and must not call
  // back into what is left of it.
  txt_->soltar();
  cmdBoton_->soltar();
  txt_->disconnect(this);
  cmdBoton_->disconnect(this);
  blockSignals(true);
}

QLineEdit* edText::cajaTexto() const { return txt_; }
QToolButton* edText::boton() const { return cmdBoton_; }

QSize edText::sizeHint() const { return txt_->sizeHint(); }
QSize edText::minimumSizeHint() const { return txt_->minimumSizeHint(); }

// --- Design settings -----------------------------------------------------------------

void edText::CargarAjustes(const QVariantMap& ajustes) {
  QVariantMap porClave;
  for (auto it = ajustes.cbegin(); it != ajustes.cend(); ++it)
    porClave.insert(it.key().toLower(), it.value());
  auto valor = [&](const AjusteEdText& a) { return porClave.value(a.clave.toLower(), a.defecto); };

  seguimiento_ = false;
  for (const AjusteEdText& a : ajustesEdText()) {
    if (a.clave == u"TabIndex"_s) continue;
    const QVariant v = valor(a);
    if (v.isValid()) AccesosEdText::poner(*this, a.clave, v);
  }
  Locked(Locked());
  booChanged_ = false;
  seguimiento_ = true;
  colorFondoNormal_ = colorFondo_;
  colorFondoCargado_ = colorFondo_;
  colorTextoCargado_ = colorTexto_;
  TabIndex(qint16(porClave.value(u"tabindex"_s, qint16(0)).toInt()));
}

QList<std::pair<QString, QVariant>> edText::GuardarAjustes() const {
  QList<std::pair<QString, QVariant>> ajustes;
  for (const QString& clave : ordenEscrituraEdText()) {
    if (clave == u"Font"_s && !fuentePropia_) continue;
    if (clave == u"PictureBoton"_s && pictureBoton_.isNull()) continue;
    const QVariant valor = AccesosEdText::leer(*this, clave);
    if (valor == defectoAjusteEdText(clave)) continue;
    ajustes.append({clave, valor});
  }
  return ajustes;
}

// --- Members -------------------------------------------------------------------------

// A design setting kept by the box itself.
template <class T>
void edText::guardar(T& miembro, const T& valor, const QString& clave) {
  miembro = valor;
  disenoCambiado(clave);
}

void edText::EnterAsTab(bool valor) { guardar(enterAsTab_, valor, u"EnterAsTab"_s); }

void edText::lngTag(qint32 valor) { guardar(lngTag_, valor, u"lngTag"_s); }

void edText::Enteros(qint16 valor) { guardar(enteros_, valor, u"Enteros"_s); }

void edText::Decimales(qint16 valor) { guardar(decimales_, valor, u"Decimales"_s); }

void edText::TipoDato(qint32 valor) {
  const bool previo = seguimiento_;
  seguimiento_ = false;
  if (valor != tipoDato_ && (valor == 0 || valor == 1)) {
    txt_->setText(QString());
    tipoDato_ = valor;
  } else if (valor != tipoDato_ && valor == 2) {
    txt_->setText(kFechaVacia);
    if (mascara_.trimmed().isEmpty()) Mascara(kMascaraFecha);
    tipoDato_ = valor;
  }
  seguimiento_ = previo;
  disenoCambiado(u"TipoDato"_s);
}

void edText::Caracteres(qint32 valor) { guardar(caracteres_, valor, u"Caracteres"_s); }

void edText::strNombreCampo(const QString& valor) {
  guardar(strNombreCampo_, valor, u"strNombreCampo"_s);
}

void edText::SeparadorDecimal(const QString& valor) {
  guardar(separadorDecimal_, valor, u"SeparadorDecimal"_s);
}

void edText::SeparadorFecha(const QString& valor) {
  guardar(separadorFecha_, valor, u"SeparadorFecha"_s);
}

void edText::Mascara(const QString& valor) { guardar(mascara_, valor, u"Mascara"_s); }

void edText::SelOnFocus(bool valor) { guardar(selOnFocus_, valor, u"SelOnFocus"_s); }

void edText::VisibleBoton(bool valor) {
  visibleBoton_ = valor;
  if (valor) {
    colocarBoton();
    cmdBoton_->setEnabled(true);
    cmdBoton_->show();
  } else {
    cmdBoton_->setEnabled(false);
    cmdBoton_->hide();
  }
  cmdBoton_->setGeometry(txt_->width() - kAnchoBoton, txt_->y(), kAnchoBoton, txt_->height());
  // The text stops where the button starts.
  txt_->setTextMargins(0, 0, valor ? kAnchoBoton : 0, 0);
  disenoCambiado(u"VisibleBoton"_s);
}

void edText::Alignment(qint16 valor) {
  const bool previo = seguimiento_;
  seguimiento_ = false;
  alignment_ = valor;
  const Qt::Alignment horizontal = valor == 1   ? Qt::AlignRight
                                   : valor == 2 ? Qt::AlignHCenter
                                                : Qt::AlignLeft;
  txt_->setAlignment(horizontal | Qt::AlignVCenter);
  seguimiento_ = previo;
  disenoCambiado(u"Alignment"_s);
}

// The box's own state, whatever its container's.
bool edText::Enabled() const { return !testAttribute(Qt::WA_ForceDisabled); }

void edText::Enabled(bool valor) {
  setEnabled(valor);
  disenoCambiado(u"Enabled"_s);
}

void edText::booActivo(bool valor) {
  booActivo_ = valor;
  setEnabled(valor);
  disenoCambiado(u"booActivo"_s);
}

void edText::Appearance(qint16 valor) {
  appearance_ = valor;
  aplicarBorde();
  disenoCambiado(u"Appearance"_s);
}

void edText::BackColor(quint32 valor) {
  // A colour set by the host is the box's colour from then on.
  colorFondoNormal_ = valor;
  pintarFondo(valor);
  disenoCambiado(u"BackColor"_s);
}

void edText::BorderStyle(qint16 valor) {
  borderStyle_ = valor;
  aplicarBorde();
  disenoCambiado(u"BorderStyle"_s);
}

void edText::CausesValidation(bool valor) {
  guardar(causesValidation_, valor, u"CausesValidation"_s);
}

QFont edText::Font() const { return txt_->font(); }

void edText::Font(const QFont& valor) {
  fuentePropia_ = true;
  txt_->setFont(valor);
  disenoCambiado(u"Font"_s);
}

void edText::ForeColor(quint32 valor) {
  colorTexto_ = valor;
  pintarColores();
  disenoCambiado(u"ForeColor"_s);
}

bool edText::Locked() const { return txt_->isReadOnly(); }

void edText::Locked(bool valor) {
  txt_->setReadOnly(valor);
  disenoCambiado(u"Locked"_s);
}

void edText::MaxLength(qint32 valor) {
  maxLength_ = valor;
  txt_->setMaxLength(valor > 0 ? valor : 32767);
  disenoCambiado(u"MaxLength"_s);
}

qint32 edText::SelLength() const { return qint32(txt_->selectedText().size()); }

void edText::SelLength(qint32 valor) {
  const int inicio = SelStart();
  if (valor > 0)
    txt_->setSelection(inicio, valor);
  else
    txt_->setCursorPosition(inicio);
  disenoCambiado(u"SelLength"_s);
}

qint32 edText::SelStart() const {
  return txt_->hasSelectedText() ? txt_->selectionStart() : txt_->cursorPosition();
}

void edText::SelStart(qint32 valor) {
  txt_->setCursorPosition(valor);
  disenoCambiado(u"SelStart"_s);
}

QString edText::SelText() const { return txt_->selectedText(); }

void edText::SelText(const QString& valor) {
  txt_->insert(valor);
  disenoCambiado(u"SelText"_s);
}

QString edText::Text() const { return txt_->text(); }

void edText::Text(const QString& valor) {
  txt_->setText(valor);
  txt_->setCursorPosition(0);  // a text set from outside starts with the caret in front
  disenoCambiado(u"Text"_s);
}

QString edText::ToolTipText() const { return txt_->toolTip(); }

void edText::ToolTipText(const QString& valor) {
  txt_->setToolTip(valor);
  disenoCambiado(u"ToolTipText"_s);
}

void edText::WhatsThisHelpID(qint32 valor) {
  guardar(whatsThisHelpID_, valor, u"WhatsThisHelpID"_s);
}

void edText::PictureBoton(const QIcon& valor) {
  pictureBoton_ = valor;
  cmdBoton_->setIcon(valor);
  cmdBoton_->setText(valor.isNull() ? u"..."_s : QString());
  disenoCambiado(u"PictureBoton"_s);
}

bool edText::EnabledBoton() const { return !cmdBoton_->testAttribute(Qt::WA_ForceDisabled); }

void edText::EnabledBoton(bool valor) {
  cmdBoton_->setEnabled(valor);
  disenoCambiado(u"EnabledBoton"_s);
}

void edText::BackColorOnFocus(quint32 valor) {
  guardar(colorFondoFoco_, valor, u"BackColorOnFocus"_s);
}

void edText::Signo(bool valor) { guardar(signo_, valor, u"Signo"_s); }

void edText::Mayusculas(bool valor) { guardar(mayusculas_, valor, u"Mayusculas"_s); }

void edText::TabIndex(qint16 valor) {
  tabIndex_ = valor;
  setProperty("TabIndex", valor);
  disenoCambiado(u"TabIndex"_s);
}

void edText::booDeSalida(bool valor) {
  booDeSalida_ = valor;
  if (valor) {
    Enabled(false);
    colorFondo_ = kColorFondoSalida;
    colorTexto_ = kColorTextoSalida;
  } else {
    Enabled(true);
    colorFondo_ = colorFondoCargado_;
    colorFondoNormal_ = colorFondoCargado_;
    colorTexto_ = colorTextoCargado_;
  }
  pintarColores();
}

// --- Text rewritten by the box itself ----------------------------------------------------

void edText::reescribir(const QString& texto) {
  const bool previo = seguimiento_;
  seguimiento_ = false;
  txt_->setText(texto);
  txt_->setCursorPosition(0);
  seguimiento_ = previo;
}

void edText::Refrescar() {
  if (objTipo_) {
    reescribir(objTipo_->strPtoEValor(Text(), maxLength_));
    booEtoPValor_ = false;
  }
  EtoPValor();
}

void edText::EtoPValor() {
  if (!objTipo_ || booEtoPValor_) return;
  reescribir(objTipo_->strEtoPValor(Text(), maxLength_));
  booEtoPValor_ = true;
}

// --- Colours and layout ------------------------------------------------------------------

void edText::pintarFondo(quint32 color) {
  colorFondo_ = color;
  pintarColores();
}

void edText::pintarColores() {
  QPalette paleta = txt_->palette();
  const QColor fondo = colorVB(colorFondo_);
  const QColor texto = colorVB(colorTexto_);
  for (auto grupo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    paleta.setColor(grupo, QPalette::Base, fondo);
    paleta.setColor(grupo, QPalette::Window, fondo);
    paleta.setColor(grupo, QPalette::Text, texto);
  }
  txt_->setPalette(paleta);
}

void edText::aplicarBorde() {
  txt_->setFrame(borderStyle_ != 0);
  // A flat box with a border gets a plain line instead of the sunken frame.
  txt_->setStyleSheet(borderStyle_ != 0 && appearance_ == 0
                          ? u"QLineEdit { border: 1px solid palette(text); }"_s
                          : QString());
}

void edText::colocarBoton() {
  cmdBoton_->setGeometry(txt_->x() + txt_->width() - kAnchoBoton - kMargenBoton,
                         txt_->y() + kMargenBoton, kAnchoBoton,
                         std::max(0, txt_->height() - 2 * kMargenBoton));
}

void edText::resizeEvent(QResizeEvent* evento) {
  QWidget::resizeEvent(evento);
  txt_->setGeometry(0, 0, width(), height());
  if (visibleBoton_) colocarBoton();
}

void edText::colorDeFoco() {
  if (colorFondo_ != colorFondoFoco_) pintarFondo(colorFondoFoco_);
}

void edText::colorNormal() {
  if (colorFondo_ != colorFondoNormal_) pintarFondo(colorFondoNormal_);
}

// --- Filters ------------------------------------------------------------------------------

EstadoCaja edText::estadoCaja() const { return {Text(), SelStart(), SelLength()}; }

void edText::ponerEstadoCaja(const EstadoCaja& estado) {
  if (estado.Text != Text()) txt_->setText(estado.Text);
  if (estado.SelLength > 0)
    txt_->setSelection(estado.SelStart, estado.SelLength);
  else
    txt_->setCursorPosition(estado.SelStart);
}

RegistroTexto edText::registroTexto() const { return {qint16(caracteres_), mayusculas_}; }

RegistroNumero edText::registroNumero() const {
  // Without a separator of its own a box takes the screen form's comma.
  const QChar separador = separadorDecimal_.isEmpty() ? QChar(u',') : separadorDecimal_.at(0);
  return {signo_, enteros_, separador, decimales_};
}

RegistroFecha edText::registroFecha() const {
  const QChar separador = separadorFecha_.isEmpty() ? QChar(u'/') : separadorFecha_.at(0);
  return {separador, mascara_};
}

bool edText::teclaPulsada(QKeyEvent* evento) {
  if (txt_->isEnabled()) colorNormal();
  // Selecting the whole text changes nothing, whatever the box takes.
  if (evento->matches(QKeySequence::SelectAll)) return false;

  int codigo = codigoTeclaVB(evento->key());
  if (codigo > 0) {
    EstadoCaja estado = estadoCaja();
    if (tipoDato_ == 1) KeyDownNumero(codigo, registroNumero(), estado);
    if (tipoDato_ == 2) KeyDownFecha(codigo, registroFecha(), estado);
    if (codigo <= 0) {
      pitar();  // the filter refused the key
      return true;
    }
    emit KeyDown(codigo, mayusculasVB(evento->modifiers()));
    if (codigo <= 0) return true;
  }

  int caracter = caracterTeclaVB(evento->key(), evento->text());
  if (caracter == 0 || caracter == teclaTabulador) return false;
  // A letter with Alt (not AltGr, which comes with Ctrl) is a button's
  // access key: the window takes it.
  if ((evento->modifiers() & Qt::AltModifier) && !(evento->modifiers() & Qt::ControlModifier)) {
    evento->ignore();
    return true;
  }
  if (caracter == teclaIntro && enterAsTab_) {
    // Enter moves on as Tab does.
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(txt_, &tab);
    return true;
  }
  if (caracter == teclaIntro || caracter == 27) {
    // Enter and Escape pass unfiltered to the window (default and cancel buttons).
    emit KeyPress(caracter);
    return caracter <= 0;
  }

  const int original = caracter;
  const EstadoCaja antes = estadoCaja();
  EstadoCaja estado = antes;
  switch (tipoDato_) {
    case 0:
      KeyPressTexto(caracter, registroTexto(), estado);
      break;
    case 1:
      KeyPressNumero(caracter, registroNumero(), estado);
      break;
    case 2:
      KeyPressFecha(caracter, registroFecha(), estado);
      break;
    default:
      break;
  }
  // A read-only box lets the filters move the caret, never change the text.
  if (txt_->isReadOnly()) estado.Text = antes.Text;
  // A character the filter refused, with nothing else done, beeps.
  if (caracter <= 0 && original >= 32 && estado.Text == antes.Text) pitar();
  if (!mismoEstado(estado, antes)) ponerEstadoCaja(estado);
  if (caracter > 0) emit KeyPress(caracter);
  if (caracter <= 0) return true;
  // Backspace and the control keys (copy, paste) are the inner box's own.
  if (caracter < 32) return caracter != original;
  if (txt_->isReadOnly()) return true;
  txt_->insert(QString(QChar(char16_t(caracter))));
  return true;
}

void edText::pegar(const QString& texto) {
  if (!txt_->isEnabled() || txt_->isReadOnly()) return;
  EstadoCaja estado = estadoCaja();
  bool tomado = false;
  switch (tipoDato_) {
    case 1:
      tomado = PegarNumero(texto, registroNumero(), estado);
      break;
    case 2:
      tomado = PegarFecha(texto, registroFecha(), estado);
      break;
    default:
      tomado = PegarTexto(texto, registroTexto(), maxLength_, estado);
      break;
  }
  if (!tomado) {
    pitar();
    return;
  }
  colorNormal();
  ponerEstadoCaja(estado);
}

QString edText::strValorMaximo() const {
  if (tipoDato_ != 1 || enteros_ <= 0) return {};
  QString entera;
  for (int i = 0; i < enteros_; ++i) {
    if (i > 0 && (enteros_ - i) % 3 == 0) entera += u'.';
    entera += u'9';
  }
  const QChar separador = registroNumero().SeparadorDecimal;
  return (signo_ ? u"-"_s : QString()) + entera +
         (decimales_ > 0 ? QString(separador) + QString(decimales_, u'9') : QString());
}

int edText::intAnchoValorMaximo() const {
  const QString valor = strValorMaximo();
  if (valor.isEmpty()) return 0;
  // The inner box's frame and margins are what its size hint puts around
  // its 17 characters; one pixel more for the caret.
  const QFontMetrics medida(txt_->font());
  const int marco = txt_->sizeHint().width() - 17 * medida.horizontalAdvance(u'x');
  return medida.horizontalAdvance(valor) + marco + 1 + (visibleBoton_ ? kAnchoBoton : 0);
}

void edText::teclaSoltada(QKeyEvent* evento) {
  const int codigo = codigoTeclaVB(evento->key());
  if (codigo > 0) emit KeyUp(codigo, mayusculasVB(evento->modifiers()));
}

void edText::textoCambiado() {
  if (txt_->text() == u"msText"_s) {
    txt_->setText(QString());
    return;
  }
  if (!seguimiento_) return;
  booChanged_ = true;
  if (txt_->hasSelectedText()) txt_->del();
  emit Change();
  if (txt_->isEnabled()) colorNormal();
}

// --- Focus --------------------------------------------------------------------------------

void edText::focoEntra(Qt::FocusReason razon) {
  // The window coming back to the front or a closed menu give the focus back
  // to a box that never lost it.
  if (dentro_ && (razon == Qt::ActiveWindowFocusReason || razon == Qt::PopupFocusReason)) return;
  if (!dentro_) {
    dentro_ = true;
    const bool previo = seguimiento_;
    seguimiento_ = false;
    if (objTipo_) {
      txt_->setText(objTipo_->strPtoEValor(Text(), maxLength_));
      booEtoPValor_ = false;
    }
    colorDeFoco();
    if (selOnFocus_) txt_->selectAll();
    seguimiento_ = previo;
    emit GotFocus();
  }
  colorDeFoco();
  if (selOnFocus_) txt_->selectAll();
  if (ssDescripcion_) ssDescripcion_->setText(strDescripcion_);
}

void edText::focoSale(Qt::FocusReason razon) {
  // Another window coming to the front, or a menu, leave the box its focus.
  if (razon == Qt::ActiveWindowFocusReason || razon == Qt::PopupFocusReason) return;
  colorNormal();
  if (ssDescripcion_) ssDescripcion_->setText(QString());
  QWidget* destino = QApplication::focusWidget();
  if (destino && isAncestorOf(destino)) return;
  if (!dentro_) return;

  if (provocaValidacion(destino)) {
    bool cancelar = false;
    emit Validate(cancelar);
    if (cancelar) {
      QTimer::singleShot(0, txt_, [this] { txt_->setFocus(Qt::OtherFocusReason); });
      return;
    }
  }
  salirDelControl();
}

void edText::salirDelControl() {
  dentro_ = false;
  EtoPValor();
  // An amount is shown in its screen form once it has been typed.
  if (tipoDato_ == 1 && decimales_ == 2) {
    if (const auto pantalla = strImporteEnPantalla(Text()); pantalla && *pantalla != Text())
      reescribir(*pantalla);
  }
  colorNormal();
  emit LostFocus();
}

// --- Button --------------------------------------------------------------------------------

void edText::botonPulsado() {
  if (txt_->isEnabled() && txt_->isVisible()) {
    const bool previo = booChanged_;
    if (txt_->hasFocus()) {
      colorDeFoco();
      if (selOnFocus_) txt_->selectAll();
      if (ssDescripcion_) ssDescripcion_->setText(strDescripcion_);
    } else {
      txt_->setFocus(Qt::MouseFocusReason);
    }
    booChanged_ = previo;
  }
  emit ClickBoton();
}

void edText::ratonBoton(QMouseEvent* evento, bool pulsado) {
  int boton = botonVB(evento->button());
  int mayusculas = mayusculasVB(evento->modifiers());
  float x = float(twipsDePixeles(int(evento->position().x())));
  float y = float(twipsDePixeles(int(evento->position().y())));
  if (pulsado)
    emit MouseDownBoton(boton, mayusculas, x, y);
  else
    emit MouseUpBoton(boton, mayusculas, x, y);
}

}  // namespace quelt
