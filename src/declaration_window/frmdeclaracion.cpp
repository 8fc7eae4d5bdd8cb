/*
 * Builds the declaration window in code and acts as the view that ResumenDeclaracion drives.
 * Button clicks, menu choices and timer ticks go to logica_, mostly with the index of the control;
 * the logic answers through the overrides, which look controls up by name and index and change
 * them. The constructor builds the controls, captions them and then creates the logic, after which
 * Cargar() loads it once. Closing ends the open pages first, then lets the logic unload the
 * declaration, and calls Terminar() once, from closeEvent() or else from the destructor.
 */
#include "declaration_window/frmdeclaracion.h"

#include "common/ayudasformulario.h"
#include "common/interaccionusuario.h"
#include "common/rutas.h"
#include "controls/ayudasventana.h"
#include "controls/clsmanejadorcontroles.h"
#include "controls/controlesventana.h"
#include "controls/edtext.h"
#include "controls/rotulosventana.h"
#include "declarations/frmdeclaracion_escoger.h"
#include "declarations/logic/catalogogestor.h"
#include "declaration_window/frmactividad.h"
#include "declaration_window/frmobservaciones.h"
#include "declaration_window/frmregmer.h"
#include "declaration_window/frmut_listaerrores.h"
#include "declaration_window/logic/textoobservaciones.h"
#include "declaration_window/logic/entornodeclaracion.h"
#include "declaration_window/logic/resumendeclaracion.h"
#include "output/ui/f_valdomira.h"
#include "output/ui/frmjustificantes.h"
#include "pages/accounting_plan/frmpgc.h"
#include "pages/accounting_plan/logic/documentosinstrucciones.h"
#include "pages/template/logic/paginasabiertas.h"
#include "sibling/datosdeclaracion.h"
#include "sibling/definicionpantalla.h"
#include "sibling/registrodatos.h"
#include "sibling/servidoraplicaciones.h"
#include "sibling/ui/agenteinterface.h"
#include "sibling/textosprograma.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPrinterInfo>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

constexpr int kMensajeNoDisponible = 52;

QLabel* etiqueta(QWidget* padre, const QString& nombre, int indice) {
  return nombrado(new QLabel(padre), nombre, indice);
}

// A 3-D panel: a sunken frame that shows one line of text.
QLabel* panel(QWidget* padre, const QString& nombre, int indice) {
  auto* p = nombrado(new QLabel(padre), nombre, indice);
  p->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  p->setMinimumHeight(22);
  return p;
}

QFrame* marco(QWidget* padre, const QString& nombre, int indice) {
  auto* m = nombrado(new QFrame(padre), nombre, indice);
  m->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
  return m;
}

// The section list from top to bottom: a button index with its caption
// label, or a heading (button -1) over the indented buttons that follow. The
// captions are the screen definition's.
struct FilaApartado {
  int boton;
  int etiqueta;
  bool sangrado;
};

// The order here is the order on screen, and the indexes need not follow it: button 18 with label
// 27 stands between buttons 15 and 16. A button and its label may have different numbers, so both
// are given.
const FilaApartado kApartados[] = {
    {0, 0, false},   {1, 1, false},   {2, 2, false},   {3, 3, false},  {4, 4, false},  {5, 5, false},
    {6, 6, false},   {7, 7, false},   {8, 8, false},   {-1, 17, false}, {9, 9, true},  {10, 10, true},
    {11, 11, false}, {12, 12, false}, {13, 13, false}, {14, 14, false}, {-1, 28, false}, {15, 15, true},
    {18, 27, true},  {16, 16, false}, {17, 23, false},
};

// Rows of the summary: lblRdo and edText share the indexes 0 to 15, one pair to a row.
constexpr int kEtiquetasResumen = 16;

// The command buttons from left to right, with the label below each, whose
// caption is also the button's tooltip.
struct Comando {
  int indice;
  int etiqueta;
  QStyle::StandardPixmap icono;
};

