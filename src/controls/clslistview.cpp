/*
 * Drives a QTreeWidget as a table of rows and columns. Conectar must come first, then
 * booAgregarColumna for each column, then booAgregarFila, which needs the columns defined.
 * columnas_ lists every column, hidden ones included, while alineaciones_ and clasificadores_ hold
 * one entry per visible column and so share the control's column index. The sort column, direction
 * and comparison class sit in one Orden shared with the rows, so clicks, sorting and the insertion
 * of new rows follow the same order. Callers number rows and columns from 1, the control from 0.
 */
#include "controls/clslistview.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QRegularExpression>
#include <QTreeWidget>
#include <utility>

#include "controls/anchocolumnas.h"
#include "controls/logic/iniusuario.h"
#include "common/interaccionusuario.h"
#include "common/rutas.h"
#include "controls/logic/twips.h"
#include "sibling/textosprograma.h"

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

QString sinControl() { return strTextoPrograma(u"CONTROLES"_s, 7); }
QString fueraDeIntervalo() { return strTextoPrograma(u"CONTROLES"_s, 3); }

void cajaError(const QString& titulo, const QString& descripcion) {
  informar(titulo, descripcion, Icono::Informacion);
}

// 1 is right, 2 is centred and any other value is left.
Qt::Alignment alineacionDe(qint32 alineacion) {
  const Qt::Alignment horizontal = alineacion == 1   ? Qt::AlignRight
                                   : alineacion == 2 ? Qt::AlignHCenter
                                                     : Qt::AlignLeft;
  return horizontal | Qt::AlignVCenter;
}

// The leading number of a text: digits with an optional "." fraction.
double numeroInicial(const QString& texto) {
  // "1500.5 x" gives 1500.5; "-3" and "abc" do not match and give 0, which CargarConfiguracion
  // takes as no width.
  static const QRegularExpression numero(u"^\\s*([0-9]+(\\.[0-9]*)?)"_s);
  const QRegularExpressionMatch m = numero.match(texto);
  return m.hasMatch() ? m.captured(1).toDouble() : 0.0;
}

}  // namespace

// The sort in force, shared by the rows so that they compare the way the
// list is sorted.
struct clsListView::Orden {
  int columna = 0;  // zero-based
  bool descendente = false;
  ClaseColumna clase = ClaseColumna::Texto;
};

// sortItems compares rows through this operator, which gives the ascending order; Qt reverses it
// for a descending sort, so descendente is not read here. The shared pointer keeps Orden alive for
// rows that outlast the clsListView.
class clsListView::Fila final : public QTreeWidgetItem {
 public:
  explicit Fila(std::shared_ptr<Orden> orden)
      : QTreeWidgetItem(UserType), orden_(std::move(orden)) {}

  bool operator<(const QTreeWidgetItem& otra) const override {
    return compararCeldas(orden_->clase, text(orden_->columna), otra.text(orden_->columna)) < 0;
  }

 private:
  std::shared_ptr<Orden> orden_;
};

clsListView::clsListView(QObject* parent) : QObject(parent), orden_(std::make_shared<Orden>()) {}

clsListView::~clsListView() = default;

// Put before the section names, so lists with different names can share one INI file: "Lista"
// gives "Lista - Columna1".
QString clsListView::prefijo() const {
  return strNombre_.isEmpty() ? QString() : strNombre_ + u" - "_s;
}

void clsListView::booPermitirOrdenar(bool p_booValor) {
  ordenar_ = p_booValor;
  ordenarFilas();
}

