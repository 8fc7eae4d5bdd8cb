/*
 * Runs the two row lists of the volume-of-operations page: adding, deleting, selecting and
 * sorting. INICIALIZAR_VALORES swaps the record's lists for copies and gives each row an insertion
 * key, by which rows are found again after a repaint. Click reads the screen and passes to nuevo
 * or borrar, and a header click goes to ordenar. These end in refrescar when there is something to
 * show, which repaints the page and leaves the key of the row to select in claveRefresco_ for
 * Pintado.
 */
#include "pages/regimes/frmvolumen_oper_g.h"

#include "common/claveinsercion.h"
#include "pages/regimes/editornif.h"
#include "pages/template/logic/ciclolista.h"
#include "pages/template/logic/ciclopagina.h"
#include "pages/template/logic/entornopaginas.h"
#include "pages/template/logic/fabricapaginas.h"
#include "pages/template/logic/ordenlista.h"
#include "pages/template/pantallaapartado.h"
#include "sibling/coleccionregistros.h"
#include "sibling/definicionregistro.h"
#include "sibling/listaregistros.h"
#include "sibling/mensajeusuario.h"
#include "sibling/registrodatos.h"

#include <QHeaderView>
#include <QLabel>
#include <QSet>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

const QString kRegistro = u"VOLUMEN_OPER_G"_s;
const QString kClave = u"CLAVE_INSERCION"_s;
const QString kNif = u"NIF"_s;
const QString kVista = u"lsvVOL_OPER_201"_s;
// The two lists, their Nuevo and Borrar buttons and their editors' windows.
const QString kListas[2] = {u"VOLUMEN_OPER_LSTG_G"_s, u"VOLUMEN_OPER_LSTNR_G"_s};
// The position in the array is the list; the index of the button is the action: 0 adds a row, 1
// deletes the selected one.
const QString kBotones[2] = {u"cmdPantalla"_s, u"cmdPantalla1"_s};
// The list view keeps each item's row key here (AgenteInterface.CargarListView).
constexpr int kRolClave = Qt::UserRole + 1;

// Gathers the keys in use, which strNuevaClaveInsercion is given when it makes another.
QSet<QString> clavesDe(const ListaRegistros& lista) {
  QSet<QString> usadas;
  for (const RegistroPtr& fila : lista.colElementos()) usadas.insert(fila->strValor(kClave));
  return usadas;
}

}  // namespace

const QString frmVOLUMEN_OPER_G::kVentana = u"frmVOLUMEN_OPER_G"_s;

QTreeWidget* frmVOLUMEN_OPER_G::vista(int lista) const {
  return pagina_ ? qobject_cast<QTreeWidget*>(pagina_->objWidget(kVista, lista)) : nullptr;
}

// After INICIALIZAR_VALORES this is the page's own copy, so changes made through it do not touch
// the declaration's list. Null without a page, a record or a list.
ListaPtr frmVOLUMEN_OPER_G::objLista(int lista) const {
  const RegistroPtr registro = pagina_ ? pagina_->colRegistros().objElemento(kRegistro) : nullptr;
  return registro ? registro->objLista(kListas[lista]) : nullptr;
}

void frmVOLUMEN_OPER_G::Construida(PantallaApartado& pagina) {
  pagina_ = &pagina;
  // Reading the boxes recalculates and leaves the screen, and the lists'
  // selections, as they are.
  pagina.objCiclo().booRepintarAlLeer(false);
  for (int i = 0; i < 2; ++i)
    if (QTreeWidget* lsv = vista(i)) {
      lsv->setSelectionMode(QAbstractItemView::SingleSelection);
      lsv->setSortingEnabled(false);
      lsv->header()->setSectionsClickable(true);
      // Header sections count from 0 and sort columns from 1, so a click on the first header sorts
      // by column 1. The page is the context object, so the connection ends when the page is
      // destroyed.
      QObject::connect(lsv->header(), &QHeaderView::sectionClicked, &pagina,
                       [this, i](int columna) { ordenar(i, columna + 1); });
    }
}