// Position in the table decides the column, not the index: button 5 stands between 2 and 3.
const Comando kComandos[] = {
    {0, 18, QStyle::SP_DialogSaveButton}, {1, 19, QStyle::SP_FileDialogDetailedView},
    {2, 20, QStyle::SP_DriveNetIcon},     {5, 26, QStyle::SP_FileIcon},
    {3, 21, QStyle::SP_DirIcon},          {4, 22, QStyle::SP_MessageBoxWarning},
};

}  // namespace

frmDeclaracion::frmDeclaracion(EntornoDeclaracion& entorno, QWidget* parent)
    : QWidget(parent), entorno_(entorno) {
  setObjectName(ResumenDeclaracion::kNombreVentana);
  // Qt deletes the window once a close is accepted, so it has to be created with new and nobody
  // may keep a plain pointer to it past that point.
  setAttribute(Qt::WA_DeleteOnClose);
  // The handlers connected in here dereference logica_, which is null until the end of this
  // constructor. Nothing may fire them earlier; the timer, for one, is given its interval but not
  // started.
  construir();
  if (ServidorAplicaciones* servidor = entorno_.objServidorAplicaciones())
    etiquetas_.booCargar(*servidor, ResumenDeclaracion::kPantalla);
  rotular();
  logica_ = std::make_unique<ResumenDeclaracion>(entorno_, *this);
}

// The delegated constructor binds entorno_ to the object before ownership moves into propio_;
// moving the pointer leaves the object where it is, so the reference stays valid. propio_ is
// declared before logica_ and is therefore destroyed after it, which keeps the surroundings alive
// for the logic.
frmDeclaracion::frmDeclaracion(std::unique_ptr<EntornoDeclaracion> entorno, QWidget* parent)
    : frmDeclaracion(*entorno, parent) {
  propio_ = std::move(entorno);
}

frmDeclaracion::~frmDeclaracion() {
  // Covers a window destroyed without an accepted close. The loop after it gives back the wait
  // cursors still held, because override cursors belong to the whole application and would outlive
  // the window.
  if (!terminada_ && logica_) logica_->Terminar();
  while (esperas_ > 0) PunteroEspera(false);
}

frmDeclaracion* frmDeclaracion::Mostrar(QMdiArea* area, EntornoDeclaracion& entorno) {
  return mostrarDentro(area, new frmDeclaracion(entorno));
}

frmDeclaracion* frmDeclaracion::Mostrar(QMdiArea* area, std::unique_ptr<EntornoDeclaracion> entorno) {
  return mostrarDentro(area, new frmDeclaracion(std::move(entorno)));
}

frmDeclaracion* frmDeclaracion::mostrarDentro(QMdiArea* area, frmDeclaracion* ventana) {
  if (area) {
    QMdiSubWindow* sub = area->addSubWindow(ventana);
    // The subwindow must go too when it closes, or an empty frame would stay in the area.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->showMaximized();
  } else {
    ventana->show();
  }
  // Loading comes after showing, so the logic starts on a window that already has its place in the
  // area. The pointer returned is not the caller's to delete.
  ventana->Cargar();
  return ventana;
}

