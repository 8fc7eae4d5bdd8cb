/*
 * Runs the window that lists the current declarations and carries out the commands on them.
 * Buttons, popup items and the list's own signals lead to the same command methods, which read the
 * selection from the list and work through the catalogue and callbacks held in entorno_. Nuevo and
 * Abrir first need the open section pages to end, and they close this window once a declaration
 * has opened. Borrar and an accepted Importar finish in ActualizarLista, which brings catalogue,
 * rows and selection back into step.
 */
#include "declarations/frmdeclaracionlista.h"

#include "common/interaccionusuario.h"
#include "common/rutas.h"
#include "controls/controlesventana.h"
#include "controls/rotulosventana.h"
#include "declarations/frmdeclaracionnueva.h"
#include "declarations/frmdeclisexportar.h"
#include "declarations/frmdeclisimportar.h"
#include "declarations/listacatalogo.h"
#include "declarations/logic/actualizaciondeclaracion.h"
#include "declarations/logic/aperturadeclaracion.h"
#include "common/declaracionenuso.h"
#include "declarations/logic/catalogodeclaraciones.h"
#include "declarations/logic/ficherosdeclaracion.h"
#include "pages/template/logic/paginasabiertas.h"
#include "sibling/servidoraplicaciones.h"
#include "sibling/textosprograma.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace quelt {
namespace {
const QString kPantalla = u"LISTA_DECLARACIONES"_s;
const QString kGrupo = u"DECLARACIONES"_s;

// Shows the hourglass until the end of the block.
struct Espera {
  Espera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~Espera() { QApplication::restoreOverrideCursor(); }
};
}  // namespace

frmDeclaracionLista::frmDeclaracionLista(EntornoDeclaraciones entorno, QWidget* parent)
    : QWidget(parent), entorno_(std::move(entorno)) {
  Espera espera;
  setObjectName(u"frmDeclaracionLista"_s);

  auto* raiz = new QVBoxLayout(this);
  fraCentrar_ = nombrado(new QFrame(this), u"fraCentrar"_s);
  raiz->addWidget(fraCentrar_);
  auto* caja = new QVBoxLayout(fraCentrar_);
  lblTitulo_ = nombrado(new QLabel(fraCentrar_), u"lblTitulo"_s, 0);
  caja->addWidget(lblTitulo_);
  lv_ = new ListaCatalogo(entorno_.servidor, entorno_.strFicheroIniPrograma, kPantalla, fraCentrar_);
  lv_->EstablecerCatalogo(entorno_.actual);
  lv_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  lv_->setContextMenuPolicy(Qt::CustomContextMenu);
  caja->addWidget(lv_);
  // The captions are the screen definition's (rotular).
  auto* botones = new QHBoxLayout;
  // The index is the button's identity: the connections below give 0 to new, 1 to open, 2 to
  // delete, 3 to leave and 4 to print, and rotular relies on 4 being print.
  for (int i = 0; i <= 4; ++i) {
    auto* b = nombrado(new QPushButton(fraCentrar_), u"cmd"_s, i);
    botones->addWidget(b);
    cmd_ << b;
  }
  caja->addLayout(botones);
  connect(cmd_[0], &QPushButton::clicked, this, &frmDeclaracionLista::Nuevo);
  connect(cmd_[1], &QPushButton::clicked, this, &frmDeclaracionLista::Abrir);
  connect(cmd_[2], &QPushButton::clicked, this, &frmDeclaracionLista::Borrar);
  connect(cmd_[3], &QPushButton::clicked, this, &frmDeclaracionLista::Salir);
  connect(cmd_[4], &QPushButton::clicked, this, &frmDeclaracionLista::Imprimir);
  connect(lv_, &ListaCatalogo::abrirPedido, this, &frmDeclaracionLista::Abrir);
  connect(lv_, &ListaCatalogo::borrarPedido, this, &frmDeclaracionLista::Borrar);

  menu_ = new QMenu(this);
  // PrepararMenu addresses these entries by position, so their order matters: 0 open, 1
  // properties, 2 delete, 3 the sort submenu, 4 the separator, 5 import, 6 export. Their control
  // names count from 1, so delete, at position 2, is mnuPU 3.
  mnuPU_ << menu_->addAction(QString(), this, &frmDeclaracionLista::Abrir)
         << menu_->addAction(QString(), this, &frmDeclaracionLista::Propiedades)
         << menu_->addAction(QString(), this, &frmDeclaracionLista::Borrar) << menu_->addMenu(lv_->menuOrden())
         << menu_->addSeparator() << menu_->addAction(QString(), this, &frmDeclaracionLista::Importar)
         << menu_->addAction(QString(), this, &frmDeclaracionLista::Exportar);
  for (int i = 0; i < mnuPU_.size(); ++i) nombrado(mnuPU_[i], u"mnuPU"_s, i + 1);
  connect(lv_, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
    PrepararMenu();
    menu_->popup(lv_->viewport()->mapToGlobal(p));
  });
  // The captions are kept in a member so that rotular can apply them again after a language
  // change.
  if (entorno_.servidor) etiquetas_.booCargar(*entorno_.servidor, kPantalla);
  rotular();

  Calcular();
  lv_->OrdenarLista(lv_->lngOrdenCampo());
  // estado_ starts at 1, becomes 4 when construction is complete and 6 when descargar begins.
  estado_ = 4;
}

