/*
 * Decides whether a section page takes the standard frame and adds to its control rows the pieces
 * it leaves out. Completion first measures the controls lying directly in the centre panel and
 * builds the missing pieces from those edges, then inserts them where the order of rows needs
 * them. Rows the page writes itself are left unchanged. Problems are appended to the caller's
 * error list without stopping the insertion, so the caller must look at that list before using the
 * rows.
 */
#include "pages/template/logic/marcoestandar.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

using T = ControlDiseno::Tipo;

// The index must match exactly, with -1 for a control outside an array, so Cmd and Cmd(0) are
// different controls. The window's own row never matches.
bool esControl(const ControlDiseno& f, const QString& nombre, int indice) {
  return f.tipo != T::Formulario && f.intIndice == indice && f.strNombre.compare(nombre, Qt::CaseInsensitive) == 0;
}

bool tiene(const QList<ControlDiseno>& filas, const QString& nombre, int indice = -1) {
  return std::any_of(filas.cbegin(), filas.cend(), [&](const ControlDiseno& f) { return esControl(f, nombre, indice); });
}

// Only direct children of the panel count: a control nested in a frame inside it does not move the
// measured edges.
bool dentroDeCentrar(const ControlDiseno& f) {
  return f.intIndiceContenedor < 0 && f.strContenedor.compare(MarcoEstandar::kCentrar, Qt::CaseInsensitive) == 0;
}

bool esBoton(const ControlDiseno& f) {
  return esControl(f, MarcoEstandar::kBoton, 0) || esControl(f, MarcoEstandar::kBoton, 1);
}

// `sitio` must hold four values, in the order left, top, width, height.
ControlDiseno pieza(const QString& nombre, int indice, T tipo, const QString& codigo, const QString& contenedor,
                    QList<int> sitio, const QString& origen) {
  ControlDiseno c;
  c.strNombre = nombre;
  c.intIndice = indice;
  c.tipo = tipo;
  c.strCodigoTipo = codigo;
  c.strContenedor = contenedor;
  c.lngIzquierda = sitio[0];
  c.lngArriba = sitio[1];
  c.lngAncho = sitio[2];
  c.lngAlto = sitio[3];
  c.strOrigen = origen;
  return c;
}

}  // namespace

const QString MarcoEstandar::kArea = u"fraArea"_s;
const QString MarcoEstandar::kCentrar = u"SspnlCentrar"_s;
const QString MarcoEstandar::kBarra = u"SSPanel1"_s;
const QString MarcoEstandar::kTitulo = u"lblTitulo"_s;
const QString MarcoEstandar::kBoton = u"Cmd"_s;

bool MarcoEstandar::booAplica(const QString& plantilla, const QList<ControlDiseno>& filas) {
  if (plantilla != u"APARTADO" && plantilla != u"RESUMEN") return false;
  return std::any_of(filas.cbegin(), filas.cend(),
                     [](const ControlDiseno& f) { return dentroDeCentrar(f) || esControl(f, kCentrar, -1); });
}

void MarcoEstandar::Completar(QList<ControlDiseno>& filas, const QString& pantalla, const Textos& textos,
                              QStringList& errores) {
  const QString origen = u"%1: the standard frame"_s.arg(pantalla);
  // The content: what the page itself puts inside SspnlCentrar.
  int derecha = 0, abajo = 0, orden = 0;
  bool contenido = false;
  for (const ControlDiseno& f : std::as_const(filas)) {
    // Taken before the skip below, so rows outside the panel and buttons already written count
    // too: with 12 as the highest, two added buttons get 13 and 14.
    orden = std::max(orden, f.intOrdenTab);
    if (!dentroDeCentrar(f) || esBoton(f)) continue;
    contenido = true;
    derecha = std::max(derecha, f.lngIzquierda + f.lngAncho);
    abajo = std::max(abajo, f.lngArriba + f.lngAlto);
  }
  QList<ControlDiseno> cabeza, botones;
  // With content edges at 6000 and 3000, the area is 6300 x 3900 and the panel 6180 x 3780; the
  // buttons start at 3240 and 4620, at height 3120, and Cmd(1) ends at 5920.
  if (!tiene(filas, kArea)) cabeza.append(pieza(kArea, -1, T::Marco, u"FRA"_s, {}, {0, 0, derecha + 300, abajo + 900}, origen));
  if (!tiene(filas, kCentrar))
    cabeza.append(pieza(kCentrar, -1, T::Panel, u"PNL"_s, kArea, {60, 60, derecha + 180, abajo + 780}, origen));
  if (!tiene(filas, kTitulo, 0)) {
    cabeza.append(pieza(kBarra, -1, T::Panel, u"PNL"_s, kCentrar, {60, 60, derecha - 60, 480}, origen));
    cabeza.append(pieza(kTitulo, 0, T::Etiqueta, u"LBL"_s, kBarra, {120, 90, derecha - 300, 300}, origen));
  }
  const struct {
    int indice, izquierda;
    const QString& cas;
    const QString& eus;
  } kBotones[] = {{0, derecha - 2760, textos.strAceptarCas, textos.strAceptarEus},
                  {1, derecha - 1380, textos.strCancelarCas, textos.strCancelarEus}};
  for (const auto& b : kBotones) {
    if (tiene(filas, kBoton, b.indice)) continue;
    ControlDiseno boton = pieza(kBoton, b.indice, T::Boton, u"CMD"_s, kCentrar, {b.izquierda, abajo + 120, 1300, 420}, origen);
    boton.strCaptionCas = b.cas;
    boton.strCaptionEus = b.eus;
    boton.intOrdenTab = ++orden;
    if (b.cas.isEmpty()) errores.append(u"%1: the caption of %2 is missing from the definitions"_s.arg(origen, boton.strReferencia()));
    botones.append(boton);
  }
  // A page that writes every piece needs no measured content, so it leaves before the check below.
  if (cabeza.isEmpty() && botones.isEmpty()) return;
  if (!contenido) errores.append(u"%1 has no controls inside %2 to go around"_s.arg(origen, kCentrar));
  // The pieces take the places their rows would have: the buttons after the
  // page's own unbound controls, each piece of the frame right after its
  // container.
  int ultimaSuelta = 0;
  for (int i = 0; i < filas.size(); ++i)
    if (!filas[i].booEnlazado) ultimaSuelta = i;
  for (int i = 0; i < botones.size(); ++i) filas.insert(ultimaSuelta + 1 + i, botones[i]);
  // Containers come first in `cabeza`, so a piece can find a container added one turn earlier. The
  // position is searched afresh for each piece because every insertion shifts the rows after it.
  for (const ControlDiseno& c : std::as_const(cabeza)) {
    int despues = 0;
    for (int i = 0; i < filas.size(); ++i)
      if (c.strContenedor.isEmpty() ? filas[i].tipo == T::Formulario : esControl(filas[i], c.strContenedor, -1)) despues = i;
    filas.insert(despues + 1, c);
  }
}

}  // namespace quelt
