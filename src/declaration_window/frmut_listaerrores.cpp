/*
 * Lists the findings of a validation report in a one-column tree, repeats the selected row in full
 * below it and prints the whole list. On first showing, showEvent runs Cargar, which sets up the
 * column, stored width and layout, and then Construir, which turns the report into filas_ and adds
 * the rows; the column has to exist before the rows. Those same filas_ feed ImprimirLista. Closing
 * goes through done, which writes the list's configuration back to the program's ini file.
 */
#include "declaration_window/frmut_listaerrores.h"

#include "common/interaccionusuario.h"
#include "common/textosprograma.h"
#include "controls/clsimpresionvq.h"
#include "controls/clslistview.h"
#include "controls/controlesventana.h"
#include "shell/logic/aplicacion.h"
#include "shell/logic/punteroespera.h"
#include "sibling/informevalidacion.h"
#include "sibling/servidoraplicaciones.h"

#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QPrinterInfo>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

const QString kGrupo = u"INFORME_ERROR"_s;
const QString kNombreLista = u"frmListaErrores"_s;
const QString kModoLista = u"LISTA"_s;

}  // namespace

// The server may be null: the title then stays the program's own text, and the button caption and
// the rows remain empty.
frmUT_ListaErrores::frmUT_ListaErrores(ServidorAplicaciones* servidor, QWidget* padre)
    : QDialog(padre), servidor_(servidor), ficheroIni_(strRutaIniPrograma()), lista_(std::make_unique<clsListView>()) {
  setObjectName(u"frmUT_ListaErrores"_s);
  setWindowTitle(strTextoPrograma(u"VENTANA"_s, 38));
  resize(640, 460);

  // Placed by hand: the layout manager moves and stretches them with the
  // window from these places.
  lsv_ = new QTreeWidget(this);
  lsv_->setObjectName(u"lsvInforme"_s);
  lsv_->setGeometry(8, 8, 624, 344);
  auto* marco = new QFrame(this);
  marco->setObjectName(u"fraAyuda"_s);
  marco->setFrameShape(QFrame::StyledPanel);
  marco->setFrameShadow(QFrame::Sunken);
  marco->setGeometry(8, 360, 624, 52);
  ayuda_ = new QLabel(marco);
  ayuda_->setObjectName(u"lblAyuda"_s);
  ayuda_->setWordWrap(true);
  ayuda_->setTextFormat(Qt::PlainText);
  ayuda_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  auto* disposicion = new QVBoxLayout(marco);
  disposicion->setContentsMargins(6, 4, 6, 4);
  disposicion->addWidget(ayuda_);
  cmd_ = new QPushButton(this);
  cmd_->setObjectName(u"cmd"_s);
  ponerIndiceControl(cmd_, 0);
  cmd_->setGeometry(8, 420, 40, 32);
  cmd_->setAutoDefault(false);
  const QIcon imprimir = QIcon::fromTheme(u"document-print"_s);
  const QString textoImprimir = servidor_ ? servidor_->strMensaje(kGrupo, 6) : QString();
  // Without a theme icon the message becomes the caption, and the button only ever grows: a size
  // hint of 90 widens it from 40 to 90, while a hint of 30 leaves it at 40.
  if (imprimir.isNull()) {
    cmd_->setText(textoImprimir);
    // As wide as its caption needs in the user's language.
    cmd_->resize(std::max(cmd_->width(), cmd_->sizeHint().width()), cmd_->height());
  } else
    cmd_->setIcon(imprimir);
  cmd_->setToolTip(textoImprimir);

  connect(cmd_, &QPushButton::clicked, this, &frmUT_ListaErrores::ImprimirLista);
  connect(lsv_, &QTreeWidget::itemSelectionChanged, this, &frmUT_ListaErrores::Seleccionado);
  // Clicking the row that is already selected does not change the selection, so itemClicked is
  // needed as well to refresh the help text.
  connect(lsv_, &QTreeWidget::itemClicked, this, &frmUT_ListaErrores::Seleccionado);
  connect(lsv_, &QTreeWidget::itemDoubleClicked, this, &frmUT_ListaErrores::DobleClick);
}

frmUT_ListaErrores::~frmUT_ListaErrores() = default;

// The report is passed by address, which holds because exec returns before the caller's reference
// can end. The error manager in the signature plays no part here.
void frmUT_ListaErrores::Mostrar(const InformeValidacion& informe, const clsGestorErrores*,
                                 ServidorAplicaciones* servidor, QWidget* padre) {
  frmUT_ListaErrores ventana(servidor, padre);
  ventana.strEstablecerModoLista();
  ventana.objInforme(&informe);
  ventana.exec();
}

void frmUT_ListaErrores::strEstablecerModoLista() { modo_ = kModoLista; }

