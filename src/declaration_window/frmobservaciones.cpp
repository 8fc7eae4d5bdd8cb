/*
 * Loads the remarks rows into one text box and, when the user accepts, builds a fresh list from
 * the text and swaps it into the same record. The record collection has to be in place before
 * Mostrar, because the first Mostrar runs Form_Load and CargarPaginas looks for the holding record
 * only then. That record stays in titular_, which booAceptar needs later to know where the new
 * list goes. estado_ guards the sequence: buttons act only while it is kMostrada, and its last
 * value tells accepted from cancelled.
 */
#include "declaration_window/frmobservaciones.h"

#include "common/interaccionusuario.h"
#include "common/textosprograma.h"
#include "controls/controlesventana.h"
#include "controls/rotulosventana.h"
#include "declaration_window/logic/textoobservaciones.h"
#include "pages/template/logic/entornopaginas.h"
#include "shell/logic/punteroespera.h"
#include "sibling/listaregistros.h"
#include "sibling/mensajeusuario.h"
#include "sibling/registrodatos.h"
#include "sibling/servidoraplicaciones.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace quelt {
namespace {


// The text box holds Qt's line breaks; the rows are written with the
// carriage return and line feed of the declaration's text.
QString aTextoVentana(QString texto) { return texto.replace(u"\r\n"_s, u"\n"_s); }
// Expects text with bare line feeds, as QPlainTextEdit::toPlainText returns it: "a\nb" becomes
// "a\r\nb". Text that already holds "\r\n" would come out as "\r\r\n", so convert once only.
QString deTextoVentana(QString texto) { return texto.replace(u"\n"_s, u"\r\n"_s); }

}  // namespace

const QString frmObservaciones::kVentana = u"frmObservaciones"_s;
const QString frmObservaciones::kPantalla = u"OBSERVACIONES"_s;

// registros_ starts as an empty collection, not as null, because colRegistros() returns a
// reference to it even when the opener has handed over nothing yet.
frmObservaciones::frmObservaciones(ServidorAplicaciones* servidor, QWidget* padre)
    : QDialog(padre), servidor_(servidor), registros_(std::make_shared<ColeccionRegistros>()) {
  setObjectName(kVentana);
  resize(620, 420);
  auto* pnl = new QFrame(this);
  pnl->setObjectName(u"pnl"_s);
  pnl->setFrameShape(QFrame::StyledPanel);
  // The captions are the screen definition's (Form_Load).
  titulo_ = nombrado(new QLabel(pnl), u"lblTitulo"_s, 0);
  QFont negrita = titulo_->font();
  negrita.setBold(true);
  titulo_->setFont(negrita);
  txt_ = new QPlainTextEdit(pnl);
  txt_->setObjectName(u"txt"_s);
  // One row holds 75 characters: show them in a fixed-pitch font.
  QFont fija(u"Courier New"_s);
  fija.setStyleHint(QFont::TypeWriter);
  txt_->setFont(fija);
  titulo_->setBuddy(txt_);
  auto* dentro = new QVBoxLayout(pnl);
  dentro->addWidget(titulo_);
  dentro->addWidget(txt_);
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  for (int i = 0; i < 2; ++i) {
    cmd_[i] = nombrado(new QPushButton(this), u"cmd"_s, i);
    // Without this, Qt would let Enter press one of the buttons as the dialog's default.
    cmd_[i]->setAutoDefault(false);
    botones->addWidget(cmd_[i]);
    connect(cmd_[i], &QPushButton::clicked, this, [this, i] { cmd_Click(i); });
  }
  auto* raiz = new QVBoxLayout(this);
  raiz->addWidget(pnl);
  raiz->addLayout(botones);
}

frmObservaciones::~frmObservaciones() = default;

// The page is made without a server, so servidor() falls back to the environment's one; the key
// makes no difference to the page made.
std::unique_ptr<PaginaSeccion> frmObservaciones::objNueva(const QString& clave) {
  (void)clave;
  return std::make_unique<frmObservaciones>();
}

// Resolved at each call rather than stored, so a page made without a server uses whichever one the
// environment has at that moment.
ServidorAplicaciones* frmObservaciones::servidor() const {
  return servidor_ ? servidor_ : entornoPaginas().objServidorAplicaciones();
}

// A null pointer is ignored and the present collection kept; other methods dereference registros_
// without a check.
void frmObservaciones::colRegistros(std::shared_ptr<ColeccionRegistros> registros) {
  if (registros) registros_ = std::move(registros);
}

// On a refusal the user is told which key failed. When the caller gave no key, the name shown is
// the one derived from the record itself.
bool frmObservaciones::AgregarRegistro(const RegistroPtr& registro, const QString& clave) {
  if (registros_->Agregar(registro, clave)) return true;
  const QString nombre = clave.isEmpty() ? ColeccionRegistros::strClaveDe(registro) : clave;
  informar(strTextoPrograma(u"VENTANA"_s, 19).arg(nombre), strTextoPrograma(u"VENTANA"_s, 21).arg(nombre));
  return false;
}

