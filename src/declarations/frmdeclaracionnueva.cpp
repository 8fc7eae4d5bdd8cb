/*
 * A wizard that gathers what is needed to create a declaration; it creates nothing itself. Step 0
 * asks for the mode, and from there the user goes either to step 1, the model, or to step 2, an
 * existing declaration to start from. MostrarPaso prepares each step, and booValidarEstado both
 * checks the answer and stores it in the fields the caller reads after exec. Those fields count
 * only when booAceptar is true.
 */
#include "declarations/frmdeclaracionnueva.h"

#include "common/interaccionusuario.h"
#include "common/rutas.h"
#include "controls/controlesventana.h"
#include "controls/rotulosventana.h"
#include "declarations/frmdeclaracion_escoger.h"
#include "declarations/logic/catalogodeclaraciones.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace quelt {
namespace {
const QString kGrupo = u"DECLARACION_NUEVA"_s;

// A page of the wizard: its question lbl(pregunta) over `opciones` options
// `nombre`(0..), captioned by the screen definition.
QWidget* pagina(int pregunta, int opciones, QList<QRadioButton*>& botones, const QString& nombre) {
  auto* p = new QWidget;
  auto* caja = new QVBoxLayout(p);
  caja->addWidget(nombrado(new QLabel(p), u"lbl"_s, pregunta));
  // A group that allows no option selected, so each page can start empty.
  auto* grupo = new QButtonGroup(p);
  grupo->setExclusive(false);
  for (int i = 0; i < opciones; ++i) {
    auto* b = nombrado(new QRadioButton(p), nombre, i);
    caja->addWidget(b);
    grupo->addButton(b, i);
    botones << b;
    QObject::connect(b, &QRadioButton::toggled, p, [botones, b](bool marcado) {
      if (!marcado) return;
      for (QRadioButton* otro : botones)
        if (otro != b) otro->setChecked(false);
    });
  }
  caja->addStretch();
  return p;
}
}  // namespace

frmDeclaracionNueva::frmDeclaracionNueva(EntornoDeclaraciones entorno, QWidget* parent)
    : QDialog(parent), entorno_(std::move(entorno)) {
  setObjectName(u"frmDeclaracionNueva"_s);
  // The choice runs through a replaceable function, and the default opens the selection dialog. It
  // returns null when that is cancelled, which EscogerDeclaracion treats as no new choice.
  escoger = [this](CatalogoDeclaraciones* catalogo) -> std::shared_ptr<CabeceraDeclaracion> {
    frmDeclaracion_Escoger elegir(entorno_, catalogo, this);
    elegir.exec();
    return elegir.booAceptar ? elegir.objDeclaracion : nullptr;
  };

  auto* raiz = new QVBoxLayout(this);
  paginas_ = new QStackedWidget(this);
  raiz->addWidget(paginas_);
  // Pages must be added in step order, because MostrarPaso uses the step number as the page index:
  // 0 mode, 1 model, 2 base declaration.
  paginas_->addWidget(pagina(0, 3, optModo_, u"optModo"_s));
  paginas_->addWidget(pagina(1, 4, optModelo_, u"optModelo"_s));
  auto* base = new QWidget;
  auto* cajaBase = new QVBoxLayout(base);
  cajaBase->addWidget(nombrado(new QLabel(base), u"lbl"_s, 2));
  lblDeclaracion_ = nombrado(new QLabel(base), u"lblDeclaracion"_s);
  cajaBase->addWidget(lblDeclaracion_);
  auto* escogerBoton = nombrado(new QPushButton(base), u"cmdEscoger"_s, 0);
  cajaBase->addWidget(escogerBoton);
  cajaBase->addStretch();
  paginas_->addWidget(base);
  connect(escogerBoton, &QPushButton::clicked, this, &frmDeclaracionNueva::EscogerDeclaracion);

  auto* botones = new QHBoxLayout;
  botones->addStretch();
  // The caption of cmd(1) is the step's (MostrarPaso).
  for (int i = 0; i <= 2; ++i) {
    auto* b = nombrado(new QPushButton(this), u"cmd"_s, i);
    b->setAutoDefault(false);
    botones->addWidget(b);
    cmd_ << b;
  }
  raiz->addLayout(botones);
  connect(cmd_[0], &QPushButton::clicked, this, &frmDeclaracionNueva::Anterior);
  connect(cmd_[1], &QPushButton::clicked, this, &frmDeclaracionNueva::Siguiente);
  connect(cmd_[2], &QPushButton::clicked, this, [this] {
    booAceptar = false;
    reject();
  });
  PonerRotulos(this, entorno_.servidor, kGrupo);
  // Comes after the pages, the buttons and escoger are set up, since MostrarPaso works on them.
  MostrarPaso(0);
}