void clsListView::Conectar(QTreeWidget* p_Control, bool p_booInicializar,
                           bool p_booPermitirOrdenar) {
  // Without this, connecting the same control twice would run ColumnClick twice per click, and the
  // second would undo the change of direction.
  if (control_) disconnect(control_->header(), nullptr, this, nullptr);
  control_ = p_Control;
  if (!p_Control) {
    cajaError(u"Conectar"_s, sinControl());
    return;
  }
  // When false, the control's settings and ordenar_ stay as they were, and p_booPermitirOrdenar is
  // not used.
  if (p_booInicializar) {
    p_Control->setSelectionMode(QAbstractItemView::ExtendedSelection);
    p_Control->setSelectionBehavior(QAbstractItemView::SelectRows);
    p_Control->setRootIsDecorated(false);
    p_Control->setItemsExpandable(false);
    p_Control->setEditTriggers(QAbstractItemView::NoEditTriggers);
    p_Control->setAllColumnsShowFocus(true);
    p_Control->setUniformRowHeights(true);
    booPermitirOrdenar(p_booPermitirOrdenar);
  }
  p_Control->header()->setSectionsClickable(true);
  connect(p_Control->header(), &QHeaderView::sectionClicked, this,
          [this](int seccion) { ColumnClick(seccion + 1); });
  if (strFicheroConfiguracion_.isEmpty())
    strFicheroConfiguracion_ =
        strComponerRuta(strCarpetaPrograma(), p_Control->objectName() + u".INI"_s);
}

bool clsListView::booAgregarColumna(const QString& p_strTitulo, qint32 p_lngAncho,
                                    qint32 p_lngAlineacion, bool p_booVisible) {
  if (!control_) {
    cajaError(strTextoPrograma(u"CONTROLES"_s, 14), sinControl());
    return false;
  }
  const QString clave = u"K_"_s + QString::number(siguienteClave_++);
  if (p_booVisible) {
    const int columna = int(alineaciones_.size());
    control_->setColumnCount(columna + 1);
    control_->headerItem()->setText(columna, p_strTitulo);
    control_->headerItem()->setData(columna, kRolClave, clave);
    // Both lists must grow before AlineacionColumna is called, since it checks its range against
    // alineaciones_. An alignment of -1 keeps this left default.
    alineaciones_.append(alineacionDe(0));
    clasificadores_.append(ClasificadorColumna());
    // The first column is always left-aligned.
    if (p_lngAlineacion != -1) AlineacionColumna(columna + 1, columna == 0 ? 0 : p_lngAlineacion);
    if (p_lngAncho != -1) AnchoColumna(columna + 1, p_lngAncho);
    // Wide enough for its title and the sort mark it may take.
    else AnchoParaCabecera(*control_, columna, p_strTitulo + u" +"_s);
  }
  columnas_.append({p_strTitulo, p_booVisible, clave});
  return true;
}

void clsListView::AlineacionColumna(qint32 p_lngColumna, qint32 p_lngAlineacion) {
  const int c = p_lngColumna - 1;
  if (!control_ || c < 0 || c >= alineaciones_.size()) {
    cajaError(strTextoPrograma(u"CONTROLES"_s, 15), control_ ? fueraDeIntervalo() : sinControl());
    return;
  }
  // Stored as well as applied, because booAgregarFila reads it for rows added later.
  alineaciones_[c] = alineacionDe(p_lngAlineacion);
  control_->headerItem()->setTextAlignment(c, alineaciones_[c]);
  for (int i = 0; i < control_->topLevelItemCount(); ++i)
    control_->topLevelItem(i)->setTextAlignment(c, alineaciones_[c]);
}

void clsListView::AnchoColumna(qint32 p_lngColumna, qint32 p_lngAncho) {
  const int c = p_lngColumna - 1;
  if (!control_ || c < 0 || c >= control_->columnCount()) {
    cajaError(u"AnchoColumna"_s, control_ ? fueraDeIntervalo() : sinControl());
    return;
  }
  // The width comes in twips, 15 to the pixel: 1500 gives 100 pixels.
  control_->setColumnWidth(c, pixelesDeTwips(p_lngAncho));
  AnchoParaCabecera(*control_, c, control_->headerItem()->text(c) + u" +"_s);
}

