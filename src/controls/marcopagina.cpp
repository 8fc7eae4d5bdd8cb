#include "controls/marcopagina.h"

#include "controls/logic/colocacionventana.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>

namespace quelt {
namespace {

// The MDI area of the program's main window, when it shows one.
QMdiArea* areaPrincipal() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* principal = qobject_cast<QMainWindow*>(w); principal && principal->isVisible())
      if (auto* area = qobject_cast<QMdiArea*>(principal->centralWidget())) return area;
  return nullptr;
}

}  // namespace

void MarcoPagina::Mostrar() {
  if (!pagina_) return;
  if (QMdiArea* area = areaPrincipal(); area && !pagina_->isModal()) {
    auto* marco = new QMdiSubWindow;
    marco->setAttribute(Qt::WA_DeleteOnClose, false);
    marco->setWidget(pagina_);
    area->addSubWindow(marco);
    marco_ = marco;
    // Its whole form and buttons in view where the area is large enough (the
    // frame's size is known once it is inside the area).
    marco->setGeometry(rectVentanaHija(marco->sizeHint(), area->viewport()->rect()));
    marco->show();
  } else {
    pagina_->show();
  }
}

void MarcoPagina::Ocultar() {
  if (QMdiSubWindow* marco = marco_) {
    marco->hide();
    if (QMdiArea* area = marco->mdiArea()) area->removeSubWindow(marco);
  }
  if (pagina_) pagina_->hide();
}

void MarcoPagina::Soltar() {
  if (QMdiSubWindow* marco = marco_) {
    if (pagina_ && pagina_->parentWidget()) pagina_->setParent(nullptr);
    delete marco;
  }
}

}  // namespace quelt
