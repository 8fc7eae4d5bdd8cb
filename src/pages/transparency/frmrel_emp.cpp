/*
 * Shows one company's administrators in a list view and runs the commands that change them.
 * Construida stores the page and connects the signals, so it has to come before the methods that
 * reach the view through pagina_. Buttons, double click and menu meet in Cmd1_Click, which passes
 * to editar or borrar; these change the declaration's list by row key and then call refrescar,
 * whose repaint fills the view again in Pintado. While a command runs, enOrden_ keeps out a second
 * command and a sort.
 */
#include "pages/transparency/frmrel_emp.h"

#include "common/claveinsercion.h"
#include "common/interaccionusuario.h"
#include "controls/controlesventana.h"
#include "pages/template/logic/ciclolista.h"
#include "pages/template/logic/ciclopagina.h"
#include "pages/template/logic/entornopaginas.h"
#include "pages/template/logic/fabricapaginas.h"
#include "pages/template/logic/ordenlista.h"
#include "pages/template/pantallaapartado.h"
#include "pages/template/pantalladetalle.h"
#include "pages/transparency/logic/administradoresempresa.h"
#include "sibling/coleccionregistros.h"
#include "sibling/definicionregistro.h"
#include "sibling/iformesperaactiva.h"
#include "sibling/listaregistros.h"
#include "sibling/listavalores.h"
#include "sibling/registrodatos.h"
#include "sibling/servidoraplicaciones.h"
#include "sibling/ui/agenteinterface.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QSet>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

const QString kFila = u"REL_EMP"_s;
const QString kClave = u"CLAVE_INSERCION"_s;
const QString kComandos = u"cmd1"_s;
const QString kPais = u"PAIS"_s;
const QString kPaises = u"LISTAPAISES"_s;
// The administrator's dialog, and the page member it hands the name back in.
const QString kDialogo = u"frmDAT_ADM_EMP"_s;
const QString kClaveDialogo = u"DAT_ADM_EMP"_s;
const QString kAdministrador = u"strAdministrador"_s;
const QString kMenu = u"POPUPRELACIONES"_s;
// The list view keeps each item's row key here (AgenteInterface.CargarListView).
constexpr int kRolClave = Qt::UserRole + 1;
// These numbers are the indexes of cmd1 and also the places of the entries in the popup menu, so
// the menu's list of values has to keep the same order.
constexpr int kNuevo = 0;
constexpr int kModificar = 1;
constexpr int kBorrar = 2;

// Looked up at each use instead of being kept; it can be nullptr, so callers test it.
ListaPtr administradores() { return AdministradoresEmpresa::objLista(entornoPaginas().objRegistroRaiz()); }

}  // namespace

const QString frmREL_EMP::kVentana = u"frmREL_EMP"_s;

QTreeWidget* frmREL_EMP::vista() const {
  return pagina_ ? qobject_cast<QTreeWidget*>(pagina_->objWidget(u"lsv"_s, 0)) : nullptr;
}

void frmREL_EMP::Construida(PantallaApartado& pagina) {
  pagina_ = &pagina;
  // Reading the boxes recalculates and leaves the screen, and the selected
  // administrator, as they are; a command repaints.
  pagina.objCiclo().booRepintarAlLeer(false);
  // Only the country box is normalised against its list of values; the callback ignores the other
  // boxes.
  PantallaDetalle::ConectarCajas(pagina, nullptr, [&pagina](int indice) {
    if (indice == PantallaDetalle::intIndiceCampo(pagina, kPais)) PantallaDetalle::NormalizarCaja(pagina, indice, kPaises);
  });
  for (int i = kNuevo; i <= kBorrar; ++i)
    if (QWidget* boton = pagina.objWidget(kComandos, i)) boton->setProperty("CausesValidation", true);
  if (QTreeWidget* lsv = vista()) {
    lsv->setSelectionMode(QAbstractItemView::SingleSelection);
    // Qt's own sorting stays off because Pintado orders the rows before they are loaded; the
    // header only reports which column was clicked.
    lsv->setSortingEnabled(false);
    lsv->header()->setSectionsClickable(true);
    // Columns count from 1 in this class, so that 0 can mean unsorted: a click on header section 0
    // calls ordenar(1).
    QObject::connect(lsv->header(), &QHeaderView::sectionClicked, &pagina,
                     [this](int columna) { ordenar(columna + 1); });
    QObject::connect(lsv, &QTreeWidget::itemDoubleClicked, &pagina, [this] { Cmd1_Click(kModificar); });
    lsv->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(lsv, &QWidget::customContextMenuRequested, &pagina, [this, lsv](const QPoint& donde) {
      mostrarMenu(lsv->viewport()->mapToGlobal(donde));
    });
  }
  // The page is the menu's parent and deletes it; the entries are added in INICIALIZAR_VALORES.
  menu_ = new QMenu(&pagina);
  menu_->setObjectName(u"mnuOpciones"_s);
  QObject::connect(&pagina, &PantallaApartado::Terminada, &pagina, [this] { terminada(); });
}