void frmObservaciones::Propiedad(const QString& nombre, const QVariant& valor) { propiedades_.insert(nombre, valor); }

// An unknown name gives an invalid QVariant; setting a name twice keeps the later value.
QVariant frmObservaciones::Propiedad(const QString& nombre) const { return propiedades_.value(nombre); }

// The window blocks the rest of the application in both cases; the flag only decides whether this
// call waits for the window to close (exec) or returns at once (show).
void frmObservaciones::Mostrar(bool modal) {
  if (estado_ == iFormEsperaActiva::kSinCargar) Form_Load();
  // Set before showing, because Qt does not apply a new modality to a window that is already
  // visible.
  setWindowModality(Qt::ApplicationModal);
  if (modal)
    exec();
  else
    show();
}

// The state becomes kMostrada only at the end, so a click that arrives during loading is dropped
// by cmd_Click.
void frmObservaciones::Form_Load() {
  estado_ = iFormEsperaActiva::kCargando;
  PunteroEspera espera;
  PonerRotulos(this, servidor(), kPantalla);
  CargarPaginas();
  estado_ = iFormEsperaActiva::kMostrada;
}

// Positions count from 1, and the loop stops at the first record that has the list: if records 2
// and 3 both hold one, 2 is taken and 3 is not looked at. With no such record the box stays empty
// and the window still opens, but booAceptar will refuse.
void frmObservaciones::CargarPaginas() {
  titular_.reset();
  for (qint32 i = 1; i <= registros_->lngNumElementos() && !titular_; ++i) {
    const RegistroPtr r = registros_->objElemento(i);
    if (r && r->objLista(TextoObservaciones::kLista)) titular_ = r;
  }
  if (!titular_) {
    informar(u"CargarPaginas"_s, strTextoPrograma(u"VENTANA"_s, 22));
    return;
  }
  txt_->setPlainText(aTextoVentana(TextoObservaciones::strUnirFilas(*titular_->objLista(TextoObservaciones::kLista))));
}

// Returns true only once the record has taken the new list. On each failure the user gets a
// message and the window stays open with the text as typed.
bool frmObservaciones::booAceptar() {
  const QString titulo = u"cmd_Click"_s;
  const ListaPtr actual = titular_ ? titular_->objLista(TextoObservaciones::kLista) : nullptr;
  if (!actual) {
    informar(titulo, strTextoPrograma(u"VENTANA"_s, 22));
    return false;
  }
  const QStringList lineas = TextoObservaciones::colLineas(deTextoVentana(txt_->toPlainText()));
  // Exactly kMaxLineas lines still pass; one more is refused before a list is built.
  if (lineas.size() > TextoObservaciones::kMaxLineas) {
    const MensajeUsuario mensajes(servidor());
    mensajes.MostrarAviso(mensajes.strMensaje(kPantalla, 1), windowTitle());
    txt_->setFocus();
    return false;
  }
  // Every row is made before the list is touched: the remarks are replaced
  // whole or not at all.
  const ListaPtr nueva = TextoObservaciones::objNuevaLista(actual->objDefinicion(), lineas);
  // titular_ cannot be null here, since actual came from it. The record is asked to take the list
  // only if the list could be built.
  if (!nueva || !titular_->objLista(TextoObservaciones::kLista, nueva)) {
    informar(titulo, strTextoPrograma(u"VENTANA"_s, 23));
    return false;
  }
  return true;
}

void frmObservaciones::cmd_Click(int indice) {
  // Stops a second click from acting after the page has been accepted or cancelled.
  if (estado_ != iFormEsperaActiva::kMostrada) return;
  if (indice == 0) {
    // A refused text leaves the state at kMostrada, so the user can correct it and press again.
    if (!booAceptar()) return;
    estado_ = iFormEsperaActiva::kAceptada;
  } else if (indice == 1) {
    estado_ = iFormEsperaActiva::kCancelada;
  } else {
    return;
  }
  // The state is final before the dialog ends, so code that runs when exec returns, or on the
  // finished signal, reads the outcome.
  QDialog::done(estado_ == iFormEsperaActiva::kAceptada ? Accepted : Rejected);
}

void frmObservaciones::reject() {
  // Escape and the close box cancel a page still waiting for the user.
  if (estado_ == iFormEsperaActiva::kMostrada) estado_ = iFormEsperaActiva::kCancelada;
  QDialog::reject();
}

// Qt's own handler goes on to call reject() for a visible dialog, which then finds the state
// already changed. The check keeps kAceptada from being overwritten by a late close.
void frmObservaciones::closeEvent(QCloseEvent* evento) {
  if (estado_ == iFormEsperaActiva::kMostrada) estado_ = iFormEsperaActiva::kCancelada;
  QDialog::closeEvent(evento);
}

}  // namespace quelt