void frmUT_ListaErrores::Cargar() {
  cargado_ = true;
  if (servidor_) setWindowTitle(servidor_->strMensaje(kGrupo, 3));
  lista_->strNombre(kNombreLista);
  lista_->strFicheroConfiguracion(ficheroIni_);
  lista_->ListaImagenes({style()->standardIcon(QStyle::SP_DirIcon)});
  lista_->Conectar(lsv_, true, false);
  lista_->booAgregarColumna(servidor_ ? servidor_->strMensaje(kGrupo, 5) : QString(), -1, -1, true);
  // The one column is as wide as the list until the user sets its width,
  // which is then kept.
  lsv_->header()->setStretchLastSection(false);
  // Works on the viewport's width, which leaves out the frame, so the column fits without a
  // horizontal scroll bar.
  lsv_->setColumnWidth(0, lsv_->viewport()->width());
  // Read after the default width is set; the other way round, the default would replace the width
  // the user had kept.
  lista_->CargarConfiguracion(ficheroIni_);
  lsv_->setVisible(true);
  manejador_.InicializarFormularioNormal(this);
  manejador_.AsignarControlAdaptable(lsv_, true, true, false, false, 1, 1);
  // The frame around the help text is not kept in a field, so it is reached as the label's parent.
  // Registering the label alone would leave the frame where it is.
  manejador_.AsignarControlAdaptable(ayuda_->parentWidget(), true, false, false, true, 1, 1);
  manejador_.AsignarControlAdaptable(cmd_, false, false, false, true, 1, 1);
}

// Two flags make each part run once, so showing the window again neither adds the column twice nor
// repeats the rows.
void frmUT_ListaErrores::showEvent(QShowEvent* evento) {
  if (!cargado_) Cargar();
  QDialog::showEvent(evento);
  if (!construido_) Construir();
}

void frmUT_ListaErrores::Construir() {
  PunteroEspera espera;
  construido_ = true;
  filas_.clear();
  // With no report or no server filas_ stays empty, and so does the list.
  if (informe_ && servidor_) filas_ = colFilasListaErrores(*informe_, TextosListaErrores::desdeServidor(*servidor_));
  for (const FilaListaErrores& f : std::as_const(filas_))
    lista_->booAgregarFila({f.strTexto}, QString(), f.booImagen ? 1 : -1, f.booNegrita);
}

// Serves two signals and therefore asks the tree for the selection instead of taking a row. An
// empty selection clears the help text.
void frmUT_ListaErrores::Seleccionado() {
  const QList<QTreeWidgetItem*> elegidas = lsv_->selectedItems();
  ayuda_->setText(elegidas.isEmpty() ? QString() : elegidas.first()->text(0));
}

// A missing row or one without text opens no message.
void frmUT_ListaErrores::DobleClick(QTreeWidgetItem* fila) {
  if (fila && !fila->text(0).isEmpty()) informar(windowTitle(), fila->text(0));
}

// Prints from filas_ and not from the tree, under the title the window has at that moment. Pages
// are divided beforehand by colPaginasListado, which is why the loop below only has to ask for the
// breaks.
void frmUT_ListaErrores::ImprimirLista() {
  PunteroEspera espera;
  const QString titulo = windowTitle();
  clsImpresionVQ impresion;
  impresion.ImpresionOnLine();
  impresion.OrientacionVertical();
  impresion.strIdioma(u"C"_s);
  impresion.intTamañoLetra(8);
  // Without an installed printer the listing printer offers a PDF file.
  if (!impresion.booIniciarImpresion(QPrinterInfo::defaultPrinterName())) return;
  const QList<PaginaListado> paginas = colPaginasListado(titulo, filas_);
  for (qsizetype p = 0; p < paginas.size(); ++p) {
    // Breaks go between pages, not before the first: three pages ask for two new ones.
    if (p > 0) impresion.voidNuevaPagina();
    for (const LineaListado& l : paginas[p]) impresion.voidImprimirLinea(l.strTexto, l.booNegrita, l.booSubrayado);
  }
  impresion.voidFinalizarImpresion();
}

void frmUT_ListaErrores::resizeEvent(QResizeEvent* evento) {
  QDialog::resizeEvent(evento);
  // Ignored until Cargar has registered the controls with the layout manager.
  if (cargado_) manejador_.Resize(this);
}

// accept() and reject() both end here in Qt, so this one place covers the ways of closing. A
// window that was never loaded writes nothing, since it has no settings read yet, and guardado_
// limits the writing to one time.
void frmUT_ListaErrores::done(int resultado) {
  if (cargado_ && !guardado_) {
    guardado_ = true;
    lista_->GuardarConfiguracion(ficheroIni_);
  }
  QDialog::done(resultado);
}

}  // namespace quelt
