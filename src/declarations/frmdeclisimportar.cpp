/*
 * Lists the importable declaration files of a chosen folder as checkable rows and copies the
 * checked ones into the data folder. The first showing queues CargarArchivos and each folder
 * change runs it again, refilling colArchivos, claves_ and the tree together. Importar goes from
 * the checked rows through claves_ back to the entries, sets aside the declarations that are open
 * and copies the rest. Loading and copying block the selector, and reject and closeEvent look at
 * that flag before letting the dialog go.
 */
#include "declarations/frmdeclisimportar.h"

#include "controls/logic/iniusuario.h"
#include "common/interaccionusuario.h"
#include "common/rutas.h"
#include "declarations/copiaconprogreso.h"
#include "declarations/logic/ficherosdeclaracion.h"
#include "declarations/selectorcarpeta.h"
#include "sibling/textosprograma.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace quelt {
namespace {
const QString kGrupo = u"IMPORTAR"_s;
const QString kLista = u"LV_IMPORTAR"_s;
// Zero-based place of the file name, the fourth text given to each row in CargarArchivos. Importar
// uses that text as the key into claves_, so a change in the column order must change this too.
constexpr int kColumnaFichero = 3;

// The INI counts columns from 1: tree column 0 is kept in section "LV_IMPORTAR - Columna1".
QString seccionColumna(int i) { return kLista + u" - Columna"_s + QString::number(i); }
}  // namespace

frmDecLisImportar::frmDecLisImportar(EntornoDeclaraciones entorno, QWidget* parent)
    : QDialog(parent), entorno_(std::move(entorno)) {
  setObjectName(u"frmDecLisImportar"_s);
  setWindowTitle(entorno_.strMensaje(kGrupo, 1));
  auto* raiz = new QVBoxLayout(this);
  carpeta_ = new SelectorCarpeta(this);
  carpeta_->EstablecerTextoNueva(entorno_.strMensaje(u"EXPORTAR"_s, 2), entorno_.strMensaje(u"EXPORTAR"_s, 3));
  raiz->addWidget(carpeta_);
  lv_ = new QTreeWidget(this);
  lv_->setObjectName(u"lv"_s);
  lv_->setRootIsDecorated(false);
  lv_->setHeaderLabels({entorno_.strMensaje(kGrupo, 5), entorno_.strMensaje(kGrupo, 6),
                        entorno_.strMensaje(kGrupo, 7), entorno_.strMensaje(kGrupo, 8)});
  lv_->setSortingEnabled(true);
  // Column -1 means no sort column, so the rows stay in reading order until the user clicks a
  // header.
  lv_->sortByColumn(-1, Qt::AscendingOrder);
  for (int i = 0; i < lv_->columnCount(); ++i) {
    const int ancho = strLeerIni(entorno_.strFicheroIniPrograma, seccionColumna(i + 1), u"Ancho"_s, u"0"_s).toInt();
    // A missing or non-numeric width reads as 0 and leaves the column at its default.
    if (ancho > 0) lv_->setColumnWidth(i, ancho);
  }
  raiz->addWidget(lv_);
  pgb_ = new QProgressBar(this);
  pgb_->setVisible(false);
  raiz->addWidget(pgb_);
  auto* botones = new QHBoxLayout;
  cmdSel_ = new QPushButton(u"*.*"_s, this);
  cmdSel_->setObjectName(u"cmdSel"_s);
  cmdSel_->setToolTip(entorno_.strMensaje(kGrupo, 2));
  botones->addWidget(cmdSel_);
  botones->addStretch();
  for (int i = 0; i < 2; ++i) {
    cmd_[i] = new QPushButton(entorno_.strMensaje(kGrupo, 3 + i), this);
    cmd_[i]->setObjectName(u"cmd%1"_s.arg(i));
    cmd_[i]->setAutoDefault(false);
    botones->addWidget(cmd_[i]);
  }
  cmdSel_->setAutoDefault(false);
  raiz->addLayout(botones);
  connect(cmdSel_, &QPushButton::clicked, this, &frmDecLisImportar::SeleccionarTodas);
  connect(cmd_[0], &QPushButton::clicked, this, &frmDecLisImportar::Importar);
  connect(cmd_[1], &QPushButton::clicked, this, &frmDecLisImportar::reject);

  QString carpeta = strLeerIni(entorno_.strFicheroIniPrograma, kGrupo, u"CARPETA"_s, u"C:\\"_s);
  // Done before the connection below, so restoring the folder does not start a load while the
  // dialog is still being built; the first load waits for showEvent.
  if (!booExisteDirectorio(carpeta) || !carpeta_->EstablecerCarpeta(carpeta, false))
    carpeta_->EstablecerCarpeta(u"C:\\"_s, false);
  connect(carpeta_, &SelectorCarpeta::carpetaCambiada, this, &frmDecLisImportar::CargarArchivos);
}

frmDecLisImportar::~frmDecLisImportar() = default;

void frmDecLisImportar::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  // Only the first showing loads the list. Showing the dialog again keeps the rows and their check
  // marks.
  if (!pendiente_) return;
  pendiente_ = false;
  // The list is read once the window is on screen.
  QTimer::singleShot(0, this, &frmDecLisImportar::CargarArchivos);
}

