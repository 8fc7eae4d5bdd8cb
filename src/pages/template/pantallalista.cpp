/*
 * Joins a list page to its cycle: it is the page's hook and also hands itself to CicloLista as the
 * view to work on. Buttons, double clicks, column headers and menu entries become calls on lista_,
 * which reads and changes the list view and controls through the methods here. Rows and columns
 * count from 1 on the cycle's side, with 0 for none, and from 0 in Qt, so the shift is made in
 * this class. Construida must run first, since it sets pagina_ and lista_ and the handlers use
 * lista_ untested. An optional hook, propio_, gets its turn after the list's own work.
 */
#include "pages/template/pantallalista.h"

#include "controls/controlesventana.h"
#include "controls/edtext.h"
#include "pages/template/logic/ciclolista.h"
#include "pages/template/logic/reglaslista.h"
#include "pages/template/pantallaapartado.h"

#include <QAbstractButton>
#include <QAction>
#include <QEvent>
#include <QHeaderView>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

// The list view keeps each item's row key here (AgenteInterface.CargarListView).
constexpr int kRolClave = Qt::UserRole + 1;
// Milliseconds between the window's activation notice and the repaint of the list.
constexpr int kPausaRepintado = 50;

}  // namespace

PantallaLista::PantallaLista(PerfilLista perfil, std::unique_ptr<GanchoPagina> propio,
                             std::unique_ptr<ReglasLista> reglas)
    : perfil_(std::move(perfil)), propio_(std::move(propio)), reglas_(std::move(reglas)) {}

// Defined here because deleting through a unique_ptr needs the complete types, which the includes
// above provide.
PantallaLista::~PantallaLista() = default;

// Null before Construida has run, and also when the page has no lsv 0 or it is not a tree widget.
// Callers test for it and fall back to zero, an empty key or no action.
QTreeWidget* PantallaLista::vista() const {
  return pagina_ ? qobject_cast<QTreeWidget*>(pagina_->objWidget(u"lsv"_s, 0)) : nullptr;
}

QWidget* PantallaLista::control(const QString& nombre, int indice) const {
  return pagina_ ? pagina_->objWidget(nombre, indice) : nullptr;
}

void PantallaLista::Construida(PantallaApartado& pagina) {
  // Set before anything else, because control() and vista() below find their widgets through it.
  pagina_ = &pagina;
  lista_ = std::make_unique<CicloLista>(pagina.objCiclo(), pagina, *this, perfil_, reglas_.get());
  // Every command reads the box being left first: none of them is a cancel.
  for (int i = 0; i <= 3; ++i)
    if (QWidget* boton = control(u"cmd"_s, i)) boton->setProperty("CausesValidation", true);
  if (auto* cuenta = qobject_cast<edText*>(control(u"edText"_s, perfil_.intCajaCuenta))) cuenta->booDeSalida(true);
  if (QTreeWidget* lsv = vista()) {
    lsv->setSelectionMode(QAbstractItemView::SingleSelection);
    // Qt must not reorder the rows itself: a header click goes to the cycle, which decides the
    // order. The sections are made clickable because sectionClicked is not emitted otherwise. Qt's
    // column 0 reaches the cycle as column 1.
    lsv->setSortingEnabled(false);
    lsv->header()->setSectionsClickable(true);
    QObject::connect(lsv->header(), &QHeaderView::sectionClicked, &pagina,
                     [this](int columna) { lista_->ColumnClick(columna + 1); });
    // A double click stands for command 1, the same as the Modificar button.
    QObject::connect(lsv, &QTreeWidget::itemDoubleClicked, &pagina, [this] { lista_->Cmd_Click(1); });
    // In a scrolling widget the mouse events arrive at the viewport, so a filter on the list view
    // itself would miss the right click.
    lsv->viewport()->installEventFilter(this);
  }
  if (!perfil_.strMenu.isEmpty()) {
    menu_ = new QMenu(&pagina);
    menu_->setObjectName(u"mnuOpciones"_s);
  }
  // Lets eventFilter notice when the page is placed in another parent, which may happen after this
  // point.
  pagina.installEventFilter(this);
  // Called last, so the page's own hook finds the list ready and can change what was set above.
  if (propio_) propio_->Construida(pagina);
}

