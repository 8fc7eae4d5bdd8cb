/*
 * Copies a given list of declaration files from the data folder to a folder chosen in a selector.
 * The constructor restores the last folder from the program INI and only then starts listening, so
 * later changes are written back. Exportar confirms, copies under a progress bar and closes;
 * closeEvent refuses while the selector is blocked.
 */
#include "declarations/frmdeclisexportar.h"

#include "controls/logic/iniusuario.h"
#include "common/interaccionusuario.h"
#include "common/rutas.h"
#include "declarations/copiaconprogreso.h"
#include "declarations/selectorcarpeta.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace quelt {
namespace {
const QString kGrupo = u"EXPORTAR"_s;
}

frmDecLisExportar::frmDecLisExportar(EntornoDeclaraciones entorno, QStringList ficheros, QWidget* parent)
    : QDialog(parent), entorno_(std::move(entorno)), ficheros_(std::move(ficheros)) {
  setObjectName(u"frmDecLisExportar"_s);
  setWindowTitle(entorno_.strMensaje(kGrupo, 1));
  auto* raiz = new QVBoxLayout(this);
  carpeta_ = new SelectorCarpeta(this);
  carpeta_->EstablecerTextoNueva(entorno_.strMensaje(kGrupo, 2), entorno_.strMensaje(kGrupo, 3));
  raiz->addWidget(carpeta_);
  pgb_ = new QProgressBar(this);
  pgb_->setVisible(false);
  raiz->addWidget(pgb_);
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  // Button 0 takes message 6 and exports, button 1 takes message 7 and cancels.
  for (int i = 0; i < 2; ++i) {
    cmd_[i] = new QPushButton(entorno_.strMensaje(kGrupo, 6 + i), this);
    cmd_[i]->setObjectName(u"cmd%1"_s.arg(i));
    cmd_[i]->setAutoDefault(false);
    botones->addWidget(cmd_[i]);
  }
  raiz->addLayout(botones);
  connect(cmd_[0], &QPushButton::clicked, this, &frmDecLisExportar::Exportar);
  connect(cmd_[1], &QPushButton::clicked, this, &QDialog::reject);

  QString carpeta = strLeerIni(entorno_.strFicheroIniPrograma, kGrupo, u"CARPETA"_s, u"C:\\"_s);
  if (!booExisteDirectorio(carpeta) || !carpeta_->EstablecerCarpeta(carpeta, false))
    carpeta_->EstablecerCarpeta(u"C:\\"_s, false);
  connect(carpeta_, &SelectorCarpeta::carpetaCambiada, this, [this](const QString& c) {
    carpeta_->setBloqueado(true);
    EscribirIni(entorno_.strFicheroIniPrograma, kGrupo, u"UNIDAD"_s, carpeta_->strUnidad());
    EscribirIni(entorno_.strFicheroIniPrograma, kGrupo, u"CARPETA"_s, c);
    carpeta_->setBloqueado(false);
  });
}

void frmDecLisExportar::Exportar() {
  carpeta_->setBloqueado(true);
  cmd_[0]->setEnabled(false);
  cmd_[1]->setEnabled(false);
  // Becomes true only when the user confirms; an empty list or a No leaves the dialog open for
  // another try.
  bool cerrar = false;
  if (ficheros_.isEmpty()) {
    informar(QString(), entorno_.strMensaje(kGrupo, 4));
  } else if (preguntar(windowTitle(), entorno_.strMensaje(kGrupo, 5), Botones::SiNo, Respuesta::Si) ==
             Respuesta::Si) {
    cerrar = true;
    CopiarConProgreso(pgb_, ficheros_, entorno_.strCarpetaDatos(), carpeta_->strCarpeta(), entorno_.actual);
  }
  cmd_[0]->setEnabled(true);
  cmd_[1]->setEnabled(true);
  carpeta_->setBloqueado(false);
  if (cerrar) accept();
}

// Exportar keeps the selector blocked for the whole copy, which draws on this dialog's progress
// bar, so a close request is dropped meanwhile.
void frmDecLisExportar::closeEvent(QCloseEvent* evento) {
  if (carpeta_->booBloqueado()) evento->ignore();
  else QDialog::closeEvent(evento);
}

}  // namespace quelt
