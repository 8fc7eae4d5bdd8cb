#include "controls/ayudasventana.h"

#include <QWidget>

#include <algorithm>

#include "common/interaccionusuario.h"
#include "controls/controlesventana.h"
#include "controls/logic/twips.h"
#include "sibling/textosprograma.h"

using namespace Qt::StringLiterals;

namespace quelt {

void CentrarControl(QWidget* p_Control, qint32 p_lngWidth, qint32 p_lngHeight) {
  if (!p_Control) return;
  const double left = (double(p_lngWidth) - twipsDePixeles(p_Control->width())) / 2.0;
  const double top = (double(p_lngHeight) - twipsDePixeles(p_Control->height())) / 2.0;
  p_Control->move(pixelesDeTwips(left), pixelesDeTwips(top));
}

void CentrarFormulario(QWidget* p_Form, const QString& p_strContenedor, bool) {
  if (!p_Form) return;
  auto* marco = qobject_cast<QWidget*>(buscarControl(p_Form, u"FRAAREA"_s));
  if (!marco) {
    informar(QString(), strTextoPrograma(u"CONTROLES"_s, 1));
    return;
  }
  // The area is centred in the space its window gives it, which is the main
  // window's only when the window fills it; an area larger than that space
  // keeps its top left corner in view.
  const QWidget* espacio = marco->parentWidget() ? marco->parentWidget() : p_Form;
  CentrarControl(marco, twipsDePixeles(espacio->width()), twipsDePixeles(espacio->height()));
  marco->move(std::max(0, marco->x()), std::max(0, marco->y()));
  if (p_strContenedor.isEmpty()) return;
  auto* contenedor = qobject_cast<QWidget*>(buscarControl(p_Form, p_strContenedor));
  if (!contenedor) {
    informar(QString(), strTextoPrograma(u"CONTROLES"_s, 2) + p_strContenedor);
    return;
  }
  if (QWidget* padre = contenedor->parentWidget())
    CentrarControl(contenedor, twipsDePixeles(padre->width()), twipsDePixeles(padre->height()));
}

void PonerFocoEn(QWidget* control) {
  if (control && control->isVisible() && control->isEnabled())
    control->setFocus(Qt::OtherFocusReason);
}

void PonerFoco(QWidget* p_Form, const QString& p_strArray, int p_intIndice) {
  PonerFocoEn(qobject_cast<QWidget*>(buscarControl(p_Form, p_strArray, p_intIndice)));
}

}  // namespace quelt
