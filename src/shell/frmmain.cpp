#include "shell/frmmain.h"

#include "shell/logic/boundarymain.h"
#include "controls/logic/colocacionventana.h"
#include "shell/logic/imaindeclaracion.h"
#include "shell/logic/posicionventanaprincipal.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QStatusBar>

#include <algorithm>
#include <functional>

namespace quelt {
namespace {

// Stored captions end in "_", which is not shown.
QString textoMenu(const DefinicionMenu& fila, const QString& idioma) {
  QString texto = fila.strCaption(idioma).trimmed();
  if (texto.endsWith(u'_')) texto.chop(1);
  return texto.trimmed();
}

}  // namespace

frmMain::frmMain(boundaryMain& boundary) : boundary_(boundary) {
  area_ = new QMdiArea(this);
  area_->setObjectName(QStringLiteral("areaHijas"));
  setCentralWidget(area_);
  // A window keeps the state its user gave it when another one comes to the
  // front, and a page larger than the area is scrolled to.
  area_->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
  area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // The status line is there from the start, so the area keeps its size.
  statusBar()->setObjectName(QStringLiteral("barraEstado"));
  resize(kAnchoInicial, kAltoInicial);
  // A pointer left as the hourglass goes back to normal when the mouse
  // moves over the frame.
  area_->viewport()->setMouseTracking(true);
  area_->viewport()->installEventFilter(this);
}

frmMain::~frmMain() = default;

void frmMain::Mostrar() {
  if (!cargada_) {
    cargada_ = true;
    estado_ = 1;
    restaurarPosicion();
    boundary_.Ejecutar(QStringLiteral("CONFIGURARMAIN"), QString());
    estado_ = 4;
  }
  show();
}

void frmMain::Descargar() {
  if (cargada_ && !descargandoDesdeCodigo_) guardarPosicion();
  descargandoDesdeCodigo_ = true;
  area_->closeAllSubWindows();
  // Inside the user's close the window goes when that close is accepted.
  if (!cerrandoPorUsuario_) close();
}

void frmMain::restaurarPosicion() {
  const auto posicion = PosicionVentanaPrincipal::leer(boundary_.strFicheroIniPrograma());
  if (!posicion) return;
  const QScreen* pantalla = screen() ? screen() : QGuiApplication::primaryScreen();
  setGeometry(pantalla ? rectEnPantalla(posicion->rectNormal, pantalla->availableGeometry()) : posicion->rectNormal);
  if (posicion->booMaximizada) setWindowState(windowState() | Qt::WindowMaximized);
}

void frmMain::guardarPosicion() const {
  // A place that cannot be kept only costs the user a resize next time.
  PosicionVentanaPrincipal{isMaximized() ? normalGeometry() : geometry(), isMaximized()}.booEscribir(
      boundary_.strFicheroIniPrograma());
}

void frmMain::closeEvent(QCloseEvent* evento) {
  if (!descargandoDesdeCodigo_) {
    // Closed by the user: the whole program ends, through the same command
    // as the menu's.
    cerrandoPorUsuario_ = true;
    boundary_.Ejecutar(QStringLiteral("SALIR"), QString());
    cerrandoPorUsuario_ = false;
    // The quitting waits for the open pages, or it stopped (the user kept a
    // page, or a declaration after a failed save): the frame stays until it
    // goes on, and for good when it stopped.
    if (!descargandoDesdeCodigo_) {
      evento->ignore();
      return;
    }
  }
  evento->accept();
}

bool frmMain::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::MouseMove) {
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
  }
  return QMainWindow::eventFilter(objeto, evento);
}

void frmMain::ConfigurarMenus(const QList<DefinicionMenu>& filas, const QString& strIdioma) {
  menuBar()->clear();
  acciones_.clear();
  tags_.clear();

  QList<DefinicionMenu> ordenadas = filas;
  std::stable_sort(ordenadas.begin(), ordenadas.end(), [](const DefinicionMenu& a, const DefinicionMenu& b) {
    return a.intOrden < b.intOrden;
  });
  auto hijas = [&ordenadas](const DefinicionMenu* padre) {
    QList<const DefinicionMenu*> lista;
    for (const DefinicionMenu& f : ordenadas) {
      const bool superior = f.strPadre.trimmed().isEmpty();
      if (padre == nullptr ? superior
                           : (!superior && f.strPadre == padre->strMenu &&
                              f.intIndicePadre == padre->intIndice))
        lista << &f;
    }
    return lista;
  };

  // Builds one item into its parent menu (the menu bar for top items),
  // with the items under it.
  std::function<void(const DefinicionMenu&, QWidget*)> construir = [&](const DefinicionMenu& fila,
                                                                 QWidget* padre) {
    const Clave clave{fila.strMenu, fila.intIndice};
    tags_.insert(clave, fila.strTag);
    QAction* accion = nullptr;
    const QList<const DefinicionMenu*> debajo = hijas(&fila);
    if (fila.booSeparador()) {
      accion = new QAction(padre);
      accion->setSeparator(true);
      padre->addAction(accion);
    } else if (!debajo.isEmpty() || fila.strPadre.trimmed().isEmpty()) {
      auto* menu = new QMenu(textoMenu(fila, strIdioma), padre);
      menu->setObjectName(fila.strMenu + u'_' + QString::number(fila.intIndice));
      for (const DefinicionMenu* h : debajo) construir(*h, menu);
      accion = menu->menuAction();
      if (auto* barra = qobject_cast<QMenuBar*>(padre)) {
        barra->addMenu(menu);
      } else {
        padre->addAction(accion);
      }
      if (fila.strPadre.trimmed().isEmpty()) {
        const QString nombre = fila.strMenu;
        const int indice = fila.intIndice;
        connect(menu, &QMenu::aboutToShow, this,
                [this, nombre, indice] { abrirMenuSuperior(nombre, indice); });
      }
    } else {
      accion = new QAction(textoMenu(fila, strIdioma), padre);
      padre->addAction(accion);
      const QString nombre = fila.strMenu;
      const int indice = fila.intIndice;
      connect(accion, &QAction::triggered, this, [this, nombre, indice] { clic(nombre, indice); });
    }
    accion->setObjectName(fila.strMenu + u'_' + QString::number(fila.intIndice));
    accion->setVisible(fila.booVisible);
    acciones_.insert(clave, accion);
  };

  for (const DefinicionMenu* f : hijas(nullptr)) construir(*f, menuBar());
}

