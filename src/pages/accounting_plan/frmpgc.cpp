/*
 * Builds the wizard's window and carries out what AsistentePGC asks of it through VistaPGC. Clicks
 * go from the buttons straight to the logic object, which answers by calling back here to switch
 * panels, set captions and fill lists. The five step panels exist from the start, and MostrarPanel
 * leaves one visible. Mostrar sets the captions and the screen definition before the logic shows
 * its first step, since that step then sets the title and button texts itself.
 */
#include "pages/accounting_plan/frmpgc.h"

#include "controls/logic/avisosservidor.h"
#include "controls/controlesventana.h"
#include "controls/rotulosventana.h"
#include "pages/accounting_plan/logic/asistentepgc.h"
#include "pages/accounting_plan/logic/entornopgc.h"
#include "sibling/definicionpantalla.h"
#include "sibling/servidoraplicaciones.h"
#include "sibling/ui/agenteinterface.h"

#include <QApplication>
#include <QFont>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace quelt {

const QString frmPGC::kPantalla = u"PGC"_s;

frmPGC::frmPGC(EntornoPGC& entorno, QWidget* padre) : QDialog(padre), entorno_(entorno) {
  setObjectName(u"frmPGC"_s);
  resize(720, 480);
  auto* raiz = new QVBoxLayout(this);
  lblTitulo_ = nombrado(new QLabel(this), u"lblTitulo"_s, 0);
  QFont negrita = lblTitulo_->font();
  negrita.setBold(true);
  lblTitulo_->setFont(negrita);
  raiz->addWidget(lblTitulo_);
  for (int i = 0; i < 5; ++i) raiz->addWidget(construirPaso(i), 1);
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  for (int i = 0; i < 3; ++i) {
    cmd_[i] = nombrado(new QPushButton(this), u"cmd"_s, i);
    // QDialog makes push buttons auto-default, so Enter could press one by accident; the other
    // buttons here switch it off too.
    cmd_[i]->setAutoDefault(false);
    botones->addWidget(cmd_[i]);
    // logica_ does not exist yet at this point. The lambda reads it at click time, after the
    // constructor has finished.
    connect(cmd_[i], &QPushButton::clicked, this, [this, i] { logica_->cmd_Click(i); });
  }
  raiz->addLayout(botones);
  // Created last, because its constructor receives this window as its view and may already show a
  // message if the layout fails to load.
  logica_ = std::make_unique<AsistentePGC>(*this, entorno_);
}

// Defined here because unique_ptr needs the complete AsistentePGC to destroy it, and the header
// only declares that class.
frmPGC::~frmPGC() = default;

// Builds one step's panel and keeps its widgets for later calls. The label indices do not follow
// the step order: step 0 has 4 to 7, step 1 has 1, step 2 has 0, and steps 3 and 4 have 2 and 3.
QWidget* frmPGC::construirPaso(int paso) {
  auto* panel = nombrado(new QWidget(this), u"pnlPaso"_s, paso);
  pnlPaso_[paso] = panel;
  auto* caja = new QVBoxLayout(panel);
  auto etiqueta = [&](int indice) {
    auto* l = nombrado(new QLabel(panel), u"lbl"_s, indice);
    l->setWordWrap(true);
    caja->addWidget(l);
    return l;
  };
  switch (paso) {
    case 0: {
      etiqueta(4);
      auto* rejilla = new QGridLayout;
      for (int i = 0; i < 3; ++i) {
        cmdOpcion_[i] = nombrado(new QPushButton(panel), u"cmdOpcion"_s, i);
        cmdOpcion_[i]->setAutoDefault(false);
        auto* l = nombrado(new QLabel(panel), u"lbl"_s, 5 + i);
        l->setWordWrap(true);
        rejilla->addWidget(cmdOpcion_[i], i, 0);
        rejilla->addWidget(l, i, 1);
        connect(cmdOpcion_[i], &QPushButton::clicked, this, [this, i] { logica_->cmdOpcion_Click(i); });
      }
      caja->addLayout(rejilla);
      break;
    }
    case 1: {
      etiqueta(1);
      auto* fila = new QHBoxLayout;
      lblFichero_ = nombrado(new QLabel(panel), u"lblFichero"_s);
      lblFichero_->setFrameShape(QFrame::StyledPanel);
      cmdEscoger_ = nombrado(new QPushButton(panel), u"cmdEscoger"_s, 0);
      cmdEscoger_->setAutoDefault(false);
      connect(cmdEscoger_, &QPushButton::clicked, this, [this] { logica_->cmdEscoger_Click(); });
      fila->addWidget(lblFichero_, 1);
      fila->addWidget(cmdEscoger_);
      caja->addLayout(fila);
      break;
    }
    case 2: {
      etiqueta(0);
      lstEmpresas_ = nombrado(new QListWidget(panel), u"lstEmpresas"_s);
      QFont fija(u"Courier New"_s);
      fija.setStyleHint(QFont::TypeWriter);
      lstEmpresas_->setFont(fija);
      caja->addWidget(lstEmpresas_, 1);
      break;
    }
    default: {
      // Steps 3 and 4 share this branch: step 4 gives list 1, label 3 and a print button that
      // passes 1 to the logic.
      const int lista = paso - 3;
      lblLista_[lista] = etiqueta(2 + lista);
      lsv_[lista] = nombrado(new QTreeWidget(panel), u"lsv"_s, lista);
      lsv_[lista]->setRootIsDecorated(false);
      caja->addWidget(lsv_[lista], 1);
      auto* imprimir = nombrado(new QPushButton(panel), u"cmdImprimir"_s, lista);
      imprimir->setAutoDefault(false);
      connect(imprimir, &QPushButton::clicked, this, [this, lista] { logica_->cmdImprimir_Click(lista); });
      caja->addWidget(imprimir, 0, Qt::AlignRight);
      break;
    }
  }
  return panel;
}