frmDeclaracionLista::~frmDeclaracionLista() = default;

// The window deletes itself when closed, so the returned pointer is good only until then and the
// caller must not delete it. Without an area it appears as a window of its own.
frmDeclaracionLista* frmDeclaracionLista::Mostrar(QMdiArea* area, const EntornoDeclaraciones& entorno) {
  auto* ventana = new frmDeclaracionLista(entorno);
  ventana->setAttribute(Qt::WA_DeleteOnClose);
  if (area) {
    QMdiSubWindow* sub = area->addSubWindow(ventana);
    sub->setAttribute(Qt::WA_DeleteOnClose);
  }
  ventana->show();
  return ventana;
}

void frmDeclaracionLista::rotular() {
  PonerRotulos(this, etiquetas_);
  // The title label and the tooltip are copies, so they are taken after PonerRotulos has set the
  // captions.
  lblTitulo_->setText(windowTitle());
  // The print button shows its caption as its tooltip too.
  cmd_[4]->setToolTip(cmd_[4]->text());
}

void frmDeclaracionLista::changeEvent(QEvent* evento) {
  QWidget::changeEvent(evento);
  if (evento->type() == QEvent::LanguageChange) rotular();
}

QPushButton* frmDeclaracionLista::boton(int i) const { return cmd_.value(i); }
QString frmDeclaracionLista::strTitulo() const { return lblTitulo_->text(); }
QStringList frmDeclaracionLista::colFicherosSeleccionados() const { return lv_->colFicherosSeleccionados(); }

void frmDeclaracionLista::Calcular() {
  if (entorno_.actual) entorno_.actual->Refresh();
}

void frmDeclaracionLista::Mem_Pan(const QString& p_strFichero) { lv_->Mem_Pan({p_strFichero}); }

void frmDeclaracionLista::mensaje(int numero, Icono icono) {
  informar(windowTitle(), entorno_.strMensaje(kGrupo, numero), icono);
}

// Inside the child area the parent is the QMdiSubWindow, and that frame is closed together with
// its content; otherwise the widget closes itself. Under WA_DeleteOnClose Qt defers the deletion
// to the event loop, so the calling command can still return normally, but it should call this
// last.
void frmDeclaracionLista::descargar() {
  estado_ = 6;
  if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->close();
  else close();
}

// A false result means the calling command must return at once, because it will be started again
// from its beginning. The QPointer covers the time in between: if the window has been destroyed by
// then, the stored call does nothing.
bool frmDeclaracionLista::booSinPaginas(void (frmDeclaracionLista::*orden)()) {
  // Opening a declaration closes the open one: its open pages end first, and
  // the command runs again once they have.
  const QPointer<frmDeclaracionLista> esta(this);
  return PaginasAbiertas::booTerminarAntes([esta, orden] {
    if (esta) (esta.data()->*orden)();
  });
}

