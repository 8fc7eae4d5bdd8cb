/*
 * Runs a window over a list of deduction records: it shows the rows with their totals, opens an
 * editor on a row, deletes, sorts and prints. Loading prepares the definitions, calculates and
 * paints before the state becomes kMostrada; until then the cmd buttons, the tick, the entry boxes
 * and the column headers are ignored. Afterwards a change on the screen follows one path: PAN_MEM
 * reads it into the records and recalculates, then Mem_Pan paints and selects a row by its key.
 * The temporary addition made on loading is withdrawn on either way of closing.
 */
#include "pages/deductions/frmdeducciones_g.h"

#include "controls/logic/avisosservidor.h"
#include "common/interaccionusuario.h"
#include "controls/controlesventana.h"
#include "controls/ayudasventana.h"
#include "controls/edtext.h"
#include "controls/logic/colorvb.h"
#include "pages/deductions/colorimportes.h"
#include "pages/template/constructorpagina.h"
#include "pages/template/logic/entornopaginas.h"
#include "pages/template/logic/lectordisenos.h"
#include "sibling/campopantalla.h"
#include "sibling/definicionpantalla.h"
#include "sibling/gestordeducciones.h"
#include "sibling/listavalores.h"
#include "sibling/mensajeusuario.h"
#include "sibling/servidoraplicaciones.h"
#include "sibling/ui/agenteinterface.h"
#include "sibling/textosprograma.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace quelt {

const QString frmDeducciones_G::kVentana = u"frmDeducciones_G"_s;

namespace {

constexpr int kImportes = 8;

}  // namespace

frmDeducciones_G::frmDeducciones_G(QWidget* padre) : QWidget(padre), ventana_(this), marco_(this) {
  setObjectName(kVentana);
  if (ServidorAplicaciones* servidor = entornoPaginas().objServidorAplicaciones()) {
    LectorDisenos lector(servidor->objBDLectura());
    diseno_ = lector.objDiseno(RelacionDeducciones::kPantalla);
  }
  ConstructorPagina::Construir(diseno_, *this);
  setMinimumSize(size());
  // Looked up only once the design has been built; a control that the design lacks stays null,
  // hence the tests for null further down.
  lista_ = qobject_cast<QTreeWidget*>(control(u"lsv"_s, 0));
  automatico_ = qobject_cast<QCheckBox*>(control(u"chk"_s, 0));
  for (int i = 0; i < kImportes; ++i)
    if (auto* importe = qobject_cast<QLabel*>(control(u"lblImporte"_s, i))) PintarComoImporte(*importe);
  menu_ = new QMenu(this);
  menu_->setObjectName(u"mnuPU"_s);
  conectar();
}

// The child widgets are destroyed by the QWidget base, after this class's own members are gone.
// Cutting their signals first keeps a late one from calling into a page that is half destroyed.
frmDeducciones_G::~frmDeducciones_G() {
  for (QWidget* c : findChildren<QWidget*>()) c->disconnect(this);
  CursorEspera(false);
  marco_.Soltar();
}

std::unique_ptr<PaginaSeccion> frmDeducciones_G::objNueva(const QString&) {
  return std::make_unique<frmDeducciones_G>();
}

QWidget* frmDeducciones_G::control(const QString& nombre, int indice) const {
  // -1 names a control outside any array.
  return qobject_cast<QWidget*>(indice < 0 ? buscarControl(this, nombre) : objControl(nombre, indice));
}

