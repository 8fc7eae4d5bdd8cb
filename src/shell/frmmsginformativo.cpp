/*
 * Shows an HTML notice that can be printed and, when the check box is offered, silenced for later
 * runs. Inicializar() sets the title, document and INI key for a type of window; Mostrar() then
 * consults the INI, fills the controls and runs the dialog modally. The language has to be set
 * before Inicializar(), because the title and the document path are fixed there, while the
 * captions are chosen at showing time.
 */
#include "shell/frmmsginformativo.h"

#include "controls/logic/iniusuario.h"
#include "common/rutas.h"
#include "shell/logic/aplicacion.h"
#include "shell/logic/punteroespera.h"
#include "sibling/textosprograma.h"

#include <QCheckBox>
#include <QFile>
#include <QGridLayout>
#include <QPrinter>
#include <QPushButton>
#include <QTextBrowser>

namespace quelt {
namespace {

const QString kSeccion = QStringLiteral("Ventanas Informativas");

}  // namespace

frmMsgInformativo::frmMsgInformativo(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmMsgInformativo"));
  setSizeGripEnabled(true);
  rtb_ = new QTextBrowser(this);
  rtb_->setObjectName(QStringLiteral("rtb"));
  // A clicked link is not followed, so the notice can't be replaced by another page.
  rtb_->setOpenLinks(false);
  cmd_ = new QPushButton(this);
  cmd_->setObjectName(QStringLiteral("cmd"));
  cmd_->setDefault(true);
  cmdImprimir_ = new QPushButton(this);
  cmdImprimir_->setObjectName(QStringLiteral("cmdImprimir"));
  chk_ = new QCheckBox(this);
  chk_->setObjectName(QStringLiteral("chk"));

  // The text grows with the window; the buttons and the box keep to the
  // bottom edge, the accept button to the right one.
  auto* capa = new QGridLayout(this);
  capa->addWidget(rtb_, 0, 0, 1, 4);
  capa->addWidget(chk_, 1, 0);
  capa->addWidget(cmdImprimir_, 1, 1);
  // Column 2 holds nothing and takes the spare width, which keeps the accept button at the right.
  capa->setColumnStretch(2, 1);
  capa->addWidget(cmd_, 1, 3);
  capa->setRowStretch(0, 1);
  resize(640, 480);

  connect(cmd_, &QPushButton::clicked, this, &frmMsgInformativo::aceptar);
  connect(cmdImprimir_, &QPushButton::clicked, this, &frmMsgInformativo::imprimir);
}

frmMsgInformativo::~frmMsgInformativo() = default;

// Type 1 is the one handled here; with another value the fields keep what they held before.
void frmMsgInformativo::Inicializar(int p_lngTipoVentana, bool p_booMostrarChek) {
  if (p_lngTipoVentana != 1) return;
  // Any value other than "E", an empty one included, selects the CAS title and the _C document.
  const bool euskera = strIdioma == u"E";
  strTitulo = strTextoPrograma(QStringLiteral("PROGRAMA"), 6, euskera ? QStringLiteral("EUS") : QStringLiteral("CAS"));
  strDocumento = strComponerRuta(strCarpetaPrograma(),
                                 euskera ? QStringLiteral("_HTML\\Info-Domiciliacion_E.html")
                                         : QStringLiteral("_HTML\\Info-Domiciliacion_C.html"));
  strClave = QStringLiteral("InfoDomiciliacion");
  booMostrarCheck = p_booMostrarChek;
}

// Without the check box the INI is not consulted, so a stored "N" does not hide the notice. With
// it, just an exact "N" does; the default for a missing entry is empty, which shows it.
bool frmMsgInformativo::booDebeMostrarse() const {
  if (!booMostrarCheck) return true;
  return strLeerIni(strRutaIniPrograma(), kSeccion, strClave, QString()) != u"N";
}

void frmMsgInformativo::Mostrar() {
  if (!booDebeMostrarse()) return;
  cargar();
  exec();
}

void frmMsgInformativo::cargar() {
  const bool euskera = strIdioma == u"E";
  const QString idioma = euskera ? QStringLiteral("EUS") : QStringLiteral("CAS");
  cmd_->setText(strTextoPrograma(QStringLiteral("PROGRAMA"), 9, idioma));
  chk_->setText(strTextoPrograma(QStringLiteral("PROGRAMA"), 10, idioma));
  cmdImprimir_->setText(strTextoPrograma(QStringLiteral("PROGRAMA"), 11, idioma));
  chk_->setVisible(booMostrarCheck);
  // A missing document leaves the box empty.
  QFile documento(rutaNativa(strDocumento));
  if (!strDocumento.isEmpty() && documento.open(QIODevice::ReadOnly)) {
    rtb_->setHtml(QString::fromUtf8(documento.readAll()));
  } else {
    rtb_->clear();
  }
  setWindowTitle(strTitulo);
}

void frmMsgInformativo::aceptar() {
  // The choice is stored only through this button: closing the dialog another way with the box
  // ticked writes nothing, and the notice comes back next time.
  if (booMostrarCheck && chk_->isChecked())
    EscribirIni(strRutaIniPrograma(), kSeccion, strClave, QStringLiteral("N"));
  accept();
}

void frmMsgInformativo::imprimir() {
  PunteroEspera espera;
  QPrinter impresora;
  // A failed print shows nothing.
  if (impresora.isValid()) rtb_->print(&impresora);
}

}  // namespace quelt
