/*
 * Composes one page's layout in the constructor and then answers questions about it. The window
 * row and the control rows go into the single list filas_, which is completed first with the
 * standard frame, when it applies, and then with labels and captions. The lookups and orders hand
 * out pointers into that list, so they hold only while this object lives and its rows stay
 * unchanged. Faults met while composing wait in errores_; colErrores returns them together with
 * those it finds by checking the finished rows.
 */
#include "pages/template/logic/disenopagina.h"

#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

// Key under which two rows count as the same control: " txtA " with index 2 gives "TXTA|2". The
// bar keeps name and index apart, so A1 with 2 and A with 12 differ.
QString claveControl(const QString& nombre, int indice) {
  return nombre.trimmed().toUpper() + u'|' + QString::number(indice);
}

bool tomaFoco(ControlDiseno::Tipo tipo) {
  using T = ControlDiseno::Tipo;
  return tipo == T::Caja || tipo == T::Boton || tipo == T::Casilla || tipo == T::Opcion ||
         tipo == T::Combo || tipo == T::ListaVista;
}

}  // namespace

DisenoPagina::DisenoPagina(const QString& pantalla, const ControlDiseno& formulario,
                           const QList<ControlDiseno>& controles, const MarcoEstandar::Textos& textos)
    : pantalla_(pantalla) {
  filas_.append(formulario);
  filas_.append(controles);
  // Needs the window row already in filas_, since strPlantilla reads the template from it. It runs
  // before componerEtiquetas so that any row it adds also takes part in the label pass.
  if (MarcoEstandar::booAplica(strPlantilla(), filas_)) MarcoEstandar::Completar(filas_, pantalla_, textos, errores_);
  componerEtiquetas();
}

QString DisenoPagina::strVentana() const {
  const ControlDiseno* f = objFormulario();
  return f ? f->strNombre : QString();
}

void DisenoPagina::componerEtiquetas() {
  using T = ControlDiseno::Tipo;
  QList<ControlDiseno> nuevas;
  // Indexes into filas_, which does not grow until the end.
  for (int i = 0; i < filas_.size(); ++i) {
    // A copy, because the loops below write captions into filas_ while these values are still
    // being used.
    const ControlDiseno caja = filas_[i];
    if (!caja.booEnlazado || (caja.strEtiquetaCas.isEmpty() && caja.strEtiquetaEus.isEmpty())) continue;
    const bool conEtiquetaPropia = caja.tipo == T::Caja || caja.tipo == T::Combo || caja.tipo == T::ListaVista;
    // No label index, and a kind that gets no label by default: the caption goes onto the control
    // itself. An empty strCaptionCas alone decides, and then both languages are overwritten.
    if (caja.intIndiceEtiqueta < 0 && !conEtiquetaPropia) {
      // A check box or an option shows the caption itself.
      if (filas_[i].strCaptionCas.isEmpty()) {
        filas_[i].strCaptionCas = caja.strEtiquetaCas;
        filas_[i].strCaptionEus = caja.strEtiquetaEus;
      }
      continue;
    }
    // The explicit label index wins over the box's own: label index 7 on box 3 means lbl(7), label
    // index -1 on box 3 means lbl(3). With both negative there is no array element to label and
    // the row is skipped.
    const int indice = caja.intIndiceEtiqueta >= 0 ? caja.intIndiceEtiqueta : caja.intIndice;
    if (indice < 0) continue;
    bool situada = false;
    for (ControlDiseno& e : filas_)
      if (e.tipo == T::Etiqueta && e.intIndice == indice && e.strNombre.compare(u"lbl"_s, Qt::CaseInsensitive) == 0) {
        // A label that has its own text keeps it, but still counts as placed, so no second one is
        // made.
        if (e.strCaptionCas.isEmpty()) {
          e.strCaptionCas = caja.strEtiquetaCas;
          e.strCaptionEus = caja.strEtiquetaEus;
        }
        situada = true;
      }
    // Two boxes may share a label index; the label already made for the earlier box serves both.
    for (const ControlDiseno& e : std::as_const(nuevas))
      if (e.intIndice == indice) situada = true;
    if (situada) continue;
    ControlDiseno e;
    e.strNombre = u"lbl"_s;
    e.intIndice = indice;
    e.tipo = T::Etiqueta;
    e.strCodigoTipo = u"LBL"_s;
    e.strContenedor = caja.strContenedor;
    e.intIndiceContenedor = caja.intIndiceContenedor;
    e.lngIzquierda = kMargenEtiqueta;
    e.lngArriba = caja.lngArriba;
    // The label fills the line up to the gap before its box: for a box at 1500 it starts at 120
    // and is 1500 - 120 - 60 = 1320 wide, ending at 1440.
    e.lngAncho = caja.lngIzquierda - kMargenEtiqueta - kSeparacionEtiqueta;
    e.lngAlto = caja.lngAlto;
    e.strCaptionCas = caja.strEtiquetaCas;
    e.strCaptionEus = caja.strEtiquetaEus;
    e.strOrigen = caja.strOrigen;
    // A box at 180 or less leaves a width of zero or below. The label is dropped and the fault
    // kept for colErrores, as a constructor has no result to return it in.
    if (e.lngAncho <= 0) {
      errores_.append(u"%1: no room for the label of %2 before it (IZQUIERDA above %3)"_s.arg(
          caja.strOrigen, caja.strReferencia()).arg(kMargenEtiqueta + kSeparacionEtiqueta));
      continue;
    }
    nuevas.append(e);
  }
  filas_.append(nuevas);
  for (ControlDiseno& t : filas_)
    if (t.tipo == T::Etiqueta && t.intIndice == 0 && t.strNombre.compare(u"lblTitulo"_s, Qt::CaseInsensitive) == 0 &&
        t.strCaptionCas.isEmpty() && objFormulario()) {
      t.strCaptionCas = objFormulario()->strCaptionCas;
      t.strCaptionEus = objFormulario()->strCaptionEus;
    }
}

