/*
 * Shows one catalogue in a list and hands the chosen entry back through booAceptar and
 * objDeclaracion, which the caller reads once exec returns. The first button and the list's own
 * open request both end in Aceptar, while the second button clears the answer and rejects. A popup
 * menu offers the properties of the selected entry and the sort order.
 */
#include "declarations/frmdeclaracion_escoger.h"

#include "common/interaccionusuario.h"
#include "controls/controlesventana.h"
#include "controls/rotulosventana.h"
#include "declarations/listacatalogo.h"
#include "declarations/logic/catalogodeclaraciones.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace quelt {
namespace {
const QString kPantalla = u"ESCOGER_DECLARACION"_s;
}

// The parameter is moved into entorno_, so the body must read the member and not the parameter.
frmDeclaracion_Escoger::frmDeclaracion_Escoger(EntornoDeclaraciones entorno, CatalogoDeclaraciones* catalogo,
                                               QWidget* parent)
    : QDialog(parent), entorno_(std::move(entorno)), catalogo_(catalogo) {
  setObjectName(u"frmDeclaracion_Escoger"_s);
  auto* raiz = new QVBoxLayout(this);
  lv_ = new ListaCatalogo(entorno_.servidor, entorno_.strFicheroIniPrograma, kPantalla, this);
  lv_->EstablecerCatalogo(catalogo_);
  lv_->setSelectionMode(QAbstractItemView::SingleSelection);
  lv_->setContextMenuPolicy(Qt::CustomContextMenu);
  raiz->addWidget(lv_);
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  for (int i = 0; i < 2; ++i) {
    cmd_[i] = nombrado(new QPushButton(this), u"cmd"_s, i);
    cmd_[i]->setAutoDefault(false);
    botones->addWidget(cmd_[i]);
  }
  raiz->addLayout(botones);
  connect(cmd_[0], &QPushButton::clicked, this, &frmDeclaracion_Escoger::Aceptar);
  connect(cmd_[1], &QPushButton::clicked, this, [this] {
    booAceptar = false;
    objDeclaracion.reset();
    reject();
  });
  connect(lv_, &ListaCatalogo::abrirPedido, this, &frmDeclaracion_Escoger::Aceptar);

  auto* menu = new QMenu(this);
  // The action is made without text; PonerRotulos below runs after the buttons and menu entries
  // exist and carry their names.
  QAction* propiedades =
      nombrado(menu->addAction(QString(), this, &frmDeclaracion_Escoger::Propiedades), u"mnuPU"_s, 2);
  nombrado(menu->addMenu(lv_->menuOrden()), u"mnuPU"_s, 4);
  connect(lv_, &QWidget::customContextMenuRequested, this, [this, menu, propiedades](const QPoint& p) {
    // The selection is looked at on each right click, so Propiedades is enabled for the rows
    // selected at that moment.
    propiedades->setEnabled(!lv_->colFicherosSeleccionados().isEmpty());
    menu->popup(lv_->viewport()->mapToGlobal(p));
  });

  // The captions are the screen definition's; the window's, a message.
  PonerRotulos(this, entorno_.servidor, kPantalla);
  setWindowTitle(entorno_.strMensaje(kPantalla, 1));
  // The catalogue is refreshed before the list is sorted by its current order field.
  Calcular();
  lv_->OrdenarLista(lv_->lngOrdenCampo());
}

// Indexes other than 0 and 1 give nullptr instead of reading past the array.
QPushButton* frmDeclaracion_Escoger::boton(int i) const { return (i == 0 || i == 1) ? cmd_[i] : nullptr; }

void frmDeclaracion_Escoger::Calcular() {
  if (catalogo_) catalogo_->Refresh();
}

void frmDeclaracion_Escoger::Mem_Pan(const QString& p_strFichero) { lv_->Mem_Pan({p_strFichero}); }

void frmDeclaracion_Escoger::Aceptar() {
  booAceptar = false;
  // With nothing selected, value(0) yields an empty name. When no entry is found the dialog stays
  // open and booAceptar remains false.
  objDeclaracion = lv_->objEntrada(lv_->colFicherosSeleccionados().value(0));
  if (!objDeclaracion) return;
  booAceptar = true;
  accept();
}

void frmDeclaracion_Escoger::Propiedades() {
  const auto e = lv_->objEntrada(lv_->colFicherosSeleccionados().value(0));
  if (!e) return;
  const QStringList lineas = colLineasPropiedades(entorno_.servidor, *e);
  // The report callback is optional; without it the same lines go into a message box, one per row.
  if (entorno_.mostrarInforme) entorno_.mostrarInforme(windowTitle(), lineas);
  else informar(windowTitle(), lineas.join(u"\n"_s));
}

}  // namespace quelt