void frmVOLUMEN_OPER_G::INICIALIZAR_VALORES(PantallaApartado& pagina) {
  const RegistroPtr registro = pagina.colRegistros().objElemento(kRegistro);
  if (!registro) return;
  for (const QString& nombre : kListas) {
    const ListaPtr compartida = registro->objLista(nombre);
    if (!compartida) continue;
    // The page's own rows: the declaration's lists change only when it is
    // accepted.
    const ListaPtr propia = compartida->objCopia();
    QSet<QString> usadas = clavesDe(*propia);
    for (const RegistroPtr& fila : propia->colElementos()) {
      // Rows that already have a key keep it.
      if (!fila->booEsNulo(kClave)) continue;
      const QString clave = strNuevaClaveInsercion(usadas);
      // Added at once, so that the next row without a key is not given the same one.
      usadas.insert(clave);
      fila->strValor(kClave, clave);
    }
    registro->objLista(nombre, propia);
  }
}

void frmVOLUMEN_OPER_G::Pintado(PantallaApartado&) {
  // The row of the key is looked for in both lists; without a key, item 1
  // of each list that has items, and Borrar off on an empty one.
  for (int i = 0; i < 2; ++i) {
    QTreeWidget* lsv = vista(i);
    QWidget* borrar = pagina_->objWidget(kBotones[i], 1);
    // Enabled first on every painting, so that a list that was empty and has rows again gets its
    // button back.
    if (borrar) borrar->setEnabled(true);
    if (!lsv) continue;
    lsv->clearSelection();
    QTreeWidgetItem* elegido = nullptr;
    // With a key, a list that does not hold it is left with no selection. Thus after adding a row
    // to list 0, that row is selected there and list 1 normally has none.
    if (!claveRefresco_.isEmpty()) {
      for (int e = 0; e < lsv->topLevelItemCount() && !elegido; ++e)
        if (lsv->topLevelItem(e)->data(0, kRolClave).toString() == claveRefresco_) elegido = lsv->topLevelItem(e);
    } else if (lsv->topLevelItemCount() > 0) {
      elegido = lsv->topLevelItem(0);
    } else if (borrar) {
      borrar->setEnabled(false);
    }
    // A null item clears the current one as well, so no earlier row stays current.
    lsv->setCurrentItem(elegido);
    if (!elegido) continue;
    elegido->setSelected(true);
    lsv->scrollToItem(elegido);
  }
}

bool frmVOLUMEN_OPER_G::Click(PantallaApartado& pagina, const QString& control, int indice) {
  for (int i = 0; i < 2; ++i) {
    if (control.compare(kBotones[i], Qt::CaseInsensitive) != 0) continue;
    if (pagina.Estado() != iFormEsperaActiva::kMostrada) return true;
    // Text typed in the boxes must reach the records first: nuevo and borrar may repaint the page
    // from them, and it would be lost.
    pagina.PAN_MEM();
    pagina.ProcesarEventos();
    if (indice == 0) nuevo(i);
    if (indice == 1) borrar(i);
    return true;
  }
  return false;
}

QString frmVOLUMEN_OPER_G::strClaveElegida(int lista) const {
  const QTreeWidget* lsv = vista(lista);
  const QList<QTreeWidgetItem*> elegidos = lsv ? lsv->selectedItems() : QList<QTreeWidgetItem*>();
  // Empty when the list has no selection, which borrar takes as nothing to delete.
  return elegidos.isEmpty() ? QString() : elegidos.first()->data(0, kRolClave).toString();
}