void frmDeclaracion::construir() {
  auto* capas = new QVBoxLayout(this);
  capas->setContentsMargins(0, 0, 0, 0);
  construirMenus(this);
  // The work area moves freely inside its host, where the layout routine
  // centres it.
  anfitrion_ = new QWidget(this);
  capas->addWidget(anfitrion_, 1);
  auto* area = nombrado(new QFrame(anfitrion_), u"fraArea"_s);
  auto* centro = nombrado(new QFrame(area), u"ssPnlCentrar"_s);
  centro->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
  auto* columnas = new QGridLayout(centro);
  auto* titulo = etiqueta(centro, u"lblTitulo"_s, 0);
  QFont grande = titulo->font();
  grande.setBold(true);
  // The title is 1.3 times the default size: 10 points become 13.
  grande.setPointSizeF(grande.pointSizeF() * 1.3);
  titulo->setFont(grande);
  columnas->addWidget(titulo, 0, 0, 1, 2);

  // The stretch factors 1, 4, 1, 1 and 2 add up to 9, so the second panel gets about four ninths
  // of the spare width.
  auto* datos = new QHBoxLayout;
  datos->addWidget(panel(centro, u"pnlDato"_s, 0), 1);
  datos->addWidget(panel(centro, u"pnlDato"_s, 1), 4);
  datos->addWidget(panel(centro, u"pnlDato"_s, 2), 1);
  datos->addWidget(panel(centro, u"pnlDato"_s, 3), 1);
  datos->addWidget(panel(centro, u"pnlDato"_s, 4), 2);
  columnas->addLayout(datos, 1, 0, 1, 2);
  columnas->addWidget(construirApartados(), 2, 0);
  columnas->addWidget(construirResumen(), 2, 1);
  columnas->addWidget(construirComandos(), 3, 0, 1, 2);
  // The host's resizes are watched in eventFilter(), which centres the work area again.
  anfitrion_->installEventFilter(this);

  timer_ = nombrado(new QTimer(this), u"Timer"_s);
  timer_->setInterval(100);
  connect(timer_, &QTimer::timeout, this, [this] { logica_->Timer_Timer(); });
}

QWidget* frmDeclaracion::construirApartados() {
  // Created without a parent; the grid in construir() adopts the panel when it is added there. The
  // other two panels work the same way.
  QFrame* p = marco(nullptr, u"ssPanel"_s, 2);
  auto* rejilla = new QGridLayout(p);
  rejilla->setVerticalSpacing(2);
  int fila = 0;
  for (const FilaApartado& a : kApartados) {
    QLabel* l = etiqueta(p, u"lbl"_s, a.etiqueta);
    // The grid has three columns. A plain row has its button in column 0 and its label over
    // columns 1 and 2; an indented row has its button in 1 and its label in 2. The label's span is
    // 3 - columna, so 2 or 1, and both kinds end at the same edge. Headings take all three
    // columns.
    const int columna = a.sangrado ? 2 : 1;
    if (a.boton >= 0) {
      auto* boton = nombrado(new QPushButton(u"..."_s, p), u"cmdApartado"_s, a.boton);
      boton->setFixedWidth(28);
      // Copied so that each handler keeps the index of its own section after the loop has moved
      // on.
      const int indice = a.boton;
      connect(boton, &QPushButton::clicked, this, [this, indice] { logica_->cmdApartado_Click(indice); });
      rejilla->addWidget(boton, fila, columna - 1);
      rejilla->addWidget(l, fila, columna, 1, 3 - columna);
    } else {
      rejilla->addWidget(l, fila, 0, 1, 3);
    }
    ++fila;
  }
  // Column 2 takes the spare width, which keeps the button columns narrow.
  rejilla->setColumnStretch(2, 1);
  return p;
}

QWidget* frmDeclaracion::construirResumen() {
  QFrame* p = marco(nullptr, u"ssPanel"_s, 15);
  auto* rejilla = new QGridLayout(p);
  rejilla->setVerticalSpacing(2);
  for (int i = 0; i < kEtiquetasResumen; ++i) {
    rejilla->addWidget(etiqueta(p, u"lblRdo"_s, i), i, 0);
    auto* caja = nombrado(new edText(p), u"edText"_s, i);
    // Display only: nothing typed here is read back.
    caja->Locked(true);
    caja->Alignment(1);
    caja->setFixedWidth(150);
    rejilla->addWidget(caja, i, 1);
  }
  return p;
}