void PantallaLista::INICIALIZAR_VALORES(PantallaApartado& pagina) {
  lista_->INICIALIZAR_VALORES();
  if (menu_) {
    // Emptied first, so that initialising again does not add the entries twice.
    menu_->clear();
    const QStringList elementos = lista_->colMenu();
    for (int i = 0; i < elementos.size(); ++i) {
      QAction* accion = menu_->addAction(elementos.at(i));
      accion->setObjectName(u"mnuPU"_s);
      ponerIndiceControl(accion, i);
      // The entry's position is the command number, so the cycle has to give the texts in the
      // order of the cmd buttons: the first entry runs command 0, the second command 1.
      QObject::connect(accion, &QAction::triggered, &pagina, [this, i] { lista_->Cmd_Click(i); });
    }
  }
  if (propio_) propio_->INICIALIZAR_VALORES(pagina);
}

void PantallaLista::Pintado(PantallaApartado& pagina) {
  lista_->Pintado();
  if (propio_) propio_->Pintado(pagina);
}

void PantallaLista::Leido(PantallaApartado& pagina) {
  if (propio_) propio_->Leido(pagina);
}

void PantallaLista::edText_Validate(PantallaApartado& pagina, int indice) {
  if (propio_) propio_->edText_Validate(pagina, indice);
}

void PantallaLista::edText_ClickBoton(PantallaApartado& pagina, int indice) {
  if (propio_) propio_->edText_ClickBoton(pagina, indice);
}

// Commands 0 to 3 and the print button belong to the list. Anything else, a cmd with index 4 for
// example, is offered to the page's own hook, and without one the result is false.
bool PantallaLista::Click(PantallaApartado& pagina, const QString& nombre, int indice) {
  if (nombre.compare(u"cmd"_s, Qt::CaseInsensitive) == 0 && indice >= 0 && indice <= 3) {
    lista_->Cmd_Click(indice);
    return true;
  }
  if (nombre.compare(u"cmdImprimir"_s, Qt::CaseInsensitive) == 0) {
    lista_->Imprimir();
    return true;
  }
  return propio_ && propio_->Click(pagina, nombre, indice);
}

bool PantallaLista::booCerrar(PantallaApartado&) { return lista_->booCerrar(); }

int PantallaLista::intNumElementos() const {
  const QTreeWidget* lsv = vista();
  return lsv ? lsv->topLevelItemCount() : 0;
}

QString PantallaLista::strClaveElemento(int elemento) const {
  const QTreeWidget* lsv = vista();
  // Element 1 is Qt's item 0. An element past the end gives a null item, and so an empty key.
  const QTreeWidgetItem* item = lsv && elemento > 0 ? lsv->topLevelItem(elemento - 1) : nullptr;
  return item ? item->data(0, kRolClave).toString() : QString();
}

int PantallaLista::intElementoSeleccionado() const {
  const QTreeWidget* lsv = vista();
  if (!lsv) return 0;
  const QList<QTreeWidgetItem*> elegidos = lsv->selectedItems();
  // Single selection means the first item is the only one. Its position is raised by one to leave
  // 0 free for no selection.
  return elegidos.isEmpty() ? 0 : lsv->indexOfTopLevelItem(elegidos.first()) + 1;
}

// The old selection is cleared first, so an element of 0 or past the end leaves the list with no
// selected and no current row.
void PantallaLista::SeleccionarElemento(int elemento) {
  QTreeWidget* lsv = vista();
  if (!lsv) return;
  lsv->clearSelection();
  QTreeWidgetItem* item = elemento > 0 ? lsv->topLevelItem(elemento - 1) : nullptr;
  lsv->setCurrentItem(item);
  if (!item) return;
  item->setSelected(true);
  lsv->scrollToItem(item);
}

void PantallaLista::HabilitarModificarBorrar(bool habilitados) {
  for (int i : {1, 2})
    if (QWidget* boton = control(u"cmd"_s, i)) boton->setEnabled(habilitados);
}

