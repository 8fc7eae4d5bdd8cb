/*
 * Shows a catalogue's entries as rows, with columns and a sort menu built from the same list
 * definition. Mem_Pan rebuilds the rows and stores each entry's file name in its row; the
 * selection methods read those names back and objEntrada looks them up in the catalogue, so no row
 * holds a pointer to an entry. OrdenarLista reorders the catalogue itself and then refills the
 * rows. The free function at the end turns one entry into text lines.
 */
#include "declarations/listacatalogo.h"

#include "common/textonumerico.h"
#include "controls/anchocolumnas.h"
#include "declarations/logic/catalogodeclaraciones.h"
#include "sibling/definicioncampo.h"
#include "sibling/definicionregistro.h"
#include "sibling/servidoraplicaciones.h"

#include <QAction>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>

using namespace Qt::StringLiterals;

namespace quelt {
namespace {
const QString kLista = u"LISTA_DECLARACIONES"_s;
}

ListaCatalogo::ListaCatalogo(ServidorAplicaciones* servidor, const QString& ficheroIni, const QString& seccion,
                             QWidget* parent)
    : QTreeWidget(parent), servidor_(servidor), orden_(ficheroIni, seccion), menuOrden_(new QMenu(this)) {
  setObjectName(u"lv"_s);
  setRootIsDecorated(false);
  setUniformRowHeights(true);
  setAllColumnsShowFocus(true);
  orden_.Leer();
  // Without a server there are no definitions, and the list has neither columns nor sort actions.
  if (servidor_) columnas_ = servidor_->colDefLista(kLista);
  setColumnCount(static_cast<int>(columnas_.size()));
  for (int i = 0; i < columnas_.size(); ++i) {
    QAction* a = menuOrden_->addAction(QString());
    a->setCheckable(true);
    // Sort columns count from 1, here and in the header connection below: section 0 calls
    // OrdenarLista(1).
    connect(a, &QAction::triggered, this, [this, i] { OrdenarLista(i + 1); });
  }
  Rotular();
  header()->setSectionsClickable(true);
  connect(header(), &QHeaderView::sectionClicked, this, [this](int i) { OrdenarLista(i + 1); });
  connect(this, &QTreeWidget::itemDoubleClicked, this, [this] { emit abrirPedido(); });
}

void ListaCatalogo::Rotular() {
  const QStringList titulos = colTitulos();
  setHeaderLabels(titulos);
  const QList<QAction*> acciones = menuOrden_->actions();
  for (int i = 0; i < acciones.size() && i < titulos.size(); ++i) acciones[i]->setText(titulos[i]);
  AjustarColumnas(*this, anchosDefinidos());
}

QList<int> ListaCatalogo::anchosDefinidos() const {
  // Widths are kept in twips by the definitions (15 twips a pixel).
  QList<int> anchos;
  // A width of 1500 twips gives 100 pixels; the division drops any remainder, and a negative width
  // counts as 0.
  for (const DefinicionColumna& c : columnas_) anchos << static_cast<int>(std::max<qint32>(c.lngAncho, 0) / 15);
  return anchos;
}

QSize ListaCatalogo::sizeHint() const {
  // Wide enough to show every column without scrolling.
  const QSize base = QTreeWidget::sizeHint();
  return {std::max(base.width(), anchoParaColumnas(*this)), base.height()};
}

void ListaCatalogo::changeEvent(QEvent* evento) {
  QTreeWidget::changeEvent(evento);
  if (evento->type() == QEvent::LanguageChange) Rotular();
}

void ListaCatalogo::Mem_Pan(const QStringList& ficheros) {
  // Pending events are handled while the old rows still exist and before the catalogue is read.
  QCoreApplication::processEvents();
  clear();
  if (!catalogo_) return;
  QList<QTreeWidgetItem*> filas;
  for (const auto& e : std::as_const(catalogo_->lstDeclaraciones())) {
    auto* fila = new QTreeWidgetItem;
    for (int i = 0; i < columnas_.size(); ++i) fila->setText(i, e->strValor(columnas_[i].strOrigenDato));
    // Kept apart from the visible texts, so a row can be traced to its entry even if no column
    // shows the file name.
    fila->setData(0, Qt::UserRole, e->strFichero);
    filas << fila;
  }
  addTopLevelItems(filas);
  AjustarColumnas(*this, anchosDefinidos());
  // Selecting waits until the rows are in the tree, because setSelected does nothing on an item
  // without a view. Names match regardless of case and outer spaces.
  for (QTreeWidgetItem* fila : std::as_const(filas)) {
    const QString f = fila->data(0, Qt::UserRole).toString().trimmed();
    for (const QString& buscado : ficheros)
      if (!buscado.trimmed().isEmpty() && f.compare(buscado.trimmed(), Qt::CaseInsensitive) == 0) {
        fila->setSelected(true);
        // The first match becomes the current row. NoUpdate moves the current row without touching
        // the selection, so several files can stay selected.
        if (!currentItem() || !currentItem()->isSelected()) setCurrentItem(fila, 0, QItemSelectionModel::NoUpdate);
      }
  }
}

void ListaCatalogo::OrdenarLista(qint32 n) {
  // Read before Mem_Pan clears the rows; with nothing selected, primero is empty and no row is
  // selected afterwards.
  const QStringList seleccion = colFicherosSeleccionados();
  const QString primero = seleccion.value(0);
  const QList<QAction*> acciones = menuOrden_->actions();
  // A checkable action toggles itself when triggered, so all the marks are set again to leave just
  // column n checked.
  for (int i = 0; i < acciones.size(); ++i) acciones[i]->setChecked(i + 1 == n);
  if (catalogo_ && n >= 1 && n <= columnas_.size())
    OrdenarCabeceras(catalogo_->lstDeclaraciones(), columnas_[n - 1].strOrigenDato);
  Mem_Pan(primero.isEmpty() ? QStringList() : QStringList{primero});
  orden_.Guardar(n);
}

QStringList ListaCatalogo::colFicherosSeleccionados() const {
  QStringList r;
  for (int i = 0; i < topLevelItemCount(); ++i)
    if (topLevelItem(i)->isSelected()) r << topLevelItem(i)->data(0, Qt::UserRole).toString();
  return r;
}

// Gives null for a blank name, a missing catalogue or an unknown file; callers must check. The
// comparison is the same as in Mem_Pan.
std::shared_ptr<CabeceraDeclaracion> ListaCatalogo::objEntrada(const QString& fichero) const {
  if (!catalogo_ || fichero.trimmed().isEmpty()) return nullptr;
  for (const auto& e : std::as_const(catalogo_->lstDeclaraciones()))
    if (e->strFichero.trimmed().compare(fichero.trimmed(), Qt::CaseInsensitive) == 0) return e;
  return nullptr;
}

ListaCabeceras ListaCatalogo::colSeleccionadas() const {
  ListaCabeceras r;
  for (const QString& f : colFicherosSeleccionados())
    if (auto e = objEntrada(f)) r << e;
  return r;
}

QList<qint32> ListaCatalogo::colPosicionesSeleccionadas() const {
  QList<qint32> r;
  if (!catalogo_) return r;
  const ListaCabeceras& lista = catalogo_->lstDeclaraciones();
  // indexOf compares the shared pointers, and these came from this same list, so each is found:
  // the first entry gives 1.
  for (const auto& e : colSeleccionadas()) r << static_cast<qint32>(lista.indexOf(e) + 1);
  std::sort(r.begin(), r.end());
  return r;
}

QStringList ListaCatalogo::colTitulos() const {
  QStringList r;
  for (const DefinicionColumna& c : columnas_) r << c.strTitulo();
  return r;
}

QList<QStringList> ListaCatalogo::colFilas() const {
  QList<QStringList> r;
  for (int i = 0; i < topLevelItemCount(); ++i) {
    QStringList fila;
    for (int c = 0; c < columnCount(); ++c) fila << topLevelItem(i)->text(c);
    r << fila;
  }
  return r;
}

void ListaCatalogo::keyPressEvent(QKeyEvent* evento) {
  switch (evento->key()) {
    case Qt::Key_Return:
    // Returning here keeps the tree's own handling of these keys from running as well.
    case Qt::Key_Enter: emit abrirPedido(); return;
    case Qt::Key_Delete: emit borrarPedido(); return;
    default: QTreeWidget::keyPressEvent(evento);
  }
}

QStringList colLineasPropiedades(ServidorAplicaciones* servidor, const CabeceraDeclaracion& entrada) {
  DefRegistroPtr def;
  if (servidor) def = servidor->objDefRegistro(u"CABECERA_DECLARACION"_s);
  QStringList r;
  for (const QString& campo : CabeceraDeclaracion::campos()) {
    const DefinicionCampo* c = def ? def->objCampo(campo) : nullptr;
    // Without a server, or for a field the definition lacks, the field's own name stands in for
    // the description.
    const QString descripcion = c ? c->strDescripcion() : campo;
    r << strJustificar(descripcion, kJustificarTexto, kAlinearIzquierda, 40) + u" : "_s + entrada.strValor(campo);
  }
  return r;
}

}  // namespace quelt