void frmDeducciones_G::conectar() {
  for (int i = 0; i < 4; ++i)
    if (auto* boton = qobject_cast<QPushButton*>(control(u"cmd"_s, i)))
      connect(boton, &QPushButton::clicked, this, [this, i] { cmd_Click(i); });
  if (auto* boton = qobject_cast<QPushButton*>(control(u"cmdImprimir"_s)))
    connect(boton, &QPushButton::clicked, this, [this] { imprimir(); });
  // Qt emits clicked for the user's clicks and not for setChecked, so painting the tick does not
  // come back through chk_Click.
  if (automatico_) connect(automatico_, &QCheckBox::clicked, this, [this] { chk_Click(); });
  for (int i = 0; i < 2; ++i)
    if (auto* caja = qobject_cast<edText*>(control(u"edText"_s, i)))
      connect(caja, &edText::Validate, this, [this, i](bool&) { cajaValidada(i); });
  if (lista_) {
    connect(lista_, &QTreeWidget::itemDoubleClicked, this, [this] { cmd_Click(1); });
    lista_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(lista_, &QTreeWidget::customContextMenuRequested, this, [this](const QPoint& p) { menuEmergente(p); });
    lista_->header()->setSectionsClickable(true);
    connect(lista_->header(), &QHeaderView::sectionClicked, this, [this](int c) { lsv_ColumnClick(c); });
  }
}

// A null collection is ignored and the present one stays. The collection is shared with the
// caller, so changes made here show there at once.
void frmDeducciones_G::colRegistros(std::shared_ptr<ColeccionRegistros> registros) {
  if (registros) relacion_.colRegistros = std::move(registros);
}

bool frmDeducciones_G::AgregarRegistro(const RegistroPtr& registro, const QString& clave) {
  if (relacion_.colRegistros->Agregar(registro, clave)) return true;
  const QString nombre = clave.isEmpty() ? ColeccionRegistros::strClaveDe(registro) : clave;
  informar(strTextoPrograma(u"VENTANA"_s, 19).arg(nombre), strTextoPrograma(u"PAGINAS"_s, 1).arg(nombre));
  return false;
}

// Names are compared without regard to case. The two known ones also go into relacion_; a flag
// that is not a bool is judged by its text, so " verdadero " and "-1" give true, while "0" and an
// empty value give false.
void frmDeducciones_G::Propiedad(const QString& nombre, const QVariant& valor) {
  if (nombre.compare(u"strDeduccion"_s, Qt::CaseInsensitive) == 0) relacion_.strDeduccion = valor.toString();
  // The opener hands the flag in its text form.
  if (nombre.compare(u"booDiferimiento"_s, Qt::CaseInsensitive) == 0)
    relacion_.booDiferimiento = valor.typeId() == QMetaType::Bool
                                    ? valor.toBool()
                                    : QStringList{u"TRUE"_s, u"VERDADERO"_s, u"1"_s, u"-1"_s, u"S"_s}.contains(
                                          valor.toString().trimmed().toUpper());
  propiedades_.insert(nombre.toUpper(), valor);
}

// The two known names are answered from relacion_ and not from the stored values, so the flag
// comes back as a bool even if it was set as text.
QVariant frmDeducciones_G::Propiedad(const QString& nombre) const {
  if (nombre.compare(u"strDeduccion"_s, Qt::CaseInsensitive) == 0) return relacion_.strDeduccion;
  if (nombre.compare(u"booDiferimiento"_s, Qt::CaseInsensitive) == 0) return relacion_.booDiferimiento;
  return propiedades_.value(nombre.toUpper());
}

void frmDeducciones_G::Mostrar(bool modal) {
  // Lowered again so that this showing can emit its own Terminada.
  terminada_ = false;
  Form_Load();
  if (modal) setWindowModality(Qt::ApplicationModal);
  marco_.Mostrar();
  activateWindow();
  PonerFocoEn(lista_);
}

void frmDeducciones_G::CargarValoresConstantes() {
  // On failure the controls keep the visibility and size that the design gave them.
  if (!relacion_.CargarValoresConstantes()) return;
  if (automatico_) automatico_->setVisible(relacion_.booAutomatico());
  for (QWidget* w : {control(u"lbl"_s, 6), control(u"edText"_s, 0)})
    if (w) w->setVisible(relacion_.booLimite());
  if (relacion_.booPatrimonial()) {
    QWidget* panel = control(u"ssPnlPatrimonial"_s);
    // With the list's top at 60 and the panel's at 300 the list becomes 236 high; a panel above
    // the list gives 0, never a negative height.
    if (panel) panel->setVisible(true);
    // The panel lies over the foot of the list view.
    if (panel && lista_) lista_->resize(lista_->width(), std::max(0, panel->y() - lista_->y() - 4));
  }
}