QWidget* frmDeclaracion::construirComandos() {
  QFrame* p = marco(nullptr, u"ssPanel"_s, 9);
  auto* rejilla = new QGridLayout(p);
  int columna = 0;
  for (const Comando& c : kComandos) {
    auto* boton = nombrado(new QPushButton(p), u"Cmd"_s, c.indice);
    boton->setIcon(style()->standardIcon(c.icono));
    boton->setIconSize(QSize(32, 32));
    const int indice = c.indice;
    connect(boton, &QPushButton::clicked, this, [this, indice] { logica_->Cmd_Click(indice); });
    QLabel* l = etiqueta(p, u"lbl"_s, c.etiqueta);
    l->setAlignment(Qt::AlignHCenter);
    l->setWordWrap(true);
    rejilla->addWidget(boton, 0, columna, Qt::AlignHCenter);
    rejilla->addWidget(l, 1, columna);
    ++columna;
  }
  auto* resultado = new QVBoxLayout;
  resultado->addWidget(etiqueta(p, u"lbl"_s, 24));
  // Index -1 means a control outside any array; control() turns it into a search by name without
  // an index.
  auto* tipo = etiqueta(p, u"lblTipoResultado"_s, -1);
  QFont negrita = tipo->font();
  negrita.setBold(true);
  tipo->setFont(negrita);
  resultado->addWidget(tipo);
  rejilla->addLayout(resultado, 0, columna, 2, 1);
  ++columna;
  // Both images share one cell, and the second is the one visible at the start. Whoever changes
  // the state has to hide one and show the other, or they overlap.
  const QStyle::StandardPixmap iconos[] = {QStyle::SP_MessageBoxCritical, QStyle::SP_DialogApplyButton};
  for (int i = 0; i < 2; ++i) {
    auto* imagen = nombrado(new QLabel(p), u"imgOk"_s, i);
    imagen->setPixmap(style()->standardIcon(iconos[i]).pixmap(32, 32));
    imagen->setVisible(i == 1);
    rejilla->addWidget(imagen, 0, columna, 2, 1);
  }
  // The six commands fill columns 0 to 5, the result text 6 and the images 7, so columna ends at 8
  // and the two rows below span the full width.
  ++columna;
  // The check box carries its own caption, which its binding gives.
  auto* renuncia = nombrado(new QCheckBox(p), u"chkRenuncia"_s, 0);
  // clicked is emitted for the user's clicks and not for setChecked(), so Marcado() can set the
  // box from the logic without calling back into it.
  connect(renuncia, &QCheckBox::clicked, this, [this] { logica_->chkRenuncia_Click(0); });
  rejilla->addWidget(renuncia, 2, 0, 1, columna);
  rejilla->addWidget(etiqueta(p, u"lblDato"_s, 26), 3, 0, 1, columna);
  return p;
}

void frmDeclaracion::construirMenus(QWidget* anfitrion) {
  auto* barra = nombrado(new QMenuBar(anfitrion), u"mnuBarra"_s);
  // layout() is the one construir() has just installed, so this must run after it. As the layout's
  // menu bar, the bar stays above the contents and takes no row among them.
  layout()->setMenuBar(barra);
  // The captions are the screen definition's (rotular).
  auto menu = [&](int indice) {
    QMenu* m = barra->addMenu(QString());
    nombrado(m, u"mnuOp"_s, indice);
    return m;
  };
  using Clic = void (ResumenDeclaracion::*)(int);
  auto item = [this](QMenu* m, const QString& nombre, int indice, Clic clic) {
    QAction* a = nombrado(m->addAction(QString()), nombre, indice);
    // logica_ is read when the item is chosen, not when it is connected: at this point it is still
    // null. The member pointer lets one helper serve the handlers of all the menus.
    connect(a, &QAction::triggered, this, [this, clic, indice] { (logica_.get()->*clic)(indice); });
    return a;
  };
  QMenu* declaracion = menu(1);
  item(declaracion, u"mnuDec"_s, 1, &ResumenDeclaracion::mnuDec_Click);
  // Separators are actions too and take an index of their own, so the items after them keep their
  // numbers: here 1, separator 2, then 3.
  nombrado(declaracion->addSeparator(), u"mnuDec"_s, 2);
  item(declaracion, u"mnuDec"_s, 3, &ResumenDeclaracion::mnuDec_Click);
  item(menu(2), u"mnuImp"_s, 0, &ResumenDeclaracion::mnuImp_Click);
  QMenu* opciones = menu(3);
  for (int i = 0; i <= 2; ++i) item(opciones, u"mnuOpciones"_s, i, &ResumenDeclaracion::mnuOpciones_Click);
  QMenu* ayuda = menu(4);
  for (int i = 0; i <= 3; ++i) item(ayuda, u"mnuAyuda"_s, i, &ResumenDeclaracion::mnuAyuda_Click);
  nombrado(ayuda->addSeparator(), u"mnuAyuda"_s, 4);
  item(ayuda, u"mnuAyuda"_s, 5, &ResumenDeclaracion::mnuAyuda_Click);

  // Not in the menu bar: shown as the popup of section button 16.
  mnuPopUp_ = nombrado(new QMenu(anfitrion), u"mnu_PopUp_OTRAS_DEDUCCIONES"_s);
  for (int i = 1; i <= 4; ++i)
    item(mnuPopUp_, u"mnuPU_OTRAS_DEDUCCIONES"_s, i, &ResumenDeclaracion::mnuPU_OTRAS_DEDUCCIONES_Click);
}

