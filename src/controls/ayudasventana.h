#pragma once

#include <QString>

class QWidget;

namespace quelt {

// Helpers that every page calls to lay out its work area and to move the
// focus. Sizes are twips (15 to the pixel).

// Centres the page's frame "FRAAREA" in the space of the widget that holds
// it (its top left corner kept in view when the space is smaller), then the
// container of that name (when one is given) within the control that holds
// it. A missing frame or container is
// reported; the lock request has no effect (there is no read-only mode).
void CentrarFormulario(QWidget* p_Form, const QString& p_strContenedor, bool p_booBloquear);

// Places the control in the middle of a space of that width and height
// (twips); a control wider than the space gets a negative left.
void CentrarControl(QWidget* p_Control, qint32 p_lngWidth, qint32 p_lngHeight);

// Puts the focus on element p_intIndice of a control array (a member of the
// window named so, with that index); a missing, hidden or disabled element
// is passed over.
void PonerFoco(QWidget* p_Form, const QString& p_strArray, int p_intIndice);

// The focus on one control, when it is visible and enabled.
void PonerFocoEn(QWidget* control);

// The same for an array held by the page itself (a list of widget pointers).
template <class Lista>
void PonerFoco(const Lista& p_colControles, int p_intIndice) {
  if (p_intIndice < 0 || p_intIndice >= p_colControles.size()) return;
  PonerFocoEn(p_colControles[p_intIndice]);
}

}  // namespace quelt
