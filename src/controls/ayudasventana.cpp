#include "controls/ayudasventana.h"

#include <QApplication>
#include <QMainWindow>
#include <QPointer>
#include <QWidget>

#include "common/interaccionusuario.h"
#include "controls/controlesventana.h"
#include "controls/logic/twips.h"

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

QPointer<QWidget>& ventanaPrincipalRegistrada() {
  static QPointer<QWidget> ventana;
  return ventana;
}

QWidget* ventanaPrincipal(QWidget* pagina) {
  if (QWidget* registrada = ventanaPrincipalRegistrada()) return registrada;
  const QList<QWidget*> ventanas = QApplication::topLevelWidgets();
  for (QWidget* w : ventanas)
    if (qobject_cast<QMainWindow*>(w) && w->isVisible()) return w;
  return pagina->window();
}

}  // namespace

void EstablecerVentanaPrincipal(QWidget* ventana) { ventanaPrincipalRegistrada() = ventana; }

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
    informar(QString(), u"No se encontró el Frame: FraArea "_s);
    return;
  }
  QWidget* principal = ventanaPrincipal(p_Form);
  CentrarControl(marco, twipsDePixeles(principal->width()),
                 twipsDePixeles(principal->height()) - 500);
  if (p_strContenedor.isEmpty()) return;
  auto* contenedor = qobject_cast<QWidget*>(buscarControl(p_Form, p_strContenedor));
  if (!contenedor) {
    informar(QString(), u"No se encontró el objeto Contenedor: "_s + p_strContenedor);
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