void frmDeclaracion::rotular() {
  // The captions go on first because the steps below depend on them: the tooltips are read back
  // from the command labels, and the area is measured from the finished texts.
  PonerRotulos(this, etiquetas_);
  PonerTexto(u"lblTitulo"_s, 0, windowTitle());
  for (const Comando& c : kComandos)
    if (auto* boton = qobject_cast<QWidget*>(control(u"Cmd"_s, c.indice))) boton->setToolTip(Caption(u"lbl"_s, c.etiqueta));
  ajustarArea();
}

void frmDeclaracion::ajustarArea() {
  // The work area is as large as its captions need in the language shown,
  // so it is measured each time they are put on.
  auto* area = findChild<QFrame*>(u"fraArea"_s);
  auto* centro = findChild<QFrame*>(u"ssPnlCentrar"_s);
  if (!area || !centro) return;
  centro->adjustSize();
  // The area is 8 pixels larger each way and the panel sits at (4, 4), which leaves a margin of 4
  // on every side: a panel of 600 x 400 gives an area of 608 x 408.
  area->resize(centro->size() + QSize(8, 8));
  centro->move(4, 4);
  // The host may not shrink below the area, so the captions are not cut off in a small window.
  anfitrion_->setMinimumSize(area->size());
  if (cargada_) CentrarFormulario(u"ssPnlCentrar"_s, true);
}

void frmDeclaracion::changeEvent(QEvent* evento) {
  QWidget::changeEvent(evento);
  if (evento->type() != QEvent::LanguageChange) return;
  rotular();
  // cargada_ can be true only after construction, so logica_ exists here. The logic comes after
  // rotular(), so what it writes is not overwritten by the plain captions.
  if (cargada_) logica_->CambioIdioma();
}

void frmDeclaracion::Cargar() {
  if (cargada_) return;
  // Set before the logic runs, so that a nested call returns at once and resizes during loading
  // already centre the area.
  cargada_ = true;
  logica_->Cargar();
}

void frmDeclaracion::Calcular() { logica_->Calcular(); }
void frmDeclaracion::Mem_Pan() { logica_->Mem_Pan(); }

void frmDeclaracion::closeEvent(QCloseEvent* evento) {
  // The pages open over the declaration end first (what they hold could
  // not go back into it once it is closed, nor into another one opened after
  // it); the window closes once they have.
  const QPointer<frmDeclaracion> esta(this);
  // When this returns false, the close is refused for now and the callback asks for it again
  // through Descargar(). The QPointer becomes null if the window is destroyed in the meantime, and
  // the callback then does nothing.
  if (!PaginasAbiertas::booTerminarAntes([esta] {
        if (esta) esta->Descargar();
      })) {
    evento->ignore();
    return;
  }
  // The declaration goes with its window; one that could not be saved keeps
  // both open.
  if (!logica_->booDescargar()) {
    // An ignored event cancels the close, and with it the deletion that WA_DeleteOnClose would
    // bring.
    evento->ignore();
    return;
  }
  if (!terminada_) {
    // Marked before the call, so neither a second close nor the destructor runs Terminar() again.
    terminada_ = true;
    logica_->Terminar();
  }
  evento->accept();
}

