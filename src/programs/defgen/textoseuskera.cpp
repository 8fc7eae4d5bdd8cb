/*
 * Walks the tables for column pairs ending in _CAS and _EUS, replaces "=" with the Spanish text in
 * place and reports the rows it cannot accept.
 */
#include "textoseuskera.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace quelt {

const QString TextosEuskera::kIgual = u"="_s;

void TextosEuskera::Completar(ModeloDefiniciones& modelo, QStringList& errores) {
  for (TablaDefiniciones& t : modelo.colTablas) {
    for (int c = 0; c < t.colColumnas.size(); ++c) {
      const QString nombre = t.colColumnas[c].nombre;
      if (!nombre.endsWith(u"_CAS"_s, Qt::CaseInsensitive)) continue;
      // TITULO_CAS loses its last four characters and becomes TITULO_EUS; a column without such a
      // partner is left alone.
      const int e = t.intColumna(nombre.chopped(4) + u"_EUS"_s);
      if (e < 0) continue;
      for (int f = 0; f < t.colFilas.size(); ++f) {
        QStringList& fila = t.colFilas[f];
        const QString cas = fila.value(c).trimmed();
        const QString eus = fila.value(e).trimmed();
        // The test ignores outer spaces, but the copy below takes the Spanish text untrimmed.
        if (eus == kIgual) {
          if (cas.isEmpty())
            errores.append(u"%1: %2 is \"%3\" (the Spanish text), but %4 is empty"_s.arg(
                t.colOrigenes[f], t.colColumnas[e].nombre, kIgual, nombre));
          else
            fila[e] = fila[c];
        } else if (!cas.isEmpty() && eus == cas && std::any_of(cas.cbegin(), cas.cend(), [](QChar l) { return l.isLetter(); })) {
          errores.append(u"%1: %2 repeats the Spanish text '%3': translate it, or write \"%4\" where it is the same "
                         "on purpose (a name, a code)"_s.arg(t.colOrigenes[f], t.colColumnas[e].nombre, cas, kIgual));
        }
      }
    }
  }
}

}  // namespace quelt