void frmREL_EMP::INICIALIZAR_VALORES(PantallaApartado& pagina) {
  // A company that the declaration's list does not hold yet is a new one.
  nueva_ = !AdministradoresEmpresa::booEmpresaDeclarada(entornoPaginas().objRegistroRaiz(), strEmpresa());
  // Emptied first, so that initialising the page again does not double the entries.
  menu_->clear();
  ServidorAplicaciones* servidor = entornoPaginas().objServidorAplicaciones();
  const ListaValoresPtr valores = servidor ? servidor->objListaValores(kMenu) : nullptr;
  // The values count from 1 and the commands from 0: element 3 calls Cmd1_Click(2), Borrar. An
  // element after the third would only repaint, through the default case.
  for (int i = 1; valores && i <= valores->intNumElementos(); ++i) {
    QAction* accion = menu_->addAction(valores->strElemento(i));
    accion->setObjectName(u"mnuPU"_s);
    ponerIndiceControl(accion, i - 1);
    QObject::connect(accion, &QAction::triggered, &pagina, [this, i] { Cmd1_Click(i - 1); });
  }
}

void frmREL_EMP::Pintado(PantallaApartado&) {
  // The view is built afresh from the declaration's list at every repaint:
  // the company's rows, in list order or in the order of the column sorted.
  QTreeWidget* lsv = vista();
  ServidorAplicaciones* servidor = entornoPaginas().objServidorAplicaciones();
  const ListaPtr todos = administradores();
  if (!lsv || !servidor) return;
  // A separate list that shares the rows: sorting it below leaves the order of the declaration's
  // list as it was.
  const ListaPtr suyas = todos ? AdministradoresEmpresa::objDeEmpresa(*todos, strEmpresa())
                               : std::make_shared<ListaRegistros>(nullptr);
  const QList<DefinicionColumna> columnas = servidor->colDefLista(AdministradoresEmpresa::kLista);
  QList<DefinicionColumna> vistas;
  for (const DefinicionColumna& c : columnas)
    if (c.booVisible) vistas.append(c);
  // columnaOrden_ counts visible columns only. If the second of three columns is hidden, a click
  // on the second header gives 2, and vistas.at(1) is the third definition.
  if (columnaOrden_ > 0 && columnaOrden_ <= vistas.size())
    suyas->Ordenar(vistas.at(columnaOrden_ - 1).strOrigenDato, descendente_);
  AgenteInterface(servidor).CargarListView(lsv, columnas, *suyas);
  lsv->clearSelection();
  QTreeWidgetItem* elegido = nullptr;
  // With a key to return to, its row is selected, or none if no row has that key. Without one, as
  // when the page itself repaints, the first row is taken.
  if (!claveRefresco_.isEmpty()) {
    for (int e = 0; e < lsv->topLevelItemCount() && !elegido; ++e)
      if (lsv->topLevelItem(e)->data(0, kRolClave).toString() == claveRefresco_) elegido = lsv->topLevelItem(e);
    if (elegido) lsv->scrollToItem(elegido);
  } else if (lsv->topLevelItemCount() > 0) {
    elegido = lsv->topLevelItem(0);
  }
  lsv->setCurrentItem(elegido);
  if (elegido) elegido->setSelected(true);
  // Modificar and Borrar need a row to work on; Nuevo stays as it is, since it also serves an
  // empty list.
  for (int i : {kModificar, kBorrar})
    if (QWidget* boton = pagina_->objWidget(kComandos, i)) boton->setEnabled(lsv->topLevelItemCount() > 0);
}