bool frmDeclaracion::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == anfitrion_ && evento->type() == QEvent::Resize && cargada_) CentrarFormulario(u"ssPnlCentrar"_s, true);
  // The resize is not consumed here; the host still has to handle it itself.
  return QWidget::eventFilter(objeto, evento);
}

// The single lookup behind the overrides. A negative index searches for a control without one, and
// a null result means that no control has that name and index.
QObject* frmDeclaracion::control(const QString& nombre, int indice) const {
  return buscarControl(this, nombre, indice < 0 ? std::nullopt : std::optional<int>(indice));
}

bool frmDeclaracion::booExisteControl(const QString& nombre, int indice) const {
  return control(nombre, indice) != nullptr;
}

void frmDeclaracion::Enabled(const QString& nombre, int indice, bool habilitado) {
  ponerHabilitado(control(nombre, indice), habilitado);
}

void frmDeclaracion::Tag(const QString& nombre, int indice, const QString& tag) {
  if (QObject* c = control(nombre, indice)) c->setProperty("Tag", tag);
}

// Labels, buttons and menu actions have a caption; any other control, or a missing one, gives an
// empty text. A mnemonic's & is part of what is returned.
QString frmDeclaracion::Caption(const QString& nombre, int indice) const {
  QObject* c = control(nombre, indice);
  if (auto* l = qobject_cast<QLabel*>(c)) return l->text();
  if (auto* b = qobject_cast<QAbstractButton*>(c)) return b->text();
  if (auto* a = qobject_cast<QAction*>(c)) return a->text();
  return {};
}

void frmDeclaracion::ForeColor(const QString& nombre, int indice, const QColor& color) {
  auto* w = qobject_cast<QWidget*>(control(nombre, indice));
  if (!w) return;
  // The palette is copied, changed and put back, so its other colours stay. Labels draw with
  // WindowText and buttons with ButtonText, and setting both lets one call serve either.
  QPalette paleta = w->palette();
  paleta.setColor(QPalette::WindowText, color);
  paleta.setColor(QPalette::ButtonText, color);
  w->setPalette(paleta);
}

void frmDeclaracion::FontUnderline(const QString& nombre, int indice, bool subrayado) {
  auto* w = qobject_cast<QWidget*>(control(nombre, indice));
  if (!w) return;
  QFont letra = w->font();
  letra.setUnderline(subrayado);
  w->setFont(letra);
}

void frmDeclaracion::PonerTexto(const QString& nombre, int indice, const QString& valor) {
  QObject* c = control(nombre, indice);
  // Values go into edText boxes or labels; for other kinds of control the call has no effect.
  if (auto* caja = qobject_cast<edText*>(c)) {
    caja->Text(valor);
  } else if (auto* l = qobject_cast<QLabel*>(c)) {
    l->setText(valor);
  }
}

void frmDeclaracion::Visible(const QString& nombre, int indice, bool visible) {
  // Menu items are actions and not widgets, so this leaves them as they are.
  if (auto* w = qobject_cast<QWidget*>(control(nombre, indice))) w->setVisible(visible);
}

void frmDeclaracion::ToolTip(const QString& nombre, int indice, const QString& valor) {
  if (auto* w = qobject_cast<QWidget*>(control(nombre, indice))) w->setToolTip(valor);
}

bool frmDeclaracion::booHabilitado(const QString& nombre, int indice) const {
  // A control with no known state counts as disabled.
  return estadoHabilitado(control(nombre, indice)).value_or(false);
}

bool frmDeclaracion::booMarcado(const QString& nombre, int indice) const {
  auto* casilla = qobject_cast<QCheckBox*>(control(nombre, indice));
  return casilla && casilla->isChecked();
}

void frmDeclaracion::Marcado(const QString& nombre, int indice, bool marcado) {
  if (auto* casilla = qobject_cast<QCheckBox*>(control(nombre, indice))) casilla->setChecked(marcado);
}