void PantallaLista::EnfocarLista() {
  if (QTreeWidget* lsv = vista()) lsv->setFocus(Qt::OtherFocusReason);
}

// Moves only the arrow in the header; the rows stay as the cycle loaded them. A column of 0 or
// less leaves the arrow as it was.
void PantallaLista::MarcarOrden(int columna, bool descendente) {
  QTreeWidget* lsv = vista();
  if (!lsv || columna <= 0) return;
  lsv->header()->setSortIndicatorShown(true);
  lsv->header()->setSortIndicator(columna - 1, descendente ? Qt::DescendingOrder : Qt::AscendingOrder);
}

QString PantallaLista::strCaption() const { return pagina_ ? pagina_->windowTitle() : QString(); }

void PantallaLista::TextoCaja(int indice, const QString& texto) {
  if (auto* caja = qobject_cast<edText*>(control(u"edText"_s, indice))) caja->Text(texto);
}

// A text box has two enabled states that must change together, where other widgets have one. The
// label is found by the same index and is handled even if the control itself is absent.
void PantallaLista::Habilitar(const QString& nombre, int indice, bool habilitado, bool conEtiqueta) {
  if (QWidget* w = control(nombre, indice)) {
    if (auto* caja = qobject_cast<edText*>(w)) {
      caja->Enabled(habilitado);
      caja->booActivo(habilitado);
    } else {
      w->setEnabled(habilitado);
    }
  }
  if (conEtiqueta)
    if (QWidget* etiqueta = control(u"lbl"_s, indice)) etiqueta->setEnabled(habilitado);
}

bool PantallaLista::booMarcada(int casilla) const {
  const auto* marca = qobject_cast<QAbstractButton*>(control(u"chk"_s, casilla));
  return marca && marca->isChecked();
}

void PantallaLista::Marcar(int casilla, bool marcada) {
  if (auto* marca = qobject_cast<QAbstractButton*>(control(u"chk"_s, casilla))) marca->setChecked(marcada);
}

// Shows nothing when the profile asked for no menu or the cycle gave no entries. The enabled state
// is worked out at each opening, as the selection may have changed since the last.
void PantallaLista::mostrarMenu(const QPoint& dondeGlobal) {
  if (!menu_ || menu_->actions().isEmpty()) return;
  // Modificar and Borrar need a row.
  const bool conFila = lista_->intFilaSeleccionada() > 0;
  const QList<QAction*> acciones = menu_->actions();
  // The second bound covers short menus: with two entries only entry 1 is touched.
  for (int i = 1; i <= 2 && i < acciones.size(); ++i) acciones.at(i)->setEnabled(conFila);
  menu_->popup(dondeGlobal);
}

void PantallaLista::vigilarActivacion() {
  auto* marco = pagina_ ? qobject_cast<QMdiSubWindow*>(pagina_->parentWidget()) : nullptr;
  // The page can change parent more than once. Remembering the frame keeps a second notice about
  // it from adding another connection and so a second repaint.
  if (!perfil_.booRepintar || !marco || marco == marcoVigilado_) return;
  marcoVigilado_ = marco;
  QObject::connect(marco, &QMdiSubWindow::aboutToActivate, pagina_, [this] {
    // Once the window is in front, the list view paints itself again.
    if (QTreeWidget* lsv = vista())
      QTimer::singleShot(kPausaRepintado, lsv->viewport(), [lsv] { lsv->viewport()->update(); });
  });
}

// Only watches: the event goes on to its normal handling in both cases. ParentChange arrives once
// the new parent is in place, so vigilarActivacion already sees the new frame.
bool PantallaLista::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == pagina_ && evento->type() == QEvent::ParentChange) {
    vigilarActivacion();
  } else if (evento->type() == QEvent::MouseButtonRelease && vista() && objeto == vista()->viewport()) {
    const auto* raton = static_cast<QMouseEvent*>(evento);
    if (raton->button() == Qt::RightButton) mostrarMenu(raton->globalPosition().toPoint());
  }
  return QObject::eventFilter(objeto, evento);
}

}  // namespace quelt
