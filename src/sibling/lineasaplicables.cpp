/*
 * Works out which controls of one page a declaration may use by walking the rule rows once, in
 * table order. The model, the regime marks and the states come from MarcasDeclaracion, and
 * booModelo says whether a row has a say for that model.
 */
#include "sibling/lineasaplicables.h"

#include "sibling/marcasdeclaracion.h"

using namespace Qt::StringLiterals;

namespace quelt {

bool LineasAplicables::booModelo(const QStringList& modelos, const QString& modelo) {
  static const QStringList kConocidos = {u"200"_s, u"200A"_s, u"200B"_s, u"201"_s};
  if (modelos.contains(modelo)) return true;
  // An unlisted or empty model passes through "*", but 201 against a row holding just "*" does
  // not.
  return !kConocidos.contains(modelo) && modelos.contains(u"*"_s);
}

QList<LineasAplicables::Control> LineasAplicables::colControles(const TablaReglas& tabla, const QString& pantalla,
                                                                const MarcasDeclaracion& marcas) {
  const QString modelo = marcas.strModelo();
  QList<Control> resultado;
  QList<bool> decididos;
  // Finds a control's entry or adds it as not applicable, growing both lists together so that one
  // index serves them.
  auto posicion = [&](const TablaReglas::Linea::Control& c) {
    for (qsizetype i = 0; i < resultado.size(); ++i) {
      const auto& r = resultado.at(i).control;
      if (r.registro == c.registro && r.campo == c.campo && r.indice == c.indice &&
          r.nombre.compare(c.nombre, Qt::CaseInsensitive) == 0)
        return i;
    }
    resultado.append({c, false});
    decididos.append(false);
    return resultado.size() - 1;
  };
  for (const TablaReglas::Linea& linea : tabla.colLineas()) {
    if (linea.pantalla.compare(pantalla, Qt::CaseInsensitive) != 0) continue;
    const bool deModelo = booModelo(linea.modelos, modelo);
    bool aplicable = deModelo && (linea.estado == 0 || marcas.booEstado(linea.estado));
    if (aplicable && !linea.marcas.isEmpty()) {
      aplicable = false;
      for (const QString& marca : linea.marcas) aplicable = aplicable || marcas.booRegimen(marca);
    }
    for (const auto& c : linea.controles) {
      const qsizetype i = posicion(c);
      // A row for another model registers its controls but leaves them undecided, so a later row
      // for this model can still decide.
      if (decididos.at(i) || !deModelo) continue;
      decididos[i] = true;
      resultado[i].booAplicable = aplicable;
    }
  }
  return resultado;
}

}  // namespace quelt