QAction* frmMain::accionMenu(const QString& strNombre, int intIndice) const {
  return acciones_.value(Clave{strNombre, intIndice}, nullptr);
}

QString frmMain::strTag(const QString& strNombre, int intIndice) const {
  return tags_.value(Clave{strNombre, intIndice});
}

void frmMain::EstablecerTitulo(const QString& strTitulo) { setWindowTitle(strTitulo); }

QString frmMain::strTitulo() const { return windowTitle(); }

void frmMain::PonerMenu(const QString& strNombre, int intIndice, const QString& strCaption,
                        bool booVisible) {
  if (QAction* a = accionMenu(strNombre, intIndice)) {
    a->setText(strCaption);
    a->setVisible(booVisible);
  }
}

void frmMain::VerMenu(const QString& strNombre, int intIndice, bool booVisible) {
  if (QAction* a = accionMenu(strNombre, intIndice)) a->setVisible(booVisible);
}

void frmMain::MarcarMenu(const QString& strNombre, int intIndice, bool booMarcado) {
  if (QAction* a = accionMenu(strNombre, intIndice)) {
    a->setCheckable(true);
    a->setChecked(booMarcado);
  }
}

bool frmMain::booCerrarVentanaDeclaracion() {
  bool habia = false;
  for (QMdiSubWindow* sub : area_->subWindowList()) {
    if (!sub->widget() || sub->widget()->objectName() != u"frmDeclaracion") continue;
    habia = true;
    sub->close();
  }
  return habia;
}

bool frmMain::booCerrarVentanasHijas() {
  area_->closeAllSubWindows();
  return area_->subWindowList().isEmpty();
}

void frmMain::ActualizarIdiomaVentanas() {
  // A widget hands the event on to its children, so the frame reaches every
  // window inside it; dialogs of their own are top-level widgets too.
  // A window that takes the new language may release another one (a popup
  // it rebuilds): each is reached only while it lives.
  QList<QPointer<QWidget>> ventanas;
  for (QWidget* w : QApplication::topLevelWidgets()) ventanas.append(w);
  for (const QPointer<QWidget>& w : std::as_const(ventanas)) {
    if (!w) continue;
    QEvent evento(QEvent::LanguageChange);
    QCoreApplication::sendEvent(w, &evento);
  }
}

void frmMain::MostrarEstado(const QString& strTexto) { statusBar()->showMessage(strTexto); }

void frmMain::clic(const QString& strNombre, int intIndice) {
  const QString nada;
  if (strNombre == u"mnuIdioma") {
    MarcarMenu(strNombre, 0, intIndice == 0);
    MarcarMenu(strNombre, 1, intIndice == 1);
    boundary_.Ejecutar(strTag(strNombre, intIndice), nada);
  } else if (strNombre == u"mnuCopia") {
    if (intIndice == 0) boundary_.Ejecutar(QStringLiteral("GUARDARCOPIA"), nada);
    if (intIndice == 1) boundary_.Ejecutar(QStringLiteral("RESTAURARCOPIA"), nada);
  } else if (strNombre == u"mnuOpciones") {
    if (intIndice == 0) boundary_.Ejecutar(QStringLiteral("RECTIFICACION"), nada);
    if (intIndice == 1) boundary_.Ejecutar(QStringLiteral("REQUERIMIENTO"), nada);
    if (intIndice == 2) boundary_.Ejecutar(QStringLiteral("RECURSO"), nada);
  } else {
    // The declaration and help menus, and any other item: its own command.
    boundary_.Ejecutar(strTag(strNombre, intIndice), nada);
  }
}

void frmMain::abrirMenuSuperior(const QString& strNombre, int intIndice) {
  // A top menu that is opened tells the open declaration's controller its
  // tag (an empty tag does nothing there).
  if (iMainDeclaracion* d = boundary_.bouMainDeclaracion())
    d->ibouControl_Ejecutar(strTag(strNombre, intIndice), QString());
}

}  // namespace quelt