void frmDeducciones_G::Form_Load() {
  const QString titulo = strTextoPrograma(u"VENTANA"_s, 18).arg(relacion_.strDeduccion);
  EntornoPaginas& entorno = entornoPaginas();
  CargarValoresConstantes();
  // In this state the handlers that wait for kMostrada drop whatever the event processing below
  // may deliver, so no button acts on a page that is half loaded.
  estado_ = iFormEsperaActiva::kCargando;
  CursorEspera(true);
  entorno.CentrarFormulario(*this, u"ssPnlCentrar"_s, true);
  relacion_.AgregarTemporal();
  ServidorAplicaciones* servidor = entorno.objServidorAplicaciones();
  if (servidor) {
    // Two definitions serve the window, one for the list and one for the remaining controls.
    // Either may be null; its part is then neither initialised here nor painted later.
    defLista_ = servidor->objDefPantalla(u"LSV_"_s + relacion_.strMaestro());
    if (defLista_) entorno.Inicializar(*this, *defLista_, 0);
    defPantalla_ = servidor->objDefPantalla(RelacionDeducciones::kPantalla);
    if (defPantalla_) entorno.Inicializar(*this, *defPantalla_, 0);
  } else {
    informar(titulo, strTextoPrograma(u"VENTANA"_s, 20));
  }
  if (auto* rotulo = qobject_cast<QLabel*>(control(u"lblTitulo"_s, 0))) rotulo->setText(relacion_.strTitulo());
  if (!relacion_.strTitulo().isEmpty()) setWindowTitle(relacion_.strTitulo());
  menu_->clear();
  if (const ListaValoresPtr opciones = servidor ? servidor->objListaValores(u"POPUPRELACIONES"_s) : nullptr) {
    // The options count from 1 and the commands from 0: the second option runs cmd_Click(1), just
    // as a double click on a row does.
    for (int i = 1; i <= opciones->intNumElementos(); ++i) {
      QAction* accion = menu_->addAction(opciones->strElemento(i));
      connect(accion, &QAction::triggered, this, [this, i] { cmd_Click(i - 1); });
    }
  }
  ProcesarEventos();
  // Initial values, calculation and painting go in this order, so that the first painting shows
  // calculated figures. The empty key selects the first row.
  relacion_.INICIALIZAR_VALORES();
  relacion_.Calcular();
  Mem_Pan(QString());
  mostrarAvisos(servidor);
  CursorEspera(false);
  estado_ = iFormEsperaActiva::kMostrada;
}