void frmDecLisImportar::CargarArchivos() {
  // Cleared here as well, so a load requested before the first showing is not repeated by
  // showEvent.
  pendiente_ = false;
  // The progress callback below processes events, so the user can press Cancel or close the window
  // in mid-load; the block makes reject and closeEvent turn that down.
  carpeta_->setBloqueado(true);
  EscribirIni(entorno_.strFicheroIniPrograma, kGrupo, u"UNIDAD"_s, carpeta_->strUnidad());
  EscribirIni(entorno_.strFicheroIniPrograma, kGrupo, u"CARPETA"_s, carpeta_->strCarpeta());
  QApplication::setOverrideCursor(Qt::WaitCursor);
  lv_->clear();
  colArchivos.clear();
  claves_.clear();
  // Without entorno_.actual nothing is read and the list is left empty.
  if (entorno_.actual) {
    colArchivos = colLeerImportables(carpeta_->strCarpeta(), *entorno_.actual, [this](qint32 i, qint32 n) {
      pgb_->setRange(0, n);
      pgb_->setValue(i);
      pgb_->setVisible(true);
      QCoreApplication::processEvents();
    });
  }
  // With sorting on, every new row would be placed in order as it is inserted. Turning it on again
  // after the loop sorts once, by the column the user had chosen.
  lv_->setSortingEnabled(false);
  for (qsizetype i = 0; i < colArchivos.size(); ++i) {
    const CabeceraDeclaracion& e = *colArchivos[i];
    // The position in colArchivos, not the row number: the third file read maps to 2 wherever
    // sorting puts its row.
    claves_.insert(e.strFichero, i);
    auto* fila = new QTreeWidgetItem(lv_, {e.strNif, e.strNombre, e.strFecha, e.strFichero});
    fila->setFlags(fila->flags() | Qt::ItemIsUserCheckable);
    fila->setCheckState(0, Qt::Unchecked);
  }
  lv_->setSortingEnabled(true);
  pgb_->setVisible(false);
  QApplication::restoreOverrideCursor();
  carpeta_->setBloqueado(false);
}

void frmDecLisImportar::SeleccionarTodas() {
  for (int i = 0; i < lv_->topLevelItemCount(); ++i) lv_->topLevelItem(i)->setCheckState(0, Qt::Checked);
}

void frmDecLisImportar::Importar() {
  carpeta_->setBloqueado(true);
  cmd_[0]->setEnabled(false);
  cmd_[1]->setEnabled(false);
  const QString origen = carpeta_->strCarpeta();
  QStringList elegidos;
  for (int i = 0; i < lv_->topLevelItemCount(); ++i)
    if (lv_->topLevelItem(i)->checkState(0) == Qt::Checked) {
      // The row leads to its entry by file name, whatever order is shown.
      const auto posicion = claves_.constFind(lv_->topLevelItem(i)->text(kColumnaFichero));
      if (posicion != claves_.constEnd()) elegidos << colArchivos[*posicion]->strFichero;
    }
  if (elegidos.isEmpty()) {
    informar(windowTitle(), entorno_.strMensaje(kGrupo, 9));
  } else if (preguntar(windowTitle(), entorno_.strMensaje(kGrupo, 10), Botones::SiNo, Respuesta::Si) ==
             Respuesta::Si) {
    // Set once the user agrees; it stays readable after closing and is what closes the dialog
    // below. With nothing checked, or a No, the dialog remains open.
    booAceptar = true;
    QStringList libres;
    for (const QString& f : std::as_const(elegidos)) {
      // The copy goes into the data folder, where this declaration is in use, so it is reported
      // with its path there and left out while the others go on.
      if (entorno_.booAbierta(f))
        informar(strTextoPrograma(u"DECLARACIONES"_s, 13),
                 strTextoPrograma(u"DECLARACIONES"_s, 14) + u"\r\n"_s +
                     strComponerRuta(entorno_.strCarpetaDatos(), f));
      else
        libres << f;
    }
    CopiarConProgreso(pgb_, libres, origen, entorno_.strCarpetaDatos(), entorno_.actual);
  }
  cmd_[0]->setEnabled(true);
  cmd_[1]->setEnabled(true);
  carpeta_->setBloqueado(false);
  if (booAceptar) {
    // accept() does not pass through reject(), so the widths have to be saved here too.
    guardarAnchos();
    accept();
  }
}

// Writes the sections the constructor reads: the width of tree column 2 goes to "LV_IMPORTAR -
// Columna3", key Ancho.
void frmDecLisImportar::guardarAnchos() {
  EscribirIni(entorno_.strFicheroIniPrograma, kLista + u" - Configuracion"_s, u"Columnas"_s,
              QString::number(lv_->columnCount()));
  for (int i = 0; i < lv_->columnCount(); ++i)
    EscribirIni(entorno_.strFicheroIniPrograma, seccionColumna(i + 1), u"Ancho"_s,
                QString::number(lv_->columnWidth(i)));
}

// The Cancel button and the Escape key both end here, so one check covers them and the widths are
// saved on either way out.
void frmDecLisImportar::reject() {
  if (carpeta_->booBloqueado()) return;
  guardarAnchos();
  QDialog::reject();
}

void frmDecLisImportar::closeEvent(QCloseEvent* evento) {
  if (carpeta_->booBloqueado()) {
    evento->ignore();
    return;
  }
  // For a visible dialog the base class calls reject(), so closing from the title bar saves the
  // widths as well.
  QDialog::closeEvent(evento);
}

}  // namespace quelt