bool clsListView::booAgregarFila(const QStringList& p_colFila, const QString& p_strKey,
                                 qint32 p_lngIcono, bool p_booBold) {
  if (!control_) {
    cajaError(strTextoPrograma(u"CONTROLES"_s, 16), sinControl());
    return false;
  }
  // A row needs a text for each defined column, hidden ones too; surplus texts are ignored.
  if (p_colFila.size() < columnas_.size() || columnas_.isEmpty()) {
    cajaError(strTextoPrograma(u"CONTROLES"_s, 16), fueraDeIntervalo());
    return false;
  }
  auto* fila = new Fila(orden_);
  int columna = 0;
  // i runs over all columns and columna over the visible ones. With the second of three hidden,
  // the texts "1", "2", "3" put "1" in column 0 and "3" in column 1.
  for (qsizetype i = 0; i < columnas_.size(); ++i) {
    if (!columnas_[i].visible) continue;
    fila->setText(columna, p_colFila[i]);
    fila->setTextAlignment(columna, alineaciones_[columna]);
    // The classifier must see the text before colocarFila, which checks whether the column's class
    // has changed.
    clasificadores_[columna].agregar(p_colFila[i]);
    ++columna;
  }
  fila->setData(0, kRolClave, p_strKey);
  // Images count from 1. Zero or a number past the last image is still stored under kRolIcono but
  // shows no icon; a negative one stores nothing.
  if (p_lngIcono >= 0) {
    fila->setData(0, kRolIcono, p_lngIcono);
    if (p_lngIcono >= 1 && p_lngIcono <= imagenes_.size())
      fila->setIcon(0, imagenes_[p_lngIcono - 1]);
  }
  if (p_booBold) {
    QFont negrita = control_->font();
    negrita.setBold(true);
    for (int c = 0; c < columna; ++c) fila->setFont(c, negrita);
  }
  // Hands the row to the control, which owns it from here on.
  colocarFila(fila);
  fila->setSelected(false);
  return true;
}

// A sorted list keeps its order as rows come in.
void clsListView::colocarFila(QTreeWidgetItem* fila) {
  const int col = orden_->columna;
  if (!ordenar_ || col >= clasificadores_.size()) {
    control_->addTopLevelItem(fila);
    return;
  }
  // The new text changed how the column compares, so the present order cannot guide a binary
  // search; the row is added and the whole list sorted again.
  if (clasificadores_[col].clase() != orden_->clase) {
    control_->addTopLevelItem(fila);
    ordenarFilas();
    return;
  }
  const QString texto = fila->text(col);
  // Binary search for the first row that must follow the new one. Adding a 3 to rows ranking 1, 3,
  // 3, 5 tests index 2 (equal, bajo = 3), then index 3 (alto = 3), and inserts at 3: equal rows
  // keep their order of arrival.
  int bajo = 0;
  int alto = control_->topLevelItemCount();
  while (bajo < alto) {
    const int medio = (bajo + alto) / 2;
    const int r = compararCeldas(orden_->clase, texto, control_->topLevelItem(medio)->text(col));
    const bool antes = orden_->descendente ? r > 0 : r < 0;
    if (antes)
      alto = medio;
    else
      bajo = medio + 1;
  }
  control_->insertTopLevelItem(bajo, fila);
}