void frmDeducciones_G::Mem_Pan(const QString& clave) {
  // The event processing below can bring another request to paint; it is dropped, since a nested
  // painting would change the list and the selection under this one.
  if (booEnMemPan_) return;
  booEnMemPan_ = true;
  ProcesarEventos();
  EntornoPaginas& entorno = entornoPaginas();
  const RegistroPtr raiz = entorno.objRegistroRaiz();
  if (defLista_) entorno.Mem_Pan(*this, *defLista_, nullptr, 0, raiz, *relacion_.colRegistros);
  if (defPantalla_) entorno.Mem_Pan(*this, *defPantalla_, nullptr, 0, raiz, *relacion_.colRegistros);
  if (automatico_) automatico_->setChecked(relacion_.booAplicacionAutomatica());
  if (auto* numero = qobject_cast<QLabel*>(control(u"lblNumero"_s, 0))) numero->setText(relacion_.strNumero());
  const RelacionDeducciones::Totales t = relacion_.objTotales();
  // Labels 0 to 4 take these totals with a blank after each, to hold the figure off the right
  // edge. Labels 5 to 7 take the patrimonial amounts, where value() gives an empty text if the
  // list is short.
  const QString importes[] = {t.generado, t.aplicado, t.pendiente, t.cuota, t.resto};
  for (int i = 0; i < 5; ++i)
    if (auto* importe = qobject_cast<QLabel*>(control(u"lblImporte"_s, i))) importe->setText(importes[i] + u' ');
  if (relacion_.booPatrimonial()) {
    const QStringList patrimonial = relacion_.colPatrimonial();
    for (int i = 0; i < 3; ++i)
      if (auto* importe = qobject_cast<QLabel*>(control(u"lblImporte"_s, 5 + i))) importe->setText(patrimonial.value(i));
  }
  // Needs the tick set above, because it reads the state from the check box.
  pintarLimite();
  // Enabled on every painting, then disabled again below only if the list is empty and no key was
  // asked for.
  for (int i : {1, 2})
    if (QWidget* boton = control(u"cmd"_s, i)) boton->setEnabled(true);
  if (lista_) {
    // Rows count from 1 and the items of the widget from 0. For row 3 of 5, item 2 is selected and
    // then item 3 is scrolled to, so that the row after the selected one can be seen too. A key
    // that matches no row leaves nothing selected.
    const int fila = relacion_.intFila(clave);
    lista_->clearSelection();
    if (fila > 0 && fila <= lista_->topLevelItemCount()) {
      QTreeWidgetItem* item = lista_->topLevelItem(fila - 1);
      lista_->setCurrentItem(item);
      item->setSelected(true);
      lista_->scrollToItem(item);
      if (fila < lista_->topLevelItemCount()) lista_->scrollToItem(lista_->topLevelItem(fila));
    } else if (clave.isEmpty() && lista_->topLevelItemCount() > 0) {
      lista_->setCurrentItem(lista_->topLevelItem(0));
      lista_->topLevelItem(0)->setSelected(true);
    } else if (clave.isEmpty()) {
      for (int i : {1, 2})
        if (QWidget* boton = control(u"cmd"_s, i)) boton->setEnabled(false);
    }
  }
  booEnMemPan_ = false;
}

// The limit can be typed only while the automatic application is ticked; a missing tick counts as
// unticked. The background follows the same state.
void frmDeducciones_G::pintarLimite() {
  auto* caja = qobject_cast<edText*>(control(u"edText"_s, 0));
  if (!caja) return;
  const bool abierta = automatico_ && automatico_->isChecked();
  caja->Enabled(abierta);
  caja->BackColor(abierta ? colorVBDe(Qt::white) : kColorFondoImporte);
}

void frmDeducciones_G::PAN_MEM() {
  ProcesarEventos();
  EntornoPaginas& entorno = entornoPaginas();
  if (defPantalla_) entorno.Pan_Mem(*this, *defPantalla_, nullptr, *relacion_.colRegistros);
  // The tick is handed over from the widget itself, and before the calculation, which would
  // otherwise work with the earlier state.
  relacion_.Leido(automatico_ && automatico_->isChecked());
  relacion_.Calcular();
}

// Position from 1 of the first selected row, 0 when there is none; the callers take 0 as nothing
// to act on.
int frmDeducciones_G::intFilaSeleccionada() const {
  if (!lista_) return 0;
  const QList<QTreeWidgetItem*> elegidos = lista_->selectedItems();
  if (elegidos.isEmpty()) return 0;
  return lista_->indexOfTopLevelItem(elegidos.first()) + 1;
}