void frmDeclaracion::Inicializar(DefinicionPantalla& definicion, int modo) {
  AgenteInterface(entorno_.objServidorAplicaciones()).Inicializar(*this, definicion, modo);
  // Without a title in the definition the current one stays. Otherwise the window title and the
  // heading change together, as strCaption() reads one and strTitulo() the other.
  if (definicion.strTitulo().isEmpty()) return;
  setWindowTitle(definicion.strTitulo());
  PonerTexto(u"lblTitulo"_s, 0, definicion.strTitulo());
}

// False means that there is no such widget; true says that the focus was asked for, not that the
// widget took it.
bool frmDeclaracion::booEnfocar(const QString& nombre, int indice) {
  auto* w = qobject_cast<QWidget*>(control(nombre, indice));
  if (!w) return false;
  PonerFocoEn(w);
  return true;
}

// Clicks, timer ticks and even a request to close can run inside this call, so a caller should not
// rely on state it read before.
void frmDeclaracion::PermitirEventos() { QCoreApplication::processEvents(); }

// Qt stacks override cursors, and esperas_ counts the ones this window pushed. After two calls
// with true and one with false the count is 1 and the wait cursor remains. A surplus false does
// nothing, so a cursor set elsewhere is not removed.
void frmDeclaracion::PunteroEspera(bool espera) {
  if (espera) {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    ++esperas_;
  } else if (esperas_ > 0) {
    QGuiApplication::restoreOverrideCursor();
    --esperas_;
  }
}

void frmDeclaracion::CentrarFormulario(const QString& contenedor, bool bloquear) {
  // The qualifier is needed: inside the class the plain name finds this member and hides the free
  // function.
  quelt::CentrarFormulario(this, contenedor, bloquear);
}

void frmDeclaracion::MostrarMenuOtrasDeducciones() {
  // Not exec(): the chosen item is replayed by the timer once the popup
  // has closed.
  mnuPopUp_->popup(QCursor::pos());
}

void frmDeclaracion::Temporizador(bool activo) { ponerHabilitado(timer_, activo); }

void frmDeclaracion::Descargar() {
  // Inside the area the parent subwindow is what must close; it passes the request on to this
  // widget, so closeEvent() still decides.
  if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
    sub->close();
  } else {
    close();
  }
}

std::unique_ptr<IndicadorProgreso> frmDeclaracion::objNuevaActividad() { return std::make_unique<frmActividad>(); }

void frmDeclaracion::noDisponible(const QString& opcion) {
  informar(opcion, logica_->strMensajeDeclaracion(kMensajeNoDisponible));
}

void frmDeclaracion::BloquearControles() {
  bloqueo_ = std::make_unique<clsManejadorControles>();
  // The states are saved before anything is disabled, since a later snapshot would record every
  // control as disabled. For the same reason a lock has to be released before the next one is
  // taken.
  bloqueo_->GuardarEstadoControles(this);
  bloqueo_->DeshabilitarControles(this);
}

void frmDeclaracion::DesbloquearControles() {
  // Without a lock there is nothing to restore, so an extra call is harmless.
  if (!bloqueo_) return;
  bloqueo_->RecuperarEstadoControles(this);
  bloqueo_.reset();
}

void frmDeclaracion::MostrarJustificantes(const QStringList& p_colDatos) {
  frmJustificantes ventana(entorno_.objServidorAplicaciones(), this);
  ventana.colDatos() = p_colDatos;
  ventana.Mostrar();
}

// The online filing prompt, with its settings in the program INI.
void frmDeclaracion::MostrarValdomira() {
  ServidorAplicaciones* servidor = entorno_.objServidorAplicaciones();
  auto mensaje = [servidor](int numero) {
    return servidor ? servidor->strMensaje(u"VALDOMIRA"_s, numero) : QString();
  };
  // The language is E when the server's is EUS, and C for any other or when there is no server.
  const QString idioma = servidor && servidor->strIdioma() == u"EUS" ? u"E"_s : u"C"_s;
  // A window of its own: the declaration window stays locked meanwhile.
  F_VALDOMIRA prompt(servidor, entorno_.strCarpetaPrograma());
  prompt.booConectarValdomira(idioma, mensaje(ConexionValdomira::kPregunta), mensaje(ConexionValdomira::kCheck),
                              mensaje(ConexionValdomira::kAviso), entorno_.strFicheroIniPrograma());
}

