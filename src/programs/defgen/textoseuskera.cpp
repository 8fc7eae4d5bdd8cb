#include "textoseuskera.h"

using namespace Qt::StringLiterals;

namespace quelt {

const QString TextosEuskera::kIgual = u"="_s;

void TextosEuskera::Completar(ModeloDefiniciones& modelo, QStringList& errores) {
  for (TablaDefiniciones& t : modelo.colTablas) {
    for (int c = 0; c < t.colColumnas.size(); ++c) {
      const QString nombre = t.colColumnas[c].nombre;
      if (!nombre.endsWith(u"_CAS"_s, Qt::CaseInsensitive)) continue;
      const int e = t.intColumna(nombre.chopped(4) + u"_EUS"_s);
      if (e < 0) continue;
      for (int f = 0; f < t.colFilas.size(); ++f) {
        QStringList& fila = t.colFilas[f];
        if (fila.value(e).trimmed() != kIgual) continue;
        if (fila.value(c).trimmed().isEmpty())
          errores.append(u"%1: %2 is \"%3\" (the Spanish text), but %4 is empty"_s.arg(
              t.colOrigenes[f], t.colColumnas[e].nombre, kIgual, nombre));
        else
          fila[e] = fila[c];
      }
    }
  }
}

}  // namespace quelt
