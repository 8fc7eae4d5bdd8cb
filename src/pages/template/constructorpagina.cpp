/*
 * Turns a page's design rows into live Qt widgets inside the given window. Construir walks the
 * rows in creation order, has crear make the widgets and records them by name and index, so that
 * later rows can find their container and the tab order can find its controls. Captions are then
 * fitted and the window sized, in that sequence, because the growth of the controls enters the
 * window's size. The result pairs the rows with their widgets, and the form row with the window.
 */
#include "pages/template/constructorpagina.h"

#include "controls/anchorotulo.h"
#include "controls/controlesventana.h"
#include "controls/edtext.h"
#include "controls/logic/twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

Qt::Alignment alineacion(int codigo) {
  switch (codigo) {
    case 1: return Qt::AlignRight | Qt::AlignVCenter;
    case 2: return Qt::AlignHCenter | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
  }
}

// The separator keeps name and index apart: chk1 with 2 gives CHK1|2 and chk with 12 gives CHK|12,
// which would both be CHK12 without it. Upper case makes the lookup ignore case.
QString clave(const QString& nombre, int indice) { return nombre.toUpper() + u'|' + QString::number(indice); }

}  // namespace

QWidget* ConstructorPagina::crear(const ControlDiseno& f, QWidget* padre) {
  using T = ControlDiseno::Tipo;
  const QString texto = f.strCaption();
  QWidget* w = nullptr;
  switch (f.tipo) {
    case T::Marco:
      w = new QGroupBox(texto, padre);
      break;
    case T::Panel: {
      auto* panel = new QFrame(padre);
      panel->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
      if (!texto.isEmpty()) {
        // The panel's own caption, centred; it is no control of the page.
        auto* rotulo = new QLabel(texto, panel);
        // Code 0, which means left for a label, becomes 2 here and centres the caption.
        rotulo->setAlignment(alineacion(f.intAlineacion == 0 ? 2 : f.intAlineacion));
        rotulo->setGeometry(0, 0, pixelesDeTwips(f.lngAncho), pixelesDeTwips(f.lngAlto));
        if (f.booNegrita) {
          QFont letra = rotulo->font();
          letra.setBold(true);
          rotulo->setFont(letra);
        }
      }
      w = panel;
      break;
    }
    case T::Etiqueta: {
      auto* etiqueta = new QLabel(texto, padre);
      etiqueta->setAlignment(alineacion(f.intAlineacion));
      etiqueta->setWordWrap(true);
      w = etiqueta;
      break;
    }
    case T::Caja: {
      auto* caja = new edText(padre);
      QVariantMap ajustes = f.colAjustes;
      if (f.intOrdenTab >= 0) ajustes.insert(u"TabIndex"_s, f.intOrdenTab);
      caja->CargarAjustes(ajustes);
      // An output box is computed: inactive, disabled, in the output colours.
      if (f.booSalida) {
        caja->booActivo(false);
        caja->booDeSalida(true);
      }
      // A box bound to no field with a caption shows that fixed text (a
      // rate of a table of limits), read only.
      if (!texto.isEmpty()) {
        caja->Text(texto);
        caja->Alignment(static_cast<qint16>(f.intAlineacion));
        caja->booActivo(false);
      }
      w = caja;
      break;
    }
    case T::Boton: {
      auto* boton = new QPushButton(texto, padre);
      // Inside a dialog Qt makes buttons auto-default, and Enter could then press one.
      boton->setAutoDefault(false);
      w = boton;
      break;
    }
    case T::Casilla:
      w = new QCheckBox(texto, padre);
      break;
    case T::Opcion:
      w = new QRadioButton(texto, padre);
      break;
    case T::Combo:
      w = new QComboBox(padre);
      break;
    case T::ListaVista: {
      auto* lista = new QTreeWidget(padre);
      lista->setRootIsDecorated(false);
      lista->setUniformRowHeights(true);
      w = lista;
      break;
    }
    case T::Formulario:
    case T::Desconocido:
      // No widget comes from these two: Construir handles the form before calling, and skips a
      // null.
      return nullptr;
  }
  w->setObjectName(f.strNombre);
  if (f.intIndice >= 0) ponerIndiceControl(w, f.intIndice);
  w->setGeometry(pixelesDeTwips(f.lngIzquierda), pixelesDeTwips(f.lngArriba), pixelesDeTwips(f.lngAncho),
                 pixelesDeTwips(f.lngAlto));
  // A panel's bold went to its caption label; set on the panel itself it would pass down to the
  // controls inside.
  if (f.booNegrita && f.tipo != T::Panel) {
    QFont letra = w->font();
    letra.setBold(true);
    w->setFont(letra);
  }
  if (!f.strTag.isEmpty()) w->setProperty("Tag", f.strTag);
  if (!f.booHabilitado) w->setEnabled(false);
  if (!f.booVisible) w->setVisible(false);
  return w;
}

QList<ConstructorPagina::Control> ConstructorPagina::Construir(const DisenoPagina& diseno, QWidget& ventana) {
  QList<Control> hechos;
  QHash<QString, QWidget*> porNombre;
  for (const ControlDiseno* f : diseno.colOrdenCreacion()) {
    if (f->tipo == ControlDiseno::Tipo::Formulario) {
      ventana.setWindowTitle(f->strCaption());
      hechos.append({f, &ventana});
      continue;
    }
    // A container must come earlier in the creation order than its contents; one not found leaves
    // the control directly in the window.
    QWidget* padre = f->strContenedor.isEmpty()
                         ? &ventana
                         : porNombre.value(clave(f->strContenedor, f->intIndiceContenedor), &ventana);
    QWidget* w = crear(*f, padre);
    if (!w) continue;
    porNombre.insert(clave(f->strNombre, f->intIndice), w);
    hechos.append({f, w});
  }
  // Captions show whole in the language shown: a control too narrow for
  // its caption grows, the page makes room for it, and the window grows by
  // as much as its controls did.
  const QRect antes = ventana.childrenRect();
  AnchosSegunRotulos(ventana, true);
  const QRect ocupado = ventana.childrenRect();
  // Growth is never negative. If the right edge moves from 400 to 430 and the bottom stays, the
  // window gains 30 by 0.
  const QSize crecido(std::max(0, ocupado.right() - antes.right()), std::max(0, ocupado.bottom() - antes.bottom()));
  // The window's size: the screen's, or what its controls need.
  const ControlDiseno* formulario = diseno.objFormulario();
  // Without a full size in the design the window follows its contents: right() is the last pixel
  // covered, so a right edge of 299 gives a width of 308, 8 pixels beyond the controls.
  if (formulario && formulario->lngAncho > 0 && formulario->lngAlto > 0)
    ventana.resize(QSize(pixelesDeTwips(formulario->lngAncho), pixelesDeTwips(formulario->lngAlto)) + crecido);
  else
    ventana.resize(std::max(1, ocupado.right() + 9), std::max(1, ocupado.bottom() + 9));
  // Tab order: the rows' ORDEN, then the layout's order.
  QWidget* anterior = nullptr;
  for (const ControlDiseno* f : diseno.colOrdenTabulacion()) {
    QWidget* w = porNombre.value(clave(f->strNombre, f->intIndice));
    // A row without a widget is passed over and its neighbours are linked to each other.
    if (!w) continue;
    if (anterior) QWidget::setTabOrder(anterior, w);
    anterior = w;
  }
  return hechos;
}

}  // namespace quelt