QStringList frmDeclaracion::colImpresoras(QString& porDefecto) const {
  // Two results: the default printer through the parameter, empty if the system has none, and the
  // names of all printers as the return value.
  porDefecto = QPrinterInfo::defaultPrinterName();
  return QPrinterInfo::availablePrinterNames();
}

void frmDeclaracion::MostrarAsistenteRegistro(AsistenteRegistro& asistente) {
  ServidorAplicaciones* servidor = entorno_.objServidorAplicaciones();
  // Last year's declarations of last year's catalogue, to choose one.
  auto escoger = [this, servidor]() -> std::shared_ptr<CabeceraDeclaracion> {
    clsGestorDeclaraciones* anterior = entorno_.objGesDeclaracionesAnterior();
    if (!anterior) return nullptr;
    CatalogoGestor catalogo(*anterior);
    EntornoDeclaraciones e;
    e.anterior = &catalogo;
    e.servidor = servidor;
    frmDeclaracion_Escoger elegir(e, &catalogo, this);
    elegir.exec();
    return elegir.booAceptar ? elegir.objDeclaracion : nullptr;
  };
  frmRegMer ventana(asistente, servidor, escoger, this);
  ventana.exec();
}

void frmDeclaracion::MostrarObservaciones() {
  // Holding the shared pointer here keeps the declaration alive while the page is open.
  const std::shared_ptr<DatosDeclaracion> declaracion = entorno_.objDeclaracion();
  const RegistroPtr raiz = declaracion ? declaracion->objRegistroRaiz() : nullptr;
  if (!raiz) {
    informar(u"MostrarObservaciones"_s, strTextoPrograma(u"VENTANA"_s, 1));
    return;
  }
  // The page works on a copy; only its acceptance replaces the remarks.
  const RegistroPtr copia = raiz->objCopia(0);
  frmObservaciones pagina(entorno_.objServidorAplicaciones(), this);
  if (!pagina.AgregarRegistro(copia)) return;
  pagina.Mostrar(true);
  // Only the remarks list goes back to the root record; other changes in the copy are dropped, and
  // leaving the page in any other state changes nothing.
  if (pagina.Estado() == iFormEsperaActiva::kAceptada)
    raiz->objLista(TextoObservaciones::kLista, copia->objLista(TextoObservaciones::kLista));
}

bool frmDeclaracion::booMostrarPGC() {
  // Declared before the wizard, which refers to it, and so destroyed after it. With no
  // surroundings the user is told that the option is unavailable and the result is false; true
  // means the wizard was shown, whatever was done in it.
  const std::unique_ptr<EntornoPGC> entorno = entorno_.objEntornoPGC();
  if (!entorno) {
    // The menu caption names the option in the notice, without its mnemonic mark: "&Print" would
    // read "Print".
    noDisponible(Caption(u"mnuImp"_s, 0).remove(u'&'));
    return false;
  }
  frmPGC asistente(*entorno, this);
  asistente.Mostrar();
  return true;
}

void frmDeclaracion::AbrirDocumentoPDF(const QString& p_strRuta) {
  // Needed here just for the path of its INI file; without it the path is empty and the document
  // is still requested.
  const std::unique_ptr<EntornoPGC> pgc = entorno_.objEntornoPGC();
  DocumentosInstrucciones(entorno_.objServidorAplicaciones(), entorno_.strCarpetaPrograma(),
                          pgc ? pgc->strFicheroIniPrograma() : QString(), windowTitle(), winId())
      .AbrirDocumentoPDF(p_strRuta);
}

void frmDeclaracion::MostrarListaErrores(const InformeValidacion& informe) {
  frmUT_ListaErrores::Mostrar(informe, entorno_.objGesErrores(), entorno_.objServidorAplicaciones(), this);
}

}  // namespace quelt