void frmDeclaracionNueva::mensaje(int numero) {
  informar(windowTitle(), entorno_.strMensaje(kGrupo, numero));
}

// Entering a step discards the answers given on it before, so going back and forward never shows
// an old choice.
void frmDeclaracionNueva::MostrarPaso(int n) {
  paso_ = n;
  paginas_->setCurrentIndex(n);
  cmd_[2]->setEnabled(true);
  cmd_[0]->setEnabled(n != 0);
  cmd_[1]->setEnabled(true);
  // The button shows message 4 on the first step, where another step follows, and message 5 on the
  // other two, where it finishes the wizard.
  cmd_[1]->setText(entorno_.strMensaje(kGrupo, n == 0 ? 4 : 5));
  if (n == 0)
    for (QRadioButton* b : std::as_const(optModo_)) b->setChecked(false);
  if (n == 1)
    for (QRadioButton* b : std::as_const(optModelo_)) b->setChecked(false);
  if (n == 2) {
    lblDeclaracion_->clear();
    // The earlier file and entry are dropped before the chooser opens, so cancelling it leaves the
    // step empty and booValidarEstado refuses to finish.
    strFichero.clear();
    objDeclaracionBase.reset();
    mensaje(6);
    EscogerDeclaracion();
  }
}

void frmDeclaracionNueva::Anterior() {
  booAceptar = false;
  // Steps 1 and 2 are both reached directly from step 0, so going back always means step 0.
  if (paso_ != 0) MostrarPaso(0);
}

void frmDeclaracionNueva::Siguiente() {
  booAceptar = false;
  if (!booValidarEstado()) return;
  if (paso_ == 0) {
    // lngModo has just been set by booValidarEstado: mode 0 goes on to the model, modes 1 and 2 to
    // the base declaration.
    MostrarPaso(lngModo == 0 ? 1 : 2);
    return;
  }
  booAceptar = true;
  accept();
}

// Besides checking, this stores the step's answer in lngModo, lngModelo or strFichero, so it must
// run before those are used. A missing answer shows a message and returns false, which keeps the
// wizard on its step.
bool frmDeclaracionNueva::booValidarEstado() {
  // Gives the index of the first checked option, or -1 when none is.
  auto marcada = [](const QList<QRadioButton*>& opciones) {
    for (int i = 0; i < opciones.size(); ++i)
      if (opciones[i]->isChecked()) return i;
    return -1;
  };
  switch (paso_) {
    case 0: lngModo = marcada(optModo_); if (lngModo < 0) { mensaje(1); return false; } return true;
    case 1: lngModelo = marcada(optModelo_); if (lngModelo < 0) { mensaje(1); return false; } return true;
    default: {
      const QString f = strFichero.trimmed();
      if (f.isEmpty()) { mensaje(2); return false; }
      if (!booExisteFichero(f)) { mensaje(3); return false; }
      // The trimmed path replaces the original, so the caller gets exactly the name that was found
      // to exist.
      strFichero = f;
      return true;
    }
  }
}

void frmDeclaracionNueva::EscogerDeclaracion() {
  // Mode 1 picks from the catalogue entorno_.anterior; any other mode reaching this step picks
  // from entorno_.actual.
  CatalogoDeclaraciones* catalogo = lngModo == 1 ? entorno_.anterior : entorno_.actual;
  if (!catalogo || !escoger) return;
  std::shared_ptr<CabeceraDeclaracion> elegida = escoger(catalogo);
  // Cancelling keeps whatever was chosen earlier on this step.
  if (!elegida) return;
  objDeclaracionBase = elegida;
  // The entry holds a file name relative to its catalogue, so the folder is added here;
  // booValidarEstado and the caller work with the full path.
  strFichero = strComponerRuta(catalogo->strRutaDeclaraciones(), elegida->strFichero);
  lblDeclaracion_->setText(u"\r\n\r\n"_s + elegida->strNif + u" - "_s + elegida->strNombre + u"\r\n\r\n"_s +
                           strFichero);
}

}  // namespace quelt
