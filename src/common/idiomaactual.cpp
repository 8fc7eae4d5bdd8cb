/*
 * Keeps one language for the whole process, starting as "CAS", and resolves language arguments
 * against it.
 */
#include "common/idiomaactual.h"

using namespace Qt::StringLiterals;

namespace quelt {
namespace {
QString& idiomaGuardado() {
  static QString idioma = u"CAS"_s;
  return idioma;
}
}  // namespace

QString idiomaActual() { return idiomaGuardado(); }

void establecerIdiomaActual(const QString& idioma) {
  // Empty is handled first: normalizarIdioma would answer it with the current language, and
  // nothing would be reset.
  idiomaGuardado() = idioma.trimmed().isEmpty() ? u"CAS"_s : normalizarIdioma(idioma);
}

QString normalizarIdioma(const QString& idioma) {
  const QString t = idioma.trimmed().toUpper();
  if (t.isEmpty()) return idiomaActual();
  return t == u"EUS" ? u"EUS"_s : u"CAS"_s;
}

QString textoSegunIdioma(const QString& cas, const QString& eus, const QString& idioma) {
  return normalizarIdioma(idioma) == u"EUS" ? eus : cas;
}

}  // namespace quelt