void frmREL_EMP::Leido(PantallaApartado& pagina) {
  PantallaDetalle::FijarCodigo(pagina, kFila, kPais, u"COD_PAIS"_s, kPaises, u"000"_s);
}

void frmREL_EMP::edText_ClickBoton(PantallaApartado& pagina, int indice) {
  PantallaDetalle::booSeleccionar(pagina, indice, indice != 1, QString());
}

// Takes the clicks of cmd1 and reports them as handled even when Cmd1_Click turns the command
// down; other controls get false.
bool frmREL_EMP::Click(PantallaApartado&, const QString& control, int indice) {
  if (control.compare(kComandos, Qt::CaseInsensitive) != 0) return false;
  Cmd1_Click(indice);
  return true;
}

QString frmREL_EMP::strEmpresa() const {
  const RegistroPtr fila = pagina_ ? pagina_->colRegistros().objElemento(kFila) : nullptr;
  return fila ? fila->strValor(kClave) : QString();
}

// Positions outside the view, 0 included, give an empty key; borrar relies on this when it looks
// for a neighbour at either end.
QString frmREL_EMP::ObtenerClave(int elemento) const {
  const QTreeWidget* lsv = vista();
  const QTreeWidgetItem* item = lsv && elemento > 0 ? lsv->topLevelItem(elemento - 1) : nullptr;
  return item ? item->data(0, kRolClave).toString() : QString();
}

// Counts from 1 as ObtenerClave does; 0 means that no row is selected.
int frmREL_EMP::intFilaSeleccionada() const {
  const QTreeWidget* lsv = vista();
  const QList<QTreeWidgetItem*> elegidos = lsv ? lsv->selectedItems() : QList<QTreeWidgetItem*>();
  return elegidos.isEmpty() ? 0 : lsv->indexOfTopLevelItem(elegidos.first()) + 1;
}

void frmREL_EMP::Cmd1_Click(int comando) {
  // Processing events and showing the dialog can both deliver another click, which is dropped here
  // while the first command is still at work.
  if (enOrden_ || !pagina_ || pagina_->Estado() != iFormEsperaActiva::kMostrada) return;
  // Each case below has to leave by break: a return before the flag is cleared would shut out all
  // later commands and sorts.
  enOrden_ = true;
  pagina_->PAN_MEM();
  pagina_->ProcesarEventos();
  switch (comando) {
    case kNuevo: {
      // Keys are gathered from the administrators of all companies, not just this one, because
      // lngPosicion searches the whole list by key alone.
      QSet<QString> usadas;
      if (const ListaPtr todos = administradores())
        for (const RegistroPtr& fila : todos->colElementos()) usadas.insert(fila->strValor(kClave));
      editar(strNuevaClaveInsercion(usadas), true);
      break;
    }
    case kModificar:
      if (const int elemento = intFilaSeleccionada(); elemento > 0) editar(ObtenerClave(elemento), false);
      break;
    case kBorrar: borrar(intFilaSeleccionada()); break;
    default: refrescar(QString()); break;
  }
  enOrden_ = false;
}