// Runs the wizard, has the catalogue create the declaration from its answers, opens the new file
// and then closes this window. Cancelling, or a failure in creating or opening, returns early and
// leaves the window open.
void frmDeclaracionLista::Nuevo() {
  if (!booSinPaginas(&frmDeclaracionLista::Nuevo)) return;
  frmDeclaracionNueva asistente(entorno_, this);
  asistente.exec();
  if (!asistente.booAceptar || !entorno_.actual) return;
  QString fichero;
  QString modelo;
  // The call fills fichero and modelo through references; both are needed for the opening that
  // follows.
  if (!entorno_.actual->booNuevaDeclaracion(asistente.lngModo, asistente.lngModelo, asistente.strFichero, fichero,
                                            modelo, asistente.objDeclaracionBase.get()))
    return;
  // Only mode 0, where the wizard asks for a model, passes one on to the opening; the other modes
  // pass an empty string.
  const QString modeloApertura = asistente.lngModo == 0 ? modelo : QString();
  if (!entorno_.apertura || !entorno_.apertura->booAbrirDeclaracion(fichero, modeloApertura)) return;
  entorno_.Ejecutar(u"VENTANA_INFORMATIVA"_s, u"S"_s);
  entorno_.Ejecutar(u"ABRIR-DECLARACION"_s, QString());
  descargar();
}

void frmDeclaracionLista::Abrir() {
  if (!booSinPaginas(&frmDeclaracionLista::Abrir)) return;
  // The list takes no input while a declaration is being opened. Each path that leaves the window
  // open reaches the line that enables it again.
  lv_->setEnabled(false);
  const QStringList seleccion = lv_->colFicherosSeleccionados();
  if (seleccion.isEmpty()) {
    mensaje(5);
  } else if (seleccion.size() > 1) {
    mensaje(8);
  } else if (entorno_.actual &&
             booComprobarVersion(entorno_.strCarpetaDatos(), seleccion[0], entorno_.strPlantilla(),
                                 entorno_.actual->intVersionBD()) &&
             entorno_.apertura && entorno_.apertura->booAbrirDeclaracion(seleccion[0], QString())) {
    entorno_.Ejecutar(u"ABRIR-DECLARACION"_s, QString());
    descargar();
    return;
  }
  lv_->setEnabled(true);
}

// Deletes the selected declarations after a confirmation, then selects a row that remains. The
// entries are taken from the list before the question is asked, so the later steps work on that
// selection.
void frmDeclaracionLista::Borrar() {
  const QString carpeta = entorno_.strCarpetaDatos();
  const ListaCabeceras seleccion = lv_->colSeleccionadas();
  if (seleccion.isEmpty() || !entorno_.actual) {
    mensaje(5);
    return;
  }
  const ListaCabeceras& lista = entorno_.actual->lstDeclaraciones();
  // The row to select afterwards is worked out while the deleted rows are still there. k counts
  // from 1, hence lista[k - 1], and 0 means there is no such row. The file name is kept rather
  // than the position, because positions change with the refresh.
  const qint32 k = lngFilaTrasBorrar(lv_->colPosicionesSeleccionadas(), static_cast<qint32>(lista.size()));
  const QString siguiente = k > 0 ? lista[k - 1]->strFichero : QString();
  // Any answer other than yes, cancel included, leaves before a file is touched.
  if (preguntar(windowTitle(), entorno_.strMensaje(kGrupo, 6), Botones::SiNoCancelar, Respuesta::Si) !=
      Respuesta::Si)
    return;
  {
    Espera espera;
    for (const auto& e : lista) {
      if (!seleccion.contains(e)) continue;  // in catalogue order, as the rows
      const QString ruta = strComponerRuta(carpeta, e->strFichero);
      QString error;
      // Held while it is removed, so that nobody opens it meanwhile.
      BloqueoDeclaracion retenida;
      // A declaration that this program has open counts as in use without an attempt to hold it;
      // for the others the result of the hold decides. The hold is local to the loop body, so it
      // lasts for one file.
      const UsoDeclaracion uso = entorno_.booAbierta(e->strFichero) ? UsoDeclaracion{true, QString()}
                                                                     : retenerDeclaracion(retenida, rutaNativa(ruta));
      if (uso.booEnUso)
        error = strTextoPrograma(u"DECLARACIONES"_s, 18) + ruta +
                (uso.strTitular.isEmpty() ? QString() : u"\n"_s + uso.strTitular);
      else if (!booBorrarFichero(ruta))
        error = strTextoPrograma(u"DECLARACIONES"_s, 19) + ruta;
      // The first failure ends the run without undoing earlier deletions: with three files
      // selected and the second in use, the first is gone and the third stays.
      if (!error.isEmpty()) {
        informar(strTitulo(), error);
        break;
      }
    }
  }
  // Runs after a failure as well, since some files may already have been deleted.
  ActualizarLista(siguiente);
}