const ControlDiseno* DisenoPagina::objFormulario() const {
  for (const ControlDiseno& f : filas_)
    if (f.tipo == ControlDiseno::Tipo::Formulario) return &f;
  return nullptr;
}

QString DisenoPagina::strPlantilla() const {
  const ControlDiseno* f = objFormulario();
  return f && !f->strPlantilla.isEmpty() ? f->strPlantilla : u"APARTADO"_s;
}

// Template names are compared with their letter case, and whatever is neither DETALLE nor LISTA
// gets button 1.
int DisenoPagina::intBotonCancelar() const {
  const QString plantilla = strPlantilla();
  if (plantilla == u"DETALLE") return 2;
  if (plantilla == u"LISTA") return 3;
  return 1;
}

// The first match in list order wins. The window row is passed over, so it can't be reached by
// name, only through objFormulario.
const ControlDiseno* DisenoPagina::objControl(const QString& nombre, int indice) const {
  for (const ControlDiseno& f : filas_)
    if (f.tipo != ControlDiseno::Tipo::Formulario && f.intIndice == indice &&
        f.strNombre.compare(nombre.trimmed(), Qt::CaseInsensitive) == 0)
      return &f;
  return nullptr;
}

// nullptr has two meanings here: the row is the window itself, or its container isn't in the
// layout. Callers that need to tell them apart must look at the row's kind.
const ControlDiseno* DisenoPagina::objContenedor(const ControlDiseno& fila) const {
  if (fila.tipo == ControlDiseno::Tipo::Formulario) return nullptr;
  if (fila.strContenedor.isEmpty()) return objFormulario();
  return objControl(fila.strContenedor, fila.intIndiceContenedor);
}

QList<const ControlDiseno*> DisenoPagina::colOrdenCreacion() const {
  QList<const ControlDiseno*> orden;
  QSet<const ControlDiseno*> puestos;
  // A row goes in once its container is in; rows whose container never
  // comes (a fault colErrores reports) are left out.
  bool avance = true;
  // Each pass adds the rows whose container is already in, and the loop ends with the first pass
  // that adds none. With the window, B inside A, and A in that order, the first pass takes the
  // window and A, the second takes B, and the third stops.
  while (avance) {
    avance = false;
    for (const ControlDiseno& f : filas_) {
      if (puestos.contains(&f)) continue;
      const ControlDiseno* c = objContenedor(f);
      const bool listo = f.tipo == ControlDiseno::Tipo::Formulario || (c && puestos.contains(c));
      if (!listo) continue;
      orden.append(&f);
      puestos.insert(&f);
      avance = true;
    }
  }
  return orden;
}