void frmREL_EMP::editar(const QString& clave, bool nuevo) {
  const ListaPtr todos = administradores();
  if (!todos || !todos->objDefinicion() || clave.isEmpty()) return;
  RegistroPtr fila;
  if (nuevo) {
    // The blank row stays outside the list until booGuardar inserts it, so giving up needs no
    // undoing.
    fila = todos->objDefinicion()->objNuevoRegistro();
  } else {
    // The dialog works on a copy: a cancelled dialog changes nothing.
    const qint32 posicion = AdministradoresEmpresa::lngPosicion(*todos, clave);
    if (posicion == 0) return;
    fila = todos->objElemento(posicion)->objCopia();
  }
  QString nombre;
  if (std::unique_ptr<PaginaSeccion> dialogo = fabricaPaginas().objNuevaPagina(kDialogo, kClaveDialogo)) {
    dialogo->AgregarRegistro(fila);
    dialogo->Mostrar(true);
    // The name has to be fetched inside this block, after Mostrar returns, as the dialog is
    // destroyed at its end.
    nombre = dialogo->Propiedad(kAdministrador).toString();
  }
  // An empty name writes nothing, so the list stays as it was; the repaint follows in either case.
  if (!nombre.isEmpty()) AdministradoresEmpresa::booGuardar(*todos, fila, clave, strEmpresa(), nombre);
  refrescar(clave);
}

void frmREL_EMP::borrar(int elemento) {
  const ListaPtr todos = administradores();
  const QString clave = ObtenerClave(elemento);
  // The place in the view is not the place in the declaration's list, which holds other companies'
  // rows too and is not sorted with the view. The key leads from one to the other.
  const qint32 posicion = todos ? AdministradoresEmpresa::lngPosicion(*todos, clave) : 0;
  if (posicion == 0) return;
  // The row to select next is chosen while the deleted one is still shown. With A, B and C,
  // deleting B selects C and deleting C selects B; a sole row leaves an empty key.
  QString vecina = ObtenerClave(elemento + 1);
  if (vecina.isEmpty()) vecina = ObtenerClave(elemento - 1);
  const QString pregunta = CicloLista::strPreguntaBorrar(todos->strValor(posicion, AdministradoresEmpresa::kNombre));
  if (preguntar(pagina_->strTitulo(), pregunta, Botones::SiNo, Respuesta::Si, Icono::Pregunta) != Respuesta::Si)
    return;
  todos->Eliminar(posicion);
  refrescar(vecina);
}

void frmREL_EMP::refrescar(const QString& clave) {
  // Pintado takes no key, so it travels in this member, which is cleared right after the repaint
  // so that later ones do not pick it up.
  claveRefresco_ = clave;
  pagina_->Mem_Pan();
  claveRefresco_.clear();
  if (QTreeWidget* lsv = vista()) lsv->setFocus(Qt::OtherFocusReason);
}

void frmREL_EMP::ordenar(int columna) {
  if (enOrden_ || columna <= 0) return;
  // Read before the repaint, so that the selection follows the row to its new place and does not
  // stay at the old position.
  const QString clave = ObtenerClave(intFilaSeleccionada());
  AlternarOrden(columna, columnaOrden_, descendente_);
  if (QTreeWidget* lsv = vista()) {
    lsv->header()->setSortIndicatorShown(true);
    lsv->header()->setSortIndicator(columna - 1, descendente_ ? Qt::DescendingOrder : Qt::AscendingOrder);
  }
  refrescar(clave);
}

void frmREL_EMP::mostrarMenu(const QPoint& donde) {
  const QList<QAction*> acciones = menu_ ? menu_->actions() : QList<QAction*>();
  if (acciones.isEmpty()) return;
  // Modificar and Borrar need a row.
  const bool conFila = intFilaSeleccionada() > 0;
  // The size test covers a menu with fewer than three entries.
  for (int i = kModificar; i <= kBorrar && i < acciones.size(); ++i) acciones.at(i)->setEnabled(conFila);
  menu_->popup(donde);
}

void frmREL_EMP::terminada() {
  // Administrators are written to the declaration as soon as they are confirmed, so leaving the
  // page does not drop them. Only a new company that was not accepted has them removed; those of a
  // company already declared stay, whatever the page's final state.
  if (!nueva_ || pagina_->Estado() == iFormEsperaActiva::kAceptada) return;
  if (const ListaPtr todos = administradores()) AdministradoresEmpresa::intBorrarDeEmpresa(*todos, strEmpresa());
}

}  // namespace quelt