void frmDeducciones_G::cmd_Click(int indice) {
  if (estado_ != iFormEsperaActiva::kMostrada) return;
  // What has been typed goes into the records before any command, so that the editor, the deletion
  // and the closing all start from the figures on the screen.
  PAN_MEM();
  ProcesarEventos();
  switch (indice) {
    case 0:
      // A new record has no row yet, so 0 goes with its new key.
      abrirEditor(0, relacion_.strNuevaClave());
      return;
    case 1: {
      const int fila = intFilaSeleccionada();
      if (fila == 0) return;
      abrirEditor(fila, relacion_.ObtenerClave(fila));
      return;
    }
    case 2: {
      const int fila = intFilaSeleccionada();
      if (fila == 0) return;
      borrar(fila);
      return;
    }
    case 3:
      // Nothing to validate: every change is in the caller's records already.
      estado_ = iFormEsperaActiva::kAceptada;
      Descargar();
      return;
    default:
      // Buttons 0 to 3 never get here, but a fifth menu option would, as index 4: it recalculates
      // and repaints with the first row selected.
      relacion_.Calcular();
      Mem_Pan(QString());
      PonerFocoEn(lista_);
  }
}

void frmDeducciones_G::abrirEditor(int fila, const QString& clave) {
  GestorDeducciones* gestor = entornoPaginas().objGestorDeducciones();
  const QString accion = gestor ? gestor->strDescripcion(relacion_.strDeduccion, relacion_.booDiferimiento) : QString();
  entornoPaginas().Ejecutar(accion, TipoAccion::PanDeduccionMNT, static_cast<qint16>(fila), clave, relacion_.strDeduccion,
                            relacion_.booDiferimiento, nullptr);
  // The editor may have changed amounts, so the totals are worked out before painting. The key
  // selects the edited row again, or the new one if it is now in the list.
  relacion_.Calcular();
  Mem_Pan(clave);
  PonerFocoEn(lista_);
}

void frmDeducciones_G::borrar(int fila) {
  const QString clave = relacion_.ObtenerClave(fila);
  // Chosen before the deletion, while the positions still hold. Deleting row 4 of 4 finds no row 5
  // and takes the key of row 3; deleting the only row leaves the key empty, and Mem_Pan then
  // disables the buttons that need a row.
  QString siguiente = relacion_.ObtenerClave(fila + 1);
  if (siguiente.isEmpty()) siguiente = relacion_.ObtenerClave(fila - 1);
  ServidorAplicaciones* servidor = entornoPaginas().objServidorAplicaciones();
  const MensajeUsuario mensajes(servidor);
  const QString pregunta = mensajes.strMensaje(u"BORRAR"_s, 1) + u"\r\n\r\n => "_s + relacion_.strDescripcionFila(fila) +
                           u"\r\n\r\n"_s + mensajes.strMensaje(u"BORRAR"_s, 2);
  const auto* rotulo = qobject_cast<QLabel*>(control(u"lblTitulo"_s, 0));
  const int respuesta = mensajes.intMostrar(pregunta, rotulo ? rotulo->text() : windowTitle(), 3, 2, 4);
  // Any answer other than yes, closing the question included, leaves the records as they are.
  if (respuesta != MensajeUsuario::kSi) return;
  if (!relacion_.booEliminar(fila)) {
    informar(u"CMD_CLICK"_s, strTextoPrograma(u"PAGINAS"_s, 17).arg(fila));
    return;
  }
  relacion_.Calcular();
  Mem_Pan(siguiente.isEmpty() ? QString() : siguiente);
  (void)clave;
  PonerFocoEn(lista_);
}

void frmDeducciones_G::chk_Click() {
  if (booEnMemPan_ || estado_ != iFormEsperaActiva::kMostrada) return;
  PAN_MEM();
  // The selected row's key is taken before Mem_Pan clears the selection, so the same record stays
  // selected.
  Mem_Pan(relacion_.ObtenerClave(intFilaSeleccionada()));
}

void frmDeducciones_G::cajaValidada(int indice) {
  auto* caja = qobject_cast<edText*>(control(u"edText"_s, indice));
  // An unchanged box is left alone, which saves a calculation each time the focus merely passes
  // through. Reading and painting process events and rewrite the boxes, which may raise a
  // validation again; booEnValidacion_ stops that second round.
  if (!caja || !caja->booChanged() || booEnValidacion_ || estado_ != iFormEsperaActiva::kMostrada) return;
  booEnValidacion_ = true;
  const QString clave = relacion_.ObtenerClave(intFilaSeleccionada());
  PAN_MEM();
  Mem_Pan(clave);
  booEnValidacion_ = false;
}