void frmDeclaracionLista::Salir() { descargar(); }

void frmDeclaracionLista::Imprimir() {
  Espera espera;
  // Without a print callback the command does nothing.
  if (entorno_.imprimirLista) entorno_.imprimirLista(strTitulo(), lv_->colTitulos(), lv_->colFilas());
}

void frmDeclaracionLista::Propiedades() {
  // Properties are shown for exactly one declaration; none or several selected gives a message
  // instead.
  const ListaCabeceras seleccion = lv_->colSeleccionadas();
  if (seleccion.isEmpty()) {
    mensaje(5);
    return;
  }
  if (seleccion.size() > 1) {
    mensaje(7);
    return;
  }
  const QStringList lineas = colLineasPropiedades(entorno_.servidor, *seleccion[0]);
  if (entorno_.mostrarInforme) entorno_.mostrarInforme(strTitulo(), lineas);
  else informar(strTitulo(), lineas.join(u"\n"_s));
}

void frmDeclaracionLista::Importar() {
  // Remembered before the dialog opens, so that the same row can be selected again after the
  // refresh; it is empty when nothing was selected.
  const QString primero = lv_->colFicherosSeleccionados().value(0);
  bool aceptado = false;
  {
    // The inner block destroys the dialog before the frame is shown again, which is why the answer
    // is copied out of it.
    frmDecLisImportar importar(entorno_, this);
    fraCentrar_->hide();
    importar.exec();
    aceptado = importar.booAceptar;
  }
  fraCentrar_->show();
  // Lets the frame repaint before the refresh, which may keep the window busy.
  QCoreApplication::processEvents();
  if (aceptado) ActualizarLista(primero);
}

void frmDeclaracionLista::Exportar() {
  const QStringList seleccion = lv_->colFicherosSeleccionados();
  if (seleccion.isEmpty()) {
    mensaje(5);
    return;
  }
  // The file names are passed by the caller's selection, and the list is not refreshed afterwards.
  frmDecLisExportar exportar(entorno_, seleccion, this);
  exportar.exec();
}

// With no row selected these four entries are disabled; with two, only delete and export are
// enabled. Sorting and importing do not depend on the selection and are left alone.
void frmDeclaracionLista::PrepararMenu() {
  const qsizetype n = lv_->colFicherosSeleccionados().size();
  mnuPU_[0]->setEnabled(n == 1);
  mnuPU_[1]->setEnabled(n == 1);
  mnuPU_[2]->setEnabled(n >= 1);
  mnuPU_[6]->setEnabled(n >= 1);
}

// The order counts: the catalogue is read again first, then the list is refilled with the given
// file selected, then sorted. An empty name stands for no particular row.
void frmDeclaracionLista::ActualizarLista(const QString& fichero) {
  {
    Espera espera;
    if (entorno_.actual) entorno_.actual->Refresh();
    entorno_.Ejecutar(u"ACTUALIZAR-ULTIMAS-DECLARACIONES"_s, QString());
  }
  Mem_Pan(fichero);
  lv_->OrdenarLista(lv_->lngOrdenCampo());
  lv_->setFocus();
}

}  // namespace quelt