void frmVOLUMEN_OPER_G::nuevo(int lista) {
  const ListaPtr filas = objLista(lista);
  if (!filas || !filas->objDefinicion()) return;
  const RegistroPtr fila = filas->objDefinicion()->objNuevoRegistro();
  // The key is made before the editor opens and is kept, since refrescar needs it to select the
  // new row.
  const QString clave = strNuevaClaveInsercion(clavesDe(*filas));
  fila->strValor(kClave, clave);
  QString nif;
  if (std::unique_ptr<PaginaSeccion> editor = fabricaPaginas().objNuevaPagina(u"frm"_s + kListas[lista], kListas[lista])) {
    editor->AgregarRegistro(fila);
    editor->Mostrar(true);
    // Read while the editor still exists; it is destroyed at the end of this block. Without an
    // editor the number stays empty, as after a cancel.
    nif = editor->Propiedad(EditorNif::kNif).toString();
  }
  // A cancelled editor, or an empty number, adds nothing.
  if (!nif.isEmpty()) {
    fila->strValor(kNif, nif);
    filas->Insertar(0, fila);
  }
  // Repaints after a cancel too; the empty key then selects the first row of each list that has
  // any.
  refrescar(nif.isEmpty() ? QString() : clave);
}

void frmVOLUMEN_OPER_G::borrar(int lista) {
  const ListaPtr filas = objLista(lista);
  const QString clave = strClaveElegida(lista);
  // Positions count from 1, so 0 stands for not found and also ends the search at the first match.
  qint32 posicion = 0;
  for (qint32 i = 1; filas && i <= filas->lngNumElementos() && posicion == 0; ++i)
    if (filas->objElemento(i)->strValor(kClave) == clave) posicion = i;
  if (clave.isEmpty() || posicion == 0) return;
  // Outside the range 1 to the number of rows the answer is empty, so the neighbours can be asked
  // for without checking the ends.
  const auto claveDe = [&](qint32 i) {
    return i >= 1 && i <= filas->lngNumElementos() ? filas->objElemento(i)->strValor(kClave) : QString();
  };
  // Chosen before the deletion, while the positions still hold. Of three rows, deleting row 2
  // selects row 3; deleting row 3 finds no row 4 and selects row 2. Deleting the only row leaves
  // the key empty, and Pintado turns Borrar off for that list.
  QString vecina = claveDe(posicion + 1);
  if (vecina.isEmpty()) vecina = claveDe(posicion - 1);
  const MensajeUsuario mensaje(entornoPaginas().objServidorAplicaciones());
  const QString pregunta = CicloLista::strPreguntaBorrar(mensaje.strMensaje(u"BORRAR"_s, 1), filas->strValor(posicion, kNif),
                                                         mensaje.strMensaje(u"BORRAR"_s, 2));
  // Any answer but Yes leaves the list and the selection untouched, without a repaint.
  if (mensaje.intMostrar(pregunta, pagina_->strTitulo(), 3, 2, 4) != MensajeUsuario::kSi) return;
  filas->Eliminar(posicion);
  refrescar(vecina);
}

// The key is set only for the length of Mem_Pan. Clearing it afterwards keeps a later painting
// from looking for a row chosen long before.
void frmVOLUMEN_OPER_G::refrescar(const QString& clave) {
  claveRefresco_ = clave;
  pagina_->Mem_Pan();
  claveRefresco_.clear();
}

void frmVOLUMEN_OPER_G::ordenar(int lista, int columna) {
  // Both list views share one column and one direction.
  const QString clave = strClaveElegida(lista);
  // A click on the current column turns the direction round; another column starts ascending.
  // Because the state is shared, sorting column 2 in one list and then clicking column 2 in the
  // other sorts the latter descending.
  if (columna == columnaOrden_) {
    descendente_ = !descendente_;
  } else {
    columnaOrden_ = columna;
    descendente_ = false;
  }
  DefinicionPantalla* definicion = pagina_->objCiclo().objDefinicionPantalla();
  ServidorAplicaciones* servidor = entornoPaginas().objServidorAplicaciones();
  if (definicion && servidor)
    OrdenarListaVista(*definicion, pagina_->colRegistros(), *servidor, kVista, lista, columna, descendente_);
  // The key was taken before sorting, so the same row is selected again wherever it has moved to.
  refrescar(clave);
}

}  // namespace quelt
