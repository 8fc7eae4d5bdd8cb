#pragma once

#include "pages/template/logic/disenopagina.h"

#include <QList>
#include <QPair>

class QWidget;

namespace quelt {

// Builds the widgets of a layout inside a window: each control where its row
// puts it (twips made pixels at 15 to the pixel), with its caption in the
// current language, its state and its place in the tab order. Controls are
// named as the layout names them; members of a control array carry their
// index in the property "Index".
class ConstructorPagina {
 public:
  using Control = QPair<const ControlDiseno*, QWidget*>;

  // The widgets made, in the layout's order of creation (the window first).
  static QList<Control> Construir(const DisenoPagina& diseno, QWidget& ventana);

 private:
  static QWidget* crear(const ControlDiseno& fila, QWidget* padre);
};

}  // namespace quelt