QList<const ControlDiseno*> DisenoPagina::colOrdenTabulacion() const {
  QList<const ControlDiseno*> orden;
  for (const ControlDiseno& f : filas_)
    if (tomaFoco(f.tipo)) orden.append(&f);
  // Stability keeps table order among equal values: tab orders 2, -1, 1, -1 come out as 1, 2, -1,
  // -1, with the two -1 rows in their original order.
  std::stable_sort(orden.begin(), orden.end(), [](const ControlDiseno* a, const ControlDiseno* b) {
    if ((a->intOrdenTab < 0) != (b->intOrdenTab < 0)) return b->intOrdenTab < 0;
    return a->intOrdenTab < b->intOrdenTab;
  });
  return orden;
}

QList<const ControlDiseno*> DisenoPagina::colBotonesDetalle() const {
  QList<const ControlDiseno*> botones;
  for (const ControlDiseno& f : filas_)
    if (f.tipo == ControlDiseno::Tipo::Boton && !f.strPantalla.isEmpty()) botones.append(&f);
  return botones;
}

QStringList DisenoPagina::colErrores() const {
  QStringList errores = errores_;
  const QString nombre = pantalla_.isEmpty() ? u"(sin pantalla)"_s : pantalla_;
  int formularios = 0;
  // Holds the first row seen under each key, so that a duplicate's message can name the origin of
  // the row it clashes with.
  QHash<QString, const ControlDiseno*> vistos;
  for (const ControlDiseno& f : filas_) {
    if (f.tipo == ControlDiseno::Tipo::Formulario) {
      ++formularios;
      continue;
    }
    if (f.strNombre.isEmpty()) errores.append(u"%1: a control row needs CONTROL"_s.arg(f.strOrigen));
    const QString k = claveControl(f.strNombre, f.intIndice);
    if (const auto it = vistos.constFind(k); it != vistos.constEnd())
      errores.append(u"%1: %2 is already a control of %3 (%4)"_s.arg(f.strOrigen, f.strReferencia(), nombre,
                                                                     (*it)->strOrigen));
    else
      vistos.insert(k, &f);
    if (!f.strPantalla.isEmpty() && f.tipo != ControlDiseno::Tipo::Boton)
      errores.append(u"%1: only a button (CMD) opens a page (ACCION)"_s.arg(f.strOrigen));
    // An empty container name means the window, which needs no check here.
    if (f.strContenedor.isEmpty()) continue;
    const ControlDiseno* c = objControl(f.strContenedor, f.intIndiceContenedor);
    if (!c)
      errores.append(u"%1: the container %2(%3) of %4 is not in %5"_s.arg(f.strOrigen, f.strContenedor)
                         .arg(f.intIndiceContenedor)
                         .arg(f.strReferencia(), nombre));
    else if (!c->booEsContenedor())
      errores.append(u"%1: %2 cannot hold %3: only a frame or a panel can"_s.arg(f.strOrigen, c->strReferencia(),
                                                                                 f.strReferencia()));
  }
  if (formularios != 1) errores.append(u"%1: the layout needs its screen's row"_s.arg(nombre));
  // Containers that hold each other never reach the window.
  if (formularios == 1 && errores.isEmpty()) {
    // Run only when no other fault was found: a row whose container is missing would also be
    // absent from the creation order, and would be wrongly reported as part of a cycle.
    const QList<const ControlDiseno*> creados = colOrdenCreacion();
    for (const ControlDiseno& f : filas_)
      if (!creados.contains(&f))
        errores.append(u"%1: %2 is inside a container that is inside itself"_s.arg(f.strOrigen, f.strReferencia()));
  }
  return errores;
}

}  // namespace quelt
