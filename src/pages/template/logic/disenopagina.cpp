#include "pages/template/logic/disenopagina.h"

#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

QString claveControl(const QString& nombre, int indice) {
  return nombre.trimmed().toUpper() + u'|' + QString::number(indice);
}

bool tomaFoco(ControlDiseno::Tipo tipo) {
  using T = ControlDiseno::Tipo;
  return tipo == T::Caja || tipo == T::Boton || tipo == T::Casilla || tipo == T::Opcion ||
         tipo == T::Combo || tipo == T::ListaVista;
}

}  // namespace

DisenoPagina::DisenoPagina(const QString& ventana, const QList<ControlDiseno>& filas)
    : ventana_(ventana), filas_(filas) {}

QStringList DisenoPagina::colPlantillas() { return {u"APARTADO"_s, u"RESUMEN"_s}; }

const ControlDiseno* DisenoPagina::objFormulario() const {
  for (const ControlDiseno& f : filas_)
    if (f.tipo == ControlDiseno::Tipo::Formulario) return &f;
  return nullptr;
}

QString DisenoPagina::strPlantilla() const {
  const ControlDiseno* f = objFormulario();
  return f && !f->strPlantilla.isEmpty() ? f->strPlantilla : u"APARTADO"_s;
}

const ControlDiseno* DisenoPagina::objControl(const QString& nombre, int indice) const {
  for (const ControlDiseno& f : filas_)
    if (f.intIndice == indice && f.strNombre.compare(nombre.trimmed(), Qt::CaseInsensitive) == 0) return &f;
  return nullptr;
}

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
  QStringList errores;
  const QString nombre = ventana_.isEmpty() ? u"(sin nombre)"_s : ventana_;
  int formularios = 0;
  QHash<QString, const ControlDiseno*> vistos;
  for (const ControlDiseno& f : filas_) {
    if (f.tipo == ControlDiseno::Tipo::Formulario) ++formularios;
    if (f.strNombre.isEmpty()) errores.append(u"%1: a control row needs CONTROL"_s.arg(f.strOrigen));
    const QString k = claveControl(f.strNombre, f.intIndice);
    if (const auto it = vistos.constFind(k); it != vistos.constEnd())
      errores.append(u"%1: %2 is already a control of %3 (%4)"_s.arg(f.strOrigen, f.strReferencia(), nombre,
                                                                     (*it)->strOrigen));
    else
      vistos.insert(k, &f);
    if (!f.strPantalla.isEmpty() && f.tipo != ControlDiseno::Tipo::Boton)
      errores.append(u"%1: only a button (CMD) opens a page (PANTALLA)"_s.arg(f.strOrigen));
    if (f.tipo == ControlDiseno::Tipo::Formulario) {
      if (!f.strContenedor.isEmpty())
        errores.append(u"%1: the window row cannot have a CONTENEDOR"_s.arg(f.strOrigen));
      if (!f.strPlantilla.isEmpty() && !colPlantillas().contains(f.strPlantilla))
        errores.append(u"%1: unknown template '%2' (%3)"_s.arg(f.strOrigen, f.strPlantilla,
                                                             colPlantillas().join(u", "_s)));
      continue;
    }
    if (!f.strPlantilla.isEmpty())
      errores.append(u"%1: PLANTILLA belongs on the window row"_s.arg(f.strOrigen));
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
  if (formularios == 0) errores.append(u"%1: the layout has no window row (TIPO FORM)"_s.arg(nombre));
  if (formularios > 1) errores.append(u"%1: the layout has %2 window rows"_s.arg(nombre).arg(formularios));
  // Containers that hold each other never reach the window.
  if (formularios == 1 && errores.isEmpty()) {
    const QList<const ControlDiseno*> creados = colOrdenCreacion();
    for (const ControlDiseno& f : filas_)
      if (!creados.contains(&f))
        errores.append(u"%1: %2 is inside a container that is inside itself"_s.arg(f.strOrigen, f.strReferencia()));
  }
  return errores;
}

}  // namespace quelt