void clsListView::ordenarFilas() {
  if (!control_ || !ordenar_ || orden_->columna >= control_->columnCount()) return;
  // Refreshed before sortItems, because the rows' operator< reads it.
  orden_->clase = clasificadores_.value(orden_->columna).clase();
  control_->sortItems(orden_->columna,
                      orden_->descendente ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void clsListView::rotularColumnas() {
  int columna = 0;
  for (const Columna& c : columnas_) {
    if (!c.visible) continue;
    // Built from the stored title, not the heading on show, so sort marks do not pile up.
    QString titulo = c.titulo;
    if (columna == orden_->columna) titulo += orden_->descendente ? u" -"_s : u" +"_s;
    control_->headerItem()->setText(columna, titulo);
    ++columna;
  }
}

void clsListView::ColumnClick(qint32 p_lngColumna) { OrdenarPorColumna(p_lngColumna, true); }

// Another column takes over the direction in force: from column 1 descending, a click on column 3
// sorts it descending, and a second click turns it ascending.
void clsListView::OrdenarPorColumna(qint32 p_lngColumna, bool p_booInvertirOrden) {
  if (!control_ || p_lngColumna < 1 || p_lngColumna > control_->columnCount()) return;
  const int c = p_lngColumna - 1;
  if (c == orden_->columna) {
    if (p_booInvertirOrden) orden_->descendente = !orden_->descendente;
  } else {
    orden_->columna = c;
  }
  // With sorting off, the column and direction are still remembered for when booPermitirOrdenar
  // turns it on.
  if (!ordenar_) return;
  rotularColumnas();
  ordenarFilas();
}

// Appends the row numbers from top to bottom without emptying the list it is given.
bool clsListView::booElementosSeleccionados(QList<qint32>& p_colElementos) {
  if (!control_) {
    cajaError(strTextoPrograma(u"CONTROLES"_s, 13), sinControl());
    return false;
  }
  for (int i = 0; i < control_->topLevelItemCount(); ++i)
    if (control_->topLevelItem(i)->isSelected()) p_colElementos.append(i + 1);
  return true;
}

void clsListView::SeleccionarTodos() {
  if (!control_) {
    cajaError(strTextoPrograma(u"CONTROLES"_s, 17), sinControl());
    return;
  }
  for (int i = 0; i < control_->topLevelItemCount(); ++i)
    control_->topLevelItem(i)->setSelected(true);
}

// An empty p_strFichero is filled in with the default file, so the caller learns which name was
// used.
void clsListView::GuardarConfiguracion(QString& p_strFichero) {
  if (p_strFichero.isEmpty()) p_strFichero = strFicheroConfiguracion_;
  if (!control_) return;
  const int columnas = control_->columnCount();
  EscribirIni(p_strFichero, prefijo() + u"Configuracion"_s, u"Columnas"_s,
              QString::number(columnas));
  for (int n = 1; n <= columnas; ++n)
    EscribirIni(p_strFichero, prefijo() + u"Columna"_s + QString::number(n), u"Ancho"_s,
                QString::number(twipsDePixeles(control_->columnWidth(n - 1))));
}

void clsListView::CargarConfiguracion(QString& p_strFichero) {
  if (p_strFichero.isEmpty()) p_strFichero = strFicheroConfiguracion_;
  if (!control_ || !booExisteFichero(p_strFichero) ||
      QFileInfo(rutaNativa(p_strFichero)).size() == 0)
    return;
  for (int n = 1; n <= control_->columnCount(); ++n) {
    const double ancho = numeroInicial(strLeerIni(
        p_strFichero, prefijo() + u"Columna"_s + QString::number(n), u"Ancho"_s, u"0"_s));
    // Applied as saved, without the widening to the heading that AnchoColumna asks for. A missing
    // or zero width leaves the column alone.
    if (ancho > 0) control_->setColumnWidth(n - 1, pixelesDeTwips(ancho));
  }
}

// Works on a copy, so the caller's name stays unchanged; the non-const copy also selects the other
// overload instead of this one again.
void clsListView::GuardarConfiguracion(const QString& p_strFichero) {
  QString fichero = p_strFichero;
  GuardarConfiguracion(fichero);
}

void clsListView::CargarConfiguracion(const QString& p_strFichero) {
  QString fichero = p_strFichero;
  CargarConfiguracion(fichero);
}

void clsListView::Clear() {
  if (!control_) return;
  control_->clear();
  // Emptied with the rows, so that old texts do not decide how new ones compare. The sort column
  // and direction remain.
  for (ClasificadorColumna& c : clasificadores_) c.limpiar();
}

void clsListView::SeleccionarFila(qint32 p_lngFila) {
  if (!control_ || p_lngFila < 1 || p_lngFila > control_->topLevelItemCount()) return;
  QTreeWidgetItem* fila = control_->topLevelItem(p_lngFila - 1);
  fila->setSelected(true);
  control_->scrollToItem(fila);
}

// The topmost selected row when there are several; 0 for none or without a control.
qint32 clsListView::lngElementoSeleccionado() {
  if (!control_) return 0;
  for (int i = 0; i < control_->topLevelItemCount(); ++i)
    if (control_->topLevelItem(i)->isSelected()) return i + 1;
  return 0;
}

}  // namespace quelt