void frmDeducciones_G::lsv_ColumnClick(int columna) {
  if (!defLista_ || estado_ != iFormEsperaActiva::kMostrada) return;
  ServidorAplicaciones* servidor = entornoPaginas().objServidorAplicaciones();
  // Sorting moves the rows, so the selection is remembered by key and not by position.
  const QString clave = relacion_.ObtenerClave(intFilaSeleccionada());
  for (int i = 1; i <= defLista_->intNumCampos(); ++i) {
    const CampoPantalla* campo = defLista_->objCampo(i);
    if (!campo->booLista() || !servidor) continue;
    // The header clicked is counted among the columns shown, so the hidden ones are left out
    // first. With columns A, B hidden and C, position 1 means C; counting them all would sort by
    // B.
    QList<DefinicionColumna> visibles;
    for (const DefinicionColumna& c : servidor->colDefLista(campo->strDefLista()))
      if (c.booVisible) visibles.append(c);
    if (columna >= 0 && columna < visibles.size()) relacion_.Ordenar(visibles.at(columna).strOrigenDato);
  }
  Mem_Pan(clave);
}

void frmDeducciones_G::imprimir() {
  AgenteInterface* agente = entornoPaginas().objAgenteListas();
  ServidorAplicaciones* servidor = entornoPaginas().objServidorAplicaciones();
  if (!agente || !servidor || !defLista_) return;
  CursorEspera(true);
  // If the screen has no field of that name, the agent is given an empty list of columns.
  const CampoPantalla* campo = defLista_->objCampoPorNombre(relacion_.strLista());
  const auto* rotulo = qobject_cast<QLabel*>(control(u"lblTitulo"_s, 0));
  if (!agente->ImprimirListView(rotulo ? rotulo->text() : windowTitle(), QString(), lista_,
                                campo ? servidor->colDefLista(campo->strDefLista()) : QList<DefinicionColumna>{},
                                true, 0)) {
    PeticionMensaje m;
    m.texto = RelacionDeducciones::strMensaje(22);
    interaccion().mostrarMensaje(m);
  }
  CursorEspera(false);
}

void frmDeducciones_G::menuEmergente(const QPoint& punto) {
  // The second and third options act on a row, like buttons 1 and 2, and are disabled when none is
  // selected.
  const bool fila = intFilaSeleccionada() > 0;
  const QList<QAction*> acciones = menu_->actions();
  for (int i : {1, 2})
    if (i < acciones.size()) acciones[i]->setEnabled(fila);
  // The list reports the point in the coordinates of its viewport, which lies below the header;
  // mapping it from the list itself would put the menu too high.
  if (!acciones.isEmpty()) menu_->popup(lista_ ? lista_->viewport()->mapToGlobal(punto) : mapToGlobal(punto));
}

void frmDeducciones_G::Descargar() {
  // The caller's collection ends as it was handed over.
  relacion_.QuitarTemporal();
  marco_.Ocultar();
  // Closing can pass through here and through closeEvent. The flag lets Terminada out once for
  // each showing, and it is raised before the signal so that a receiver that closes the page does
  // not set off another.
  if (!terminada_) {
    terminada_ = true;
    emit Terminada();
  }
}

void frmDeducciones_G::closeEvent(QCloseEvent* evento) {
  // The close box is "Salir": there is no cancel on this page.
  if (estado_ == iFormEsperaActiva::kMostrada) estado_ = iFormEsperaActiva::kAceptada;
  relacion_.QuitarTemporal();
  evento->accept();
  if (!terminada_) {
    terminada_ = true;
    emit Terminada();
  }
}

}  // namespace quelt