void frmPGC::Mostrar() {
  ServidorAplicaciones* servidor = entorno_.objServidorAplicaciones();
  PonerRotulos(this, servidor, kPantalla);
  if (servidor) objDefPantalla_ = servidor->objDefPantalla(kPantalla, u"DefPantallas"_s, u"DefPantallas_DefRegistros"_s);
  if (objDefPantalla_) AgenteInterface(servidor).Inicializar(static_cast<QWidget*>(this), *objDefPantalla_);
  logica_->Form_Load();
  mostrarAvisos(servidor);
  setWindowModality(Qt::ApplicationModal);
  // Blocks until the dialog closes. Override cursors belong to the whole application, so the loop
  // after it removes those this window still has in force.
  exec();
  while (esperas_ > 0) PunteroEspera(false);
}

void frmPGC::MostrarPanel(int paso) {
  for (int i = 0; i < 5; ++i) pnlPaso_[i]->setVisible(i == paso);
}

void frmPGC::HabilitarBoton(int boton, bool habilitado) {
  if (QPushButton* b = cmd(boton)) b->setEnabled(habilitado);
}

void frmPGC::CaptionBoton(int boton, const QString& caption) {
  if (QPushButton* b = cmd(boton)) b->setText(caption);
}

void frmPGC::Titulo(const QString& titulo) { lblTitulo_->setText(titulo); }

QString frmPGC::strCaption() const { return windowTitle(); }

QString frmPGC::strFichero() const { return lblFichero_->text(); }

void frmPGC::strFichero(const QString& ruta) { lblFichero_->setText(ruta); }

void frmPGC::VaciarEmpresas() { lstEmpresas_->clear(); }

void frmPGC::AgregarEmpresa(const QString& texto) { lstEmpresas_->addItem(texto); }

int frmPGC::intNumEmpresas() const { return lstEmpresas_->count(); }

int frmPGC::intEmpresaSeleccionada() const {
  const QList<QListWidgetItem*> elegidos = lstEmpresas_->selectedItems();
  // Rows count from 0, and -1 means no selection, which the logic tests for before going forward
  // from step 2.
  return elegidos.isEmpty() ? -1 : lstEmpresas_->row(elegidos.first());
}

void frmPGC::SeleccionarEmpresa(int posicion) { lstEmpresas_->setCurrentRow(posicion); }

void frmPGC::Mem_Pan(ColeccionRegistros& registros) {
  if (!objDefPantalla_) return;
  AgenteInterface(entorno_.objServidorAplicaciones())
      .Mem_Pan(static_cast<QWidget*>(this), *objDefPantalla_, nullptr, 0, entorno_.objRegistroRaiz(), registros);
}

void frmPGC::ImprimirLista(int indice, const QString& titulo, const QString& lista) {
  ServidorAplicaciones* servidor = entorno_.objServidorAplicaciones();
  if (!servidor || !lsv(indice)) return;
  const QString encabezado = titulo.isEmpty() ? lblLista_[indice]->text() : titulo;
  AgenteInterface(servidor).ImprimirListView(encabezado, QString(), lsv_[indice], servidor->colDefLista(lista), false, 7);
  mostrarAvisos(servidor);
}

// Qt stacks override cursors, so esperas_ counts those pushed here. After true, true, false the
// count is 1 and the pointer still waits; a false at 0 is ignored, so a cursor set elsewhere is
// not popped.
void frmPGC::PunteroEspera(bool espera) {
  if (espera) {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    ++esperas_;
  } else if (esperas_ > 0) {
    QGuiApplication::restoreOverrideCursor();
    --esperas_;
  }
}

// Pending events run inside this call, clicks included, so a caller must be in a consistent state
// first.
void frmPGC::PermitirEventos() { QApplication::processEvents(); }

void frmPGC::Descargar() { done(QDialog::Accepted); }

}  // namespace quelt
